/*
 * Edits four integers in text fields and hands them back together on OK. Fields pairs each text
 * field with the address of its number, so loading and storing run over the same list. accept
 * reads into a local array first and copies it to the public values once the reading has
 * succeeded.
 */
#include "dialogs/small/CDialogBarSel.h"

#include "dialogs/base/DataExchange.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogBarSel::CDialogBarSel(QWidget* parent)
    : ModalDialog(parent),
      m_leftBar(new QLineEdit(this)),
      m_rightBar(new QLineEdit(this)),
      m_topStaff(new QLineEdit(this)),
      m_bottomStaff(new QLineEdit(this))
{
    setWindowTitle(tr("Bar Selection"));
    CentreOnParent();
    auto* form = new QFormLayout;
    form->addRow(tr("Left Bar #"), m_leftBar);
    form->addRow(tr("Right Bar #"), m_rightBar);
    form->addRow(tr("Top Staff #"), m_topStaff);
    form->addRow(tr("Bottom Staff #"), m_bottomStaff);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

std::array<std::pair<QLineEdit*, int*>, 4> CDialogBarSel::Fields()
{
    // The addresses point into this dialog, so the pairs are valid as long as it lives.
    return {{{m_leftBar, &LeftBar}, {m_rightBar, &RightBar}, {m_topStaff, &TopStaff}, {m_bottomStaff, &BottomStaff}}};
}

void CDialogBarSel::OnInitDialog()
{
    for (const auto& [field, value] : Fields())
        field->setText(QString::number(*value));
}

void CDialogBarSel::accept()
{
    // Nothing is taken unless every field holds an integer.
    std::array<int, 4> typed{};
    const auto fields = Fields();
    DataExchange dx(DataExchange::Direction::Store);
    // If the third field holds letters, LeftBar and RightBar keep their old values even when their
    // own fields were readable.
    for (size_t i = 0; i < fields.size(); ++i)
        dx.Int(*fields[i].first, typed[i]);
    if (dx.Failed())
        return;
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i].second = typed[i];
    ModalDialog::accept();
}
