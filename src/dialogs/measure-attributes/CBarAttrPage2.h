// The "Meter" page of the Measure Attributes box: the mensuration signs, a numeric meter and the
// remove button for the caret's measure. A measure's meter is the same on every staff and layer
// of the section, whichever staff the caret is on.
#pragma once

#include "dialogs/measure-attributes/BarAttribPage.h"

class CBar;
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
    CBarAttrPage2(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent = nullptr);

    // The buttons' actions.
    void SetMeter(quint16 code);
    void AskNumericMeter();
    void RemoveMeter();

protected:
    void Build() override;

private:
    // Every staff's measure takes the code (and a numeric meter's numbers, when given); the caret
    // staff's layers take the caret layer's other flags with it.
    void PutMeter(quint16 code, int numericWord);
    // The caret's measure on the caret staff, or else on the first staff, that holds a numeric
    // meter; none when no staff does.
    const CBar* NumericMeterBar() const;

    CBarAttribDialog& m_box;
};
