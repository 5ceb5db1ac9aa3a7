#include "dialogs/small/CAnnotationText.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Stored annotations break their lines with CR LF, as the multi-line edit of the documents'
// first writers did.
const QString kStoredLineBreak = QStringLiteral("\r\n");
const QString kLineBreak = QStringLiteral("\n");
} // namespace

CAnnotationText::CAnnotationText(QWidget* parent) : ModalDialog(parent), m_editor(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Section annotations"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CAnnotationText::OnInitDialog()
{
    m_editor->setPlainText(QString(Text).replace(kStoredLineBreak, kLineBreak));
    m_editor->setFocus();
}

void CAnnotationText::accept()
{
    Text = m_editor->toPlainText().replace(kLineBreak, kStoredLineBreak);
    ModalDialog::accept();
}
