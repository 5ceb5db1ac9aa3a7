// The "Note Spacing" page of the Section Options sheet: how the columns of the section's bars are
// spaced: a factor per note value (all 0: packed), the smallest step between signs, a fixed
// number of bars per system, and a one-time request to delete the chord displacements.
#pragma once

#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsPage.h"

#include <array>
#include <bitset>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class UpDownControl;

class COptsPage3 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_FACTOR_4 = 431,
        IDC_FACTOR_2 = 423,
        IDC_FACTOR_1 = 424,
        IDC_FACTOR_HALF = 425,
        IDC_FACTOR_QUARTER = 426,
        IDC_FACTOR_EIGHTH = 427,
        IDC_FACTOR_SIXTEENTH = 428,
        IDC_FACTOR_THIRTY_SECOND = 429,
        IDC_PROPORTIONAL = 324,
        IDC_MODERN = 438,
        IDC_PACKED = 437,
        IDC_HORIZONTAL_STEP = 377,
        IDC_HORIZONTAL_STEP_SPIN = 478,
        IDC_BARS_PER_SYSTEM = 506,
        IDC_DELETE_CHORD_DISPLACEMENTS = 598,
        IDC_APPLY_TO_ALL = 1034,
    };
    static constexpr int kFactorCount = 8;
    // The factor edits, in the order of the note values from 4 to 1/32.
    static constexpr std::array<int, kFactorCount> kFactorIds = {IDC_FACTOR_4,       IDC_FACTOR_2,
                                                                 IDC_FACTOR_1,       IDC_FACTOR_HALF,
                                                                 IDC_FACTOR_QUARTER, IDC_FACTOR_EIGHTH,
                                                                 IDC_FACTOR_SIXTEENTH, IDC_FACTOR_THIRTY_SECOND};
    static constexpr unsigned kMinStep = 10;
    static constexpr unsigned kMaxStep = 1200;

    explicit COptsPage3(CVelmaroDoc* doc, QWidget* parent = nullptr);

    const SpacingOptions& Values() const { return m_values; }
    // Unbound pages: the values of the new section.
    void SetValues(const SpacingOptions& values);
    void LoadSection(int sectionIndex) override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The eight factors in the data exchange's order. Storing reads only the factors the user
    // changed, the others keep their values as loaded; it refuses a changed factor below 1 (only
    // that of the field left, when given) unless the factor of 4 packs the notes, and a factor of 4
    // changed to 0 packs them all.
    void ExchangeFactors(DataExchange& dx, std::optional<int> left = std::nullopt);
    // Shows the factors in their edits.
    void ShowFactors();
    void EnableControls();
    void SetFactorsEnabled(bool enabled);
    // A factor field was left: its rule is checked, and packing shows at once.
    void OnFactorLeft(int index);
    void OnPreset(float factor, float thirtySecond, bool editable);
    void OnBarsPerSystemEdited();
    void OnBarsPerSystemLeft();
    void OnStepSpin(int delta);

    SpacingOptions m_values;
    // The factors the user changed since the page was filled (typed, or set by a preset or by the
    // packing of a factor of 4 typed as 0): only their rules run.
    std::bitset<kFactorCount> m_changedFactors;
    std::array<QLineEdit*, kFactorCount> m_factors;
    QPushButton* m_proportional;
    QPushButton* m_modern;
    QPushButton* m_packed;
    QLineEdit* m_step;
    UpDownControl* m_stepSpin;
    QLineEdit* m_barsPerSystem;
    QCheckBox* m_deleteChordDisplacements;
    QCheckBox* m_applyToAll;
};
