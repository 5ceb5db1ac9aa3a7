/*
 * Shows a given text in a read-only dialog with an OK button. The constructor takes the text as it
 * is; AnnotationLines is a separate step for the caller.
 */
#include "app/catalog/CShowText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

CShowText::CShowText(const QString& text, QWidget* parent) : QDialog(parent), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Annotations"));
    m_text->setReadOnly(true);
    m_text->setPlainText(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(420, 300);
}

QString CShowText::Text() const { return m_text->toPlainText(); }

QString CShowText::AnnotationLines(const QString& annotations)
{
    // A "\r\n" splits into an empty part that is skipped, so "a\r\n\r\nb" becomes "a\nb".
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    return annotations.split(lineEnd, Qt::SkipEmptyParts).join(u'\n');
}
