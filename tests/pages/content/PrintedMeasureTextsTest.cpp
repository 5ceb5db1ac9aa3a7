// Measure texts on the printed page: whatever their stored place, they stand over the rhythm signs
// and letters of the tablature and inside the system's margins, in every tablature format, and
// over the notes of a staff of notation with their stems, flags and ledger lines, in every staff
// style.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"
#include "pages/SystemPageFixtures.h"

#include "model/bars/BarText.h"
#include "model/sections/LayerStemModes.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/PrinterSettings.h"
#include "support/ScratchProfile.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace page_test;

constexpr int kBars = 6;
constexpr quint16 kTenPoints = 10;
constexpr quint16 kLeftAligned = 1 << BarText::kAlignShift;

BarText Text(const QString& words, qint16 x, qint16 y, quint16 size)
{
    BarText text;
    text.text = words;
    text.x = x;
    text.y = y;
    text.size = size;
    return text;
}

// A line of tablature with a rhythm sign on every column, a centred text on its first measure that
// begins left of the staff, low over the signs, and a left-aligned one on its last measure that
// runs past the right margin, low enough to touch the letters.
std::unique_ptr<CVelmaroDoc> Texts(int format)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"T", kBars, 4);
    section.tabFormat = format;
    section.BarAt(0, 0, 0).Texts().push_back(Text(QStringLiteral("Lent et doux"), -15, 20, kTenPoints));
    section.BarAt(0, 0, kBars - 1).Texts().push_back(Text(QStringLiteral("Lent – très doux"), 300, 5, kTenPoints | kLeftAligned));
    return doc;
}

TEST(PrintedMeasureTexts, StandOverTheRhythmSignsAndInsideTheMargins)
{
    const ScratchProfile profile;
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (int format = 0; format < TabFormat::kFormatCount; ++format) {
        SCOPED_TRACE("tablature format " + std::to_string(format));
        SystemPages pages(Texts(format));
        ASSERT_EQ(pages.engine.Repaginate(), 1);
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        // The staff's extent: its long level lines.
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        for (const DrawnLine& line : dc->Lines()) {
            if (line.from.y() == line.to.y() && std::abs(line.to.x() - line.from.x()) > 1000) {
                left = std::min({left, line.from.x(), line.to.x()});
                right = std::max({right, line.from.x(), line.to.x()});
            }
        }
        ASSERT_LT(left, right);
        const std::vector<page_faults::Mark> marks = page_faults::MarksOf(*dc);
        int texts = 0;
        for (const page_faults::Mark& text : marks) {
            if (!text.text.startsWith(QStringLiteral("Lent")))
                continue;
            ++texts;
            const std::string name = text.text.toStdString();
            EXPECT_GE(text.ink.left(), left) << name << " begins left of the staff";
            EXPECT_LE(text.ink.right(), right) << name << " runs past the staff's end";
            for (const page_faults::Mark& other : marks) {
                if (other.call == text.call)
                    continue;
                const bool meets = std::any_of(text.glyphs.begin(), text.glyphs.end(),
                                               [&](const QRectF& glyph) { return page_faults::Overlap(glyph, other.ink, 0.5); });
                EXPECT_FALSE(meets) << name << " lies on " << page_faults::Describe(other).toStdString();
            }
        }
        EXPECT_EQ(texts, 2);
        if (HasFailure())
            SavePagePicture(pages.engine, 1, QStringLiteral("measure-texts-%1").arg(format));
    }
}

// A staff of notation whose first measure climbs to notes over the staff, stems up, flagged and on
// ledger lines, under a text stored low over the staff, and whose second measure keeps to the
// staff under a text stored as low.
std::unique_ptr<CVelmaroDoc> TextsOverNotes(int staffStyle)
{
    constexpr int kOverStaff = -5;  // two ledger lines over the staff
    constexpr qint16 kLow = 5;
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"M", 2, 4);
    section.mensStyle = staffStyle;
    section.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 0);
    FillNotation(section.BarAt(0, 0, 0), {{'4', {3}}, {'5', {0}}, {'5', {-2}}, {'4', {kOverStaff}}});
    FillNotation(section.BarAt(0, 0, 1), {{'3', {6}}, {'3', {5}}, {'3', {4}}, {'3', {3}}});
    section.BarAt(0, 0, 0).Texts().push_back(Text(QStringLiteral("Lent"), 100, kLow, kTenPoints | kLeftAligned));
    section.BarAt(0, 0, 1).Texts().push_back(Text(QStringLiteral("Lent"), 100, kLow, kTenPoints | kLeftAligned));
    return doc;
}

TEST(PrintedMeasureTexts, StandOverTheNotesOfAStaffOfNotation)
{
    const ScratchProfile profile;
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (int style = 1; style <= 3; ++style) {
        SCOPED_TRACE("staff style " + std::to_string(style));
        SystemPages pages(TextsOverNotes(style));
        ASSERT_EQ(pages.engine.Repaginate(), 1);
        const auto dc = pages.Record(1);
        const std::vector<page_faults::Mark> marks = page_faults::MarksOf(*dc);
        std::vector<QRectF> music;
        for (const page_faults::Mark& mark : marks) {
            if (mark.kind == page_faults::Mark::Kind::Glyph)
                music.push_back(mark.ink);
        }
        for (const DrawnLine& line : dc->Lines()) {
            const double half = std::max(line.pen.width, 1) / 2.0;
            music.push_back(QRectF(QPointF(line.from.x(), -line.from.y()), QPointF(line.to.x(), -line.to.y()))
                                .normalized()
                                .adjusted(-half, -half, half, half));
        }
        std::vector<double> baselines;
        for (const page_faults::Mark& text : marks) {
            if (text.text != QStringLiteral("Lent"))
                continue;
            baselines.push_back(text.baseline);
            for (const QRectF& ink : music) {
                const bool meets = std::any_of(text.glyphs.begin(), text.glyphs.end(),
                                               [&](const QRectF& glyph) { return page_faults::Overlap(glyph, ink, 0.5); });
                EXPECT_FALSE(meets) << "the text at " << text.ink.left() << " lies on the ink at " << ink.left() << ","
                                    << ink.top();
            }
        }
        ASSERT_EQ(baselines.size(), 2u);
        EXPECT_LT(baselines[0], baselines[1]) << "the text over the high notes stands higher";
        if (HasFailure())
            SavePagePicture(pages.engine, 1, QStringLiteral("measure-texts-over-notes-%1").arg(style));
    }
}

} // namespace
