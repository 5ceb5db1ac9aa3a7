/*
 * Shows a measure number in one text field and stores the typed integer on OK, closing when the
 * reading succeeds.
 */
#include "dialogs/small/CDialogGoBar.h"

#include "dialogs/base/DataExchange.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogGoBar::CDialogGoBar(QWidget* parent) : ModalDialog(parent), m_bar(new QLineEdit(this))
{
    setWindowTitle(tr("Go to Measure"));
    auto* form = new QFormLayout;
    form->addRow(tr("Measure #"), m_bar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CDialogGoBar::OnInitDialog()
{
    m_bar->setText(QString::number(Bar));
    // With the old number selected, typing replaces it.
    m_bar->selectAll();
}

void CDialogGoBar::accept()
{
    DataExchange dx(DataExchange::Direction::Store);
    dx.Int(*m_bar, Bar);
    if (!dx.Failed())
        ModalDialog::accept();
}
