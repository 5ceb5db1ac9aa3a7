// CBar::DrawNoteSigns: a staff note's ornament, editorial accidental and fingering marks.
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnFingerings.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;

// Ornaments beyond the stem's end or the top note, in steps.
constexpr double kBeyondStem = 2.5;
constexpr double kDynamicsOnStaff = 1.0;
constexpr double kDynamicsAboveNote = 1.7;
constexpr int kLineRuleBelowLimit = 7;
// The editorial accidental: smaller, 3.5 steps beyond the stem's end or above the top note; the
// two flats of a double flat stand apart.
constexpr double kEditorialScale = 0.85;
constexpr double kEditorialAbove = 3.5;
constexpr double kEditorialDoubleFlat = 0.6;
// Fingering marks: offsets stored in tenths of the pitch, letters at 0.7 of the font height.
constexpr int kFingeringOffsetUnit = 10;
constexpr double kFingerLetterScale = 0.7;
constexpr double kFingeringDrop = 0.5;
const QString kFingerLetterFace = QStringLiteral("Arial");

QString Codes(std::initializer_list<int> codes)
{
    QString text;
    for (const int code : codes)
        text += QChar(char16_t(code));
    return text;
}

// The step (counted upwards, as r of y = y0 - p * r / 2) at which an ornament stands.
double OrnamentPlace(const SG::Ornament& o, const NoteSignArgs& n)
{
    const int a = n.top;
    const int e = n.stemReach;
    const bool up = n.stemUp;
    switch (o.place) {
    case SG::OrnamentPlace::BeyondStem: return up ? e - a + kBeyondStem : kBeyondStem - a;
    case SG::OrnamentPlace::Dynamics:
        if (a <= e && up)
            return e - a + kBeyondStem;
        return a > 0 ? kDynamicsOnStaff : kDynamicsAboveNote - a;
    case SG::OrnamentPlace::AtTopNote: return -a;
    case SG::OrnamentPlace::BySide: {
        const bool onStemSide = n.flags & SG::Bits::OrnamentOnStemSide;
        const bool above = onStemSide ? up : !up;
        const int q = !onStemSide ? a : up ? a - e : a + e;
        const bool evenStep = q % 2 == 0;
        if (above)
            return o.above - q + (o.lineRule && evenStep && q > 0 ? 1 : 0);
        return -q - o.below - (o.lineRule && evenStep && q < kLineRuleBelowLimit ? 1 : 0);
    }
    case SG::OrnamentPlace::None: break;
    }
    return 0;
}
} // namespace

void CBar::DrawNoteSigns(DeviceContext& dc, const BarDrawParams& params, const NoteSignArgs& n, int x, int y) const
{
    if (!(n.flags & SG::Bits::AnySign))
        return;
    const ScopedTextAlign align(dc, kGlyphAlign);
    const int p = n.linePitch;
    const auto yAt = [&](double r) { return Trunc(y - p * r * 0.5); };
    const int sign = SG::SignNumber(n.flags);

    if (n.isTop && sign != 0) {
        const SG::Ornament ornament = SG::OrnamentOf(sign, n.stemUp);
        if (ornament.place != SG::OrnamentPlace::None)
            dc.TextOut(x, yAt(OrnamentPlace(ornament, n)), QString::fromLatin1(ornament.glyphs));
    }

    if (sign == SG::kEditorialSign && n.accidentalGlyph != 0) {
        LogFont small = dc.CurrentFont().Description();
        small.height = Trunc(kEditorialScale * small.height);
        const ScopedFont font(dc, Font(small));
        const int ey = yAt(n.stemUp ? n.stemReach - n.top + kEditorialAbove : kEditorialAbove - n.top);
        const int g = n.accidentalGlyph;
        if (n.doubleFlat) {
            dc.TextOut(x - Trunc(-kEditorialDoubleFlat * p), ey, Codes({SG::kEditorialOpen, g}));
            dc.TextOut(x - Trunc(kEditorialDoubleFlat * p), ey, Codes({g, SG::kEditorialClose}));
        } else {
            dc.TextOut(x, ey, Codes({SG::kEditorialOpen, g, SG::kEditorialClose}));
        }
    }

    const auto fingeringY = [&](int dy) {
        return Trunc(y + n.step * p * 0.5 - MulDiv(dy, p, kFingeringOffsetUnit) + kFingeringDrop * p);
    };
    int dx = 0;
    int dy = 0;
    const int right = int((n.flags & NoteFlags::SecondFingeringMask) >> SG::Bits::RightFingerShift);
    if (const char letter = SG::RightHandFinger(right)) {
        if (!GetSecondFingeringPos(n.slot, dx, dy))
            dx = dy = 0;
        const LogFont letterFont{.height = Trunc(kFingerLetterScale * params.tabFontHeight), .faceName = kFingerLetterFace};
        const ScopedFont font(dc, Font(letterFont));
        const QString text(QChar::fromLatin1(letter));
        const QPoint at(x - MulDiv(dx, p, kFingeringOffsetUnit), fingeringY(dy));
        dc.TextOut(at.x(), at.y(), text);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, text, at.x(), at.y(), {this, GetCurrentColumn(), n.slot, true, {}});
    }
    const int left = int((n.flags & NoteFlags::FirstFingeringMask) >> SG::Bits::LeftFingeringShift);
    if (const int glyph = SG::LeftHandFingering(left)) {
        if (!GetFingeringPos(n.slot, dx, dy, 0))
            dx = dy = 0;
        const QPoint at(x - MulDiv(dx, p, kFingeringOffsetUnit), fingeringY(dy));
        dc.TextOut(at.x(), at.y(), glyph);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, glyph, at.x(), at.y(), {this, GetCurrentColumn(), n.slot, false, {}});
    }
}
