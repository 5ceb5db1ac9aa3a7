#include "dialogs/small/CAnnotationText.h"

#include "platform/strings/TextLines.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CAnnotationText::CAnnotationText(QWidget* parent) : ModalDialog(parent), m_editor(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Section annotations"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CAnnotationText::OnInitDialog()
{
    // Stored annotations break their lines with CR LF, as the multi-line edit of the documents'
    // first writers did.
    m_editor->setPlainText(TextLines::Edited(Text));
    m_editor->setFocus();
}

void CAnnotationText::accept()
{
    Text = TextLines::Stored(m_editor->toPlainText());
    ModalDialog::accept();
}
