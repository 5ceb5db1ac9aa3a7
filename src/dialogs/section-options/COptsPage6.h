// The "Instrument" page: the tuning of each tablature staff of a section, chosen from the 30
// built-in tunings, the user's own (in italics) and the staff's "Custom tuning"; the renaissance
// lutes and the chitarrone on another first course; a tuning edited course by course; user
// tunings deleted; and whether the staff's notes are to be re-fitted to the new tuning as they
// sound ("&Transcribe") or moved with the first course ("Tra&nspose && transcribe").
//
// The page edits a copy of every staff's tuning and shows the selected staff's. It is the sixth
// page of the Section Options sheet, bound to the document of the edit view, which loads it from
// the section the sheet shows, and alone, unbound, the page of the "Instrument Tuning" sheet, in
// one of three layouts.
#pragma once

#include "dialogs/section-options/InstrumentPageValues.h"
#include "dialogs/section-options/SectionOptionsPage.h"
#include "dialogs/tunings/TuningListEntry.h"
#include "model/tablature/InstrumentTuningSheet.h"

#include <QListWidget>

#include <vector>

class CPiece;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The tuning list: one column without a header, one row selected at a time and shown selected
// also while the list has no focus; the user's own tunings in italics.
class CMyTuningList : public QListWidget {
    Q_OBJECT
public:
    explicit CMyTuningList(QWidget* parent = nullptr);

    // Makes one row per name; the rows from firstUserRow up to the last, not including it, are
    // the user's tunings.
    void SetRows(const QStringList& names, int firstUserRow);
    bool IsUserRow(int row) const { return row >= m_firstUserRow && row < count() - 1; }

private:
    int m_firstUserRow = 0;
};

class COptsPage6 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_STAFF_LIST = 359,
        IDC_FIRST_COURSE = 316,
        IDC_TUNING_LIST = 1063,
        IDC_TRANSCRIBE = 559,
        IDC_TRANSPOSE_TRANSCRIBE = 560,
        IDC_MODIFY_CUSTOM_TUNING = 315,
        IDC_DELETE_TUNING = 1093,
    };
    using Layout = InstrumentTuningSheet::Layout;
    // Bound to the edit view, the page marks itself modified (which enables Apply) and offers
    // "&Transcribe".
    enum class Binding { Unbound, BoundToView };

    // Starts with one copy, the default six-course lute, shown for staff 0 of no section.
    explicit COptsPage6(Binding binding, Layout layout = Layout::Full, QWidget* parent = nullptr);
    // The page of the Section Options sheet opened from the edit view on a document: bound, in
    // the full layout, loaded by LoadSection.
    explicit COptsPage6(CVelmaroDoc& doc, QWidget* parent = nullptr);

    // A copy of the tuning of every staff of the document's section, the section's current staff
    // shown, the transcription boxes clear.
    void LoadSection(int sectionIndex) override;

    // "&Transcribe" and "Tra&nspose && transcribe", at most one of them ticked.
    int Transcribe = 0;
    int TransposeAndTranscribe = 0;
    // Copy s for staff s, as edited. A staff without a copy counts as having an empty one.
    std::vector<StaffTuning> TuningCopies;

    // The section whose staves the page lists (nullptr: none), its last staff index and the staff
    // whose copy is shown. The section's current staff at this call comes back when the sheet
    // closes, or when another section is given.
    void SetSection(CPiece* section, int lastStaffIndex, int selectedStaff);
    int SelectedStaff() const { return m_selectedStaff; }
    int LastStaffIndex() const { return m_lastStaffIndex; }
    // The copy shown.
    StaffTuning& CurrentTuning();

    InstrumentPageValues Values() const;
    // Unbound: the copies and the boxes of a section being defined.
    void SetValues(const InstrumentPageValues& values);

    // Rebuilds the rows (the built-in tunings, the user's, "Custom tuning" holding the copy shown)
    // and selects the row that holds the copy's pitches, with its first course.
    void FillTuningList();
    const std::vector<TuningListEntry>& Rows() const { return m_rows; }
    // The name of the user tuning selected; empty while another row is.
    const QString& SelectedUserTuningName() const { return m_userTuningName; }

    QComboBox* StaffList() const { return m_staffList; }
    QComboBox* FirstCourseList() const { return m_firstCourse; }
    CMyTuningList* TuningList() const { return m_tuningList; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnStaffChanged(int index);
    void OnTuningSelected();
    void OnFirstCourseChanged(int index);
    void OnModifyCustomTuning();
    void OnDeleteTuning();
    void MarkModified();

    // The section's staves, the copy shown and the controls that its staff's kind allows.
    void ShowSection();
    bool IsTablatureStaff() const;
    void EnableTuningControls(bool tablature);
    // Selects a row of the list and shows it.
    void SelectRow(int row);
    // The first courses offered for a row (none but the renaissance lutes' and the chitarrone's),
    // the one of offset `offset` selected; false when the row offers none.
    bool OfferFirstCourses(int row, int offset);
    void ClearFirstCourses();
    // The user tuning name and "Delete Tuning" follow the row selected.
    void FollowUserRow(int row);
    // The section's current staff as it was given.
    void PutBackCurrentStaff();

    COptsPage6(Binding binding, Layout layout, CVelmaroDoc* doc, QWidget* parent);

    const Binding m_binding;
    const Layout m_layout;
    // Set while FillTuningList runs: the list's selection changes are the page's own.
    bool m_filling = false;
    int m_selectedStaff = 0;
    int m_lastStaffIndex = 0;
    CPiece* m_section = nullptr;
    int m_staffToPutBack = -1;
    QString m_userTuningName;
    std::vector<TuningListEntry> m_rows;

    QLabel* m_staffLabel;
    QComboBox* m_staffList;
    QComboBox* m_firstCourse;
    CMyTuningList* m_tuningList;
    QCheckBox* m_transcribe;
    QCheckBox* m_transposeTranscribe;
    QPushButton* m_modify;
    QPushButton* m_delete;
};
