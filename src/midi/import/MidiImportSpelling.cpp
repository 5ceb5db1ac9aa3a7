#include "midi/import/MidiImportSpelling.h"

#include "midi/generation/MidiStaffNotation.h"
#include "model/bars/BarColumn.h"
#include "model/bars/BarTies.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"

#include <limits>

namespace MidiImportSpelling {

namespace {

constexpr int kOctave = 12;
// C major from middle C: the degrees C to B.
constexpr Scale kReferenceScale = {60, 62, 64, 65, 67, 69, 71};
// From this key code on, chromatic pitches are spelled the way sharp keys spell them.
constexpr int kFirstSharpSpellingKey = 1;
constexpr int kClefUnchanged = 0;
constexpr int kFirstClef = 1;

using Staff = BarColumn::Staff;

bool IsNoteColumn(const BarColumn& column)
{
    const quint32 rhythm = column.StaffFlags(0);
    return column.HasRhythmSign() && !(rhythm & (NoteFlags::Rest | NoteFlags::Placeholder)) && column.ChordSize() > 0;
}

// One column of a layer on its way through the bars, with what is in force there.
struct Place {
    CBar* bar = nullptr;
    int column = 0;
    int key = 0;
    int clef = kFirstClef;
};

class LayerRespelling {
public:
    void Column(const Place& place)
    {
        const BarColumn& column = *place.bar->GetColumn(place.column);
        if (IsNoteColumn(column) && m_earlier.bar)
            Compare(m_earlier, place);
        // Only neighbouring note columns are compared: a rest between them parts them.
        if (IsNoteColumn(column)) {
            m_beforeEarlier = m_last;
            m_earlier = place;
        } else {
            m_earlier = {};
        }
        m_last = place;
    }

private:
    enum class Side { Earlier, Later };
    struct Change {
        Side side;
        int step;
        quint32 accidental;
    };

    static std::optional<Change> RuleFor(int earlier, quint32 earlierFlags, int later, quint32 laterFlags)
    {
        const bool earlierFlat = earlierFlags & NoteFlags::Flat;
        const bool earlierSharp = earlierFlags & NoteFlags::Sharp;
        const bool laterFlat = laterFlags & NoteFlags::Flat;
        const bool laterSharp = laterFlags & NoteFlags::Sharp;
        if (earlier == later) {
            if (earlierFlat && !laterFlat)
                return Change{Side::Earlier, -1, NoteFlags::Sharp};
            if (!earlierFlat && laterFlat)
                return Change{Side::Later, -1, NoteFlags::Sharp};
            if (earlierSharp && !laterSharp)
                return Change{Side::Earlier, +1, NoteFlags::Flat};
            if (!earlierSharp && laterSharp)
                return Change{Side::Later, +1, NoteFlags::Flat};
        } else if (later == earlier + 1 && earlierSharp && laterFlat) {
            return Change{Side::Later, -1, NoteFlags::Sharp};
        } else if (earlier == later + 1 && earlierFlat && laterSharp) {
            return Change{Side::Later, +1, NoteFlags::Flat};
        }
        return std::nullopt;
    }

    void Compare(const Place& earlier, const Place& later)
    {
        BarColumn& e = *earlier.bar->GetColumn(earlier.column);
        BarColumn& l = *later.bar->GetColumn(later.column);
        for (int i = 0; i < Staff::kSlots && e[Staff::NoteByte(i)] != BarColumn::kBlank; ++i) {
            for (int j = 0; j < Staff::kSlots && l[Staff::NoteByte(j)] != BarColumn::kBlank; ++j) {
                const std::optional<Change> change = RuleFor(qint8(e[Staff::NoteByte(i)]), e.StaffFlags(i),
                                                             qint8(l[Staff::NoteByte(j)]), l.StaffFlags(j));
                if (!change)
                    continue;
                const bool done = change->side == Side::Earlier
                                      ? Apply(earlier, m_beforeEarlier, i, *change)
                                      : Apply(later, earlier, j, *change);
                if (done)
                    break;
            }
        }
    }

    // Changes the note of a slot of a column unless that breaks what the column or its ties hold.
    static bool Apply(const Place& at, const Place& before, int slot, const Change& change)
    {
        BarColumn& column = *at.bar->GetColumn(at.column);
        const int code = qint8(column[Staff::NoteByte(slot)]);
        const int newCode = code + change.step;
        if (!IsNoteCode(newCode))
            return false;
        for (int s = 0; s < Staff::kSlots && column[Staff::NoteByte(s)] != BarColumn::kBlank; ++s) {
            if (s != slot && qint8(column[Staff::NoteByte(s)]) == newCode)
                return false;
        }
        const quint32 flags = column.StaffFlags(slot);
        const quint32 newFlags = (flags & ~NoteFlags::Accidentals) | change.accidental;
        if (MidiStaffNotation::Pitch(code, flags, at.key) != MidiStaffNotation::Pitch(newCode, newFlags, at.key))
            return false;
        const int line = StaffStep(at.clef, quint8(code));
        if (BarTies::TieStartsAt(*at.bar, at.column, line)
            || (before.bar && BarTies::TieStartsAt(*before.bar, before.column, StaffStep(before.clef, quint8(code)))))
            return false;
        column[Staff::NoteByte(slot)] = quint8(newCode);
        column.SetStaffFlags(slot, newFlags);
        return true;
    }

    Place m_last;
    Place m_earlier;
    // The column before m_earlier, for the ties that end there.
    Place m_beforeEarlier;
};

} // namespace

Scale KeyScale(int key)
{
    // Each degree altered as the key signature alters its letter, so that the degrees stay in the
    // order of their letters from C (C flat major begins on 59, C sharp major ends on 72).
    const int accidentals = KeyCode::Accidentals(key);
    Scale scale = kReferenceScale;
    for (size_t letter = 0; letter < scale.size(); ++letter)
        scale[letter] += KeySignature::Alteration(accidentals, int(letter));
    return scale;
}

bool IsNoteCode(int code)
{
    return code >= std::numeric_limits<qint8>::min() && code <= std::numeric_limits<qint8>::max()
           && quint8(code) != BarColumn::kBlank;
}

namespace {
// The spelling of a pitch: the key's choice, or for a pitch between two degrees the other one.
std::optional<Spelled> SpellAs(int pitch, int key, bool otherChoice)
{
    const Scale scale = KeyScale(key);
    int folded = pitch;
    int steps = 0;
    while (folded > scale.back()) {
        folded -= kOctave;
        steps += kScaleDegrees;
    }
    while (folded < scale.front()) {
        folded += kOctave;
        steps -= kScaleDegrees;
    }
    int degree = kScaleDegrees - 1;
    while (scale[size_t(degree)] > folded)
        --degree;
    Spelled spelled{steps + degree, 0};
    if (folded != scale[size_t(degree)]) {
        // Between two degrees: the sharp of the lower or the flat of the upper, whichever the key
        // leaves unaltered in its own scale.
        bool flat = false;
        if (key < kFirstSharpSpellingKey) {
            flat = scale[size_t(degree)] == kReferenceScale[size_t(degree)];
        } else {
            const size_t upper = size_t(degree + 1) % scale.size();
            flat = scale[upper] != kReferenceScale[upper];
        }
        spelled = flat != otherChoice ? Spelled{spelled.noteCode + 1, NoteFlags::Flat} : Spelled{spelled.noteCode, NoteFlags::Sharp};
    } else if (otherChoice) {
        return std::nullopt;
    }
    if (!IsNoteCode(spelled.noteCode))
        return std::nullopt;
    return spelled;
}
} // namespace

std::optional<Spelled> Spell(int pitch, int key) { return SpellAs(pitch, key, false); }

std::optional<Spelled> OtherSpelling(int pitch, int key) { return SpellAs(pitch, key, true); }

void Respell(CPiece& section, int staff)
{
    const PieceStaff& s = section.Staff(staff);
    if (!StaffAttributes::IsStaffNotation(s.attributes))
        return;
    for (int layer = 0; layer <= s.lastLayer; ++layer) {
        LayerRespelling respelling;
        Place place;
        for (const auto& bar : section.Layer(staff, layer)) {
            place.bar = bar.get();
            if (KeyCode::IsKey(bar->key))
                place.key = bar->key;
            if (bar->clef != kClefUnchanged)
                place.clef = bar->clef;
            for (int c = 0; c <= bar->GetLastColumn(); ++c) {
                place.column = c;
                respelling.Column(place);
            }
        }
    }
}

} // namespace MidiImportSpelling
