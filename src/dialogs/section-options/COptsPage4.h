// The "Staves" page of the Section Options sheet: the section's systems (bar lines broken between
// staves, justification, first-system indent, endings line height, slur thickness) and, for the
// staff chosen in a list, its tablature lines, its gap to the next staff, fatter slurs, continuo
// and words over notes, and the stem direction of each layer of a staff-notation staff.
#pragma once

#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class COptsPage4 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_STAFF = 359,
        IDC_STAFF_LINES = 325,
        IDC_GAP = 1037,
        IDC_FATTER_SLURS = 420,
        IDC_CONTINUO = 511,
        IDC_WORDS_OVER_NOTES = 470,
        IDC_LAYER = 422,
        IDC_STEMS_UP = 435,
        IDC_STEMS_DOWN = 434,
        IDC_ONLY_WITH_OTHER_LAYERS = 433,
        IDC_FIRST_INDENT = 360,
        IDC_BREAK_BAR_LINES = 363,
        IDC_JUSTIFY_LAST_BAR = 446,
        IDC_JUSTIFIED_BARS = 294,
        IDC_ENDINGS_HEIGHT = 474,
        IDC_SLUR_THICKNESS = 1079,
    };
    explicit COptsPage4(CVelmaroDoc* doc, QWidget* parent = nullptr);

    const StaffOptions& Values() const { return m_values; }
    // Unbound pages: the values of the new section.
    void SetValues(const StaffOptions& values);
    void LoadSection(int sectionIndex) override;

    // A gap in centimetres as the section keeps it, in tenths of a millimetre.
    static quint32 GapToSection(float centimetres);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    StaffOptions::Staff& SelectedStaff() { return m_values.staves[std::size_t(m_values.selectedStaff)]; }
    StaffOptions::Layer& SelectedLayer() { return SelectedStaff().layers[std::size_t(m_selectedLayer)]; }
    int LastStaffIndex() const { return int(m_values.staves.size()) - 1; }
    // The selected staff is drawn as staff notation, as far as the page treats it so.
    bool ShowsStaffNotation();
    // The gap field belongs to a staff that has a staff after it, or to a last staff-notation
    // staff (whose gap leaves room for its words).
    bool HasGapField();

    void RefreshStaffControls();
    // The controls of the selected staff.
    void ShowStaff();
    void ShowLayer();
    void OnStaffPicked(int index);
    void OnLayerPicked(int index);
    void OnStemsClicked(QCheckBox& clicked, QCheckBox& other, int mode);
    void OnGapLeft();

    StaffOptions m_values;
    // Centimetres: the gap below the selected staff, while the field is enabled.
    float m_gap = 0;
    int m_selectedLayer = 0;
    QComboBox* m_staff;
    QComboBox* m_staffLines;
    QLineEdit* m_gapField;
    QCheckBox* m_fatterSlurs;
    QCheckBox* m_continuo;
    QCheckBox* m_wordsOverNotes;
    QComboBox* m_layer;
    QCheckBox* m_stemsUp;
    QCheckBox* m_stemsDown;
    QCheckBox* m_onlyWithOtherLayers;
    QLineEdit* m_firstIndent;
    QCheckBox* m_breakBarLines;
    QCheckBox* m_justifyLastBar;
    QCheckBox* m_justifiedBars;
    QLineEdit* m_endingsHeight;
    QLineEdit* m_slurThickness;
};
