// CBar::DrawNoteSigns: a staff note's ornament, editorial accidental and fingering marks.
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/DrawnFingerings.h"
#include "render/GlyphInk.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/staff-notation/NoteSignPlace.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;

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
// A fingering that would meet its chord stands right of it, beyond the dots, this far from it
// (in pitches).
constexpr double kDotsRoom = 1.3;
constexpr double kFingeringGap = 0.2;
// Notes beyond these steps stand on ledger lines.
constexpr int kFirstLedgerStep = -1;
constexpr int kLastLedgerStep = 9;
// An ornament keeps this fraction of the pitch clear of its chord.
constexpr double kSignGap = 0.15;

QString Codes(std::initializer_list<int> codes)
{
    QString text;
    for (const int code : codes)
        text += QChar(char16_t(code));
    return text;
}

// Where a chord's ink stands about its note at x, y: its heads with the ledger lines a pitch each
// side of the note's x, and the heads set beside the stem for a second either side of those, and its
// stem, on its side of the heads, to its end.
struct ChordInk {
    QRectF heads;
    QRectF stem;
    double half = 0;
};

ChordInk ChordInkOf(const NoteSignArgs& n, int x, int y)
{
    const int p = n.linePitch;
    const auto yOf = [&](double step) { return y + step * p * 0.5; };
    const auto box = [](double x1, double y1, double x2, double y2) {
        return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    };
    // The column's first and last slots hold its outer notes, the lowest first as stored, but
    // either way round.
    const auto [highest, lowest] = std::minmax(n.top, n.bottom);
    const bool ledgerLines = highest < kFirstLedgerStep || lowest > kLastLedgerStep;
    const double half = ledgerLines ? std::max(n.headWidth / 2.0, double(std::abs(p))) : n.headWidth / 2.0;
    const double heads = half + n.seconds;
    // A beam slopes past the stem's end under the sign's width.
    const int reach = std::max(n.stemReach, n.beamReach);
    return {box(x - heads, yOf(highest - 1), x + heads, yOf(lowest + 1)),
            n.stemUp ? box(x, yOf(lowest), x + n.headWidth / 2.0, yOf(highest - reach))
                     : box(x - n.headWidth / 2.0, yOf(highest), x, yOf(lowest + reach)),
            heads};
}

// Where a fingering mark is drawn: at its place (its own, or where the user dropped it), or, when
// its ink would be lost in its chord there (its middle on the heads, stem or ledger lines), or would
// meet a mark drawn before it in the column, right of them, so that it is seen. A mark that only
// touches its chord stays where it was put, so that a dropped mark shows under the pointer.
QPoint ShownPlace(const Font& font, const QString& text, QPoint at, const NoteSignArgs& n, int x, int y)
{
    const double pitch = std::abs(n.linePitch);
    const QRectF ink = GlyphInk(font, text, at, n.linePitch);
    if (ink.isEmpty())
        return at;
    const ChordInk chord = ChordInkOf(n, x, y);
    const double gap = kFingeringGap * pitch;
    const auto rightOf = [&](double edge) { return int(std::ceil(edge + gap - ink.left())); };
    int shift = 0;
    if (chord.heads.contains(ink.center()) || chord.stem.contains(ink.center()))
        shift = rightOf(x + chord.half + ((n.flags & NoteFlags::DotMask) ? kDotsRoom * pitch : 0));
    if (n.fingeringInk) {
        // Each mark passed may bring the ink onto another: as often as there are marks.
        for (size_t pass = 0; pass < n.fingeringInk->size(); ++pass) {
            for (const QRectF& mark : *n.fingeringInk) {
                if (ink.translated(shift, 0).adjusted(-gap, 0, gap, 0).intersects(mark))
                    shift = std::max(shift, rightOf(mark.right()));
            }
        }
        n.fingeringInk->push_back(ink.translated(shift, 0));
    }
    return {at.x() + shift, at.y()};
}

// The y of an ornament over or under its chord, moved further out where its ink would meet the
// chord's heads, ledger lines or stem there: a sign is read beside what it marks, never on it.
int OrnamentClearOfChord(const Font& font, const QString& text, QPoint at, const NoteSignArgs& n, int x, int y,
                         bool above)
{
    const int p = n.linePitch;
    const QRectF ink = GlyphInk(font, text, at, p);
    const ChordInk chord = ChordInkOf(n, x, y);
    // Heights grow upwards, whichever way y runs.
    const int up = p < 0 ? 1 : -1;
    const double gap = kSignGap * std::abs(p);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QRectF& part : {chord.heads, chord.stem}) {
        if (ink.isEmpty() || !ink.adjusted(-gap, -gap, gap, gap).intersects(part))
            continue;
        low = std::min({low, up * part.top(), up * part.bottom()});
        high = std::max({high, up * part.top(), up * part.bottom()});
    }
    if (low > high)
        return at.y();
    const double inkLow = std::min(up * ink.top(), up * ink.bottom());
    const double inkHigh = std::max(up * ink.top(), up * ink.bottom());
    const double move = above ? high + gap - inkLow : low - gap - inkHigh;
    return at.y() + up * int(above ? std::ceil(move) : std::floor(move));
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
    // The outer notes, read either way round as the column's slots may be ordered.
    const auto [highest, lowest] = std::minmax(n.top, n.bottom);

    if (n.isTop && sign != 0) {
        const SG::Ornament ornament = SG::OrnamentOf(sign, n.stemUp);
        const NoteSignPlace::Column column{highest, lowest, n.stemReach, n.stemUp, n.flags, n.voice};
        if (ornament.place != SG::OrnamentPlace::None) {
            const QString glyphs = QString::fromLatin1(ornament.glyphs);
            const bool above = NoteSignPlace::Above(ornament, column);
            const bool moves = NoteSignPlace::Moves(ornament);
            int oy = yAt(NoteSignPlace::Raise(ornament, column));
            if (moves)
                oy = OrnamentClearOfChord(dc.CurrentFont(), glyphs, {x, oy}, n, x, y, above);
            const HeldSigns::Kind kind = n.emptySlot ? HeldSigns::Kind::SlotOrnament : HeldSigns::Kind::Ornament;
            if (params.heldSigns) {
                params.heldSigns->Hold(dc, GetCurrentColumn(), kind, x, oy, glyphs, p, above, moves,
                                       ElementKind::Ornament);
            } else {
                const ScopedElement element(dc, ElementKind::Ornament);
                dc.TextOut(x, oy, glyphs);
            }
        }
    }

    if (sign == SG::kEditorialSign && n.accidentalGlyph != 0) {
        LogFont small = dc.CurrentFont().Description();
        small.height = Trunc(kEditorialScale * small.height);
        const ScopedFont font(dc, Font(small));
        const ScopedElement element(dc, ElementKind::EditorialAccidental);
        const int ey = yAt(n.stemUp ? n.stemReach - highest + kEditorialAbove : kEditorialAbove - highest);
        const int g = n.accidentalGlyph;
        if (n.doubleFlat) {
            dc.TextOut(x - Trunc(-kEditorialDoubleFlat * p), ey, Codes({SG::kEditorialOpen, g}));
            dc.TextOut(x - Trunc(kEditorialDoubleFlat * p), ey, Codes({g, SG::kEditorialClose}));
        } else {
            dc.TextOut(x, ey, Codes({SG::kEditorialOpen, g, SG::kEditorialClose}));
        }
    }

    const auto markX = [&](int dx) { return x - MulDiv(dx, p, kFingeringOffsetUnit); };
    const auto fingeringY = [&](int dy) {
        return Trunc(y + n.step * p * 0.5 - MulDiv(dy, p, kFingeringOffsetUnit) + kFingeringDrop * p);
    };
    // A mark drawn away from its stored place is taken from where it shows: its offset as stored.
    const auto drawnOffset = [&](QPoint at, int dx, int dy) -> std::optional<QPoint> {
        if (at.x() == markX(dx) || p == 0)
            return std::nullopt;
        return QPoint(int(std::lround(double(x - at.x()) * kFingeringOffsetUnit / p)), dy);
    };
    int dx = 0;
    int dy = 0;
    const int right = int((n.flags & NoteFlags::SecondFingeringMask) >> SG::Bits::RightFingerShift);
    if (const char letter = SG::RightHandFinger(right)) {
        if (!GetSecondFingeringPos(n.slot, dx, dy))
            dx = dy = 0;
        const Font letterFont(LogFont{.height = Trunc(kFingerLetterScale * params.tabFontHeight), .faceName = kFingerLetterFace});
        const ScopedFont font(dc, letterFont);
        const QString text(QChar::fromLatin1(letter));
        const QPoint at = ShownPlace(letterFont, text, {markX(dx), fingeringY(dy)}, n, x, y);
        const ScopedElement element(dc, ElementKind::Fingering, {.placed = dx != 0 || dy != 0});
        dc.TextOut(at.x(), at.y(), text);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, text, at.x(), at.y(),
                                        {this, GetCurrentColumn(), n.slot, true, {}, drawnOffset(at, dx, dy)});
    }
    const int left = int((n.flags & NoteFlags::FirstFingeringMask) >> SG::Bits::LeftFingeringShift);
    if (const int glyph = SG::LeftHandFingering(left)) {
        if (!GetFingeringPos(n.slot, dx, dy, 0))
            dx = dy = 0;
        const QPoint at =
            ShownPlace(dc.CurrentFont(), QString(QChar(char16_t(glyph))), {markX(dx), fingeringY(dy)}, n, x, y);
        const ScopedElement element(dc, ElementKind::Fingering, {.placed = dx != 0 || dy != 0});
        dc.TextOut(at.x(), at.y(), glyph);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, glyph, at.x(), at.y(),
                                        {this, GetCurrentColumn(), n.slot, false, {}, drawnOffset(at, dx, dy)});
    }
}
