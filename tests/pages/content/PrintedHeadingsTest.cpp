// A section's headings on the printed page, read by their ink from the recording device context:
// title, subtitle and composer keep clear of each other, of the text at the section's beginning
// above them and of the first system below them, with descenders, accents and underlines, at every
// heading size.
#include "pages/SystemPageFixtures.h"

#include "platform/gui/device-context/InkBoxes.h"
#include "render/layout/PageUnits.h"

#include <QRectF>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {
using namespace page_test;

const QString kTitle = QStringLiteral("Pavana gagliarda jig");
const QString kSubtitle = QStringLiteral("\u00C9l\u00E9gie \u00C5ngstr\u00F6m \u00C0 \u00CEle");
const QString kComposer = QStringLiteral("J\u00D6rg G\u00DCgel, Quy");
const QString kText = QStringLiteral("Prologue: play gently, a quaint jig by Gypsy");

// Ink on the page in its units, y growing upwards.
struct Ink {
    QString what;
    double left;
    double right;
    double low;
    double high;
    // The point size of a heading line, 0 for anything else.
    int points = 0;
};

Ink FromBox(const QString& what, const QRectF& box, int points = 0)
{
    // The boxes of InkBoxes.h hold y upwards in their top (the lower edge) and bottom.
    return {what, box.left(), box.right(), box.top(), box.bottom(), points};
}

// The heading lines and the lines of the text at the beginning, and everything else drawn: the
// system's glyphs and lines.
struct PageInk {
    std::vector<Ink> headings;
    std::vector<Ink> others;
};

PageInk InkOf(const RecordingDeviceContext& dc, const CVelmaroDoc& doc, const CPiece& section)
{
    PageInk ink;
    for (const DcCall& call : dc.Calls()) {
        if (call.op != DcOp::DrawTextRange)
            continue;
        for (const DrawnTextLine& line : call.lines) {
            // A large heading wraps: each of its lines is part of it.
            const QString text = line.text.trimmed();
            const auto of = [&](const QString& heading) { return !heading.isEmpty() && heading.contains(text); };
            const int points = of(section.title)      ? doc.titleFont.size
                               : of(section.subtitle) ? doc.subtitleFont.size
                               : of(section.composer) ? doc.composerFont.size
                                                      : 0;
            Ink box{text, line.ink.left, line.ink.right, line.ink.bottom, line.ink.top, points};
            (points > 0 ? ink.headings : ink.others).push_back(box);
        }
    }
    for (const DrawnText& text : dc.Texts()) {
        const QRectF box = TextInkBox(text);
        if (!box.isEmpty())
            ink.others.push_back(FromBox(QStringLiteral("a glyph"), box));
    }
    for (const DrawnLine& line : dc.Lines())
        ink.others.push_back(FromBox(QStringLiteral("a line"), LineInkBox(line)));
    return ink;
}

// What stands above or below a heading line across its width comes no nearer than a quarter of
// the line's font height, or of the smaller font's where two heading lines meet.
QStringList TooNear(const PageInk& ink)
{
    QStringList faults;
    const auto check = [&](const Ink& line, const Ink& other, int points) {
        if (other.right <= line.left || line.right <= other.left)
            return;
        const double gap = std::max(line.low - other.high, other.low - line.high);
        const double least = PageUnits::PointsToUnits(points) / 4.0;
        if (gap < least)
            faults << QStringLiteral("\"%1\" and \"%2\" %3 apart, less than %4")
                          .arg(line.what, other.what.left(24))
                          .arg(gap)
                          .arg(least);
    };
    for (size_t i = 0; i < ink.headings.size(); ++i) {
        const Ink& line = ink.headings[i];
        for (size_t j = i + 1; j < ink.headings.size(); ++j)
            check(line, ink.headings[j], std::min(line.points, ink.headings[j].points));
        for (const Ink& other : ink.others)
            check(line, other, line.points);
    }
    return faults;
}

struct Case {
    std::string name;
    std::function<void(CVelmaroDoc&, CPiece&)> shape;
    // The staves: T tablature, M staff notation.
    const char16_t* kinds = u"T";
};

void Sizes(CVelmaroDoc& doc, int title, int subtitle, int composer)
{
    doc.titleFont.size = title;
    doc.subtitleFont.size = subtitle;
    doc.composerFont.size = composer;
}

TEST(PrintedHeadings, EveryLineKeepsClearOfTheLinesTextsAndSystemAroundIt)
{
    std::vector<Case> cases;
    for (const auto& [title, subtitle, composer] :
         std::vector<std::tuple<int, int, int>>{{24, 16, 14}, {8, 8, 8}, {72, 48, 36}, {12, 36, 24}, {48, 10, 72}}) {
        const std::string sizes = std::to_string(title) + "/" + std::to_string(subtitle) + "/" + std::to_string(composer);
        cases.push_back({"headings of " + sizes + " points", [=](CVelmaroDoc& doc, CPiece&) {
                             Sizes(doc, title, subtitle, composer);
                         }});
        cases.push_back({"headings of " + sizes + " points over a staff of notation",
                         [=](CVelmaroDoc& doc, CPiece&) { Sizes(doc, title, subtitle, composer); }, u"MT"});
        cases.push_back({"headings of " + sizes + " points under a text at the beginning",
                         [=](CVelmaroDoc& doc, CPiece& section) {
                             Sizes(doc, title, subtitle, composer);
                             section.textAtBeginning = kText;
                         }});
    }
    cases.push_back({"a title alone over a tablature staff", [](CVelmaroDoc&, CPiece& section) {
                         section.subtitle.clear();
                         section.composer.clear();
                     }});
    cases.push_back({"a title with a gap to the subtitle", [](CVelmaroDoc& doc, CPiece&) { doc.gapTitleToSubtitle = 30; }});
    for (const char16_t* kinds : {u"T", u"MT", u"TM"}) {
        cases.push_back({"no gap between the headings and the staff", [](CVelmaroDoc& doc, CPiece&) {
                             doc.gapTitleToStaff = 0;
                         }, kinds});
        cases.push_back({"no gap between a composer alone and the staff", [](CVelmaroDoc& doc, CPiece& section) {
                             doc.gapTitleToStaff = 0;
                             section.title.clear();
                             section.subtitle.clear();
                         }, kinds});
    }
    cases.push_back({"underlined headings", [](CVelmaroDoc& doc, CPiece&) {
                         doc.titleFont.underline = doc.subtitleFont.underline = doc.composerFont.underline = 1;
                     }});
    cases.push_back({"a subtitle and composer under a text at the beginning, systems aligned",
                     [](CVelmaroDoc& doc, CPiece& section) {
                         doc.systemsAligned = 1;
                         section.title.clear();
                         section.textAtBeginning = kText + QStringLiteral("\r\n") + kText;
                     }});
    for (const Case& c : cases) {
        auto doc = MakeDocument();
        CPiece& section = AddMusic(*doc, c.kinds, 4, 4, kTitle);
        section.subtitle = kSubtitle;
        section.composer = kComposer;
        c.shape(*doc, section);
        SystemPages pages(std::move(doc));
        ASSERT_GT(pages.engine.Repaginate(), 0) << c.name;
        const std::unique_ptr<RecordingDeviceContext> dc = pages.Record(1);
        const PageInk ink = InkOf(*dc, *pages.doc, pages.doc->GetSection(0));
        const int lines =
            int(!section.title.isEmpty()) + int(!section.subtitle.isEmpty()) + int(!section.composer.isEmpty());
        ASSERT_GE(int(ink.headings.size()), lines) << c.name;
        const QStringList faults = TooNear(ink);
        EXPECT_TRUE(faults.isEmpty()) << c.name << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
