// The "Styles" page of the Section Options sheet, also shown alone by the Tablature & Notation
// Styles sheet: the tablature format with the German variants, the rhythm-sign style of the
// tablature, the note heads of staff notation, what a one-flag tablature sign equals, and four
// drawing switches. Its choices become the profile's defaults for new sections at OK.
#pragma once

#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsPage.h"

class MusicSignPicture;
class QCheckBox;
class QComboBox;
class UpDownControl;

class COptsPage2 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_CUSTOM_STEMS = 356,
        IDC_LETTERS_ON_SPACES = 203,
        IDC_DIRECT_SIGN = 364,
        IDC_FERMATA_OVER_RHYTHM = 326,
        IDC_TEMPO_MARKINGS = 543,
        IDC_APPLY_TO_ALL = 1034,
        IDC_TAB_FORMAT = 509,
        IDC_GERMAN_VARIANT = 508,
        IDC_ONE_FLAG_PICTURE = 568,
        IDC_RELATION_PICTURE = 1000,
        IDC_RELATION_SPIN = 1002,
        IDC_TAB_STYLE_PICTURE = 594,
        IDC_TAB_STYLE_SPIN = 591,
        IDC_MENS_STYLE_PICTURE = 593,
        IDC_MENS_STYLE_SPIN = 592,
    };
    // Entries of the format list before "German Tablature".
    static constexpr int kFormatsBeforeGerman = 4;

    explicit COptsPage2(CVelmaroDoc* doc, QWidget* parent = nullptr);

    const StyleOptions& Values() const { return m_values; }
    // Unbound pages: the values of the new section.
    void SetValues(const StyleOptions& values);
    void LoadSection(int sectionIndex) override;
    // The page is the only page of its sheet, which applies to the one section: "Apply to all
    // sections" stays disabled.
    void SetUsedAlone() { m_usedAlone = true; }

    // Keeps the format, the styles, letters on spaces and the rhythmic relation as the defaults
    // of new sections.
    void OnOK() override;

    // The glyph codes that the pictures show for a value.
    static std::vector<std::vector<int>> TabStyleSigns(int tabStyle);
    static std::vector<std::vector<int>> MensStyleSigns(int mensStyle);
    static std::vector<std::vector<int>> RelationSigns(int relation);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void RefreshStyleControls();
    // The section's staves as the format list and the staff-notation controls count them.
    int NotationStaves() const;
    int TablatureStaves() const;
    void ShowTabStylePicture();
    void OnFormatPicked(int index);
    void OnVariantPicked(int index);
    void OnCustomStemsClicked(bool ticked);
    // A spin changed value by delta within first..last; false, with nothing changed, at an end.
    bool Step(int& value, int delta, int first, int last);
    void MarkStyleChanged();

    StyleOptions m_values;
    // The format of the section as loaded: German stays offered while it is the section's.
    int m_sectionFormat = 0;
    bool m_usedAlone = false;
    bool m_refreshing = false;
    QCheckBox* m_customStems;
    QCheckBox* m_lettersOnSpaces;
    QCheckBox* m_directSign;
    QCheckBox* m_fermataOverRhythm;
    QCheckBox* m_tempoMarkings;
    QCheckBox* m_applyToAll;
    QComboBox* m_format;
    QComboBox* m_variant;
    MusicSignPicture* m_oneFlag;
    MusicSignPicture* m_relation;
    MusicSignPicture* m_tabStyle;
    MusicSignPicture* m_mensStyle;
    UpDownControl* m_relationSpin;
    UpDownControl* m_tabStyleSpin;
    UpDownControl* m_mensStyleSpin;
};
