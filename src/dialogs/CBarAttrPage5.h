// The "Notes" page of the Measure Attributes box: the footnotes of the caret's measure, one at a
// time, with their wording and the position of their mark.
#pragma once

#include "dialogs/BarAttribPage.h"

class ClampedNumberEdit;
class QPlainTextEdit;
class QPushButton;
struct BarFootnote;

class CBarAttrPage5 : public BarAttribPage {
    Q_OBJECT
public:
    enum Id {
        IDC_NEW = 271,
        IDC_DELETE = 441,
        IDC_NEXT = 442,
        IDC_PREVIOUS = 443,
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

    // Shows the measure's first footnote again.
    void Refresh() override;
    int Shown() const { return m_index; }

    void NewFootnote();
    void DeleteFootnote();
    void ShowNext();
    void ShowPrevious();

protected:
    void Build() override;
    void OnShown() override { Refresh(); }

private:
    void ShowEntry(int index);
    void ShowNone();
    void EnableEntry(bool on);
    BarFootnote& Entry() const;
    void StoreWording();
    void OnXEdited(int x);
    void OnYEdited(int y);
    void Moved();

    QPlainTextEdit* m_text = nullptr;
    ClampedNumberEdit* m_x = nullptr;
    ClampedNumberEdit* m_y = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    int m_index = -1;
    // 0 while the page fills its own controls.
    int m_guard = 1;
};
