// CBar::DrawTabColumn and CBar::DrawFingerings: one column of a bar as tablature, with its
// rhythm sign, inner bar line, signs, course characters, bass courses, fingering marks and
// ornaments.
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnFingerings.h"
#include "render/tablature/TabColumnPainter.h"
#include "render/tablature/TabGlyphs.h"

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

void CBar::DrawFingerings(DeviceContext& dc, const BarDrawParams& params, int character, quint32 flags, int x, int y,
                          int format, int line) const
{
    using namespace TabGlyphs;
    if (!(flags & kFingeringAndOrnamentBits))
        return;
    const int p = params.linePitch;
    const bool side = flags & NoteFlags::OrnamentVariant;
    const bool blank = character == BarColumn::kBlank;
    const ScopedFont font(dc, params.musicFont);
    const ScopedTextAlign align(dc, kGlyphAlign);

    if (const int glyph = RightHandFingering(flags)) {
        const bool underArc = NoteFlags::Ornament(flags) == kOrnamentArcBelow && !side;
        const bool inSpace = format == TabFormat::French && params.lettersOnSpaces;
        const double under = underArc ? kRightHandInArc : inSpace ? kRightHandUnderInSpace : kRightHandUnder;
        LogFont large = params.musicFont.Description();
        large.height = int(kRightHandScale * large.height);
        const ScopedFont scaled(dc, Font(large));
        const int up = p < 0 ? 1 : -1;
        dc.TextOut(x, y + int(under * p) + up * int(kRightHandGlyphDrop * std::abs(large.height)), glyph);
    }
    if (const int glyph = LeftHandFingering(flags)) {
        int dx = 0;
        int dy = 0;
        GetFingeringPos(line, dx, dy, format);
        const QPoint at(x - MulDiv(p, dx, kFingeringOffsetUnit), y - MulDiv(p, dy, kFingeringOffsetUnit));
        dc.TextOut(at.x(), at.y(), glyph);
        if (params.drawnFingerings)
            params.drawnFingerings->Add(dc, glyph, at.x(), at.y(), {this, m_currentColumn, line, false, {}});
    }
    const Ornament ornament = OrnamentOf(flags);
    if (ornament.glyph == 0)
        return;
    const int dx = OrnamentDx(flags, blank, p);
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
        auto holds = [&](int neighbour) {
            quint8 c = BarColumn::kBlank;
            quint32 f = 0;
            return ReadTabNote(neighbour, c, f, format) && c != BarColumn::kBlank;
        };
        if (line == kBassLine)
            dy = kStrokeOnBassRowDy.Of(p);
        else if (blank && holds(line - 1) && holds(line + 1))
            dy = kStrokeBetweenNotesDy.Of(p);
        break;
    }
    }
    dc.TextOut(x + dx, y + dy, side ? ornament.sideGlyph : ornament.glyph);
}
