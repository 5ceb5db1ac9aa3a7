/*
 * Holds the columns of one bar and keeps everything indexed by column in step as columns are
 * added, inserted and deleted. The spacing and fine offset lists carry one entry more than there
 * are columns: entry 0 belongs to the start of the bar, entry column + 1 to a column. Column texts
 * exist only in staff bars. Spans store a start column and a count, so each change of columns also
 * moves, stretches or shortens them. How the bytes of a column are read depends on the layout,
 * which is why rhythm words are fetched with m_layout.
 */
#include "model/bars/Bar.h"

#include "model/bars/BarLayout.h"
#include "model/bars/BarStringIds.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/files/Exceptions.h"
#include "platform/strings/StringTable.h"

#include <algorithm>
#include <cmath>

VELMARO_IMPLEMENT_SERIAL(CBar, 1)

namespace {
constexpr float kNewColumnWidth = 1.0f;

} // namespace

CBar::CBar() { Init(BarLayout::Tablature); }

CBar::CBar(int layout) { Init(layout); }

CBar::~CBar() = default;

// The layout is checked before any member changes. The single entries in the two lists are those
// of the bar's start.
void CBar::Init(int layout)
{
    if (!BarLayout::IsValid(layout))
        throw InvalidArgumentException(QStringLiteral("bar layout %1").arg(layout));
    m_layout = layout;
    m_spacing = {0.0f};
    m_fineOffsets = {0};
    m_staffFontName = LoadString(IDS_BAR_STAFF_FONT_FACE);
}

void CBar::RemoveAll()
{
    m_columns.clear();
    m_columnTexts.clear();
    m_currentColumn = -1;
    m_positionCursor = -1;
    m_texts.clear();
    m_footnotes.clear();
    m_spans.clear();
    m_spanScreens.clear();
    m_drag = {};
    m_spacing = {0.0f};
    m_fineOffsets = {0};
}

// Without the test for self-assignment, RemoveAll would wipe the bar's own content. The source
// ends as an empty bar that still has its start entries.
void CBar::TakeContentOf(CBar& loaded)
{
    if (&loaded == this)
        return;
    *this = std::move(loaded);
    loaded.RemoveAll();
}

void CBar::SetLayout(int layout)
{
    if (!BarLayout::IsValid(layout))
        throw InvalidArgumentException(QStringLiteral("bar layout %1").arg(layout));
    // Taken before m_layout changes: a switch from one staff layout to the other must keep the
    // texts, and only a bar that was tablature gets a fresh list.
    const bool wasStaff = IsStaffBar();
    m_layout = layout;
    if (IsStaffBar() && !wasStaff)
        m_columnTexts = QStringList(GetColumnCount(), QString());
    else if (!IsStaffBar())
        m_columnTexts.clear();
}

bool CBar::IsStaffBar() const { return BarLayout::IsStaff(m_layout); }

void CBar::SetBarNumberOffset(int offset)
{
    m_barNumberOffset = std::clamp(offset, -kMaxBarNumberOffset, kMaxBarNumberOffset);
}

// The two columns are static, so the returned reference stays valid after the call.
const BarColumn& CBar::BlankColumn() const
{
    static constexpr BarColumn tab = BarColumn::BlankTab();
    static constexpr BarColumn staff = BarColumn::BlankStaff();
    return IsStaffBar() ? staff : tab;
}

// Throws on a bad index, for callers that need the column to exist; GetColumn answers nullptr
// instead.
BarColumn& CBar::Column(int index)
{
    if (index < 0 || index >= GetColumnCount())
        throw InvalidArgumentException(QStringLiteral("column %1").arg(index));
    return *m_columns[size_t(index)];
}

const BarColumn& CBar::Column(int index) const
{
    return const_cast<CBar*>(this)->Column(index);
}

BarColumn* CBar::CurrentColumn() { return GetColumn(m_currentColumn); }

BarColumn* CBar::GetColumn(int index)
{
    return index >= 0 && index < GetColumnCount() ? m_columns[size_t(index)].get() : nullptr;
}

const BarColumn* CBar::GetColumn(int index) const { return const_cast<CBar*>(this)->GetColumn(index); }

bool CBar::SetColumn(int index, const BarColumn& column)
{
    BarColumn* target = GetColumn(index);
    if (!target)
        return false;
    *target = column;
    return true;
}

bool CBar::SetCurrentColumn(int index)
{
    if (index < 0 || index > GetLastColumn())
        return false;
    m_currentColumn = index;
    return true;
}

// A null column or one with a rhythm sign never counts as blank. With notesOnly just the leading
// bytes are compared, so differences in later bytes do not matter.
bool CBar::IsBlankColumn(const BarColumn* column, bool notesOnly) const
{
    if (!column || column->HasRhythmSign())
        return false;
    if (!notesOnly)
        return *column == BlankColumn();
    const int last = IsStaffBar() ? BarColumn::Staff::kSlots : BarColumn::Tab::kBassRow;
    for (int i = 0; i <= last; ++i) {
        if ((*column)[i] != BarColumn::kBlank)
            return false;
    }
    return true;
}

// In a bar of two columns the new index is 2: both lists are cut or grown to 3 entries, and the
// pushed value becomes entry 3, which is index + 1. Texts, spans and the current column are left
// to the caller.
int CBar::AppendColumn(const BarColumn& column)
{
    const int index = GetColumnCount();
    // Entries past the columns are stale; the new column's width is 1.0.
    m_spacing.resize(index + 1);
    m_fineOffsets.resize(index + 1);
    m_spacing.push_back(kNewColumnWidth);
    m_fineOffsets.push_back(0);
    m_columns.push_back(std::make_unique<BarColumn>(column));
    return index;
}

void CBar::AppendBlankColumn()
{
    const int index = AppendColumn(BlankColumn());
    m_currentColumn = index;
    if (IsStaffBar())
        SetColumnText(index, QString());
    // Only a span that already reached past the old last column grows. In a bar of four columns
    // the new index is 4: a span from 2 with count 3 ends at 5 and gets count 4, while one with
    // count 2 ends at 4 and stays.
    for (BarSpan& span : m_spans) {
        if (SpanKind::GrowsWithAppendedColumns(span.kind) && span.StartColumn() + span.ColumnCount() > index)
            span.SetColumnCount(std::min(span.ColumnCount() + 1, BarSpan::kMaxCount));
    }
}

bool CBar::InsertBlankColumn(int index)
{
    if (index < 0)
        return false;
    // Any index past the end appends, so spans then follow the append rule and not the insertion
    // rule below.
    if (index > GetLastColumn()) {
        AppendBlankColumn();
        return true;
    }
    m_columns.insert(m_columns.begin() + index, std::make_unique<BarColumn>(BlankColumn()));
    m_currentColumn = index;
    m_spacing.insert(index + 1, kNewColumnWidth);
    m_fineOffsets.insert(index + 1, 0);
    if (IsStaffBar())
        m_columnTexts.insert(index, QString());
    // For a span from column 2 with count 3, inserting at 2 moves its start to 3, inserting at 4
    // raises the count to 4, and inserting at 5 changes nothing.
    for (BarSpan& span : m_spans) {
        if (!SpanKind::FollowsInsertedColumns(span.kind))
            continue;
        if (span.StartColumn() >= index)
            span.SetStartColumn(std::min(span.StartColumn() + 1, BarSpan::kMaxColumn));
        else if (index < span.StartColumn() + span.ColumnCount())
            span.SetColumnCount(std::min(span.ColumnCount() + 1, BarSpan::kMaxCount));
    }
    return true;
}

bool CBar::DeleteColumn(int index)
{
    if (index < 0 || index > GetLastColumn())
        return false;
    // Must run before the erasure, while the rhythm word of the column can still be read and its
    // neighbours still have their indexes.
    MendBeamsAroundDeleted(index);
    EraseColumn(index);
    ShiftSpansForDeleted(index, [](int) { return true; });
    return true;
}

// The counterpart of AppendBlankColumn and InsertBlankColumn: spans shift back by the same rule
// that moved them, and beams are not touched.
bool CBar::DeleteBlankColumn(int index)
{
    if (index < 0 || index > GetLastColumn())
        return false;
    // Found before EraseColumn, which changes what the last column is.
    const bool last = index == GetLastColumn();
    EraseColumn(index);
    ShiftSpansForDeleted(index, last ? SpanKind::GrowsWithAppendedColumns : SpanKind::FollowsInsertedColumns);
    return true;
}

// The length checks allow for lists that are shorter than the columns. The column before the
// deleted one becomes current; in an emptied bar the index is 0 and CurrentColumn answers nullptr.
void CBar::EraseColumn(int index)
{
    if (index < m_columnTexts.size())
        m_columnTexts.removeAt(index);
    m_columns.erase(m_columns.begin() + index);
    if (index + 1 < m_spacing.size())
        m_spacing.erase(index + 1);
    if (index + 1 < m_fineOffsets.size())
        m_fineOffsets.erase(index + 1);
    m_currentColumn = index > 0 ? index - 1 : 0;
}

void CBar::MendBeamsAroundDeleted(int index)
{
    const BarColumn& deleted = Column(index);
    const quint32 word = deleted.RhythmWord(m_layout);
    if (!deleted.HasRhythmSign() || !NoteFlags::Beam(word) || (word & NoteFlags::Placeholder))
        return;
    // The nearest beamed column on each side leaves the group that the deleted column held
    // together; a placeholder column stops the search.
    auto mend = [this](int from, int step, quint32 (*lose)(quint32)) {
        for (int k = from; k >= 0 && k < GetColumnCount(); k += step) {
            BarColumn& column = Column(k);
            const quint32 w = column.RhythmWord(m_layout);
            if (w & NoteFlags::Placeholder)
                return;
            // Columns without a rhythm sign or beam are passed over, so the partner may lie
            // several columns away.
            if (!column.HasRhythmSign() || !NoteFlags::Beam(w))
                continue;
            column.SetRhythmWord(m_layout, lose(w));
            return;
        }
    };
    mend(index - 1, -1, NoteFlags::BeamWithoutNext);
    mend(index + 1, +1, NoteFlags::BeamWithoutPrevious);
}

void CBar::ShiftSpansForDeleted(int index, bool (*moves)(int kind))
{
    // Runs backwards so that an erasure does not shift the spans still to be visited.
    for (int s = GetSpanCount() - 1; s >= 0; --s) {
        if (m_spans[s].StartColumn() == index && SpanKind::GoesWithStartColumn(m_spans[s].kind) && moves(m_spans[s].kind))
            m_spans.erase(s);
    }
    // For a span from column 3 with count 2, deleting column 1 moves its start to 2 and deleting
    // column 4 lowers the count to 1. A count never falls below 1.
    for (BarSpan& span : m_spans) {
        if (!moves(span.kind))
            continue;
        if (span.StartColumn() > index)
            span.SetStartColumn(span.StartColumn() - 1);
        else if (span.StartColumn() + span.ColumnCount() > index && span.ColumnCount() > 1)
            span.SetColumnCount(span.ColumnCount() - 1);
    }
    ResizeSpanScreens();
}

// Takes one column out of its beam and closes the beam on either side. Unlike
// MendBeamsAroundDeleted it changes only the directly adjacent columns.
void CBar::LeaveBeam(int index)
{
    BarColumn& column = Column(index);
    const quint32 word = column.RhythmWord(m_layout);
    const quint32 beam = NoteFlags::Beam(word);
    if (!beam)
        return;
    column.SetRhythmWord(m_layout, word & ~NoteFlags::BeamMask);
    // Uses the saved beam bits, since those in the column have just been cleared.
    if ((beam & (NoteFlags::BeamStart | NoteFlags::BeamInner)) && index < GetLastColumn()) {
        BarColumn& next = Column(index + 1);
        next.SetRhythmWord(m_layout, NoteFlags::BeamWithoutPrevious(next.RhythmWord(m_layout)));
    }
    if ((beam & (NoteFlags::BeamInner | NoteFlags::BeamEnd)) && index > 0) {
        BarColumn& previous = Column(index - 1);
        previous.SetRhythmWord(m_layout, NoteFlags::BeamWithoutNext(previous.RhythmWord(m_layout)));
    }
}

// Leaves the column's own rhythm word alone; at either end of the bar the missing neighbour is
// skipped.
void CBar::CutBeamsAround(int index)
{
    if (BarColumn* previous = GetColumn(index - 1))
        previous->SetRhythmWord(m_layout, NoteFlags::BeamWithoutNext(previous->RhythmWord(m_layout)));
    if (BarColumn* next = GetColumn(index + 1))
        next->SetRhythmWord(m_layout, NoteFlags::BeamWithoutPrevious(next->RhythmWord(m_layout)));
}

// Converts a staff bar between one and two rhythms, column by column. Tablature bars and bars
// already in the wanted state return unchanged. Column texts are emptied in both directions.
void CBar::SetSecondRhythm(bool on)
{
    if (!IsStaffBar() || (m_layout == BarLayout::StaffTwoRhythms) == on)
        return;
    using Staff = BarColumn::Staff;
    // Runs from the last column down because DeleteColumn shortens the bar; the columns still to
    // come keep their indexes.
    for (int k = GetLastColumn(); k >= 0; --k) {
        BarColumn& column = Column(k);
        if (on) {
            // The second rhythm starts as a copy of the first, sign and dots. Whatever the bytes
            // from kSecondRhythmByte on held before is lost.
            std::fill(column.bytes.begin() + Staff::kSecondRhythmByte, column.bytes.end(), 0);
            column[Staff::kSecondRhythmByte] = column.RhythmSign();
            column[Staff::kSecondDotsByte] = quint8(column.StaffFlags(0) & NoteFlags::DotMask);
        } else {
            // A column without a second rhythm sign has no place in the single rhythm and goes;
            // the others merge their second dots into the flags of slot 0.
            if (column[Staff::kSecondRhythmByte] == BarColumn::kBlank) {
                DeleteColumn(k);
                continue;
            }
            column.SetStaffFlags(0, column.StaffFlags(0) | (column[Staff::kSecondDotsByte] & NoteFlags::DotMask));
            column[Staff::kSecondRhythmByte] = BarColumn::kBlank;
            column[Staff::kSecondDotsByte] = 0;
        }
        SetColumnText(k, QString());
    }
    // Set only after the loop, because the beam mending in DeleteColumn reads rhythm words by the
    // old layout.
    m_layout = on ? BarLayout::StaffTwoRhythms : BarLayout::Staff;
    // A bar keeps at least one column.
    if (GetColumnCount() == 0)
        AppendBlankColumn();
}

quint32 CBar::GetNoteFlags(int column, int slot) const
{
    const BarColumn& c = Column(column);
    if (IsStaffBar()) {
        if (slot < 0 || slot >= BarColumn::Staff::kSlots)
            throw InvalidArgumentException(QStringLiteral("slot %1").arg(slot));
        return c.StaffFlags(slot);
    }
    if (slot < 0 || slot >= BarColumn::Tab::kPositions)
        throw InvalidArgumentException(QStringLiteral("position %1").arg(slot));
    return c.TabFlags(slot);
}

void CBar::SetNoteFlags(int column, int slot, quint32 word)
{
    GetNoteFlags(column, slot); // checks the column and the slot
    BarColumn& c = Column(column);
    // Tablature words lose the bits outside TabWordMask; staff words are stored whole.
    if (IsStaffBar())
        c.SetStaffFlags(slot, word);
    else
        c.SetTabFlags(slot, word & NoteFlags::TabWordMask);
}

// Column -1 sets the entry of the bar's start. Setting column 3 in a list of 2 entries grows it to
// 5: entries 2 and 3 get width 1.0 and entry 4 the value.
void CBar::SetColumnSpacing(float value, int column)
{
    if (column < -1)
        throw InvalidArgumentException(QStringLiteral("column %1").arg(column));
    if (m_spacing.size() < column + 2)
        m_spacing.resize(column + 2, kNewColumnWidth);
    m_spacing[column + 1] = value;
}

float CBar::GetColumnWidth(int column) const
{
    return m_spacing.at(column + 1) + m_fineOffsets.at(column + 1) / kFineOffsetUnit;
}

float CBar::GetCurrentColumnWidth() const
{
    return GetColumnCount() == 0 ? 0.0f : GetColumnWidth(m_currentColumn);
}

float CBar::GetFineOffset(int column) const { return m_fineOffsets.at(column + 1) / kFineOffsetUnit; }

// Stores whole steps of 1 / kFineOffsetUnit. The value is clamped before the conversion, and
// fractions are cut towards zero: 2.7 steps become 2, and -2.7 become -2.
void CBar::SetFineOffset(float value, int column)
{
    if (column < -1)
        throw InvalidArgumentException(QStringLiteral("column %1").arg(column));
    if (m_fineOffsets.size() < column + 2)
        m_fineOffsets.resize(column + 2, 0);
    m_fineOffsets[column + 1] = qint8(std::trunc(std::clamp(value, -kMaxFineOffset, kMaxFineOffset) * kFineOffsetUnit));
}

void CBar::SetFineOffsetSteps(int steps, int column)
{
    constexpr int kMaxSteps = int(kMaxFineOffset * kFineOffsetUnit);
    // Checks the column and grows the list; the step count is then stored directly, so no rounding
    // through float can lose a step.
    SetFineOffset(0.0f, column);
    m_fineOffsets[column + 1] = qint8(std::clamp(steps, -kMaxSteps, kMaxSteps));
}

// Keeps the space as a ratio that GetStartSpace scales again: 30 with divisor 20 stores 1.5, which
// a unit of 10 turns into 15 while the fine offset is 0.
void CBar::SetStartSpace(float value, int divisor)
{
    if (divisor == 0)
        throw InvalidArgumentException(QStringLiteral("start space divisor 0"));
    if (m_spacing.empty())
        m_spacing.push_back(0.0f);
    m_spacing[0] = value / float(divisor);
}

// The fine offset of the start is subtracted and has its own unit, whereas GetColumnWidth adds the
// offset of a column.
float CBar::GetStartSpace(float unit) const
{
    return (m_spacing.at(0) - m_fineOffsets.at(0) / kStartFineOffsetUnit) * unit;
}

namespace {
// The fingering bytes of a screen line or slot, or -1 where none exist.
int FingeringByte(int layout, int lineOrSlot, int format)
{
    if (layout == BarLayout::StaffTwoRhythms)
        return -1;
    if (BarLayout::IsStaff(layout)) {
        return lineOrSlot >= 0 && lineOrSlot < BarColumn::Staff::kEntrySlots
                   ? BarColumn::Staff::FirstFingeringByte(lineOrSlot) : -1;
    }
    constexpr int kLastLine = 8;
    if (lineOrSlot < 1 || lineOrSlot > kLastLine)
        return -1;
    const int position = TabFormat::Base(format) == TabFormat::Italian ? 9 - lineOrSlot : lineOrSlot;
    if (position < BarColumn::Tab::kFirstFingeringPosition || position > BarColumn::Tab::kLastFingeringPosition)
        return -1;
    return BarColumn::Tab::FingeringByte(position);
}

int SecondFingeringByte(int layout, int slot)
{
    return layout == BarLayout::Staff && slot >= 0 && slot < BarColumn::Staff::kEntrySlots
               ? BarColumn::Staff::SecondFingeringByte(slot) : -1;
}

// On false dx and dy keep the caller's values. The bytes are signed, so 0xFE reads as -2.
bool ReadOffsets(const BarColumn* column, int byte, int& dx, int& dy)
{
    if (!column || byte < 0)
        return false;
    dx = qint8((*column)[byte]);
    dy = qint8((*column)[byte + 1]);
    return true;
}

// Each offset has one byte, so values from -128 to 127 read back as written.
bool WriteOffsets(BarColumn* column, int byte, int dx, int dy)
{
    if (!column || byte < 0)
        return false;
    (*column)[byte] = quint8(qint8(dx));
    (*column)[byte + 1] = quint8(qint8(dy));
    return true;
}
} // namespace

bool CBar::GetFingeringPos(int lineOrSlot, int& dx, int& dy, int format) const
{
    return ReadOffsets(GetColumn(m_currentColumn), FingeringByte(m_layout, lineOrSlot, format), dx, dy);
}

bool CBar::SetFingeringPos(int lineOrSlot, int dx, int dy, int format)
{
    return WriteOffsets(CurrentColumn(), FingeringByte(m_layout, lineOrSlot, format), dx, dy);
}

bool CBar::GetSecondFingeringPos(int slot, int& dx, int& dy) const
{
    return ReadOffsets(GetColumn(m_currentColumn), SecondFingeringByte(m_layout, slot), dx, dy);
}

bool CBar::SetSecondFingeringPos(int slot, int dx, int dy)
{
    return WriteOffsets(CurrentColumn(), SecondFingeringByte(m_layout, slot), dx, dy);
}

QString CBar::GetColumnText(int column) const
{
    if (column < 0 || column >= m_columnTexts.size())
        throw InvalidArgumentException(QStringLiteral("column text %1").arg(column));
    return m_columnTexts.at(column);
}

QString CBar::GetCurrentColumnText() const { return GetColumnText(m_currentColumn); }

// Gives an empty text where GetColumnText would throw for a bar without texts. A negative
// maxLength must become 0, since QString::left returns the whole string for it.
QString CBar::CopyCurrentColumnText(int maxLength) const
{
    if (m_columnTexts.isEmpty())
        return {};
    return GetColumnText(m_currentColumn).left(std::max(maxLength, 0));
}

void CBar::SetCurrentColumnText(const QString& text) { SetColumnText(m_currentColumn, text); }

void CBar::SetColumnText(int column, const QString& text)
{
    if (column < 0 || !IsStaffBar())
        throw InvalidArgumentException(QStringLiteral("column text %1").arg(column));
    // The list may be shorter than the columns, as AppendColumn adds no text; the gap is filled
    // with empty ones.
    while (m_columnTexts.size() <= column)
        m_columnTexts.append(QString());
    m_columnTexts[column] = text;
}
