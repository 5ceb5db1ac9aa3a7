// The "Bar Numbers" page of the Section Options sheet: how the section's bars are numbered in
// print: the period of the numbers, the offset of the count, the first bar numbered, and whether
// numbers go on the first bar of every staff, on the first staff of every group, and in a box.
#pragma once

#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsPage.h"

class QCheckBox;
class QLineEdit;

class COptsPage5 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_OFFSET = 273,
        IDC_BASE = 274,
        IDC_FIRST_BAR = 445,
        IDC_FIRST_BAR_OF_EVERY_STAFF = 447,
        IDC_FIRST_STAFF_OF_EVERY_GROUP = 448,
        IDC_IN_A_BOX = 449,
        IDC_APPLY_TO_ALL = 1034,
    };
    static constexpr int kMaxBase = 255;

    explicit COptsPage5(CVelmaroDoc* doc, QWidget* parent = nullptr);

    const BarNumberOptions& Values() const { return m_values; }
    // Unbound pages: the values of the new section.
    void SetValues(const BarNumberOptions& values);
    void LoadSection(int sectionIndex) override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void RefreshNumberingControls();
    // Numbers on the first bar of every staff leave no period and no first bar to choose.
    void EnablePeriodicNumbers(bool everyStaff);

    BarNumberOptions m_values;
    QLineEdit* m_offset;
    QLineEdit* m_base;
    QLineEdit* m_firstBar;
    QCheckBox* m_everyStaff;
    QCheckBox* m_everyGroup;
    QCheckBox* m_inABox;
    QCheckBox* m_applyToAll;
};
