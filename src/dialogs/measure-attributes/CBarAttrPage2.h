// The "Meter" page of the Measure Attributes box: the mensuration signs, a numeric meter and the
// remove button for the caret's measure. The other staves hold the placeholder meter 7 there, so
// that they leave room for the sign.
#pragma once

#include "dialogs/measure-attributes/BarAttribPage.h"

class CBarAttribDialog;

class CBarAttrPage2 : public BarAttribPage {
    Q_OBJECT
public:
    enum Id {
        IDC_METER_C = 204,
        IDC_METER_C3 = 205,
        IDC_METER_CUT_C = 206,
        IDC_METER_3 = 207,
        IDC_METER_CUT_C3 = 208,
        IDC_METER_REMOVE = 209,
        IDC_METER_C_DOT_CUT = 225,
        IDC_METER_C_DOT = 226,
        IDC_METER_CIRCLE_DOT_CUT = 227,
        IDC_METER_CIRCLE_CUT = 259,
        IDC_METER_CIRCLE = 261,
        IDC_METER_CIRCLE_DOT = 265,
        IDC_METER_NUMERIC = 469,
    };
    // The meter that marks a measure whose meter stands on another staff.
    static constexpr quint16 kPlaceholderMeter = 7;

    CBarAttrPage2(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent = nullptr);

    // The buttons' actions.
    void SetMeter(quint16 code);
    void AskNumericMeter();
    void RemoveMeter();

protected:
    void Build() override;

private:
    // The other staves' measures without a meter take the placeholder; the caret staff's layers
    // take the code with the caret layer's other flags.
    void PutMeter(quint16 code, int numericWord);

    CBarAttribDialog& m_box;
};
