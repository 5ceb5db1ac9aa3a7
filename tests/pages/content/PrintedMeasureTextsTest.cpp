// Measure texts on the printed page: whatever their stored place, they stand over the rhythm signs
// and letters of the tablature and inside the system's margins, in every tablature format.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"
#include "pages/SystemPageFixtures.h"

#include "model/bars/BarText.h"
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

} // namespace
