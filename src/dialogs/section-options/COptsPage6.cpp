/*
 * Lets the user pick a tuning for each staff of a section, move it to another first course, or
 * type one of their own. Every handler works on the selected staff's entry in TuningCopies,
 * reached through CurrentTuning, and Values hands out the copies. FillTuningList rebuilds m_rows
 * and the visible list together, so a list row is also an index into m_rows; MatchRow then finds
 * the row to mark. While the user moves between staves, the section's own current staff moves too,
 * and PutBackCurrentStaff restores it.
 */
#include "dialogs/section-options/COptsPage6.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "dialogs/tunings/CDialogCustomTuning.h"
#include "dialogs/tunings/CourseNames.h"
#include "dialogs/tunings/UserTunings.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <span>

namespace BT = BuiltInTunings;

namespace {
// The tuning list's scroll bar: a handle in the mid tone on the plain groove of the list.
const char kTuningListScrollBar[] = "QScrollBar:vertical { background: palette(base); width: 14px; margin: 0; }"
                                    "QScrollBar::handle:vertical { background: palette(mid); min-height: 24px;"
                                    " margin: 2px; border-radius: 4px; }"
                                    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                                    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                                    " { background: none; }";

// A first course the renaissance lutes and the chitarrone can be moved to, by its half steps from
// the tuning of the table.
struct FirstCourse {
    const char* name;
    int offset;
};
// G is the first course of the table's tuning, so A is 2 half steps up and D is 5 down.
constexpr FirstCourse kRenaissanceFirstCourses[] = {{"C", 5}, {"A", 2}, {"G", 0}, {"F", -2}, {"E", -3}, {"D", -5}};
// The chitarrone's table tuning has its first course on A, so here G is 2 half steps down, and the
// D offered is 5 up.
constexpr FirstCourse kChitarroneFirstCourses[] = {{"A", 0}, {"G", -2}, {"D", 5}};
// The renaissance lutes by their courses, fewest first.
constexpr int kRenaissanceRows[] = {BT::kRenaissance6, BT::kRenaissance7, BT::kRenaissance8};
// Course 7 and course 8 (counted from 0) tell the seven- and eight-course lutes.
constexpr int kSeventhCourse = 6;
constexpr int kEighthCourse = 7;

// An empty result means the row has no choice of first course; OfferFirstCourses relies on that to
// refuse the row.
std::span<const FirstCourse> FirstCoursesOf(int row)
{
    if (row == BT::kChitarrone)
        return kChitarroneFirstCourses;
    if (std::find(std::begin(kRenaissanceRows), std::end(kRenaissanceRows), row) != std::end(kRenaissanceRows))
        return kRenaissanceFirstCourses;
    return {};
}

// Keeps MatchRow from reporting a shift that the first-course list cannot show: a renaissance lute
// one half step up has offset 1, which is not in its list.
bool OffersOffset(int row, int offset)
{
    const std::span<const FirstCourse> courses = FirstCoursesOf(row);
    return std::any_of(courses.begin(), courses.end(), [offset](const FirstCourse& c) { return c.offset == offset; });
}

using Pitches = std::array<int, StaffTuning::kCourses>;

// Leaves out the octave flags and fills unused places with 0, so two tunings can be compared as
// whole arrays.
Pitches PitchesOf(const StaffTuning& tuning)
{
    Pitches pitches{};
    std::copy(tuning.pitch.begin(), tuning.pitch.end(), pitches.begin());
    return pitches;
}

// The row that holds a tuning, and the first course it is on when it is a moved renaissance lute
// or chitarrone. Only the pitches count.
struct Match {
    int row = 0;
    std::optional<int> offset;
};

// Needs the built-in rows at their BT indices and the tuning itself in the last row, as
// FillTuningList lays them out. The order of the tests decides which row wins when several would
// fit.
Match MatchRow(const std::vector<TuningListEntry>& rows, const StaffTuning& tuning)
{
    const Pitches current = PitchesOf(tuning);
    // The archlute is tested first and must match exactly; it is reported without an offset, so no
    // first courses are offered for it.
    if (current == PitchesOf(rows[BT::kArchlute].tuning))
        return {BT::kArchlute, std::nullopt};

    // A renaissance lute moved by d half steps, as far as its courses go.
    int d = current[0] - rows[BT::kRenaissance6].tuning.pitch[0];
    Pitches reference{};
    // A pitch of 0 means there is no course, so the loop stops there and leaves zeros behind it.
    // With d = 2, a six-course lute would otherwise get -2 in its empty places and match no row.
    for (size_t c = 0; c < current.size() && current[c] != 0; ++c)
        reference[c] = current[c] - d;
    for (const int row : kRenaissanceRows) {
        // All places are compared, the empty ones included, so the number of courses must agree as
        // well as the pitches. A tuning two half steps above the table gives d = 2 and is shown as
        // that lute on A.
        if (reference == PitchesOf(rows[size_t(row)].tuning) && OffersOffset(row, d))
            return {row, d};
    }

    // The chitarrone moved by d half steps, all sixteen courses.
    d = current[0] - rows[BT::kChitarrone].tuning.pitch[0];
    // Nothing stops at a 0 here: an empty course shifted by a d other than 0 becomes a nonzero
    // number and so cannot pass for an empty one.
    for (size_t c = 0; c < current.size(); ++c)
        reference[c] = current[c] - d;
    if (reference == PitchesOf(rows[BT::kChitarrone].tuning) && OffersOffset(BT::kChitarrone, d))
        return {BT::kChitarrone, d};

    // The first row with the same pitches; the last row holds the tuning itself.
    for (size_t row = BT::kChitarrone + 1; row < rows.size(); ++row) {
        // The first match wins, so a tuning that equals a saved one is shown under the saved name
        // and not as the custom row at the end.
        if (PitchesOf(rows[row].tuning) == current)
            return {int(row), std::nullopt};
    }
    return {int(rows.size()) - 1, std::nullopt};
}

} // namespace

CMyTuningList::CMyTuningList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The style's own handle is lighter than its groove, so the groove below a handle at the top
    // reads as a handle at the bottom: the handle is drawn darker than the groove it runs in.
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(kTuningListScrollBar));
    // The selected row stays marked while another control has the focus.
    QPalette shown = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        shown.setColor(QPalette::Inactive, role, shown.color(QPalette::Active, role));
    setPalette(shown);
}

// Rebuilds the whole list. Clearing it and selecting a row can both signal a selection change,
// which is why the caller holds m_filling meanwhile.
void CMyTuningList::SetRows(const QStringList& names, int firstUserRow)
{
    clear();
    m_firstUserRow = firstUserRow;
    addItems(names);
    QFont italic = font();
    italic.setItalic(true);
    for (int row = 0; row < count(); ++row) {
        if (IsUserRow(row))
            item(row)->setFont(italic);
    }
}

// A page made this way has no document, so LoadSection does nothing on it; its data comes through
// SetSection and SetValues.
COptsPage6::COptsPage6(Binding binding, Layout layout, QWidget* parent) : COptsPage6(binding, layout, nullptr, parent)
{
}

COptsPage6::COptsPage6(CVelmaroDoc& doc, QWidget* parent)
    : COptsPage6(Binding::BoundToView, Layout::Full, &doc, parent)
{
}

COptsPage6::COptsPage6(Binding binding, Layout layout, CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Instrument"), doc, parent),
      TuningCopies{StaffTuning::Default()},
      m_binding(binding),
      m_layout(layout),
      m_staffLabel(new QLabel(tr("Staff #"), this)),
      m_staffList(new QComboBox(this)),
      m_firstCourse(new QComboBox(this)),
      m_tuningList(new CMyTuningList(this)),
      m_transcribe(MakeCheckBox(*this, IDC_TRANSCRIBE, tr("&Transcribe"))),
      m_transposeTranscribe(MakeCheckBox(*this, IDC_TRANSPOSE_TRANSCRIBE, tr("Tra&nspose && transcribe"))),
      m_modify(MakeButton(*this, IDC_MODIFY_CUSTOM_TUNING, tr("Modify Custom Tuning"))),
      m_delete(MakeButton(*this, IDC_DELETE_TUNING, tr("Delete Tuning")))
{
    SetControlId(*m_staffList, IDC_STAFF_LIST);
    SetControlId(*m_firstCourse, IDC_FIRST_COURSE);
    SetControlId(*m_tuningList, IDC_TUNING_LIST);
    m_staffLabel->setBuddy(m_staffList);
    for (const FirstCourse& course : kRenaissanceFirstCourses)
        m_firstCourse->addItem(QString::fromLatin1(course.name), course.offset);
    m_delete->setEnabled(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_staffLabel);
    lists->addWidget(m_staffList);
    lists->addStretch();
    lists->addWidget(MakeLabel(*this, tr("First course"), m_firstCourse));
    lists->addWidget(m_firstCourse);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_transcribe);
    boxes->addWidget(m_transposeTranscribe);
    boxes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_modify);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    auto* page = new QVBoxLayout(this);
    page->addLayout(lists);
    page->addWidget(m_tuningList);
    page->addLayout(boxes);
    page->addLayout(buttons);

    // The sheets that choose a tuning alone show less.
    const bool staves = layout == Layout::Full;
    m_staffLabel->setVisible(staves);
    m_staffList->setVisible(staves);
    m_transcribe->setVisible(staves);
    m_transposeTranscribe->setVisible(layout != Layout::TuningOnly);

    connect(m_staffList, &QComboBox::activated, this, &COptsPage6::OnStaffChanged);
    connect(m_firstCourse, &QComboBox::activated, this, &COptsPage6::OnFirstCourseChanged);
    connect(m_tuningList, &QListWidget::itemSelectionChanged, this, &COptsPage6::OnTuningSelected);
    connect(m_modify, &QPushButton::clicked, this, &COptsPage6::OnModifyCustomTuning);
    connect(m_delete, &QPushButton::clicked, this, &COptsPage6::OnDeleteTuning);
    // The two boxes exclude each other: clicking one clears the other, so at most one is ticked
    // after a click, and both may be clear. clicked does not fire for setChecked, so the handlers
    // do not set each other off.
    connect(m_transcribe, &QCheckBox::clicked, this, [this] { m_transposeTranscribe->setChecked(false); });
    connect(m_transposeTranscribe, &QCheckBox::clicked, this, [this] { m_transcribe->setChecked(false); });

    SetHelpControls({IDC_FIRST_COURSE, IDC_STAFF_LIST, IDC_TUNING_LIST, IDC_MODIFY_CUSTOM_TUNING, IDC_TRANSCRIBE,
                     IDC_TRANSPOSE_TRANSCRIBE});
}

// The staff moved in the old section is restored before m_section changes, as afterwards that
// section can no longer be reached. The new section's current staff is noted for the same purpose,
// or -1 when there is no section.
void COptsPage6::SetSection(CPiece* section, int lastStaffIndex, int selectedStaff)
{
    PutBackCurrentStaff();
    m_section = section;
    m_staffToPutBack = section ? section->GetCurrentStaffIndex() : -1;
    m_lastStaffIndex = std::max(0, lastStaffIndex);
    // Keeps the selection within the staff list: with a last index of 2, a request for staff 5
    // selects 2. A negative last index has become 0 above, so one staff is always listed.
    m_selectedStaff = std::clamp(selectedStaff, 0, m_lastStaffIndex);
    if (IsInitialised())
        ShowSection();
}

// Grows the copies on demand: with one copy and staff index 2 selected, two blank tunings are
// added. Growing can move the copies in memory, so do not keep the returned reference across a
// change of staff.
StaffTuning& COptsPage6::CurrentTuning()
{
    if (TuningCopies.size() <= size_t(m_selectedStaff))
        TuningCopies.resize(size_t(m_selectedStaff) + 1, StaffTuning{});
    return TuningCopies[size_t(m_selectedStaff)];
}

InstrumentPageValues COptsPage6::Values() const { return {TuningCopies, Transcribe, TransposeAndTranscribe}; }

// On a page not yet initialised this only stores the values; OnInitDialog shows them later.
void COptsPage6::SetValues(const InstrumentPageValues& values)
{
    TuningCopies = values.tunings;
    Transcribe = values.transcribe;
    TransposeAndTranscribe = values.transposeAndTranscribe;
    if (IsInitialised()) {
        ShowSection();
        UpdateData(false);
    }
}

void COptsPage6::LoadSection(int sectionIndex)
{
    if (!Document())
        return;
    SetSectionIndex(sectionIndex);
    CPiece& section = Document()->GetSection(sectionIndex);
    // The copies must be in place before SetSection, which may redraw the page at once and reads
    // them through CurrentTuning.
    TuningCopies = InstrumentPageValues::FromSection(section).tunings;
    // The transcribe ticks are not carried over from one section to the next.
    Transcribe = 0;
    TransposeAndTranscribe = 0;
    SetSection(&section, section.GetLastStaffIndex(), section.GetCurrentStaffIndex());
    if (IsInitialised())
        UpdateData(false);
}

void COptsPage6::DoDataExchange(DataExchange& dx)
{
    dx.Check(*m_transcribe, Transcribe);
    dx.Check(*m_transposeTranscribe, TransposeAndTranscribe);
}

void COptsPage6::OnInitDialog()
{
    SectionOptionsPage::OnInitDialog();
    ShowSection();
    // The page moves the section's current staff with its own; whatever ends the sheet puts it back.
    if (auto* sheet = qobject_cast<QDialog*>(window()))
        connect(sheet, &QDialog::finished, this, &COptsPage6::PutBackCurrentStaff);
}

void COptsPage6::ShowSection()
{
    // Comes first because it fills or empties the first-course list, whose count is tested below.
    FillTuningList();
    m_staffList->clear();
    for (int staff = 0; staff <= m_lastStaffIndex; ++staff)
        m_staffList->addItem(QString::number(staff + 1));
    // activated is not sent for a change made by code, so this does not run OnStaffChanged.
    m_staffList->setCurrentIndex(m_selectedStaff);

    const bool tablature = IsTablatureStaff();
    if (m_binding == Binding::BoundToView && tablature) {
        // Only the lutes and the chitarrone offer first courses.
        m_firstCourse->setEnabled(m_firstCourse->count() > 0);
        m_transcribe->setEnabled(true);
        m_transposeTranscribe->setEnabled(true);
    } else {
        m_firstCourse->setCurrentIndex(-1);
        m_firstCourse->setEnabled(false);
        m_transcribe->setEnabled(false);
        // An unbound page can still offer to transpose and transcribe, provided it has a section
        // and the staff is tablature.
        m_transposeTranscribe->setEnabled(m_section && tablature);
    }
    // Without a section this is false, so the tuning list stays usable on a page that only picks a
    // tuning.
    const bool staffNotation = m_section && !tablature;
    m_tuningList->setEnabled(!staffNotation);
    m_modify->setEnabled(!staffNotation);
    if (staffNotation)
        m_delete->setEnabled(false);
}

// Also false without a section or for a staff past the section's last one, so the staff kind is
// asked only for staves that exist.
bool COptsPage6::IsTablatureStaff() const
{
    return m_section && m_selectedStaff <= m_section->GetLastStaffIndex()
           && m_section->GetStaffKind(m_selectedStaff) == StaffAttributes::Tablature;
}

void COptsPage6::OnStaffChanged(int index)
{
    if (!m_section || index < 0)
        return;
    // The copy shown was edited in place.
    if (IsTablatureStaff())
        MarkModified();
    // Changed only after the test above, which has to judge the staff being left, not the one
    // picked.
    m_selectedStaff = index;
    m_section->SelectStaff(index);
    EnableTuningControls(IsTablatureStaff());
}

void COptsPage6::EnableTuningControls(bool tablature)
{
    // FillTuningList must run after this, as it disables the list again when the matched row has
    // no first courses.
    m_firstCourse->setEnabled(tablature);
    m_transcribe->setEnabled(tablature && m_binding == Binding::BoundToView);
    m_transposeTranscribe->setEnabled(tablature);
    m_tuningList->setEnabled(tablature);
    m_modify->setEnabled(tablature);
    if (tablature)
        FillTuningList();
    else
        m_delete->setEnabled(false);
}

void COptsPage6::FillTuningList()
{
    // Makes OnTuningSelected ignore the selection changes made while filling; otherwise showing a
    // staff would overwrite its tuning and mark the page as modified.
    m_filling = true;
    m_rows = BT::Rows();
    // The shown name is cut to length, but the full one is kept beside it, because deleting goes
    // by the stored name.
    for (const UserTunings::UserTuning& user : UserTunings::Read())
        m_rows.push_back({user.name.left(TuningListEntry::kMaxShownName), user.name, user.tuning});
    // The last row takes a copy of the staff's tuning as it is now, so MatchRow finds a row for
    // any tuning.
    m_rows.push_back({LoadString(BT::IDS_CUSTOM_TUNING).left(TuningListEntry::kMaxNameLength), QString(), CurrentTuning()});
    QStringList names;
    for (const TuningListEntry& row : m_rows)
        names << row.name;
    // The built-in rows fill 0 to kCount - 1, so the user's own tunings start at kCount.
    m_tuningList->SetRows(names, BT::kCount);

    const Match match = MatchRow(m_rows, CurrentTuning());
    SelectRow(match.row);
    // The first-course list is emptied both when the match carries no offset and when its row
    // offers no courses.
    if (!match.offset || !OfferFirstCourses(match.row, *match.offset))
        ClearFirstCourses();
    FollowUserRow(match.row);
    m_filling = false;
}

void COptsPage6::SelectRow(int row)
{
    m_tuningList->setCurrentRow(row);
    m_tuningList->scrollToItem(m_tuningList->item(row));
}

// Returns false and leaves the list untouched when the row has no first courses; the caller then
// clears it. Row kRenaissance7 with offset 2 lists six names and selects A. Each entry carries its
// offset as item data for OnFirstCourseChanged.
bool COptsPage6::OfferFirstCourses(int row, int offset)
{
    const std::span<const FirstCourse> courses = FirstCoursesOf(row);
    if (courses.empty())
        return false;
    m_firstCourse->clear();
    for (const FirstCourse& course : courses) {
        m_firstCourse->addItem(QString::fromLatin1(course.name), course.offset);
        if (course.offset == offset)
            m_firstCourse->setCurrentIndex(m_firstCourse->count() - 1);
    }
    m_firstCourse->setEnabled(true);
    return true;
}

void COptsPage6::ClearFirstCourses()
{
    m_firstCourse->clear();
    m_firstCourse->setEnabled(false);
}

// Remembers the stored name of a user row for deleting it and for the custom tuning dialog. On
// other rows the name is empty and deleting is disabled.
void COptsPage6::FollowUserRow(int row)
{
    const bool user = m_tuningList->IsUserRow(row);
    m_userTuningName = user ? m_rows[size_t(row)].storedName : QString();
    m_delete->setEnabled(user);
}

void COptsPage6::OnTuningSelected()
{
    const QList<QListWidgetItem*> selected = m_tuningList->selectedItems();
    if (m_filling || selected.isEmpty())
        return;
    const int row = m_tuningList->row(selected.first());
    // Replaces the whole copy, octave flags included. Picking the custom row brings back the
    // tuning the staff had when the list was last filled.
    CurrentTuning() = m_rows[size_t(row)].tuning;
    // A lute or chitarrone chosen afresh stands on the first course of the table.
    if (!OfferFirstCourses(row, 0))
        ClearFirstCourses();
    m_tuningList->scrollToItem(selected.first());
    FollowUserRow(row);
    MarkModified();
}

// Works out the pitches from the table's row and not from the present ones, so choices do not add
// up: A (+2) followed by F (-2) ends 2 half steps below the table, not back on it.
void COptsPage6::OnFirstCourseChanged(int index)
{
    if (index < 0)
        return;
    const int offset = m_firstCourse->itemData(index).toInt();
    StaffTuning& tuning = CurrentTuning();
    int referenceRow = BT::kRenaissance6;
    int courses = StaffTuning::kMainCourses;
    // The list row singles out the chitarrone; a lute is told by its courses. The eighth is tested
    // before the seventh, since an eight-course lute has both.
    if (m_tuningList->currentRow() == BT::kChitarrone) {
        referenceRow = BT::kChitarrone;
        courses = StaffTuning::kCourses;
    } else if (tuning.pitch[kEighthCourse]) {
        referenceRow = BT::kRenaissance8;
        courses = kEighthCourse + 1;
    } else if (tuning.pitch[kSeventhCourse]) {
        referenceRow = BT::kRenaissance7;
        courses = kSeventhCourse + 1;
    }
    const StaffTuning& reference = m_rows[size_t(referenceRow)].tuning;
    // A 0 in the table stays 0, so a missing course does not turn into a pitch. Octave flags and
    // the courses beyond the count keep their values.
    for (size_t c = 0; c < size_t(courses); ++c)
        tuning.pitch[c] = reference.pitch[c] ? quint8(reference.pitch[c] + offset) : 0;
    MarkModified();
}

void COptsPage6::OnModifyCustomTuning()
{
    m_firstCourse->setCurrentIndex(-1);
    m_firstCourse->setEnabled(false);
    CDialogCustomTuning dialog(this);
    StaffTuning& tuning = CurrentTuning();
    // The dialog works on course names, so pitches are turned into text here and parsed back after
    // it is accepted. The tuning is not written before that, so cancelling leaves its pitches and
    // flags alone.
    for (size_t c = 0; c < size_t(StaffTuning::kCourses); ++c) {
        dialog.CourseTexts[c] = CourseName(tuning.pitch[c]);
        dialog.OctaveFlags[c] = tuning.octave[c];
    }
    dialog.TuningName = m_userTuningName;
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (size_t c = 0; c < size_t(StaffTuning::kCourses); ++c) {
        tuning.octave[c] = dialog.OctaveFlags[c] ? 1 : 0;
        tuning.pitch[c] = ParseCourseName(dialog.CourseTexts[c]);
    }
    // The custom row must hold the new tuning and the match has to be found again: pitches typed
    // in that equal the archlute's now select the archlute row.
    FillTuningList();
    MarkModified();
}

// Only the saved entry goes; the staff keeps its pitches, so the page is not marked as modified.
// The refilled list marks another row with the same pitches, or else the custom row.
void COptsPage6::OnDeleteTuning()
{
    UserTunings::Delete(m_userTuningName);
    FillTuningList();
}

// An unbound page reports nothing; its owner reads the result through Values.
void COptsPage6::MarkModified()
{
    if (m_binding != Binding::BoundToView)
        return;
    // A page of the sheet also tells the sheet that edits wait to be applied.
    if (Document())
        MarkChanged();
    else
        SetModified();
}

// Does nothing when no staff was noted. The noted index is kept, so a second call just selects the
// same staff again.
void COptsPage6::PutBackCurrentStaff()
{
    if (m_section && m_staffToPutBack >= 0)
        m_section->SelectStaff(m_staffToPutBack);
}
