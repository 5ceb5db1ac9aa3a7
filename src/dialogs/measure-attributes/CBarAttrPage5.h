// The "Notes" page of the Measure Attributes box: the footnotes of the caret's measure, one at a
// time, with their wording and the position of their mark.
#pragma once

#include "dialogs/measure-attributes/BarEntriesPage.h"

class ClampedNumberEdit;
class QPlainTextEdit;
struct BarFootnote;

class CBarAttrPage5 : public BarEntriesPage {
    Q_OBJECT
public:
    enum Id {
        IDC_FOOTNOTE = 526,
        IDC_FOOTNOTE_X = 527,
        IDC_FOOTNOTE_Y = 528,
        IDC_FOOTNOTE_X_SPIN = 529,
        IDC_FOOTNOTE_Y_SPIN = 530,
    };
    static constexpr int kMinimum = -1000;
    static constexpr int kMaximumX = 2500;
    static constexpr int kMaximumY = 1000;
    static constexpr int kMaxCharacters = 1023;

    explicit CBarAttrPage5(MeasureBoxHost& host, QWidget* parent = nullptr);

protected:
    void Build() override;
    int EntryCount() const override;
    // A new footnote marked at the caret's column.
    void NewEntry() override;
    void FillFields(int index) override;
    void ClearFields() override;
    void EraseEntry(int index) override;
    std::vector<QWidget*> EntryControls() const override;

private:
    BarFootnote& Entry() const;
    // How far apart two marks stand to be clear of each other, tenths of a millimetre.
    int MarkStep() const;
    void StoreWording();
    void OnXEdited(int x);
    void OnYEdited(int y);
    void Moved();

    QPlainTextEdit* m_text = nullptr;
    ClampedNumberEdit* m_x = nullptr;
    ClampedNumberEdit* m_y = nullptr;
};
