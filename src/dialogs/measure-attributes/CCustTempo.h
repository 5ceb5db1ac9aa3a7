// The "Meter" dialog: a numeric meter, numerator over denominator, for the Meter page's custom
// meter and for Verify Measure Length.
#pragma once

#include "dialogs/base/ModalDialog.h"

class QComboBox;
class QPushButton;

// A numeric meter, numerator over denominator, as an opener hands it to the dialog and takes it back.
struct NumericMeterValues {
    int numerator = 4;
    int denominator = 4;

    bool operator==(const NumericMeterValues&) const = default;
};

class CCustTempo : public ModalDialog {
    Q_OBJECT
public:
    // The two forms of the dialog, by the numbers of their templates.
    enum Form { MeterPage = 625, VerifyMeasureLength = 818 };

    explicit CCustTempo(Form form, QWidget* parent = nullptr);

    // Set by the opener before the dialog shows (one byte each), read after OK. A value that no
    // entry shows stays as it is unless the user picks another one.
    int Numerator = 0;
    int Denominator = 0;

    QComboBox* NumeratorList() const { return m_numerator; }
    QComboBox* DenominatorList() const { return m_denominator; }
    QPushButton* OkButton() const { return m_ok; }

    // Refused while the denominator is 0, which a damaged bar can hold: the measure length is
    // divided by it.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    void UpdateOk();

    QComboBox* m_numerator;
    QComboBox* m_denominator;
    QPushButton* m_ok;
};
