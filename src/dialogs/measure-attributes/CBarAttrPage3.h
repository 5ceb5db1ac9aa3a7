// The "Text" page of the Measure Attributes box: the free texts of the caret's measure, one at a
// time, with their wording, position, alignment and font, and whether a text is attached to the
// caret's column. The document remembers the last format chosen here for the next new text.
#pragma once

#include "dialogs/measure-attributes/BarEntriesPage.h"
#include "model/bars/BarText.h"

#include <optional>

class CBarAttribDialog;
class ClampedNumberEdit;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

class CBarAttrPage3 : public BarEntriesPage {
    Q_OBJECT
public:
    enum Id {
        IDC_TEXT = 264,
        IDC_TEXT_X = 266,
        IDC_TEXT_Y = 267,
        IDC_ALIGNMENT = 451,
        IDC_TEXT_Y_SPIN = 478,
        IDC_TEXT_X_SPIN = 479,
        IDC_ATTACH = 1058,
        IDC_FONT = 1064,
    };
    static constexpr int kLimit = 1000;

    CBarAttrPage3(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent = nullptr);

    void ChooseFont();
    // Shows the measure's first text again; a new text nothing was stored into is given up.
    void Refresh() override;

protected:
    void Build() override;
    int EntryCount() const override;
    // A new text at the caret's column in the document's last text format. It goes into the
    // measure with the first thing stored into it (its wording, position, alignment or font), so
    // that a new text left empty leaves the measure as it was.
    void NewEntry() override;
    void FillFields(int index) override;
    void ClearFields() override;
    void EraseEntry(int index) override;
    std::vector<QWidget*> EntryControls() const override;

private:
    BarText& Entry();
    // Whether the entry shown is the new text not yet in the measure.
    bool ShowsUnsaved() const;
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
    // The new text shown while nothing was stored into it; it follows the measure's texts.
    std::optional<BarText> m_unsaved;
};
