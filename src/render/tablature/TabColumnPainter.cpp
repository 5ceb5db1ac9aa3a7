#include "render/tablature/TabColumnPainter.h"

#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabKeys.h"
#include "render/DrawnElement.h"
#include "render/GlyphInk.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/tablature/TabFormatDrawing.h"
#include "render/tablature/TabGlyphs.h"
#include "render/tablature/UnshownTabNotes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
using Tab = BarColumn::Tab;

// Characters stand this far (in line pitches) below the line they belong to, from y0 on.
constexpr double kLineToY0 = -0.2;
constexpr double kFirstBaseline = -1.5;
// Letters between the lines: the lines move down by this much.
constexpr double kSpaceShift = 0.35;
// A bracketed character's brackets: at most this high and this far from its ink, in line pitches.
constexpr double kBracketHeight = 0.85;
constexpr double kBracketGap = 0.05;
constexpr int kOpenBracket = '[';
constexpr int kCloseBracket = ']';

// Rests of these values stand inside the staff and are never lowered with the rhythm line.
constexpr int kLastRestInStaff = 2;
// How far a fermata stands above a sign, in line pitches, when it goes over the sign: closer over
// the stemless signs of the note-head styles 7 and 8.
constexpr int kHeadStyle7 = 7;
constexpr int kHeadStyle8 = 8;
constexpr int kFirstStemmedValue = 2;
constexpr double kFermataOverHeadStyle7 = 0.8;
constexpr double kFermataOverStyle7 = 2.1;
constexpr double kFermataOverHeadStyle8 = 1.3;
constexpr double kFermataOverStyle8 = 2.3;
constexpr double kFermataOver = 2.8;

// Inner bar lines: the pen width and where the repeat dots stand, in line pitches.
constexpr double kBarLineWidth = -0.08;
constexpr double kRepeatDotSide = 0.4;
constexpr int kRepeatDot = '/';
struct InnerBarLine {
    int lastLine;     // the line reaches from y + p to y + lastLine * p
    int dots;
    double firstDot;  // in line pitches below y
};
constexpr InnerBarLine kFourLineBarLine{2, 3, 0.5};
constexpr InnerBarLine kShortBarLine{3, 2, 1.5};
constexpr InnerBarLine kBarLine{4, 3, 1.5};
// Rows of letters: the two dots about the middle rows, in row pitches.
constexpr double kRowsFirstDot = 2.0;

// Where signs of the rhythm position stand below the staff, in line pitches.
constexpr int kSignsBelowStaff = 7;
constexpr int kSignsAboveStaff = -1;
} // namespace

ColouredNote::ColouredNote(DeviceContext& dc, quint32 flags, ColorRef colour)
{
    if (flags & NoteFlags::TabColour)
        m_colour.emplace(dc, colour);
}

TabColumnPainter::TabColumnPainter(CBar& bar, DeviceContext& dc, const BarDrawParams& params, int x, int y)
    : m_bar(bar), m_dc(dc), m_params(params), m_format(TabFormatDrawing::Of(params.tabFormat)),
      m_x(x), m_y(y), m_p(params.linePitch), m_y0(y + Trunc(kLineToY0 * params.linePitch)),
      m_s(m_format.LettersOnSpaces() && params.lettersOnSpaces ? Trunc(kSpaceShift * params.linePitch) : 0),
      m_rhythm(quint8(At(0).character)), m_rhythmFlags(At(0).flags)
{
}

TabColumnPainter::Note TabColumnPainter::At(int line) const
{
    quint8 character = BarColumn::kBlank;
    quint32 flags = 0;
    if (!m_bar.ReadTabNote(line, character, flags, m_params.tabFormat))
        return {};
    return {character, flags};
}

TabColumnPainter::Note TabColumnPainter::AtPosition(int position) const
{
    const BarColumn* column = m_bar.GetColumn(m_bar.GetCurrentColumn());
    if (!column)
        return {};
    const quint32 flags = column->TabFlags(position);
    return {TabKeys::ShownCharacter(m_params.tabFormat, position, (*column)[position], flags), flags};
}

int TabColumnPainter::ShownPosition(int line) const
{
    return m_bar.ShownTabPosition(m_bar.GetCurrentColumn(), line, m_params.tabFormat);
}

int TabColumnPainter::StoredCharacter(int line) const
{
    const int position = ShownPosition(line);
    const BarColumn* column = m_bar.GetColumn(m_bar.GetCurrentColumn());
    return position >= 0 && column ? (*column)[position] : BarColumn::kBlank;
}

int TabColumnPainter::Baseline(int line) const
{
    const int baseline = Trunc(m_y0 + (line + kFirstBaseline) * m_p);
    // A staff without its top lines moves every character up by the lines it leaves out.
    return m_format.MissingLinesOnTop() ? baseline - StaffLineVariant() * m_p : baseline;
}

void TabColumnPainter::Text(int x, int y, const QString& text)
{
    if (!m_inks) {
        m_dc.TextOut(x, y, text);
        return;
    }
    const QRectF ink = TextInk(x, y, text);
    if (!ink.isEmpty())
        AddInk(ink, true);
}

void TabColumnPainter::Text(int x, int y, const QString& text, quint32 flags)
{
    const QString open = CharText(kOpenBracket);
    const QString close = CharText(kCloseBracket);
    if (NoteFlags::Ornament(flags) != NoteFlags::OrnamentBracket) {
        Text(x, y, text);
        return;
    }
    const double pitch = std::abs(m_p);
    const QRectF own = TextInk(x, y, text);
    const QRectF full = TextInk(0, 0, open);
    // Brackets of the character's size that fit between the lines over and under it stand with it
    // as one text.
    if (own.isEmpty() || full.isEmpty() || full.height() <= kBracketHeight * pitch) {
        Text(x, y, open + text + close);
        return;
    }
    Text(x, y, text);
    // Sideways they reach no further than brackets of the character's size would.
    const QRectF whole = TextInk(x, y, open + text + close);
    LogFont small = m_dc.CurrentFont().Description();
    small.height = Trunc(small.height * kBracketHeight * pitch / full.height());
    const ScopedFont font(m_dc, Font(small));
    const double gap = kBracketGap * pitch;
    const QRectF before = TextInk(0, 0, open);
    const QRectF after = TextInk(0, 0, close);
    const auto at = [&](const QRectF& ink, double left) {
        return QPoint(int(std::lround(left - ink.left())), int(std::lround(own.center().y() - ink.center().y())));
    };
    const QPoint first = at(before, std::max(own.left() - gap - before.width(), whole.left()));
    const QPoint second = at(after, std::min(own.right() + gap, whole.right() - after.width()));
    Text(first.x(), first.y(), open);
    Text(second.x(), second.y(), close);
}

QRectF TabColumnPainter::TextInk(int x, int y, const QString& text) const
{
    // Drawn centred on x on its baseline (kGlyphAlign).
    return GlyphInk(m_dc.CurrentFont(), text, {x, y}, m_p);
}

void TabColumnPainter::ShortLine(int y, double halfWidth)
{
    const int width = m_dc.CurrentPen().width;
    if (m_inks) {
        AddInk(QRectF(QPointF(Pitches(m_x, -halfWidth), y - width / 2), QPointF(Pitches(m_x, halfWidth), y + width / 2))
                   .normalized(),
               false);
        return;
    }
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, width, m_params.penColour));
    m_dc.MoveTo(Pitches(m_x, -halfWidth), y);
    m_dc.LineTo(Pitches(m_x, halfWidth), y);
}

void TabColumnPainter::Line(QPoint from, QPoint to, int width)
{
    if (m_inks) {
        // The pen reaches half its width past both ends, whichever way the line runs.
        const QPointF half(width / 2, width / 2);
        AddInk(QRectF(from - half, to + half).normalized() | QRectF(from + half, to - half).normalized(), false);
        return;
    }
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, width, m_params.penColour));
    m_dc.MoveTo(from.x(), from.y());
    m_dc.LineTo(to.x(), to.y());
}

void TabColumnPainter::AddInk(const QRectF& ink, bool text)
{
    m_parts.push_back({m_line, ink, text});
    // Not QRect::normalized(), which takes a unit off each side of a rect given upside down.
    const QRect box(QPoint(Trunc(ink.left()), Trunc(ink.top())), QPoint(Trunc(ink.right()), Trunc(ink.bottom())));
    const auto line = std::find_if(m_inks->begin(), m_inks->end(), [&](const TabLineInk& ink) { return ink.line == m_line; });
    if (line == m_inks->end())
        m_inks->push_back({m_line, box});
    else
        line->box |= box;
}

ColouredNote TabColumnPainter::Coloured(const Note& note)
{
    return ColouredNote(m_dc, note.flags, m_params.tabColour);
}

void TabColumnPainter::Fingerings(const Note& note, int x, int y, int format, int line)
{
    if (m_inks)
        return;
    // The ornament keeps clear of the column's characters, their lines and the signs drawn so far,
    // and is read with its own note's character: the first text drawn for its line.
    OrnamentSurroundings around;
    around.signs = m_signs;
    std::vector<int> lettered;
    for (const InkPart& part : m_parts) {
        const bool letter = part.text && std::find(lettered.begin(), lettered.end(), part.line) == lettered.end();
        if (!letter)
            around.signs.push_back(part.box);
        else if (part.line == m_line)
            around.own = part.box;
        else
            around.letters.push_back(part.box);
        if (letter)
            lettered.push_back(part.line);
    }
    const size_t drawn = around.signs.size();
    m_bar.DrawFingerings(m_dc, m_params, note.character, note.flags, x, y, format, line, &around);
    m_signs.insert(m_signs.end(), around.signs.begin() + std::ptrdiff_t(drawn), around.signs.end());
}


void TabColumnPainter::DrawRhythmPosition()
{
    const bool fermata = m_rhythmFlags & NoteFlags::Fermata;
    const bool blank = m_rhythm == BarColumn::kBlank;
    if (blank && !fermata)
        return;
    const ColouredNote colour(m_dc, m_rhythmFlags, m_params.tabColour);
    const ScopedElement element(m_dc, ElementKind::RhythmSign);
    // The rhythm byte is a signed value; a blank is a value above every sign.
    const int value = qint8(m_rhythm);
    const bool restInStaff = (m_rhythmFlags & NoteFlags::Rest) && value <= kLastRestInStaff;
    const int size = RhythmSize();
    int u = m_params.rhythmLineLowered && !restInStaff ? size : 0;
    if (restInStaff)
        u += m_s;
    const int y = m_y + u;
    const int style = m_params.rhythmStyle;
    if (!m_params.fermataOverSign || blank || !fermata || restInStaff) {
        if (fermata && (m_rhythmFlags & NoteFlags::Rest))
            m_bar.DrawRhythmSign(m_dc, m_params, value, NoteFlags::Fermata, style, m_x, y, size);
        m_bar.DrawRhythmSign(m_dc, m_params, value, m_rhythmFlags, style, m_x, y, size);
        return;
    }
    DrawFermataAbove(value, y);
    m_bar.DrawRhythmSign(m_dc, m_params, value, m_rhythmFlags & ~NoteFlags::Fermata, style, m_x, y, size);
}

int TabColumnPainter::RhythmSize() const
{
    return m_format.LettersInRows() && m_params.tabPitch != 0 ? m_params.tabPitch : m_p;
}

void TabColumnPainter::DrawFermataAbove(int value, int y)
{
    const bool headOnly = value < kFirstStemmedValue;
    double k = kFermataOver;
    if (m_params.rhythmStyle == kHeadStyle7)
        k = headOnly ? kFermataOverHeadStyle7 : kFermataOverStyle7;
    else if (m_params.rhythmStyle == kHeadStyle8)
        k = headOnly ? kFermataOverHeadStyle8 : kFermataOverStyle8;
    const int size = RhythmSize();
    m_bar.DrawRhythmSign(m_dc, m_params, value, NoteFlags::Fermata, m_params.rhythmStyle, m_x, Trunc(y - k * size), size);
}

bool TabColumnPainter::DrawInnerBarLine()
{
    const quint32 marks = m_rhythmFlags & NoteFlags::BarLineMarks;
    if (!marks)
        return false;
    InnerBarLine shape = kBarLine;
    if (StaffLineVariant() == StaffLinesOption::Four && m_bar.GetLayout() == BarLayout::Tablature)
        shape = kFourLineBarLine;
    else if (StaffLineVariant() == StaffLinesOption::Five || m_format.LettersInRows()
             || m_bar.GetLayout() == BarLayout::Staff)
        shape = kShortBarLine;
    // Rows of letters: the line reaches over every row, its dots about the middle ones.
    int top = m_y + m_s + m_p;
    int bottom = m_y + m_s + shape.lastLine * m_p;
    if (m_format.LettersInRows()) {
        top = m_y - RhythmSize();
        bottom = m_y + GermanTabLayout::BarLineReach(m_p);
        shape.firstDot = kRowsFirstDot;
    }
    const int sideUnit = m_format.LettersInRows() ? RhythmSize() : m_p;
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, Trunc(kBarLineWidth * sideUnit), m_params.penColour));
    const ScopedFont font(m_dc, m_params.musicFont);
    const ScopedElement element(m_dc, ElementKind::BarLine);
    // The dots stand left of the line for a repeat that ends here, right of it for one that starts.
    const std::pair<quint32, double> sides[] = {{NoteFlags::BarLineEnd, -kRepeatDotSide},
                                                {NoteFlags::BarLineStart, kRepeatDotSide}};
    for (const auto& [mark, side] : sides) {
        if (!(marks & mark))
            continue;
        m_dc.MoveTo(m_x, top);
        m_dc.LineTo(m_x, bottom);
        const int dotX = m_x - Trunc(side * sideUnit);
        int dotY = m_s + Trunc(m_y + shape.firstDot * m_p);
        for (int i = 0; i < shape.dots; ++i, dotY += m_p)
            m_dc.TextOut(dotX, dotY, kRepeatDot);
    }
    return true;
}

void TabColumnPainter::DrawRhythmPositionSign()
{
    const auto sign = TabGlyphs::RhythmPositionSignOf(m_rhythmFlags);
    if (!sign)
        return;
    const ScopedElement element(m_dc, ElementKind::ColumnMark);
    const int below = m_y + kSignsBelowStaff * m_p;
    if (!sign->staffFont) {
        Text(m_x, below, sign->text);
        return;
    }
    int x = m_x;
    int y = below;
    if (!m_format.SignsBelowStaff()) {
        if (m_rhythm == BarColumn::kBlank)
            y = m_y + kSignsAboveStaff * m_p;
        else if (AtPosition(Tab::kBassRow).Holds() || AtPosition(Tab::kSecondBassRow).Holds())
            x = Trunc(m_x - m_params.spacingUnit);
    }
    const ScopedFont font(m_dc, Font(m_params.MusicFontDescription(m_params.staffFontFace, m_params.tabFontHeight)));
    Text(x, y, sign->text);
}

void TabColumnPainter::DrawCourses()
{
    if (!m_inks) {
        // Only a column with ornaments needs its characters' ink.
        const BarColumn* column = m_bar.GetColumn(m_bar.GetCurrentColumn());
        m_parts.clear();
        m_signs.clear();
        if (column && TabGlyphs::HoldsOrnament(*column))
            MeasureCourses();
    }
    for (int line = m_format.FirstCourseLine(StaffLineVariant()); line <= Tab::kSixthCourse; ++line) {
        // A fret the format has no sign for is left out; the user is told of it per section
        // (UnshownTabNotes).
        if (m_format.HighFretMessage() != 0 && UnshownTabNotes::IsHighFret(StoredCharacter(line)))
            continue;
        m_line = line;
        const Note note = At(line);
        const ColouredNote colour = Coloured(note);
        if (note.Holds()) {
            const ScopedElement ledger(m_dc, ElementKind::TabLedgerLine, {.slot = line});
            m_format.DrawLedgerLines(*this, line);
        }
        const ScopedElement letter(m_dc, ElementKind::Letter, {.slot = line});
        m_format.DrawCourse(*this, line, note);
    }
    for (const int line : m_format.BassLines(StaffLineVariant())) {
        m_line = line;
        const ScopedElement letter(m_dc, ElementKind::Letter, {.slot = line});
        m_format.DrawBassCourse(*this, line);
    }
}

std::vector<TabLineInk> TabColumnPainter::MeasureCourses()
{
    std::vector<TabLineInk> inks;
    m_inks = &inks;
    DrawCourses();
    m_inks = nullptr;
    return inks;
}
