// The "Endings" page of the Measure Attributes box: the bar lines, repeat signs and endings of the
// caret's measure, the closing flourish of the section's last measure, and its bar-number offset.
// Repeat signs inside a measure are blank mark columns that every staff and layer carries at the
// same time. Bar lines, repeats and endings are the same on every staff of the section, whichever
// staff the caret is on (closing and opening double bars stay on the caret staff while the
// document breaks its staves at the section's last measure).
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
    void OnOffsetEdited(const QString& text);
    // Whether any staff and layer has a mark column with the bit at the caret's measure.
    bool HasMarkColumn(quint32 bit) const;
    // Where the repeat marks inside a measure go: a time (spacing units from the first column), or
    // the measure's edge, where the measure's own repeat sign stands instead.
    struct MarkTime {
        float time = 0;
        bool edge = false;
    };

    // Puts a repeat mark column at time x (spacing units) of every staff and layer.
    void PlaceMarkColumns(quint32 bit, float x);
    // The time nearest `from`, at it or later (else earlier), at which no staff or layer holds a
    // note across: the same time on every staff, whichever staff the caret is on.
    MarkTime CommonMarkTime(float from, bool later) const;
    void FormatCaretMeasure();
    // Sets or clears bar flags on the caret's measure of every staff and layer.
    void PutOnEveryStaff(quint16 bits, bool on) const;
    // The number of the ending bracket that stands open over the measure before the caret's: 1,
    // 2, or 0 for none (or one that a repeat closing ended).
    int EndingBefore() const;
    // Makes the caret's measure, on every staff, part of ending 1 or 2: the bracket open before
    // it goes on when it has that number, else a bracket starts.
    void PutEnding(int number);
    bool NumbersShown() const;

    QLineEdit* m_offset = nullptr;
    PictureButton* m_flourish = nullptr;
    // 0 while the page fills the offset field itself.
    int m_guard = 1;
};
