// CBar::DrawDirectSign: the direct (custos) at the end of a staff-notation line, at the pitch of
// the first note of the next line, with the accidental that note needs against the key.
#include "model/bars/Bar.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/staff-notation/StaffGlyphs.h"

namespace {
constexpr int kDirectGlyph = 'O';
// Distances left of x, in tablature pitches.
constexpr double kSignRoom = 0.4;
constexpr double kAccidentalLeft = 0.8;
constexpr double kSecondFlatLeft = 1.4;
constexpr double kAccidentalRaise = 0.9;  // steps
// Ledger lines stand at the even steps outside the five lines (0 to 8).
constexpr int kLinesBelowFrom = 5;

using StaffGlyphs::Accidental;

// The accidental before the sign against the key; none for an editorial accidental, which the
// sign does not repeat.
Accidental AccidentalFor(quint32 flags, int keyCode, int noteCode)
{
    if (NoteFlags::Sign(flags) == NoteFlags::EditorialAccidental)
        return Accidental::None;
    const int alteration = KeySignature::Alteration(KeyCode::Accidentals(keyCode), KeySignature::Letter(noteCode));
    if (flags & NoteFlags::Flat)
        return alteration > 0 ? Accidental::Natural : alteration < 0 ? Accidental::DoubleFlat : Accidental::Flat;
    if (flags & NoteFlags::Sharp)
        return alteration > 0 ? Accidental::DoubleSharp : alteration < 0 ? Accidental::Natural : Accidental::Sharp;
    return Accidental::None;
}
} // namespace

void CBar::DrawDirectSign(DeviceContext& dc, const BarDrawParams& params, int x, int y, int clef, int keyCode)
{
    if (!IsStaffBar())
        return;
    // The first column that holds a note: blanks, rests and columns without a note are passed over.
    int step = kNoStaffNote;
    quint32 flags = 0;
    for (int column = 0; column < GetColumnCount() && step == kNoStaffNote; ++column) {
        SetCurrentColumn(column);
        quint8 rhythm = BarColumn::kBlank;
        const int s = GetStaffNote(0, rhythm, flags, clef);
        if (rhythm != BarColumn::kBlank && !(flags & NoteFlags::Rest))
            step = s;
    }
    if (step == kNoStaffNote)
        return;

    const int p = params.staffPitch;
    const int t = params.tabPitch;
    const int o = int(-t * kSignRoom);
    const ScopedFont font(dc, params.musicFont);
    const ScopedElement element(dc, ElementKind::Direct);
    int signX = x - o;
    const Accidental accidental = AccidentalFor(flags, keyCode, ClefStep(clef) - step);
    if (accidental != Accidental::None) {
        const int accidentalY = int((step + kAccidentalRaise) * p * 0.5 + y);
        const int glyph = StaffGlyphs::AccidentalGlyph(params.staffStyle, accidental);
        // A double flat is a second flat glyph further left.
        if (accidental == Accidental::DoubleFlat)
            dc.TextOut(x - int(-kSecondFlatLeft * t) - o, accidentalY, glyph);
        dc.TextOut(x - int(-kAccidentalLeft * t) - o, accidentalY, glyph);
        signX = x;
    }
    dc.TextOut(signX, y + step * (p / 2), kDirectGlyph);

    const auto ledgerLine = [&](int lineY) {
        dc.MoveTo(signX - p, lineY);
        dc.LineTo(signX + p, lineY);
    };
    for (int n = 1; n <= -step / 2; ++n)
        ledgerLine(y - n * p);
    for (int n = kLinesBelowFrom; n <= step / 2; ++n)
        ledgerLine(y + n * p);
}
