// CBar::DrawTabColumn and CBar::DrawFingerings: one column of a bar as tablature, with its
// rhythm sign, inner bar line, signs, course characters, bass courses, fingering marks and
// ornaments.
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/DrawnFingerings.h"
#include "render/GlyphInk.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/TabColumnPainter.h"
#include "render/tablature/TabGlyphs.h"

#include <cmath>
#include <cstdlib>

namespace {
// Fingering-mark offsets are stored in tenths of the line pitch.
constexpr int kFingeringOffsetUnit = 10;
// The note bits that DrawFingerings draws something for: fingering marks and ornaments.
constexpr quint32 kFingeringAndOrnamentBits = 0x7DFE;
} // namespace

void CBar::DrawTabColumn(DeviceContext& dc, const BarDrawParams& params, int x, int y)
{
    if (!GetColumn(m_currentColumn))
        return;
    const ScopedTextAlign align(dc, kGlyphAlign);
    TabColumnPainter column(*this, dc, params, x, y);
    column.DrawRhythmPosition();
    if (column.DrawInnerBarLine())
        return;
    column.DrawRhythmPositionSign();
    column.DrawCourses();
}

namespace {
// The place an ornament's table gives it, by the rules of its sign.
QPoint TablePlace(const CBar& bar, const TabGlyphs::Ornament& ornament, int character, quint32 flags, int x, int y,
                  int format, int line, int p)
{
    using namespace TabGlyphs;
    const bool blank = character == BarColumn::kBlank;
    int dy = ((flags & NoteFlags::OrnamentVariant) ? ornament.sideDy : ornament.dy).Of(p);
    switch (ornament.rule) {
    case OrnamentRule::Plain:
    case OrnamentRule::AtNoteWhenBlank: break;
    case OrnamentRule::CaretOnBlank:
        if (blank)
            dy = kCaretOnBlankDy.Of(p);
        break;
    case OrnamentRule::JoinByLetterHeight:
        if (IsTallLetter(character))
            dy = kJoinAfterTallLetterDy.Of(p);
        break;
    case OrnamentRule::StrokeByNeighbours: {
        constexpr int kBassLine = 8;
        auto holds = [&](int neighbour) {
            quint8 c = BarColumn::kBlank;
            quint32 f = 0;
            return bar.ReadTabNote(neighbour, c, f, format) && c != BarColumn::kBlank;
        };
        if (line == kBassLine)
            dy = kStrokeOnBassRowDy.Of(p);
        else if (blank && holds(line - 1) && holds(line + 1))
            dy = kStrokeBetweenNotesDy.Of(p);
        break;
    }
    }
    return {x + OrnamentDx(flags, blank, p), y + dy};
}

// Where a right-hand mark drawn in `font` at `under` stands: under its letter, or, where the note of
// the course below would meet it there, left of its letter, level with it.
QPoint PlaceRightHandMark(const CBar& bar, const BarDrawParams& params, const Font& letters, const Font& font,
                          int mark, QPoint under, int character, int x, int y, int format, int line)
{
    using namespace TabGlyphs;
    const int p = params.linePitch;
    const QString glyph{QChar(char16_t(mark))};
    quint8 below = BarColumn::kBlank;
    quint32 belowFlags = 0;
    if (line >= BarColumn::Tab::kSixthCourse || !bar.ReadTabNote(line + 1, below, belowFlags, format)
        || below == BarColumn::kBlank)
        return under;
    const QRectF ink = GlyphInk(font, glyph, under, p);
    const QRectF next = GlyphInk(letters, CourseText(format, below, params.luteTabFont), {x, y + p}, p);
    if (!ink.intersects(next))
        return under;
    const QRectF own = GlyphInk(letters, CourseText(format, character, params.luteTabFont), {x, y}, p);
    const double gap = kRightHandBeside * std::abs(p);
    return under + QPoint(int(std::floor(own.left() - gap - ink.right())), int(std::lround(own.center().y() - ink.center().y())));
}
} // namespace

void CBar::DrawFingerings(DeviceContext& dc, const BarDrawParams& params, int character, quint32 flags, int x, int y,
                          int format, int line, OrnamentSurroundings* around) const
{
    using namespace TabGlyphs;
    if (!(flags & kFingeringAndOrnamentBits))
        return;
    const int p = params.linePitch;
    const bool side = flags & NoteFlags::OrnamentVariant;
    const bool blank = character == BarColumn::kBlank;
    // The letters are measured in the caller's font, the tablature font; drawn alone, the ornament
    // knows only its own.
    const Font letters = dc.CurrentFont();
    OrnamentSurroundings alone;
    if (!around) {
        if (!blank)
            alone.own = GlyphInk(letters, CourseText(format, character, params.luteTabFont), {x, y}, p);
        around = &alone;
    }
    const ScopedFont font(dc, params.musicFont);
    const ScopedTextAlign align(dc, kGlyphAlign);
    const Ornament ornament = OrnamentOf(flags);
    const int glyph = side ? ornament.sideGlyph : ornament.glyph;
    const QPoint table = TablePlace(*this, ornament, character, flags, x, y, format, line, p);
    // A sign at the side of its note moves on to that side first; one over or under it to the side
    // its flag names.
    const bool rightFirst = table.x() != x ? table.x() > x : !side;
    PlacedOrnament place;
    if (glyph != 0)
        place = OrnamentPlace::Choose(params.musicFont, glyph, table, rightFirst, p, *around);

    if (const int mark = RightHandFingering(flags)) {
        const bool arcBelow = NoteFlags::Ornament(flags) == kOrnamentArcBelow && !side;
        const bool inArc = arcBelow && !place.moved;
        const bool inSpace = format == TabFormat::French && params.lettersOnSpaces;
        const double under = inArc ? kRightHandInArc : inSpace ? kRightHandUnderInSpace : kRightHandUnder;
        LogFont large = params.musicFont.Description();
        large.height = int(kRightHandScale * large.height);
        const Font scaled(large);
        const int up = p < 0 ? 1 : -1;
        const QPoint at = PlaceRightHandMark(*this, params, letters, scaled, mark,
                                             {x, y + int(under * p) + up * int(kRightHandGlyphDrop * std::abs(large.height))},
                                             character, x, y, format, line);
        const QRectF ink = GlyphInk(scaled, QString(QChar(char16_t(mark))), at, p);
        // The arc below holds the mark in its bowl; any other ornament keeps clear of it.
        if (glyph != 0 && !arcBelow) {
            around->signs.push_back(ink);
            place = OrnamentPlace::Choose(params.musicFont, glyph, table, rightFirst, p, *around);
        }
        // Beside its letter it is read with it, as an ornament beside its letter is.
        if (params.drawnOrnaments && at.x() != x)
            params.drawnOrnaments->push_back({ink, around->own});
        const ScopedFont selected(dc, scaled);
        const ScopedElement element(dc, ElementKind::Fingering);
        dc.TextOut(at.x(), at.y(), mark);
    }
    if (const int mark = LeftHandFingering(flags)) {
        int dx = 0;
        int dy = 0;
        GetFingeringPos(line, dx, dy, format);
        const QPoint at(x - MulDiv(p, dx, kFingeringOffsetUnit), y - MulDiv(p, dy, kFingeringOffsetUnit));
        // Its place is the column's own: stored where the user dropped it.
        const ScopedElement element(dc, ElementKind::Fingering, {.placed = true});
        dc.TextOut(at.x(), at.y(), mark);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, mark, at.x(), at.y(), {this, m_currentColumn, line, false, {}, {}});
    }
    if (glyph != 0) {
        const ScopedElement element(dc, ElementKind::Ornament);
        dc.TextOut(place.at.x(), place.at.y(), glyph);
        around->signs.push_back(place.ink);
        if (params.drawnOrnaments)
            params.drawnOrnaments->push_back({place.ink, around->own});
    }
}
