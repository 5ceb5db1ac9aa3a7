// The "Text" page of the Measure Attributes box: the free texts of the caret's measure, one at a
// time, with their wording, position, alignment and font, and whether a text is attached to the
// caret's column. The document remembers the last format chosen here for the next new text.
#pragma once

#include "dialogs/BarAttribPage.h"

class CBarAttribDialog;
class ClampedNumberEdit;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct BarText;

class CBarAttrPage3 : public BarAttribPage {
    Q_OBJECT
public:
    enum Id {
        IDC_TEXT = 264,
        IDC_TEXT_X = 266,
        IDC_TEXT_Y = 267,
        IDC_NEW = 271,
        IDC_DELETE = 441,
        IDC_NEXT = 442,
        IDC_PREVIOUS = 443,
        IDC_ALIGNMENT = 451,
        IDC_TEXT_Y_SPIN = 478,
        IDC_TEXT_X_SPIN = 479,
        IDC_ATTACH = 1058,
        IDC_FONT = 1064,
    };
    static constexpr int kLimit = 1000;

    CBarAttrPage3(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent = nullptr);

    // Shows the measure's first text again.
    void Refresh() override;
    int Shown() const { return m_index; }

    void NewText();
    void DeleteText();
    void ShowNext();
    void ShowPrevious();
    void ChooseFont();

protected:
    void Build() override;
    void OnShown() override { Refresh(); }

private:
    void ShowEntry(int index);
    void ShowNone();
    void EnableEntry(bool on);
    BarText& Entry() const;
    void StoreWording();
    void OnAttachClicked();
    void OnXEdited(int x);
    void OnYEdited(int y);
    void OnAlignmentChanged(int index);
    void Stored();

    CBarAttribDialog& m_box;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_alignment = nullptr;
    QCheckBox* m_attach = nullptr;
    ClampedNumberEdit* m_x = nullptr;
    ClampedNumberEdit* m_y = nullptr;
    QPushButton* m_font = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    int m_index = -1;
    // 0 while the page fills its own controls.
    int m_guard = 1;
};
