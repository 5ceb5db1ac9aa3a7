// The "Endings" page of the Measure Attributes box: the bar lines, repeat signs and endings of the
// caret's measure, the closing flourish of the section's last measure, and its bar-number offset.
// Repeat signs inside a measure are blank mark columns that every staff and layer carries at the
// same time.
#pragma once

#include "dialogs/measure-attributes/BarAttribPage.h"

class PictureButton;
class QLineEdit;

class CBarAttrPage1 : public BarAttribPage {
    Q_OBJECT
public:
    enum Id {
        IDC_REPEAT_OPENING = 210,
        IDC_REPEAT_CLOSING = 211,
        IDC_FIRST_ENDING = 212,
        IDC_DOUBLE_BAR = 213,
        IDC_SECOND_ENDING = 214,
        IDC_REMOVE_ALL = 215,
        IDC_FINAL_BAR = 269,
        IDC_SHORT_BAR = 329,
        IDC_OPENING_DOUBLE_BAR = 330,
        IDC_FLOURISH = 347,
        IDC_DASHED_BAR = 348,
        IDC_HIDDEN_BAR = 349,
        IDC_DOTTED_DOUBLE_BAR = 419,
        IDC_BAR_NUMBER_OFFSET = 1091,
    };

    explicit CBarAttrPage1(MeasureBoxHost& host, QWidget* parent = nullptr);

    // The offset field and the flourish button follow the caret's measure.
    void Refresh() override;

    QLineEdit* OffsetField() const { return m_offset; }

    // The buttons' actions, as a click runs them.
    void Toggle(int id);
    void RepeatOpening();
    void RepeatClosing();
    void FirstEnding();
    void SecondEnding();
    void RemoveAll();

protected:
    void Build() override;

private:
    void RefreshControls(bool initial);
    void OnOffsetEdited(const QString& text);
    // Whether any staff and layer has a mark column with the bit at the caret's measure.
    bool HasMarkColumn(quint32 bit) const;
    // Puts a repeat mark column at time x (spacing units) of every staff and layer.
    void PlaceMarkColumns(quint32 bit, float x);
    void FormatCaretMeasure();
    bool NumbersShown() const;

    QLineEdit* m_offset = nullptr;
    PictureButton* m_flourish = nullptr;
    // 0 while the page fills the offset field itself.
    int m_guard = 1;
};
