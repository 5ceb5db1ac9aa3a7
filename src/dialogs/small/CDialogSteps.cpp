/*
 * Lists 25 half-step values in descending order and hands the chosen row back as an index, which
 * is copied to the member on OK and stays untouched on Cancel.
 */
#include "dialogs/small/CDialogSteps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

CDialogSteps::CDialogSteps(QWidget* parent) : ModalDialog(parent), m_halfSteps(new QComboBox(this))
{
    setWindowTitle(tr("Transpose"));
    for (int steps = kMaxHalfSteps; steps >= -kMaxHalfSteps; --steps)
        m_halfSteps->addItem(QString::number(steps));
    auto* form = new QFormLayout;
    form->addRow(tr("Half steps"), m_halfSteps);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

// Row i shows 12 - i, so "0" stands in row 12.
void CDialogSteps::OnInitDialog() { m_halfSteps->setCurrentIndex(kNoTransposition); }

void CDialogSteps::accept()
{
    Index = m_halfSteps->currentIndex();
    ModalDialog::accept();
}
