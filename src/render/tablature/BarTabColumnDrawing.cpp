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
// The room an ornament keeps from the characters of its column.
constexpr double kClearance = 2;

// Where an ornament is drawn; crowded when it went beside its letter.
struct OrnamentPlace {
    QPoint at;
    bool crowded = false;
};

OrnamentPlace PlaceOrnament(const CBar& bar, const BarDrawParams& params, const Font& letters,
                            const TabGlyphs::Ornament& ornament, int character, quint32 flags, int x, int y, int format,
                            int line)
{
    using namespace TabGlyphs;
    const int p = params.linePitch;
    const bool side = flags & NoteFlags::OrnamentVariant;
    const bool blank = character == BarColumn::kBlank;
    auto noteOn = [&](int neighbour) {
        quint8 c = BarColumn::kBlank;
        quint32 f = 0;
        return bar.ReadTabNote(neighbour, c, f, format) ? int(c) : int(BarColumn::kBlank);
    };
    int dy = (side ? ornament.sideDy : ornament.dy).Of(p);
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
        if (line == kBassLine)
            dy = kStrokeOnBassRowDy.Of(p);
        else if (blank && noteOn(line - 1) != BarColumn::kBlank && noteOn(line + 1) != BarColumn::kBlank)
            dy = kStrokeBetweenNotesDy.Of(p);
        break;
    }
    }
    const QPoint at(x + OrnamentDx(flags, blank, p), y + dy);
    if (blank || side || !ornament.MayCrowd())
        return {at, false};
    // Over or under the letter the sign must not meet the letter nor those on the courses beside.
    const QRectF sign = GlyphInk(params.musicFont, QString(QChar(char16_t(ornament.glyph))), at, p);
    auto meets = [&](int c, int baseline) {
        const QRectF letter = GlyphInk(letters, CourseText(format, c, params.luteTabFont), {x, baseline}, p);
        return sign.adjusted(-kClearance, -kClearance, kClearance, kClearance).intersects(letter);
    };
    bool crowded = meets(character, y);
    for (const int neighbour : {line - 1, line + 1}) {
        const bool course = neighbour >= BarColumn::Tab::kFirstCourse && neighbour <= BarColumn::Tab::kSixthCourse;
        const int c = course ? noteOn(neighbour) : int(BarColumn::kBlank);
        crowded = crowded || (c != BarColumn::kBlank && meets(c, y + (neighbour - line) * p));
    }
    if (!crowded)
        return {at, false};
    return {QPoint(x + OrnamentDx(flags, blank, p, true), y + ornament.crowdedDy.Of(p)), true};
}

// Where a right-hand mark drawn in `font` at `under` stands: under its letter, or, where the note of
// the course below would meet it there, left of its letter, level with it.
QPoint PlaceRightHandMark(const CBar& bar, const BarDrawParams& params, const Font& letters, const Font& font,
                          int glyph, QPoint under, int character, int x, int y, int format, int line)
{
    using namespace TabGlyphs;
    const int p = params.linePitch;
    const QString mark{QChar(char16_t(glyph))};
    quint8 below = BarColumn::kBlank;
    quint32 belowFlags = 0;
    if (line >= BarColumn::Tab::kSixthCourse || !bar.ReadTabNote(line + 1, below, belowFlags, format)
        || below == BarColumn::kBlank)
        return under;
    const QRectF ink = GlyphInk(font, mark, under, p);
    const QRectF next = GlyphInk(letters, CourseText(format, below, params.luteTabFont), {x, y + p}, p);
    if (!ink.intersects(next))
        return under;
    const QRectF own = GlyphInk(letters, CourseText(format, character, params.luteTabFont), {x, y}, p);
    const double gap = kRightHandBeside * std::abs(p);
    return under + QPoint(int(std::floor(own.left() - gap - ink.right())), int(std::lround(own.center().y() - ink.center().y())));
}
} // namespace

void CBar::DrawFingerings(DeviceContext& dc, const BarDrawParams& params, int character, quint32 flags, int x, int y,
                          int format, int line) const
{
    using namespace TabGlyphs;
    if (!(flags & kFingeringAndOrnamentBits))
        return;
    const int p = params.linePitch;
    const bool side = flags & NoteFlags::OrnamentVariant;
    // The letters are measured in the caller's font, the tablature font.
    const Font letters = dc.CurrentFont();
    const ScopedFont font(dc, params.musicFont);
    const ScopedTextAlign align(dc, kGlyphAlign);
    const Ornament ornament = OrnamentOf(flags);
    const OrnamentPlace place = PlaceOrnament(*this, params, letters, ornament, character, flags, x, y, format, line);

    if (const int glyph = RightHandFingering(flags)) {
        const bool underArc = NoteFlags::Ornament(flags) == kOrnamentArcBelow && !side && !place.crowded;
        const bool inSpace = format == TabFormat::French && params.lettersOnSpaces;
        const double under = underArc ? kRightHandInArc : inSpace ? kRightHandUnderInSpace : kRightHandUnder;
        LogFont large = params.musicFont.Description();
        large.height = int(kRightHandScale * large.height);
        const Font markFont(large);
        const ScopedFont scaled(dc, markFont);
        const int up = p < 0 ? 1 : -1;
        const QPoint at = PlaceRightHandMark(*this, params, letters, markFont, glyph,
                                             {x, y + int(under * p) + up * int(kRightHandGlyphDrop * std::abs(large.height))},
                                             character, x, y, format, line);
        const ScopedElement element(dc, ElementKind::Fingering);
        dc.TextOut(at.x(), at.y(), glyph);
    }
    if (const int glyph = LeftHandFingering(flags)) {
        int dx = 0;
        int dy = 0;
        GetFingeringPos(line, dx, dy, format);
        const QPoint at(x - MulDiv(p, dx, kFingeringOffsetUnit), y - MulDiv(p, dy, kFingeringOffsetUnit));
        // Its place is the column's own: stored where the user dropped it.
        const ScopedElement element(dc, ElementKind::Fingering, {.placed = true});
        dc.TextOut(at.x(), at.y(), glyph);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, glyph, at.x(), at.y(), {this, m_currentColumn, line, false, {}});
    }
    if (ornament.glyph != 0) {
        const ScopedElement element(dc, ElementKind::Ornament);
        dc.TextOut(place.at.x(), place.at.y(), side ? ornament.sideGlyph : ornament.glyph);
    }
}

