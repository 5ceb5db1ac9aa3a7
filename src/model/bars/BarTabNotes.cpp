// Reading and entering the notes of a tablature column.
#include "model/bars/Bar.h"

#include "model/tablature/GermanTabTable.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabKeys.h"

namespace {
using Tab = BarColumn::Tab;
namespace NF = NoteFlags;

// Rhythm-word bits that a flags-only entry writes whole (ornaments, bracket, bar-line marks).
constexpr quint32 kWholeRhythmWordBits = 0x4E80;
// Rhythm-word ornaments (0x400, 0x800) that a flags-only entry without them removes.
constexpr quint32 kRhythmOrnaments = 0xC00;
// Note-word bits refused on the French second bass row unless the ornament is the bracket.
constexpr quint32 kSecondBassRowRefused = 0x7DFE;
// The rhythm bits that mark a column for the beam key (beam, dot, triplet, rest).
constexpr quint32 kRhythmMarks = 0x7E;
constexpr int kShortestBeamedValue = 3;
// Rhythm values that take a dot or a rest mark.
constexpr int kLastDottedValue = 6;
constexpr int kLastRestCourse = 6;

bool IsBlank(quint8 c) { return c == BarColumn::kBlank; }
bool HasTabRhythm(const BarColumn& column) { return column.RhythmSign() <= Tab::kLastRhythmValue; }

// Typed characters arrive as 8-bit codes (possibly as signed chars); 0xFF is no character,
// 1..31 are digit values.
int NormalizeTabKey(int key)
{
    if (key < TabKeys::kNoKey)
        key &= 0xFF;
    if (key == 0xFF)
        return TabKeys::kNoKey;
    if (key >= 1 && key <= 31)
        return '0' + key;
    return key;
}

// The marks that 't', 'T' (Italian, Spanish, Neapolitan) and 'w', 'n' (Italian) set on the
// rhythm word: each toggles its bit and clears its partner's.
quint32 RhythmMark(quint32 word, int key)
{
    switch (key) {
    case 't':
        return (word ^ NF::RhythmMarkT) & ~NF::RhythmMarkShiftT;
    case 'T':
        return (word & ~NF::RhythmMarkT) ^ NF::RhythmMarkShiftT;
    case 'w':
        return (word ^ NF::RhythmMarkW) & ~NF::RhythmMarkN;
    case 'n':
        return (word & ~NF::RhythmMarkW) ^ NF::RhythmMarkN;
    default:
        return word;
    }
}

// Whether a key typed on a course line marks the rhythm word in a format. French and German
// tablature write 'n', 't' and 'w' as letters of the courses.
bool MarksRhythmWord(int format, int key)
{
    const int base = TabFormat::Base(format);
    switch (key) {
    case 't':
    case 'T':
        return base == TabFormat::Italian || base == TabFormat::Spanish || base == TabFormat::Neapolitan;
    case 'w':
    case 'n':
        return base == TabFormat::Italian;
    default:
        return false;
    }
}

quint32 ToggleBracket(quint32 word)
{
    const quint32 ornament = NF::Ornament(word) == NF::OrnamentBracket ? 0 : NF::OrnamentBracket;
    return (word & ~NF::OrnamentMask) | ornament;
}

} // namespace

int CBar::GermanNotePosition(int columnIndex, int line) const
{
    const BarColumn* column = GetColumn(columnIndex);
    if (!column)
        return -1;
    for (int p = Tab::kFirstCourse; p <= Tab::kSixthCourse; ++p) {
        if (!IsBlank((*column)[p]) && NF::Ordinal(column->TabFlags(p)) == line)
            return p;
    }
    return -1;
}

void CBar::RenumberOrdinals(BarColumn& column)
{
    int ordinal = Tab::kFirstCourse;
    for (int p = Tab::kFirstCourse; p <= Tab::kSixthCourse; ++p) {
        if (IsBlank(column[p]))
            continue;
        column.SetTabFlags(p, (column.TabFlags(p) & ~NF::OrdinalMask) | quint32(ordinal++) << NF::OrdinalShift);
    }
}

bool CBar::GetTabNote(int line, quint8& character, quint32& flags, int format)
{
    if (line < 0 || line > TabFormat::kLastLine)
        return false;
    m_positionCursor = line;
    return ReadTabNote(line, character, flags, format);
}

int CBar::ShownTabPosition(int column, int line, int format) const
{
    if (TabFormat::IsGerman(format) && line >= Tab::kFirstCourse && line <= Tab::kSixthCourse)
        return GermanNotePosition(column, line);
    return TabFormat::ReadPosition(format, line);
}

bool CBar::ReadTabNote(int line, quint8& character, quint32& flags, int format) const
{
    if (line < 0 || line > TabFormat::kLastLine)
        return false;
    const BarColumn* column = GetColumn(m_currentColumn);
    if (!column)
        return false;
    character = BarColumn::kBlank;
    flags = 0;
    const int position = ShownTabPosition(m_currentColumn, line, format);
    if (position < 0)
        return true;
    flags = column->TabFlags(position);
    if (TabFormat::IsGerman(format) && line >= Tab::kFirstCourse && line <= Tab::kSixthCourse) {
        // German notes stay at their course; the screen line is in their ordinal bits.
        const int fret = (*column)[position] - '0';
        if (fret >= 0 && fret < GermanTab::kFrets)
            character = GermanTabTable[size_t(GermanTab::Row(position, TabFormat::GermanVariant(format)))][size_t(fret)];
        return true;
    }
    character = position == 0 ? column->RhythmSign()
                              : TabKeys::ShownCharacter(format, position, (*column)[position], flags);
    return true;
}

bool CBar::PutTabNote(int line, int key, quint32 flags, int format)
{
    key = NormalizeTabKey(key);
    if (line < 0 || line > TabFormat::LastEntryLine(format))
        return false;
    m_positionCursor = line;
    BarColumn* column = CurrentColumn();
    int position = TabFormat::EntryPosition(format, line);
    if (!column || position < 0)
        return false;
    const bool german = TabFormat::IsGerman(format);
    const bool germanCourse = german && position >= Tab::kFirstCourse && position <= Tab::kSixthCourse;
    const bool flagsOnly = key == TabKeys::kNoKey || (key == '[' && line != TabFormat::kRhythmLine);
    // German notes stay at their course: flags go to the note shown on the line.
    if (germanCourse && flagsOnly) {
        position = GermanNotePosition(m_currentColumn, line);
        if (position < 0)
            return false;
    }
    if (key == '[' && line != TabFormat::kRhythmLine) {
        flags = ToggleBracket(column->TabFlags(position));
        key = TabKeys::kNoKey;
    }
    if (key != TabKeys::kNoKey && !TabKeys::IsAccepted(format, line, key))
        return false;
    const quint32 rhythm = column->TabFlags(0);
    if ((rhythm & NF::BarLineMarks) && !(flags & NF::BarLineMarks))
        return false;
    if (position == Tab::kSecondBassRow && (flags & kSecondBassRowRefused) && NF::Ornament(flags) != NF::OrnamentBracket)
        return false;
    if (position >= Tab::kFirstCourse && position <= Tab::kSixthCourse && (flags & NF::RightHandFingering)) {
        // Right-hand marks are drawn on the neighbouring line, which must be free.
        const int neighbour = TabFormat::Base(format) == TabFormat::Italian ? position - 1 : position + 1;
        if (!IsBlank((*column)[neighbour]))
            return false;
    }
    if (key == TabKeys::kNoKey) {
        if ((flags & NF::LeftHandFingering) && position != 0 && IsBlank((*column)[position]))
            return false;
        if (flags != 0 && !german)
            column->SetTabFlags(position, flags);
    }
    if (!Tab::IsBassRow(position))
        flags &= ~NF::BassFormCourseNumber;
    if (position == 0)
        return PutTabRhythm(key, flags);

    if (MarksRhythmWord(format, key)) {
        column->SetTabFlags(0, RhythmMark(rhythm, key));
        return true;
    }

    if (key == BarColumn::kBlank && flags == 0 && !german) {
        if (position == Tab::kBassRow && !IsBlank((*column)[Tab::kSecondBassRow])) {
            // The second bass row moves up into the emptied first one.
            (*column)[Tab::kBassRow] = (*column)[Tab::kSecondBassRow];
            column->SetTabFlags(Tab::kBassRow, column->TabFlags(Tab::kSecondBassRow));
            (*column)[Tab::kSecondBassRow] = BarColumn::kBlank;
            column->SetTabFlags(Tab::kSecondBassRow, 0);
        } else {
            (*column)[position] = BarColumn::kBlank;
            column->SetTabFlags(position, 0);
        }
        RenumberOrdinals(*column);
        return true;
    }
    if (germanCourse && !flagsOnly)
        return key == '-' ? ShiftGermanNote(line, TabFormat::GermanVariant(format))
                          : PutGermanNote(line, key, flags, TabFormat::GermanVariant(format));

    if (NF::Ornament(flags) == NF::OrnamentJoinLines && position < Tab::kSixthCourse) {
        // The ornament joining two lines reaches to the free neighbour.
        const bool before = position - 1 > 0 && !IsBlank((*column)[position - 1]);
        const bool after = !IsBlank((*column)[position + 1]);
        if (before && after)
            return false;
        if (after)
            flags = (flags & ~NF::OrnamentMask) | NF::OrnamentJoinLinesDown;
    }
    if (key == BarColumn::kBlank) {
        (*column)[position] = BarColumn::kBlank;
        column->SetTabFlags(position, flags & 0xFFFF);
        RenumberOrdinals(*column);
        return true;
    }
    if (key != TabKeys::kNoKey) {
        const int stored = TabKeys::StoredCharacter(format, position, key);
        if (stored >= 0)
            (*column)[position] = quint8(stored);
    }
    if ((flags & NF::OrnamentHigh) && IsBlank((*column)[position])) {
        column->SetTabFlags(position, flags & ~NF::OrnamentMask);
        return false;
    }
    if (!german)
        RenumberOrdinals(*column);
    if (Tab::IsBassRow(position) && (key == TabKeys::kBeam || key == TabKeys::kBassGlyph)) {
        // Each press advances the bass form 0 -> 1 -> 2 -> 3 -> 4 (the course number).
        const int form = NF::BassForm(column->TabFlags(position));
        if (form >= NF::LastBassForm)
            return false;
        flags |= column->TabFlags(position) & NF::BassGlyph;
        if (key == TabKeys::kBassGlyph)
            flags |= NF::BassGlyph;
        flags = (flags & ~NF::BassFormMask) | quint32(form + 1) << NF::BassFormShift;
    }
    // The note keeps its ordinal (German: its screen line).
    quint32 word = flags | (column->TabFlags(position) & NF::OrdinalMask);
    if (!(word & NF::TabHighByte))
        word |= column->TabFlags(position) & NF::TabHighByte;
    column->SetTabFlags(position, word);
    return true;
}

bool CBar::PutTabRhythm(int key, quint32 flags)
{
    BarColumn& column = Column(m_currentColumn);
    const quint32 word = column.TabFlags(0);
    const int value = column.RhythmSign();
    if (key == TabKeys::kNoKey && (word & kRhythmOrnaments) && !(flags & kRhythmOrnaments)) {
        column.SetTabFlags(0, flags);
        return true;
    }
    auto toggle = [&](quint32 bits, bool allowed) {
        if (allowed)
            column.SetTabFlags(0, word ^ bits);
        return allowed;
    };
    switch (key) {
    case '[':
        return toggle(NF::RhythmBracket, true);
    case 'c':
        return toggle(NF::Fermata, true);
    case 'p': {
        bool courseEmpty = true;
        for (int p = Tab::kSecondBassRow; p <= kLastRestCourse; ++p)
            courseEmpty = courseEmpty && IsBlank(column[p]);
        return toggle(NF::Rest, value <= kLastDottedValue && courseEmpty);
    }
    case '.':
        return toggle(NF::Dot, value <= kLastDottedValue);
    case 't':
        return toggle(NF::Triplet, HasTabRhythm(column));
    case 'w':
    case 'n':
        column.SetTabFlags(0, RhythmMark(word, key));
        return true;
    default:
        break;
    }
    if (flags & kWholeRhythmWordBits) {
        column.SetTabFlags(0, flags);
        return true;
    }
    if (key == TabKeys::kBeam)
        return PutTabBeam(flags);
    if (key == TabKeys::kNoKey) {
        // Flags-only: the low 16 bits stay, bits 16-23 come from the flags.
        column.SetTabFlags(0, (column.TabFlags(0) & 0xFFFF) | (flags & NF::TabHighByte));
        return true;
    }
    column[BarColumn::kRhythmByte] = key == BarColumn::kBlank ? BarColumn::kBlank : quint8(key - '0');
    quint32 newWord = flags & ~(NF::Fermata | NF::BarLineEnd);
    if (key == BarColumn::kBlank)
        newWord &= 0xFFFF;
    column.SetTabFlags(0, newWord);
    if (!NF::Beam(flags))
        CutBeamsAround(m_currentColumn);
    return true;
}

bool CBar::PutTabBeam(quint32 flags)
{
    const int i = m_currentColumn;
    BarColumn& column = Column(i);
    const quint32 word = column.TabFlags(0);
    const bool hasSign = HasTabRhythm(column);
    BarColumn* next = GetColumn(i + 1);
    auto continueInto = [&](int value) {
        if (next && next->RhythmSign() == value)
            next->SetTabFlags(0, NF::BeamJoinedFromPrevious(next->TabFlags(0)));
    };
    auto startHere = [&] {
        column.SetTabFlags(0, word | NF::BeamStart);
        continueInto(column.RhythmSign());
    };

    if (i == 0 && !(word & kRhythmMarks)) {
        if (!hasSign || column.RhythmSign() < kShortestBeamedValue)
            return false;
        startHere();
        return true;
    }
    if (word & kRhythmMarks) {
        // The beam key on a beamed column takes it out of its group; its dots and marks stay.
        if (!NF::Beam(word))
            return false;
        column.SetTabFlags(0, (word & ~NF::BeamMask) | NF::Beam(flags));
        if (!NF::Beam(flags))
            CutBeamsAround(i);
        return true;
    }
    BarColumn& previous = Column(i - 1);
    const quint32 previousWord = previous.TabFlags(0);
    if (!(previousWord & NF::BeamEnd)) {
        if (hasSign) {
            previous.SetTabFlags(0, previousWord & ~NF::BeamStart);
            startHere();
            return true;
        }
        // A column without a rhythm sign ends the group of the column before it.
        if (!(previousWord & (NF::BeamStart | NF::BeamInner)))
            return false;
        column[BarColumn::kRhythmByte] = previous.RhythmSign();
        column.SetTabFlags(0, word | NF::BeamEnd);
        if (next)
            next->SetTabFlags(0, NF::BeamWithoutPrevious(next->TabFlags(0)));
        return true;
    }
    if (hasSign) {
        startHere();
        return true;
    }
    // The group before extends to this column, joining the next group of the same value.
    column[BarColumn::kRhythmByte] = previous.RhythmSign();
    previous.SetTabFlags(0, (previousWord & ~NF::BeamEnd) | NF::BeamInner);
    if (next && (next->TabFlags(0) & NF::BeamStart) && next->RhythmSign() == previous.RhythmSign()) {
        column.SetTabFlags(0, word | NF::BeamInner);
        next->SetTabFlags(0, (next->TabFlags(0) & ~NF::BeamStart) | NF::BeamInner);
    } else {
        column.SetTabFlags(0, word | NF::BeamEnd);
    }
    return true;
}

bool CBar::PutGermanNote(int line, int key, quint32 flags, int variant)
{
    BarColumn& column = Column(m_currentColumn);
    int target = -1;
    int fret = -1;
    if (key != BarColumn::kBlank) {
        for (int p = Tab::kFirstCourse; p <= Tab::kSixthCourse && target < 0; ++p) {
            fret = GermanTab::FretOf(GermanTab::Row(p, variant), quint8(key));
            if (fret >= 0)
                target = p;
        }
        // An accepted letter that no row of this variant holds changes nothing.
        if (target < 0)
            return false;
    }
    for (int p = Tab::kFirstCourse; p <= Tab::kSixthCourse; ++p) {
        if (!IsBlank(column[p]) && NF::Ordinal(column.TabFlags(p)) == line) {
            column[p] = BarColumn::kBlank;
            column.SetTabFlags(p, 0);
        }
    }
    if (target < 0)
        return true;
    column[target] = quint8('0' + fret);
    column.SetTabFlags(target, (flags & ~NF::OrdinalMask) | quint32(line) << NF::OrdinalShift);
    return true;
}

bool CBar::ShiftGermanNote(int line, int variant)
{
    // '-' moves a note between its two German spellings: fret +-5 on courses 1..5, or between an
    // open upper course and the sixth course, as far as the variant's sixth-course row allows.
    constexpr int kFretShift = 5;
    constexpr int kOpenFifthCourse = 6;
    const int p = GermanNotePosition(m_currentColumn, line);
    if (p < 0)
        return false;
    BarColumn& column = Column(m_currentColumn);
    const int fret = column[p] - '0';
    if (fret < 0)
        return false;
    int target = Tab::kSixthCourse;
    int newFret = 0;
    if (p < Tab::kSixthCourse) {
        if (fret > 0) {
            column[p] = quint8('0' + (fret <= kFretShift ? fret + kFretShift : fret - kFretShift));
            return true;
        }
        if (variant == 1 || (variant == 0 && p != kOpenFifthCourse))
            return false;
        if (variant == 2)
            newFret = Tab::kSixthCourse - 1 - p;
    } else {
        if (variant == 1 || (variant == 0 && fret != 0) || (variant == 2 && fret > 4))
            return false;
        target = Tab::kSixthCourse - 1 - fret;
    }
    // The course the note moves to must be free: a course sounds one note.
    if (!IsBlank(column[target]))
        return false;
    column[target] = quint8('0' + newFret);
    column.SetTabFlags(target, column.TabFlags(p));
    column[p] = BarColumn::kBlank;
    column.SetTabFlags(p, 0);
    return true;
}
