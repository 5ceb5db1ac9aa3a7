// What is wrong with how a printed page places what it draws, one line each: words drawn over
// words, glyphs or lines outside the printable page, the columns of a system drawn over each
// other (also glyph by glyph, on any surface), what stands above the line of a page number printed
// at the page's top, and what is drawn over a bar line (on a page or in the edit window) or across
// it beyond its drawn ends. No line for a sound page. The page is read from a recording device
// context: words and glyphs by their ink.
#pragma once

#include "pages/engine/PageLineTable.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/bar-signs/BarEdgeDrawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace page_faults {

// Something drawn, in the page's units with y turned downwards (0/0 the printable area's top
// left corner), so that boxes read as on the paper.
struct Mark {
    enum class Kind { Word, Glyph };
    Kind kind = Kind::Word;
    QString text;
    QRectF ink;
    // The call that drew it, the point it was drawn at and the baseline it stands on.
    size_t call = 0;
    double x = 0;
    double baseline = 0;
    LogFont font;
    // Each glyph's ink, for words.
    std::vector<QRectF> glyphs;
};

inline QRectF TextInk(const Font& font, const QString& text)
{
    return QFontMetricsF(font.QtFont()).tightBoundingRect(font.Characters(text));
}

// The ink of each character of a text drawn from x on a baseline (the fonts do not kern).
inline std::vector<QRectF> GlyphInks(const Font& font, const QString& text, double x, double baseline)
{
    const QFontMetricsF metrics(font.QtFont());
    std::vector<QRectF> inks;
    for (const QChar c : font.Characters(text)) {
        const QRectF ink = metrics.tightBoundingRect(QString(c));
        if (!ink.isEmpty())
            inks.push_back(ink.translated(x, baseline));
        x += metrics.horizontalAdvance(c);
    }
    return inks;
}

// A TextOut: placed by the text alignment in force.
inline Mark TextOutMark(const DcCall& call, size_t index)
{
    const Font font(call.font);
    const double advance = QFontMetricsF(font.QtFont()).horizontalAdvance(font.Characters(call.text));
    const TextMetrics metrics = font.Metrics();
    double x = call.args[0];
    if ((call.textAlign & TextAlign::HorizontalMask) == TextAlign::Right)
        x -= advance;
    else if ((call.textAlign & TextAlign::HorizontalMask) == TextAlign::Center)
        x -= advance / 2;
    double baseline = -call.args[1];
    if ((call.textAlign & TextAlign::VerticalMask) == TextAlign::Top)
        baseline += metrics.ascent;
    else if ((call.textAlign & TextAlign::VerticalMask) == TextAlign::Bottom)
        baseline -= metrics.descent;
    return {font.IsMusicFont() ? Mark::Kind::Glyph : Mark::Kind::Word, call.text,
            TextInk(font, call.text).translated(x, baseline), index, x, baseline, call.font,
            GlyphInks(font, call.text, x, baseline)};
}

// A DrawText of one line, placed in its rectangle by its format.
inline Mark DrawTextMark(const DcCall& call, size_t index)
{
    const Font font(call.font);
    const unsigned format = unsigned(call.args[4]);
    const double advance = QFontMetricsF(font.QtFont()).horizontalAdvance(font.Characters(call.text));
    double x = call.args[0];
    if (format & DrawTextFlag::Center)
        x = (call.args[0] + call.args[2] - advance) / 2;
    else if (format & DrawTextFlag::Right)
        x = call.args[2] - advance;
    const double baseline = -call.args[1] + font.Metrics().ascent;
    return {Mark::Kind::Word, call.text, TextInk(font, call.text).translated(x, baseline), index, x, baseline,
            call.font, GlyphInks(font, call.text, x, baseline)};
}

// The lines of a laid-out rich text drawn into a box.
inline std::vector<Mark> TextRangeMarks(const DcCall& call, size_t index)
{
    std::vector<Mark> marks;
    const auto turned = [](const InkBox& box) { return QRectF(QPointF(box.left, -box.top), QPointF(box.right, -box.bottom)); };
    for (const DrawnTextLine& line : call.lines) {
        std::vector<QRectF> glyphs;
        for (const InkBox& glyph : line.glyphs)
            glyphs.push_back(turned(glyph));
        marks.push_back(
            {Mark::Kind::Word, line.text.trimmed(), turned(line.ink), index, line.ink.left, -line.baseline, {}, glyphs});
    }
    return marks;
}

inline std::vector<Mark> MarksOf(const RecordingDeviceContext& dc)
{
    std::vector<Mark> marks;
    const std::vector<DcCall>& calls = dc.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        const DcCall& call = calls[i];
        if (call.op == DcOp::TextOut && !call.text.trimmed().isEmpty()) {
            // A glyph without ink (a blank one of a music font) draws nothing.
            const Mark mark = TextOutMark(call, i);
            if (!mark.ink.isEmpty())
                marks.push_back(mark);
        } else if (call.op == DcOp::DrawText && !call.text.trimmed().isEmpty()
                   && !(unsigned(call.args[4]) & DrawTextFlag::CalcRect)) {
            // A text wrapped in its rectangle (a staff's label) stands for the rectangle.
            if (unsigned(call.args[4]) & DrawTextFlag::WordBreak) {
                const QRectF box(QPointF(call.args[0], -call.args[1]), QPointF(call.args[2], -call.args[3]));
                marks.push_back({Mark::Kind::Word, call.text, box, i, double(call.args[0]), 0, call.font, {box}});
            } else {
                marks.push_back(DrawTextMark(call, i));
            }
        } else if (call.op == DcOp::DrawTextRange) {
            const std::vector<Mark> lines = TextRangeMarks(call, i);
            marks.insert(marks.end(), lines.begin(), lines.end());
        }
    }
    return marks;
}

inline QString Describe(const Mark& mark)
{
    return QStringLiteral("\"%1\" at %2,%3").arg(mark.text.left(24)).arg(int(mark.ink.left())).arg(int(mark.ink.top()));
}

// Boxes that share more than a sliver (a unit or two of antialiasing and rounding).
inline bool Overlap(const QRectF& a, const QRectF& b, double sliver = 2.0)
{
    const QRectF both = a.intersected(b);
    return both.width() > sliver && both.height() > sliver;
}

// Two letters drawn over each other: their boxes share more than a tenth of the smaller across
// and down. A descender grazing the top of a letter in the line below does not count.
inline bool GlyphsMeet(const QRectF& a, const QRectF& b)
{
    constexpr double kShare = 0.1;
    const QRectF both = a.intersected(b);
    return Overlap(a, b) && both.width() > kShare * std::min(a.width(), b.width())
           && both.height() > kShare * std::min(a.height(), b.height());
}

// Two marks, some letters or signs of which are drawn over each other: a word letter by letter,
// so that a descender grazing the letters of the line below does not count.
inline bool LettersMeet(const Mark& a, const Mark& b)
{
    const auto letters = [](const Mark& m) { return m.kind == Mark::Kind::Word ? m.glyphs : std::vector{m.ink}; };
    const std::vector<QRectF> first = letters(a);
    const std::vector<QRectF> second = letters(b);
    return Overlap(a.ink, b.ink) && std::any_of(first.begin(), first.end(), [&](const QRectF& g) {
               return std::any_of(second.begin(), second.end(), [&](const QRectF& h) { return GlyphsMeet(g, h); });
           });
}

// Two words, some letters of which are drawn over each other.
inline bool WordsMeet(const Mark& a, const Mark& b)
{
    return a.kind == Mark::Kind::Word && b.kind == Mark::Kind::Word && LettersMeet(a, b);
}

// Words that meet other words or signs (headings over each other or over the system below them).
inline QStringList WordsOverAnything(const RecordingDeviceContext& dc)
{
    const std::vector<Mark> marks = MarksOf(dc);
    QStringList faults;
    for (size_t i = 0; i < marks.size(); ++i) {
        for (size_t j = i + 1; j < marks.size(); ++j) {
            const Mark& a = marks[i];
            const Mark& b = marks[j];
            if ((a.kind == Mark::Kind::Word || b.kind == Mark::Kind::Word) && a.call != b.call && LettersMeet(a, b))
                faults << QStringLiteral("%1 meets %2").arg(Describe(a), Describe(b));
        }
    }
    return faults;
}

// Glyphs drawn at two points whose ink meets: signs of two columns over each other. Glyphs drawn
// at one point (a head and its stem, the letters of a column) make one sign.
inline QStringList ColumnsOverEachOther(const RecordingDeviceContext& dc)
{
    std::vector<Mark> glyphs = MarksOf(dc);
    std::erase_if(glyphs, [](const Mark& m) { return m.kind != Mark::Kind::Glyph; });
    QStringList faults;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const Mark& a = glyphs[i];
            const Mark& b = glyphs[j];
            if (std::abs(a.x - b.x) >= 1 && GlyphsMeet(a.ink, b.ink))
                faults << QStringLiteral("%1 over %2").arg(Describe(a), Describe(b));
        }
    }
    return faults;
}

struct Page {
    // The printable area's size in the page's units.
    QSizeF size;
    // The baseline of a page number printed at the page's top, when there is one.
    std::optional<int> topNumberBaseline;
};

inline QStringList Faults(const RecordingDeviceContext& dc, const Page& page)
{
    QStringList faults;
    const std::vector<Mark> marks = MarksOf(dc);
    const QRectF paper(QPointF(0, 0), page.size);
    // Half a thin pen, and rounding.
    const QRectF inside = paper.adjusted(-2, -2, 2, 2);
    for (const Mark& mark : marks) {
        if (!inside.contains(mark.ink))
            faults << QStringLiteral("outside the page: %1").arg(Describe(mark));
    }
    for (const DrawnLine& line : dc.Lines()) {
        for (const QPoint& p : {line.from, line.to}) {
            if (!inside.contains(QPointF(p.x(), -p.y())))
                faults << QStringLiteral("line outside the page at %1,%2").arg(p.x()).arg(-p.y());
        }
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& a = marks[i];
        for (size_t j = i + 1; j < marks.size(); ++j) {
            const Mark& b = marks[j];
            if (a.call == b.call)
                continue;
            if (WordsMeet(a, b))
                faults << QStringLiteral("words over each other: %1 and %2").arg(Describe(a), Describe(b));
            // Letters or note heads of two columns on one line of a staff: glyphs of one font drawn
            // at two points (glyphs drawn at one point make one sign) over more than a quarter of
            // the narrower.
            if (a.kind == Mark::Kind::Glyph && b.kind == Mark::Kind::Glyph && std::abs(a.baseline - b.baseline) < 1
                && std::abs(a.x - b.x) >= 1 && a.font == b.font) {
                const double across = std::min(a.ink.right(), b.ink.right()) - std::max(a.ink.left(), b.ink.left());
                if (across > std::min(a.ink.width(), b.ink.width()) / 4 && Overlap(a.ink, b.ink))
                    faults << QStringLiteral("columns over each other: %1 and %2").arg(Describe(a), Describe(b));
            }
        }
    }
    if (page.topNumberBaseline) {
        const double baseline = -*page.topNumberBaseline;
        const auto number = std::find_if(marks.begin(), marks.end(), [&](const Mark& m) {
            return m.kind == Mark::Kind::Word && std::abs(m.baseline - baseline) < 1;
        });
        // A title page may hide its number.
        if (number != marks.end()) {
            const double line = baseline + Font(dc.Calls()[number->call].font).Metrics().descent;
            for (const Mark& mark : marks) {
                if (mark.call != number->call && mark.ink.top() < line)
                    faults << QStringLiteral("above the page number's line: %1").arg(Describe(mark));
            }
        }
    }
    return faults;
}

// A bar line, or a line drawn at it (an ending's hook, the thick line of a closing form).
struct BarLine {
    QRectF band;
};

// The vertical lines drawn at the lines' bar lines: each measure's opening bar line and the line
// that closes a line's last measure, which spans a staff from its top line to its bottom line.
inline std::vector<BarLine> BarLinesOf(const RecordingDeviceContext& dc, const PageLineTable& table)
{
    std::vector<int> xs;
    for (int l = 0; l < table.LineCount; ++l) {
        const PageLine& line = table.Lines[size_t(l)];
        int last = 0;
        for (int m = 0; m <= line.LastMeasure - line.FirstMeasure; ++m) {
            xs.push_back(line.BarLineX[size_t(m)]);
            last = std::max(last, line.BarLineX[size_t(m)]);
        }
        for (const DrawnLine& drawn : dc.Lines()) {
            const int top = std::max(drawn.from.y(), drawn.to.y());
            const int bottom = std::min(drawn.from.y(), drawn.to.y());
            for (size_t s = 0; line.StaffTopY[s] != 0; ++s) {
                if (drawn.from.x() == drawn.to.x() && drawn.from.x() > last && top >= line.StaffTopY[s] - 1
                    && bottom <= line.StaffBottomY[s] + 1)
                    xs.push_back(drawn.from.x());
            }
        }
    }
    std::vector<BarLine> bars;
    for (const DrawnLine& drawn : dc.Lines()) {
        if (drawn.from.x() != drawn.to.x()
            || std::none_of(xs.begin(), xs.end(), [&](int x) { return std::abs(x - drawn.from.x()) <= 1; }))
            continue;
        const double half = std::max(drawn.pen.width, 1) / 2.0;
        bars.push_back({QRectF(QPointF(drawn.from.x() - half, -std::max(drawn.from.y(), drawn.to.y())),
                               QPointF(drawn.from.x() + half, -std::min(drawn.from.y(), drawn.to.y())))});
    }
    return bars;
}

// An ending's number: its glyph beside the hook of the ending, right of the bar line.
inline bool IsEndingNumber(const Mark& mark, const std::vector<BarLine>& bars)
{
    constexpr double kBeside = 300;
    const bool glyph = mark.kind == Mark::Kind::Glyph
                       && (mark.text == QChar(char16_t(EndingNumber::kFirstGlyph))
                           || mark.text == QChar(char16_t(EndingNumber::kSecondGlyph)));
    return glyph && std::any_of(bars.begin(), bars.end(), [&](const BarLine& bar) {
               const double right = mark.ink.left() - bar.band.right();
               return right >= 0 && right < kBeside && mark.ink.center().y() >= bar.band.top()
                      && mark.ink.center().y() <= bar.band.bottom();
           });
}

// What measures draw beyond their room: signs of the columns, lyrics and texts drawn over a bar
// line or an ending's hook, words over or touching an ending's number, and lyrics or texts of
// neighbouring measures over each other.
inline QStringList MeasureOverruns(const RecordingDeviceContext& dc, const PageLineTable& table)
{
    // A word keeps this far (a quarter of a millimetre) from an ending's number: touching it reads
    // as one word.
    constexpr double kNumberClearance = 10;
    const std::vector<BarLine> bars = BarLinesOf(dc, table);
    const std::vector<Mark> marks = MarksOf(dc);
    QStringList faults;
    for (const Mark& mark : marks) {
        const std::vector<QRectF> inks = mark.kind == Mark::Kind::Word ? mark.glyphs : std::vector{mark.ink};
        const auto meets = [&](const QRectF& box) {
            return std::any_of(inks.begin(), inks.end(), [&](const QRectF& ink) { return Overlap(ink, box, 0.5); });
        };
        for (const BarLine& bar : bars) {
            if (meets(bar.band))
                faults << QStringLiteral("%1 over the bar line at %2").arg(Describe(mark)).arg(bar.band.center().x());
        }
        if (mark.kind != Mark::Kind::Word)
            continue;
        for (const Mark& other : marks) {
            const double c = kNumberClearance;
            if (IsEndingNumber(other, bars) && meets(other.ink.adjusted(-c, -c, c, c)))
                faults << QStringLiteral("%1 touching the ending number %2").arg(Describe(mark), Describe(other));
            if (&other > &mark && other.call != mark.call && WordsMeet(mark, other))
                faults << QStringLiteral("words over each other: %1 and %2").arg(Describe(mark), Describe(other));
        }
    }
    return faults;
}

// Signs drawn across a line's bar lines, where the drawn bar line may not reach: music glyphs and
// short strokes (flags over a staff, ledger lines and the short lines of tablature letters) that
// reach over a bar line's x anywhere from `room` over the line's top staff to `room` under its
// bottom staff. The left edge of the line, where its clefs and meters stand, counts for no bar line.
inline QStringList SignsAcrossBarLines(const RecordingDeviceContext& dc, const PageLineTable& table, double room)
{
    // Longer lines are staff lines, beams and the like.
    constexpr double kShortStroke = 300;
    const std::vector<BarLine> bars = BarLinesOf(dc, table);
    std::vector<QRectF> bands;
    for (int l = 0; l < table.LineCount; ++l) {
        const PageLine& line = table.Lines[size_t(l)];
        size_t last = 0;
        while (line.StaffTopY[last + 1] != 0)
            ++last;
        const double top = -line.StaffTopY[0] - room;
        const double bottom = -line.StaffBottomY[last] + room;
        const int left = line.BarLineX[0];
        for (const BarLine& bar : bars) {
            const double x = bar.band.center().x();
            const bool inLine = bar.band.bottom() >= top && bar.band.top() <= bottom;
            const bool known = std::any_of(bands.begin(), bands.end(), [&](const QRectF& b) {
                return std::abs(b.center().x() - x) < 1 && b.top() == top;
            });
            if (inLine && !known && std::abs(x - left) > 1)
                bands.push_back(QRectF(QPointF(bar.band.left(), top), QPointF(bar.band.right(), bottom)));
        }
    }
    QStringList faults;
    for (const Mark& mark : MarksOf(dc)) {
        if (mark.kind != Mark::Kind::Glyph)
            continue;
        for (const QRectF& band : bands) {
            if (Overlap(mark.ink, band, 0.5))
                faults << QStringLiteral("%1 across the bar line at %2").arg(Describe(mark)).arg(band.center().x());
        }
    }
    for (const DrawnLine& line : dc.Lines()) {
        const QLineF stroke(QPointF(line.from.x(), -line.from.y()), QPointF(line.to.x(), -line.to.y()));
        if (stroke.dx() == 0 || stroke.length() > kShortStroke)
            continue;
        const double half = std::max(line.pen.width, 1) / 2.0;
        const QRectF ink = QRectF(stroke.p1(), stroke.p2()).normalized().adjusted(-half, -half, half, half);
        for (const QRectF& band : bands) {
            if (Overlap(ink, band, 0.5))
                faults << QStringLiteral("a line from %1,%2 to %3,%4 across the bar line at %5")
                              .arg(int(stroke.x1())).arg(int(stroke.y1())).arg(int(stroke.x2())).arg(int(stroke.y2()))
                              .arg(band.center().x());
        }
    }
    return faults;
}

} // namespace page_faults
