// What is wrong with how a printed page places what it draws, one line each: words drawn over
// words, glyphs or lines outside the printable page, the columns of a system drawn over each
// other, and what stands above the line of a page number printed at the page's top. No line for a
// sound page. The page is read from a recording device context: words and glyphs by their ink.
#pragma once

#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QFontMetricsF>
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
            if (a.kind == Mark::Kind::Word && b.kind == Mark::Kind::Word && Overlap(a.ink, b.ink)
                && std::any_of(a.glyphs.begin(), a.glyphs.end(), [&](const QRectF& g) {
                       return std::any_of(b.glyphs.begin(), b.glyphs.end(),
                                          [&](const QRectF& h) { return GlyphsMeet(g, h); });
                   }))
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

} // namespace page_faults
