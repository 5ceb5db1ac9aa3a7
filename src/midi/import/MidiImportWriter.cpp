/*
 * Turns the records into columns, rhythm signs and bars of one layer. Write takes the records in
 * order: CloseColumn first writes the gap before a record as rhythm signs, then Content puts the
 * record at the column that is now open. The steps share one cursor of record, bar, column,
 * position, measure length and key, and an open triplet group keeps an earlier copy of it. Settle
 * runs before signs that are not triplets and either closes that group or winds the cursor back
 * and answers Undone. A caller must then return at once, because its own lengths no longer match
 * the cursor.
 */
#include "midi/import/MidiImportWriter.h"

#include "midi/import/MidiImportRecords.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"

#include <algorithm>
#include <cstdlib>

using namespace MidiImport;

namespace {

constexpr int kLastDigit = BarColumn::Tab::kLastRhythmValue;
constexpr int kWholeDigit = 1;
// A triplet group closes when its gaps add up to one of these: 384 x 2^k for k = 0..5.
constexpr qint64 kShortestTripletSum = kQuarter / 4;
constexpr qint64 kLongestTripletSum = kBreve;
// Columns a triplet group needs to close inside a bar, and elsewhere.
constexpr int kColumnsInsideBar = 2;
constexpr int kColumnsElsewhere = 3;

// Tempo marks: quarter notes per minute, folded into this range by changing the beat.
constexpr qint64 kMicrosecondsPerMinute = 60'000'000;
constexpr qint64 kFastestTempo = 300;
constexpr qint64 kSlowestTempo = 30;
constexpr int kQuarterBeat = CBar::kDefaultBeatCode;
// Halving the tempo doubles the beat: two codes to the longer value; 0 is a whole note, 8 a 1/16.
constexpr int kBeatStep = 2;
constexpr int kLongestBeat = 0;
constexpr int kShortestBeat = 8;
// What the tempo of a bar may hold (the range the tempo dialog accepts).
constexpr qint64 kLowestTempoMark = 10;
constexpr qint64 kHighestTempoMark = 350;

// The staff line of a whole-bar rest on a staff-notation staff, and the clef it is entered with.
constexpr int kRestLine = 3;
constexpr int kRestClef = 1;

// Each digit halves the value: with a breve of 12288, digit 1 is 6144, a whole note, and digit 3
// is 1536, a quarter.
qint64 ValueOf(int digit) { return qint64(kBreve) >> digit; }

// The layers of every staff: each takes a bar when the section appends one.
int LayerCount(const CPiece& section)
{
    int layers = 0;
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s)
        layers += section.Staff(s).lastLayer + 1;
    return layers;
}

// The comparison is exact, so gaps a few units off never complete a group here; such a group stays
// open until Settle deals with it.
bool IsTripletSum(qint64 sum)
{
    for (qint64 s = kShortestTripletSum; s <= kLongestTripletSum; s *= 2) {
        if (sum == s)
            return true;
    }
    return false;
}

// The rhythm digit of a rest that fills a bar, with its dots.
std::pair<int, quint32> WholeBarRest(qint64 length, bool doubleDots)
{
    if (length >= 2 * kBreve)
        return {0, 0};
    const int digit = std::min(MidiImportWriter::DigitOf(length), kLastDigit);
    const qint64 value = ValueOf(digit);
    // A 3/4 bar of 4608 finds the half note, 3072, and 2 x 4608 = 3 x 3072, so it takes one dot. A
    // length that fits neither dot test falls back to the plain sign: a 5/4 bar of 7680 gets an
    // undotted whole.
    if (2 * length == 3 * value)
        return {digit, NoteFlags::Dot};
    // A 7/8 bar of 5376 passes here: 4 x 5376 = 7 x 3072, a half note with two dots.
    if (doubleDots && 4 * length == 7 * value)
        return {digit, NoteFlags::DoubleDot};
    return {digit, 0};
}

} // namespace

void MidiImportWriter::ClearColumnsFrom(CBar& bar, int first)
{
    // Deleting from the end keeps the lower column numbers valid, and stopping at column 1 leaves
    // the bar its one required column.
    while (bar.GetLastColumn() >= std::max(first, 1))
        bar.DeleteColumn(bar.GetLastColumn());
    if (first == 0 && bar.GetColumnCount() == 1) {
        while (bar.DeleteSpan(0, 0, 1, true)) {
        }
        bar.SetColumn(0, BarColumn::Blank(bar.GetLayout()));
        if (bar.IsStaffBar())
            bar.SetColumnText(0, QString());
    }
    bar.SetCurrentColumn(std::min(first, bar.GetLastColumn()));
}

MidiImportWriter::MidiImportWriter(CPiece& section, int staff, int layer, const Settings& settings)
    : m_section(section), m_staff(staff), m_layer(layer), m_settings(settings)
{
}

// The bound of 1 ends the search for a length of zero, since the halved values would otherwise
// reach 0 only by running further. Results above 7 are possible, so a caller that needs a sign
// must limit them.
int MidiImportWriter::DigitOf(qint64 length)
{
    int digit = 0;
    while (ValueOf(digit) > length && ValueOf(digit) > 1)
        ++digit;
    return digit;
}

CBar& MidiImportWriter::Bar() const
{
    CBar& bar = m_section.BarAt(m_staff, m_layer, m_bar);
    // The bar works on its own current column, so it is set again on each access; other steps may
    // have moved it.
    bar.SetCurrentColumn(m_column);
    return bar;
}

bool MidiImportWriter::ClosesNote() const
{
    // The index is tested first because the filling of the last bar comes here when no record is
    // left to look at.
    return m_index < m_records->size() && IsNoteOff(Record());
}

bool MidiImportWriter::ContinuesAfterColumn() const
{
    // A transcription's note held over a bar line.
    const MidiEventRecord* previous = PreviousRecord();
    return !m_settings.fromPath && Record().IsMeasureMarker() && previous && IsNoteOn(*previous);
}

int MidiImportWriter::WholeBarRestClef() const { return kRestClef; }

qint64 MidiImportWriter::ChainThreshold() const
{
    // A remainder below this is dropped instead of written as one more tied column. With a quantum
    // of 48 the limit is 96, a 1/64 note.
    return std::max(m_settings.quantum, kSixtyFourth);
}

void MidiImportWriter::Write(const MidiEventList& records)
{
    m_records = &records;
    m_barsBefore = m_section.GetLastBarIndex() + 1;
    m_index = 0;
    m_bar = 0;
    m_column = 0;
    m_position = 0;
    m_measureLength = kWhole;
    m_key = 0;
    m_group = {};
    m_forbidding = false;
    m_leftOut = {};
    for (;;) {
        if (m_index == records.size()) {
            // A group still open after the last record is settled as well. If it is undone, the
            // index is back at the group's first record and the loop writes from there again, now
            // without triplets.
            if (Settle(Context::InsideBar, Next::Plain) == Outcome::Done)
                break;
            continue;
        }
        const MidiEventRecord& r = records[m_index];
        // Taken before the gap is written, so that undoing a group returns to the column whose
        // length is about to be set.
        m_entry = Now();
        if (r.gap > 0) {
            // The index is not advanced here: the undo has already moved it to the record to
            // resume with.
            if (CloseColumn(r.gap) == Outcome::Undone)
                continue;
            ColumnClosed();
        }
        Content(r);
        ++m_index;
    }
    RecordsEnded();
    if (FillsLastBar())
        FillLastBar();
    DropTrailingBlankColumn();
}

void MidiImportWriter::FillLastBar()
{
    if (m_position <= 0 || m_position >= m_measureLength)
        return;
    // Written as a column closed by the end of the records: rests, with no triplet to settle.
    m_forbidding = true;
    // The index equals the record count from here on, so this bound rules out triplets for the
    // whole filling and WriteLength has no group to undo.
    m_forbiddenThrough = m_records->size();
    m_entry = Now();
    if (WriteLength(m_measureLength - m_position, Context::InsideBar) == Outcome::Done)
        m_position = m_measureLength;
}

MidiImportWriter::Outcome MidiImportWriter::CloseColumn(qint64 gap)
{
    const qint64 quantum = m_settings.quantum;
    const bool marker = !m_settings.fromPath && Record().IsMeasureMarker();
    const bool continues = ContinuesAfterColumn();
    if (!m_settings.fromPath || m_position + gap < m_measureLength) {
        if (WriteLength(gap, marker ? Context::AtMarker : Context::InsideBar) == Outcome::Undone)
            return Outcome::Undone;
        // The tie starts at the current column, so it has to be added before the next column is
        // opened.
        if (continues)
            AddTie();
        OpenColumn();
        m_position += gap;
        return Outcome::Done;
    }
    // A column that runs over the bar line is cut there and tied on whenever the rest of the bar
    // takes a rhythm sign: written whole, the part beyond the bar line would be written again.
    const qint64 shortestRest = std::min<qint64>(quantum, kSixtyFourth);
    if (m_position > 0 && m_position + gap > m_measureLength && m_measureLength - m_position >= shortestRest) {
        // In a 4/4 bar of 6144, a gap of 3072 at position 4608 is cut into 1536 here and 1536 in
        // the next bar.
        const qint64 rest = m_measureLength - m_position;
        if (WriteLength(rest, Context::RestOfBar) == Outcome::Undone)
            return Outcome::Undone;
        if (SustainsColumn())
            AddTie();
        NextBar();
        m_position = 0;
        gap -= rest;
    }
    m_position += gap;
    // After a cut the gap counts from the bar line. A gap of 15360 from the start of a 4/4 bar
    // passes twice, leaving 9216 and then 3072: two full bars, and a half note written after the
    // loop.
    while (m_position >= m_measureLength) {
        m_position -= m_measureLength;
        if (gap < m_measureLength) {
            if (WriteLength(gap, Context::WholeColumn) == Outcome::Undone)
                return Outcome::Undone;
            if (continues && m_position < quantum)
                AddTie();
        } else {
            if (WriteWholeBar() == Outcome::Undone)
                return Outcome::Undone;
            if (SustainsColumn() && (m_position > 0 || continues))
                AddTie();
        }
        // The last record ends the staff on the bar line it reaches.
        if (m_index + 1 == m_records->size() && m_position < quantum) {
            // Returning before NextBar keeps an empty bar from being appended, and position 0
            // tells FillLastBar that nothing is left to fill.
            m_position = 0;
            return Outcome::Done;
        }
        NextBar();
    }
    // An overhang shorter than the quantum counts as landing on the bar line, so the first column
    // of the new bar stays open for the record.
    if (m_position < quantum) {
        m_position = 0;
        return Outcome::Done;
    }
    if (WriteLength(m_position, Context::Remainder) == Outcome::Undone)
        return Outcome::Undone;
    if (continues)
        AddTie();
    OpenColumn();
    return Outcome::Done;
}

MidiImportWriter::Outcome MidiImportWriter::WriteLength(qint64 length, Context context)
{
    if (length >= 2 * kBreve) {
        // Longer than a breve: tied breves.
        if (Settle(context, Next::Chain) == Outcome::Undone)
            return Outcome::Undone;
        WriteChain(length, context);
        return Outcome::Done;
    }
    const int digit = DigitOf(length);
    const qint64 value = ValueOf(digit);
    // Tested before any settling, so that a further triplet note joins the open group instead of
    // closing it.
    if (IsTripletNote(length, digit)) {
        WriteTriplet(length, digit - 1, context);
        return Outcome::Done;
    }
    // Between one and one and a half times the value no single sign fits: 1920 is a quarter, 1536,
    // tied to a sixteenth, 384. From one and a half times on, the dotted sign is used.
    const bool chain = length > value && 2 * length < 3 * value && length >= kSixtyFourth;
    const Next next = chain ? Next::Chain : 2 * length >= 3 * value ? Next::Dotted : Next::Plain;
    if (Settle(context, next) == Outcome::Undone)
        return Outcome::Undone;
    if (length < kSixtyFourth) {
        PutRhythm(kLastDigit, 0);
    } else if (length == value && digit == 0) {
        // A breve is written as two tied whole notes.
        PutRhythm(kWholeDigit, 0);
        AddTie();
        OpenColumn();
        PutRhythm(kWholeDigit, 0);
    } else if (length == value) {
        PutRhythm(digit, 0);
    } else if (chain) {
        WriteChain(length, context);
    } else {
        PutRhythm(digit, NoteFlags::Dot);
        // What the dotted sign leaves over: 2688 less a dotted quarter of 2304 is 384, written as
        // a tied sixteenth.
        const qint64 rest = length - 3 * value / 2;
        if (rest > 0 && rest >= ChainThreshold()) {
            if (SustainsColumn())
                AddTie();
            OpenColumn();
            WriteChain(rest, context);
        }
    }
    return Outcome::Done;
}

MidiImportWriter::Outcome MidiImportWriter::WriteWholeBar()
{
    if (m_measureLength >= 2 * kBreve) {
        if (Settle(Context::WholeColumn, Next::Chain) == Outcome::Undone)
            return Outcome::Undone;
        WriteChain(m_measureLength, Context::WholeColumn);
        return Outcome::Done;
    }
    const auto [digit, dots] = WholeBarRest(m_measureLength, false);
    if (Settle(Context::WholeColumn, dots ? Next::Dotted : Next::Plain) == Outcome::Undone)
        return Outcome::Undone;
    PutRhythm(digit, dots);
    return Outcome::Done;
}

// The digit is that of the longest plain value within the length. A triplet note lasts 4/3 of that
// value: 1024 is 4/3 of an eighth, 768, and is written with the quarter sign, one digit lower.
bool MidiImportWriter::IsTripletNote(qint64 length, int digit) const
{
    const qint64 value = ValueOf(digit);
    // The triplet sign is the next longer value, which must be a sign the bar holds.
    if (digit < 1 || digit - 1 > kLastDigit || !TripletsAllowed())
        return false;
    // The match may be off by less than the quantum. A column as long as the bar is never read as
    // a triplet note.
    return length > value && 2 * length < 3 * value && std::abs(length - 4 * value / 3) < m_settings.quantum
           && length < m_measureLength;
}

void MidiImportWriter::WriteTriplet(qint64 length, int digit, Context context)
{
    if (!m_group.open) {
        // The start state and the first sign are kept apart, because a record's earlier pieces may
        // already have been written, even in the bar before. The copy of the left-out notes
        // prevents a second count after an undo.
        m_group = {true, m_entry, m_index, m_bar, m_column, 0, 0, m_leftOut};
        GroupOpened();
    }
    PutRhythm(digit, 0);
    m_group.sum += length;
    ++m_group.columns;
    // The group stays open until its sum is a full note value: three gaps of 1024 give 3072, and
    // so do 2048 and 1024.
    if (!IsTripletSum(m_group.sum))
        return;
    switch (context) {
    case Context::InsideBar:
    case Context::AtMarker: {
        const int needed = context == Context::InsideBar ? kColumnsInsideBar : kColumnsElsewhere;
        // Two columns that complete a sum inside a bar may take the column before them into the
        // bracket.
        if (m_group.columns >= needed)
            CloseGroup({0, 0, 1}, context == Context::InsideBar && m_group.columns == kColumnsInsideBar);
        break;
    }
    case Context::RestOfBar:
        if (m_group.columns >= kColumnsElsewhere)
            CloseGroup({1, 0, 0}, false);
        break;
    case Context::WholeColumn:
        if (m_group.columns >= kColumnsElsewhere)
            CloseGroup({1, 1, 1}, false);
        break;
    case Context::Remainder:
        if (m_group.columns >= kColumnsElsewhere)
            CloseGroup({1, 0, 1}, false);
        break;
    }
}

// Unlike IsTripletNote this asks for an exact two thirds: a remainder of 512 is 2/3 of an eighth,
// 768. With a group already open the piece is written plainly.
bool MidiImportWriter::IsTripletPiece(qint64 length) const
{
    if (!ChainsOpenTriplets() || m_group.open || !TripletsAllowed())
        return false;
    const int digit = DigitOf(length);
    return digit >= 1 && digit - 1 <= kLastDigit && 3 * length == 2 * ValueOf(digit - 1);
}

void MidiImportWriter::WriteChain(qint64 length, Context context)
{
    qint64 left = length;
    for (;;) {
        if (IsTripletPiece(left)) {
            WriteTriplet(left, DigitOf(left) - 1, context);
            return;
        }
        // Takes the longest value that fits, at most a breve: 1920 gives 1536 and then 384.
        const int digit = std::min(DigitOf(std::min<qint64>(left, kBreve)), kLastDigit);
        PutRhythm(digit, 0);
        left -= ValueOf(digit);
        // Ends without opening a column; the caller does that, or moves to the next bar.
        if (left < ChainThreshold())
            return;
        if (SustainsColumn())
            AddTie();
        OpenColumn();
    }
}

MidiImportWriter::Outcome MidiImportWriter::Settle(Context context, Next next)
{
    if (!m_group.open)
        return Outcome::Done;
    // One triplet note alone makes no group. Its records are written again with plain values, and
    // the caller must give up its own work.
    if (m_group.columns < kColumnsInsideBar) {
        UndoGroup(m_index);
        return Outcome::Undone;
    }
    TupletPlacement placement{0, 0, 1};
    switch (context) {
    case Context::InsideBar:
    case Context::AtMarker:
        if (next == Next::Chain)
            placement.position = 1;
        else if (next == Next::Dotted)
            placement.lineOrder = 0;
        break;
    case Context::RestOfBar: placement = {1, 0, 0}; break;
    case Context::WholeColumn: placement = {1, 1, 1}; break;
    case Context::Remainder: placement = {1, 0, 1}; break;
    }
    // From two columns on the group is closed even if its gaps never added up to a full value.
    CloseGroup(placement, false);
    return Outcome::Done;
}

void MidiImportWriter::CloseGroup(const TupletPlacement& placement, bool dotPreceding)
{
    CBar& bar = m_section.BarAt(m_staff, m_layer, m_group.bar);
    int first = m_group.firstColumn;
    // The span counts the columns after its first one, so three triplet columns give 2.
    int count = m_group.columns - 1;
    if (dotPreceding && first > 0) {
        // Two triplet columns after a column of their whole length: that column, dotted, joins them.
        const BarColumn& preceding = *bar.GetColumn(first - 1);
        const int sign = bar.IsStaffBar() ? preceding.RhythmSign() - '0' : preceding.RhythmSign();
        const quint32 word = preceding.RhythmWord(bar.GetLayout());
        // A dot inside a triplet leaves the length as it was, since 3/2 x 2/3 = 1. A half note of
        // 3072 before 2048 and 1024 can therefore be dotted and join them. A column already dotted
        // is left alone.
        if (sign >= 0 && sign <= kLastDigit && !(word & NoteFlags::DotMask) && ValueOf(sign) == m_group.sum) {
            bar.SetNoteFlags(first - 1, 0, word | NoteFlags::Dot);
            --first;
            ++count;
        }
    }
    AddTupletSpan(bar, first, count, placement);
    m_group = {};
}

void MidiImportWriter::UndoGroup(size_t lastRecord)
{
    // The columns written since the group began go; the column it began at keeps its notes.
    const State start = m_group.start;
    CBar& first = m_section.BarAt(m_staff, m_layer, start.bar);
    ClearColumnsFrom(first, start.column + 1);
    while (first.DeleteSpan(start.column, 0, 1, true)) {
    }
    // Bars appended meanwhile stay in the section but are emptied, and NextBar walks through them
    // again instead of appending.
    for (int b = start.bar + 1; b <= m_bar; ++b)
        ClearColumnsFrom(m_section.BarAt(m_staff, m_layer, b), 0);
    m_index = m_group.firstRecord;
    m_bar = start.bar;
    m_column = start.column;
    m_position = start.position;
    m_measureLength = start.measureLength;
    m_key = start.key;
    m_leftOut = m_group.leftOut;
    m_group = {};
    m_forbidding = true;
    // Without this bound the same records would open the same group again and writing would never
    // end. Triplets return with the first record after it.
    m_forbiddenThrough = lastRecord;
    GroupUndone();
}

void MidiImportWriter::OpenColumn()
{
    CBar& bar = Bar();
    bar.InsertBlankColumn(m_column + 1);
    m_column = bar.GetCurrentColumn();
}

void MidiImportWriter::NextBar()
{
    if (m_bar == m_section.GetLastBarIndex()) {
        // Counts the bar about to be added: with 4 bars at the start and the cursor in bar index
        // 3, the result is 1. Both limits are checked before the section changes.
        const qint64 appended = m_bar + 2 - m_barsBefore;
        if (m_bar + 1 >= kMaxBars)
            throw TooLarge{m_bar + 2, kMaxBars};
        if (appended * LayerCount(m_section) > kMaxAppendedBarSlots)
            throw TooLarge{appended * LayerCount(m_section), kMaxAppendedBarSlots};
        // Done before the append, while the bar being left is still the section's last; it is
        // filled in the other staves with the measure length in force here.
        PutWholeBarRests(m_bar);
        m_section.AppendBar();
    }
    ++m_bar;
    m_column = 0;
}

void MidiImportWriter::PutWholeBarRests(int barIndex)
{
    for (int staff = 0; staff <= m_section.GetLastStaffIndex(); ++staff) {
        if (staff == m_staff)
            continue;
        const PieceStaff& s = m_section.Staff(staff);
        const bool staffNotation = StaffAttributes::IsStaffNotation(s.attributes);
        const auto [digit, dots] = WholeBarRest(m_measureLength, staffNotation);
        for (int layer = 0; layer <= s.lastLayer; ++layer) {
            CBar& bar = m_section.BarAt(staff, layer, barIndex);
            // Only a bar that is a single blank column gets a rest, so music already written in
            // other staves is kept.
            if (bar.GetColumnCount() != 1 || !bar.IsBlankColumn(bar.GetColumn(0), true))
                continue;
            bar.SetCurrentColumn(0);
            if (staffNotation)
                bar.PutNote(kRestLine, '0' + digit, NoteFlags::Placeholder | dots, WholeBarRestClef());
            else
                bar.PutNote(0, '0' + digit, NoteFlags::Rest | dots, 0);
        }
    }
}

void MidiImportWriter::Content(const MidiEventRecord& r)
{
    if (IsMeta(r, Midi::kMetaKeySignature)) {
        const int key = BarKey(r);
        // A repeated key signature writes nothing; only a change from the key in force reaches the
        // bar.
        if (key != m_key) {
            m_key = key;
            Bar().key = key;
        }
    } else if (AppliesMeters() && IsMeta(r, Midi::kMetaTimeSignature)) {
        CBar& bar = Bar();
        bar.numericMeter = Numerator(r) << 8 | Denominator(r);
        // The meter bits are replaced and the bar's other flags are carried over.
        bar.SetBarFlags(quint16(bar.TestBarFlags(quint16(~BarFlags::MeterMask)) | BarFlags::NumericMeter));
        // Applies at once, so the next gap is already measured against the new length.
        m_measureLength = MeasureLength(Numerator(r), Denominator(r));
    } else if (AppliesMeters() && IsMeta(r, Midi::kMetaTempo)) {
        SetTempo(Bar(), MetaValue(r));
    } else if (IsMeta(r, Midi::kMetaLyric)) {
        PutLyric(r);
    } else if (IsNoteOn(r)) {
        PutNote(r);
    } else if (IsNoteOff(r)) {
        EndNote(r);
    } else if (!m_settings.fromPath && r.IsMeasureMarker()) {
        GoToMarkedBar(r.MeasureIndex());
    }
}

void MidiImportWriter::SetTempo(CBar& bar, quint32 microseconds) const
{
    // The lower bound of 1 avoids a division by zero. 500000 microseconds give a tempo of 120.
    qint64 tempo = kMicrosecondsPerMinute / std::max<quint32>(microseconds, 1);
    int beat = kQuarterBeat;
    // 150000 microseconds give 400, written as 200 with the next longer beat. The loop also stops
    // at the longest beat, so the tempo can still be too high and is clamped at the end.
    while (tempo > kFastestTempo && beat - kBeatStep >= kLongestBeat) {
        tempo /= 2;
        beat -= kBeatStep;
    }
    while (tempo < kSlowestTempo && beat + kBeatStep <= kShortestBeat) {
        tempo *= 2;
        beat += kBeatStep;
    }
    bar.beatCode = beat;
    bar.tempo = int(std::clamp(tempo, kLowestTempoMark, kHighestTempoMark));
}

void MidiImportWriter::GoToMarkedBar(int index)
{
    // A marker naming a bar the section does not have is ignored.
    if (index > m_section.GetLastBarIndex())
        return;
    // Has to come before the cursor moves, since it looks at the current bar only.
    DropTrailingBlankColumn();
    m_bar = index;
    m_column = 0;
    m_position = 0;
    ClearColumnsFrom(m_section.BarAt(m_staff, m_layer, m_bar), 0);
}

void MidiImportWriter::DropTrailingBlankColumn()
{
    CBar& bar = Bar();
    // Closing a gap opens a column in advance; if no record put anything there it is removed.
    // Column 0 stays, as a bar needs one column.
    if (m_column > 0 && m_column == bar.GetLastColumn() && bar.IsBlankColumn(bar.GetColumn(m_column), false)) {
        bar.DeleteColumn(m_column);
        m_column = bar.GetLastColumn();
    }
}
