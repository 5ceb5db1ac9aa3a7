// Reading and entering the notes of a staff-notation column.
#include "model/bars/Bar.h"

#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"

#include <algorithm>
#include <string_view>

namespace {
using Staff = BarColumn::Staff;
namespace NF = NoteFlags;

constexpr int kNoKey = -1;
constexpr std::string_view kAcceptedKeys = "01234567 9p.fsc-[gh+rae";
// On a layout-3 bar, entry with exactly the hidden flag takes only these.
constexpr std::string_view kSecondRhythmKeys = "01234567 9.";
// Ornaments 0x400 and 0x800: flags with either are written as the rhythm word.
constexpr quint32 kRhythmOrnaments = 0xC00;
// Rhythm-word bits that refuse a new rhythm sign (bar-line marks, the c mark, ornaments).
constexpr quint32 kRhythmLocked = 0xF80;
// Bits a rest keeps from its rhythm word: not the accidentals nor the sign.
constexpr quint32 kRestKeeps = 0xFFF04FFF;
// Rhythm-word bits a note added to a chord takes over: dots and head shifts.
constexpr quint32 kChordShares = 0x600030;
constexpr quint8 kShortestBeamedSign = '4';
constexpr quint8 kLastDoubleDottedSign = '5';
constexpr quint8 kShortestSign = '7';
constexpr quint8 kBreveSign = '/';
constexpr int kOctave = 7;
// Note codes and span start positions are signed bytes.
constexpr int kMinNoteCode = -128;
constexpr int kMaxNoteCode = 127;

int NormalizeStaffKey(int key)
{
    if (key < kNoKey)
        key &= 0xFF;
    return key == 0xFF ? kNoKey : key;
}

bool IsRhythmKey(int key) { return (key >= '0' && key <= '7') || key == '9'; }
bool Contains(std::string_view keys, int key) { return key > 0 && key < 256 && keys.find(char(key)) != keys.npos; }
bool IsBlank(quint8 c) { return c == BarColumn::kBlank; }

// The rhythm sign that beams look at: the second rhythm line's on layout 3.
bool IsBeamable(const BarColumn& column, int layout)
{
    const quint8 sign = column.RhythmSign();
    if (IsBlank(sign) || sign < kShortestBeamedSign)
        return false;
    if (layout != BarLayout::StaffTwoRhythms)
        return true;
    const quint8 second = column[Staff::kSecondRhythmByte];
    return !IsBlank(second) && second >= kShortestBeamedSign;
}
} // namespace

int CBar::GetStaffNote(int slot, quint8& rhythmSign, quint32& flags, int clef) const
{
    rhythmSign = BarColumn::kBlank;
    flags = 0;
    const BarColumn* column = GetColumn(m_currentColumn);
    if (!column || slot < 0 || slot >= Staff::kSlots)
        return kNoStaffNote;
    rhythmSign = column->RhythmSign();
    flags = column->StaffFlags(slot);
    const quint8 code = (*column)[Staff::NoteByte(slot)];
    if (IsBlank(code))
        return kNoStaffNote;
    return StaffStep(clef, code);
}

int CBar::GetNote(int lineOrSlot, quint8& character, quint32& flags, int formatOrClef)
{
    if (IsStaffBar())
        return GetStaffNote(lineOrSlot, character, flags, formatOrClef);
    return GetTabNote(lineOrSlot, character, flags, formatOrClef) ? 1 : 0;
}

bool CBar::PutNote(int line, int key, quint32 flags, int formatOrClef)
{
    return IsStaffBar() ? PutStaffNote(line, key, flags, formatOrClef) : PutTabNote(line, key, flags, formatOrClef);
}

bool CBar::PutStaffNote(int line, int key, quint32 flags, int clef)
{
    key = NormalizeStaffKey(key);
    BarColumn* column = CurrentColumn();
    if (!column || (key != kNoKey && !Contains(kAcceptedKeys, key)))
        return false;
    if (m_layout == BarLayout::StaffTwoRhythms && flags == NF::HiddenRhythmNote && !Contains(kSecondRhythmKeys, key))
        return false;
    const quint8 code = quint8(ClefStep(clef) - line);
    // The blank character marks an empty slot: no note can have it as its code.
    if (IsBlank(code))
        return false;
    const quint32 rhythm = column->StaffFlags(0);
    if ((flags & kRhythmOrnaments) || ((rhythm & kRhythmOrnaments) && flags == 0 && key == kNoKey)) {
        if (NF::Sign(flags) == NF::EditorialAccidental)
            return false;
        column->SetStaffFlags(0, flags);
        return true;
    }

    const int chord = std::min(column->ChordSize(), Staff::kEntrySlots);
    int slot = -1;
    for (int s = 0; s < chord && slot < 0; ++s) {
        if ((*column)[Staff::NoteByte(s)] == code)
            slot = s;
    }
    if (key == '+' && slot >= 0)
        return false;
    if (key == BarColumn::kBlank && (slot < 0 || ((rhythm & NF::Placeholder) && slot > 0)))
        return false;
    if (key == '-')
        return PutStaffBeam();

    const bool hasSign = column->HasRhythmSign();
    const bool single = chord == 1;
    if (key == 'f' || key == 's') {
        if (!hasSign || slot < 0)
            return false;
        flags = key == 'f' ? NF::Flat : NF::Sharp;
    } else if (key == 'c') {
        if (!hasSign)
            return false;
        flags = NF::CMark;
    }
    if ((rhythm & NF::BarLineMarks) && !(flags & NF::BarLineMarks))
        return false;

    auto setRhythm = [&](quint32 word) { column->SetStaffFlags(0, word); };
    switch (key) {
    case '.': {
        const quint8 sign = column->RhythmSign();
        if (!hasSign || sign == kShortestSign)
            return false;
        // Each press cycles every note of the chord: none, dotted, double-dotted (long values), none.
        for (int s = 0; s < chord; ++s) {
            const quint32 word = column->StaffFlags(s);
            const quint32 dots = word & NF::DotMask;
            const quint32 next = dots == 0 ? NF::Dot
                                 : dots == NF::Dot && sign <= kLastDoubleDottedSign ? NF::DoubleDot : 0;
            column->SetStaffFlags(s, (word & ~NF::DotMask) | next | flags);
        }
        if (m_layout == BarLayout::StaffTwoRhythms)
            (*column)[Staff::kSecondDotsByte] = quint8(column->StaffFlags(0) & NF::DotMask);
        return true;
    }
    case '[':
        if (!hasSign || slot < 0)
            return false;
        column->SetStaffFlags(slot, column->StaffFlags(slot) ^ NF::NoteBracket);
        return true;
    case 'c':
        for (int s = 0; s < chord; ++s)
            column->SetStaffFlags(s, column->StaffFlags(s) ^ NF::CMark);
        return true;
    case 'f':
    case 's': {
        const quint32 word = column->StaffFlags(slot);
        column->SetStaffFlags(slot, word & NF::Accidentals ? word & ~NF::Accidentals : word | flags);
        return true;
    }
    case 'p':
        if (!hasSign || !single)
            return false;
        setRhythm((rhythm ^ NF::Rest) & kRestKeeps);
        LeaveBeam(m_currentColumn);
        return true;
    case 'g':
        if (!hasSign || !single || (rhythm & NF::Rest)
            || (NF::Sign(rhythm) != 0 && NF::Sign(rhythm) != NF::GraceSign))
            return false;
        setRhythm(rhythm ^ NF::GraceSign);
        LeaveBeam(m_currentColumn);
        return true;
    case 'h':
        if (!hasSign || !single || NF::Beam(rhythm) || NF::Sign(rhythm) == NF::EditorialAccidental)
            return false;
        setRhythm((rhythm ^ NF::HiddenRhythmNote) | flags);
        return true;
    case 'a': {
        if (!hasSign || slot < 0 || (rhythm & NF::Rest))
            return false;
        const quint32 word = column->StaffFlags(slot);
        column->SetStaffFlags(slot, ((word & ~NF::EditorialAccidental) ^ NF::ExplicitAccidental)
                                        | (flags & ~NF::EditorialAccidental));
        return true;
    }
    case 'e': {
        if (!hasSign || !single || (rhythm & (NF::Hidden | NF::Rest)) || NF::Sign(rhythm) == NF::GraceSign
            || !(rhythm & (NF::Accidentals | NF::ExplicitAccidental)))
            return false;
        const quint32 sign = NF::Sign(rhythm) == NF::EditorialAccidental ? 0 : NF::EditorialAccidental;
        setRhythm((rhythm & ~NF::SignMask) | sign);
        return true;
    }
    case 'r':
        if (!hasSign || (rhythm & NF::Rest))
            return false;
        setRhythm(rhythm ^ NF::StemReversed);
        return true;
    case BarColumn::kBlank:
        DeleteStaffNote(slot, flags);
        return true;
    case '+': {
        if (NF::Sign(rhythm) == NF::GraceSign || NF::Sign(rhythm) == NF::EditorialAccidental || chord == 0
            || (rhythm & NF::Rest) || chord >= Staff::kEntrySlots)
            return false;
        // Slots stay ordered by falling note code.
        int at = 0;
        while (at < chord && qint8((*column)[Staff::NoteByte(at)]) >= qint8(code))
            ++at;
        quint32 word = flags | (rhythm & kChordShares);
        if (at == 0 && NF::Beam(rhythm)) {
            // The new first note carries the column's beam.
            word |= rhythm & 0xFF;
            column->SetStaffFlags(0, rhythm & ~NF::BeamMask);
        }
        for (int s = chord; s > at; --s) {
            (*column)[Staff::NoteByte(s)] = (*column)[Staff::NoteByte(s - 1)];
            column->SetStaffFlags(s, column->StaffFlags(s - 1));
        }
        (*column)[Staff::NoteByte(at)] = code;
        column->SetStaffFlags(at, word);
        return true;
    }
    case kNoKey:
        if (!hasSign || slot < 0)
            return false;
        column->SetStaffFlags(slot, flags);
        return true;
    default:
        return IsRhythmKey(key) && PutStaffRhythm(key, code, slot, flags);
    }
}

bool CBar::PutStaffRhythm(int key, quint8 code, int slot, quint32 flags)
{
    BarColumn& column = Column(m_currentColumn);
    const quint32 rhythm = column.StaffFlags(0);
    if (rhythm & kRhythmLocked)
        return false;
    const bool hadSign = column.HasRhythmSign();
    CutBeamsAround(m_currentColumn);
    const quint8 sign = key == '9' ? kBreveSign : quint8(key);
    column[BarColumn::kRhythmByte] = sign;
    column.SetStaffFlags(0, rhythm & ~NF::BeamMask);
    if (m_layout == BarLayout::StaffTwoRhythms) {
        column[Staff::kSecondRhythmByte] = sign;
        column[Staff::kSecondDotsByte] = quint8(flags & NF::DotMask);
    }
    if (hadSign && !(rhythm & NF::Placeholder)) {
        if (slot >= 0)
            column.SetStaffFlags(slot, flags);
    } else {
        // A new rhythm on an empty column or a placeholder replaces the chord with the one note.
        for (int s = 1; s < Staff::kSlots; ++s) {
            column[Staff::NoteByte(s)] = BarColumn::kBlank;
            column.SetStaffFlags(s, 0);
        }
        column[Staff::NoteByte(0)] = code;
        column.SetStaffFlags(0, flags);
    }
    if (NF::Beam(flags) || column[Staff::NoteByte(0)] != code)
        return true;
    // The nearest beamed columns on both sides close their groups before this column. No group
    // runs across the last column when it was in none itself: rhythms written one after another
    // at the end of a bar look back over none of the columns before them.
    if (m_currentColumn == GetLastColumn() && !NF::Beam(rhythm))
        return true;
    auto cut = [this](int from, int step, quint32 (*leave)(quint32)) {
        for (int k = from; k >= 0 && k < GetColumnCount(); k += step) {
            BarColumn& other = Column(k);
            const quint32 word = other.StaffFlags(0);
            if (word & NF::Placeholder)
                return;
            if (!other.HasRhythmSign() || !NF::Beam(word))
                continue;
            other.SetStaffFlags(0, leave(word));
            return;
        }
    };
    cut(m_currentColumn - 1, -1, NF::BeamWithoutNext);
    cut(m_currentColumn + 1, +1, NF::BeamWithoutPrevious);
    return true;
}

void CBar::DeleteStaffNote(int slot, quint32 flags)
{
    BarColumn& column = Column(m_currentColumn);
    const quint32 rhythm = column.StaffFlags(0);
    if (slot == 0) {
        // The next note becomes the first and takes over the column's beam and stem direction.
        const quint32 beam = rhythm & NF::Placeholder ? 0 : NF::Beam(rhythm);
        column.SetStaffFlags(1, column.StaffFlags(1) | beam | (rhythm & NF::StemReversed));
    }
    for (int s = slot; s < Staff::kSlots - 1; ++s) {
        column[Staff::NoteByte(s)] = column[Staff::NoteByte(s + 1)];
        column.SetStaffFlags(s, column.StaffFlags(s + 1));
    }
    column[Staff::NoteByte(Staff::kSlots - 1)] = BarColumn::kBlank;
    column.SetStaffFlags(Staff::kSlots - 1, 0);
    if (!IsBlank(column[Staff::NoteByte(0)]))
        return;
    column[BarColumn::kRhythmByte] = BarColumn::kBlank;
    if (m_currentColumn < m_columnTexts.size())
        m_columnTexts[m_currentColumn] = QString();
    if (m_layout == BarLayout::StaffTwoRhythms) {
        column[Staff::kSecondRhythmByte] = BarColumn::kBlank;
        column[Staff::kSecondDotsByte] = 0;
    }
    LeaveBeam(m_currentColumn);
    column.SetStaffFlags(0, flags);
}

bool CBar::PutStaffBeam()
{
    const int i = m_currentColumn;
    BarColumn& column = Column(i);
    const quint32 word = column.StaffFlags(0);
    if (!IsBeamable(column, m_layout) || (word & NF::Rest) || i == GetLastColumn())
        return false;
    // The next column with notes (on layout 3, with a second rhythm sign), passing over rests.
    BarColumn* next = nullptr;
    for (int j = i + 1; j <= GetLastColumn() && !next; ++j) {
        BarColumn& candidate = Column(j);
        const bool empty = m_layout == BarLayout::StaffTwoRhythms ? IsBlank(candidate[Staff::kSecondRhythmByte])
                                                                  : candidate.NotesBlank();
        if (!empty && !(candidate.StaffFlags(0) & NF::Rest))
            next = &candidate;
    }
    if (!next || !IsBeamable(*next, m_layout))
        return false;
    const quint32 nextWord = next->StaffFlags(0);
    quint32 newWord = word;
    quint32 newNext = nextWord;
    if (word & (NF::BeamStart | NF::BeamInner)) {
        // Remove the beam between the two: a first column leaves, an inner one ends the group.
        newNext = NF::BeamWithoutPrevious(nextWord);
        newWord = NF::BeamWithoutNext(word);
    } else {
        // Extend the group to the next column, or start one here.
        newNext = NF::BeamJoinedFromPrevious(nextWord);
        newWord = word & NF::BeamEnd ? (word & ~NF::BeamEnd) | NF::BeamInner : word | NF::BeamStart;
    }
    column.SetStaffFlags(0, newWord);
    next->SetStaffFlags(0, newNext);
    return true;
}

bool CBar::OctaveUp() { return ShiftNotes(kOctave); }

bool CBar::OctaveDown() { return ShiftNotes(-kOctave); }

bool CBar::CanShiftNotes(int steps) const
{
    if (!IsStaffBar())
        return false;
    for (const auto& column : m_columns) {
        for (int s = 0; s < Staff::kEntrySlots && !IsBlank((*column)[Staff::NoteByte(s)]); ++s) {
            const int code = int(qint8((*column)[Staff::NoteByte(s)])) + steps;
            if (code < kMinNoteCode || code > kMaxNoteCode || code == BarColumn::kBlank)
                return false;
        }
    }
    return std::all_of(m_spans.begin(), m_spans.end(), [steps](const BarSpan& span) {
        const int start = span.StartPosition() - steps;
        return start >= kMinNoteCode && start <= kMaxNoteCode;
    });
}

bool CBar::ShiftNotes(int steps)
{
    if (!CanShiftNotes(steps))
        return false;
    auto shifted = [steps](quint8 code) { return int(qint8(code)) + steps; };
    for (const auto& column : m_columns) {
        for (int s = 0; s < Staff::kEntrySlots && !IsBlank((*column)[Staff::NoteByte(s)]); ++s)
            (*column)[Staff::NoteByte(s)] = quint8(shifted((*column)[Staff::NoteByte(s)]));
    }
    // Span positions are staff lines, which run the other way.
    for (BarSpan& span : m_spans)
        span.SetStartPosition(span.StartPosition() - steps);
    return true;
}
