/*
 * Offers two fixed lists of numbers and writes each pick straight into the public Numerator and
 * Denominator. The opener fills these before showing the dialog, and OnInitDialog selects the
 * matching entries. Since picks are stored at once, even a cancelled dialog can leave them
 * changed. OK stays blocked while the denominator is 0.
 */
#include "dialogs/measure-attributes/CCustTempo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array kNumerators{2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 24};
constexpr std::array kDenominators{1, 2, 4, 8, 16};

// Each number is also stored as item data, so lookups work by value rather than by list position.
template <size_t N>
void FillList(QComboBox& list, const std::array<int, N>& values)
{
    for (const int value : values)
        list.addItem(QString::number(value), value);
}

} // namespace

CCustTempo::CCustTempo(Form form, QWidget* parent)
    : ModalDialog(parent), m_numerator(new QComboBox(this)), m_denominator(new QComboBox(this))
{
    setWindowTitle(tr("Meter"));
    FillList(*m_numerator, kNumerators);
    FillList(*m_denominator, kDenominators);
    auto* layout = new QVBoxLayout(this);
    if (form == VerifyMeasureLength)
        layout->addWidget(new QLabel(tr("Choose a meter to verify the measure length."), this));
    auto* meter = new QHBoxLayout;
    meter->addWidget(m_numerator);
    meter->addWidget(new QLabel(QStringLiteral("/"), this));
    meter->addWidget(m_denominator);
    meter->addStretch();
    layout->addLayout(meter);
    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    // The activated signal comes only from the user's choice, so selecting entries in OnInitDialog
    // overwrites neither field.
    connect(m_numerator, &QComboBox::activated, this, [this](int index) { Numerator = m_numerator->itemData(index).toInt(); });
    connect(m_denominator, &QComboBox::activated, this, [this](int index) {
        Denominator = m_denominator->itemData(index).toInt();
        UpdateOk();
    });
}

void CCustTempo::OnInitDialog()
{
    // An unlisted value such as 11 gives index -1: the list shows no selection and Numerator stays
    // 11.
    m_numerator->setCurrentIndex(m_numerator->findData(Numerator));
    m_denominator->setCurrentIndex(m_denominator->findData(Denominator));
    UpdateOk();
}

void CCustTempo::UpdateOk() { m_ok->setEnabled(Denominator != 0); }

void CCustTempo::accept()
{
    if (Denominator != 0)
        ModalDialog::accept();
}
