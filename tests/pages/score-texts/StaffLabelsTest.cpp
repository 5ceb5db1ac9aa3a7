// What stands beside a section's systems: the staves' names or pictures in the indent of its first
// system, and the signs of its staff groups, also for hidden staves and damaged group words.
#include "pages/PagePictures.h"

#include "model/sections/StaffGroup.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "render/bar-signs/StaffGroupSigns.h"
#include "support/PngPicture.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;

// Builds the three-staff document behind every test here except the one on word breaking, which
// makes its own. The indent is in tenths of a millimetre, so 300 is 3 cm, and 0 leaves the names
// no room and no labels are expected. The caller may still change sections, staves and pictures
// through the document, but must do so before Repaginate, which lays out the pages that are then
// recorded.
std::unique_ptr<CVelmaroDoc> Named(int indent)
{
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"MTT", 12, 4, QStringLiteral("Trio"));
    section.firstSystemIndent = indent;
    section.Staff(0).name = QStringLiteral("Cantus");
    section.Staff(1).name = QStringLiteral("Lute");
    // The tab inside this name gives the ExpandTabs check something to work on, and the recorded
    // text is expected to keep it unexpanded.
    section.Staff(2).name = QStringLiteral("Bass\tlute");
    return doc;
}

// Collects the texts passed to DrawText in the order they first appear. Measuring calls with
// CalcRect are recorded as DrawText too, so one name can occur more than once and repeats are
// dropped. Two staves with the same name would therefore count as one label, which is why the
// names in Named differ.
QStringList Labels(const RecordingDeviceContext& dc)
{
    QStringList labels;
    for (const DcCall& call : dc.CallsOf(DcOp::DrawText))
        labels << call.text;
    labels.removeDuplicates();
    return labels;
}

TEST(StaffLabels, NamesStandInTheIndentOfTheFirstSystemOnly)
{
    SystemPages pages(Named(300));
    pages.engine.Repaginate();
    PageLineTable table;
    // Record fills this table with the page's systems, so the positions of the labels can be
    // compared with the layout they were drawn for.
    const auto dc = pages.Record(1, &table);
    EXPECT_EQ(Labels(*dc), QStringList({QStringLiteral("Cantus"), QStringLiteral("Lute"), QStringLiteral("Bass\tlute")}));
    const auto drawn = dc->CallsOf(DcOp::DrawText);
    for (const DcCall& call : drawn) {
        // Right-aligned, tabs expanded, left of the first system, within its staves' height.
        EXPECT_TRUE(call.args[4] & DrawTextFlag::Right);
        EXPECT_TRUE(call.args[4] & DrawTextFlag::ExpandTabs);
        EXPECT_LE(call.args[2], table.Lines[0].BarLineX[0]);
        // Y grows upwards in these coordinates, so this limits how high the rectangle's bottom may
        // lie: with a staff top at -1000 it must be at -800 or lower.
        EXPECT_LE(call.args[3], table.Lines[0].StaffTopY[0] + 200);
    }
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("staff-labels")));

    SystemPages none(Named(0));
    none.engine.Repaginate();
    EXPECT_TRUE(Labels(*none.Record(1)).isEmpty()) << "no indent, no labels";
}

// A ten-course lute under a staff of notation, with a 1.5 cm indent: the names break between words
// only, each word fits the indent (the name drawn smaller where one would not), and the lines
// stand whole beside their staff, within the page.
TEST(StaffLabels, NamesBreakBetweenWordsAndFitTheIndent)
{
    // 150 is 15 mm, about 591 thousandths of an inch, and 80 is 8 mm, about 315. Both widths have
    // to satisfy the same rules.
    for (const int indent : {150, 80}) {
        auto doc = MakeDocument();
        CPiece& section = AddMusic(*doc, u"MT", 12, 4, QStringLiteral("Fantasia"));
        section.firstSystemIndent = indent;
        section.Staff(0).name = QStringLiteral("Cantus \u2013 \u00e9");
        section.Staff(1).name = QStringLiteral("Luth \u00e0 10 ch\u0153urs");
        SystemPages pages(std::move(doc));
        pages.engine.Repaginate();
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        std::vector<DcCall> drawn = dc->CallsOf(DcOp::DrawText);
        // CalcRect calls only measure. Once they are removed, exactly one drawing call for each
        // name must remain, and the checks below index both.
        std::erase_if(drawn, [](const DcCall& call) { return call.args[4] & DrawTextFlag::CalcRect; });
        ASSERT_EQ(drawn.size(), 2u);
        for (const DcCall& call : drawn) {
            const std::string name = call.text.toStdString() + " in " + std::to_string(indent / 10) + " mm";
            // The words are measured on the printer device with the recorded font and the same map
            // mode, so their widths are in the units of the recorded rectangle.
            RecordingDeviceContext measure(pages.engine.PrinterDevice());
            measure.SetMapMode(MapMode::HiEnglish);
            measure.SelectFont(Font(call.font));
            const int width = call.args[2] - call.args[0];
            // "Luth à 10 chœurs" splits into four words, and each must fit the rectangle by
            // itself. A wider word could not be kept whole by breaking at spaces.
            for (const QString& word : call.text.split(u' '))
                EXPECT_LE(measure.GetTextExtent(word).cx, width) << name << ": \"" << word.toStdString() << "\"";
            EXPECT_GE(call.args[0], pages.engine.Geometry().page.left) << name;
            EXPECT_LE(call.args[2], table.Lines[0].BarLineX[0]) << name;
        }
        // The first call belongs to the upper staff. As y grows upwards, its bottom edge must not
        // be below the top edge of the second.
        EXPECT_GE(drawn[0].args[3], drawn[1].args[1]) << "the upper name's lines end above the lower one's";
        SavePagePicture(pages.engine, 1, QStringLiteral("staff-labels-in-%1-mm").arg(indent / 10));
    }
}

TEST(StaffLabels, APictureOnAStaffLineTakesThePlaceOfItsName)
{
    SystemPages pages(Named(300));
    CVelmaroCntrItem* item = pages.doc->CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture({8, 8}, Qt::red)));
    // The target, index and position together tie the picture to a staff line. Position 1 is the
    // second staff counted from 0, so "Lute" is the name missing from the labels below.
    item->textTarget = TextTargetStaffLine;
    item->index = 0;
    item->position = 1;
    // Sizes are in hundredths of a millimetre: 500 is 5 mm, and 5 / 25.4 inch gives the 197
    // thousandths expected below.
    item->width = 500;
    item->height = 500;
    pages.engine.Repaginate();
    const auto dc = pages.Record(1);
    EXPECT_EQ(Labels(*dc), QStringList({QStringLiteral("Cantus"), QStringLiteral("Bass\tlute")}));
    const auto pictures = dc->CallsOf(DcOp::StretchPicture);
    ASSERT_EQ(pictures.size(), 1u);
    // 5 mm square, in thousandths of an inch.
    EXPECT_NEAR(pictures[0].args[2] - pictures[0].args[0], 197, 1);
    // Top minus bottom, because y grows upwards.
    EXPECT_NEAR(pictures[0].args[1] - pictures[0].args[3], 197, 1);
    EXPECT_EQ(pictures[0].args[4], 8);
}

// The group signs drawn: the bars (plain or hooked) as rectangles, the brace and hooks as glyphs.
struct Signs {
    std::vector<DcCall> bars;
    QString glyphs;
};
// Counts every rectangle on the page as a bar, so it suits only pages where nothing else draws
// rectangles. A glyph counts only when it is the whole text of a call, and the glyphs are joined
// in drawing order so that tests can compare them as one string.
Signs SignsOf(const RecordingDeviceContext& dc)
{
    Signs signs;
    signs.bars = dc.CallsOf(DcOp::Rectangle);
    for (const DrawnText& text : dc.Texts()) {
        if (text.text == u"|" || text.text == u"}" || text.text == u"~")
            signs.glyphs += text.text;
    }
    return signs;
}

TEST(StaffLabels, GroupSignsStartAtTheGroupsFirstShownStaff)
{
    SystemPages pages(Named(0));
    CPiece& section = pages.doc->GetSection(0);
    // Group words number staves from 1, while Staff() counts from 0. This group covers all three
    // staves, and hiding Staff(0) leaves it to begin at the second.
    section.staffGroups.push_back(StaffGroup::Make(1, 3, StaffGroupSigns::kPlainBar));
    section.Staff(0).visible = 0;
    pages.engine.Repaginate();
    PageLineTable table;
    const auto dc = pages.Record(1, &table);
    const Signs signs = SignsOf(*dc);
    ASSERT_EQ(int(signs.bars.size()), table.LineCount) << "one bar a system";
    // From the first shown staff's top (the lute's, shifted with its letters on the spaces) to the
    // last staff's bottom line.
    const PageLine& line = table.Lines[0];
    // The product is cut to a whole number: a pitch of 118 gives 41.3 and so a shift of 41.
    const int shift = int(0.35 * pages.engine.PrintTabPitch());
    EXPECT_EQ(line.StaffIndex[0], 1);
    EXPECT_EQ(signs.bars[0].args[3], line.StaffTopY[0] + shift);
    // The table lists shown staves only, so entry 1 is the section's third staff. The bar's lower
    // edge is in args[1] and its upper edge in args[3], the reverse of the text rectangles.
    EXPECT_EQ(signs.bars[0].args[1], line.StaffBottomY[1] - pages.engine.PrintTabPitch() + shift);
    EXPECT_LT(signs.bars[0].args[0], line.BarLineX[0]) << "in the margin";
}

TEST(StaffLabels, DamagedGroupWordsDrawNothing)
{
    // The first four words each break one rule and keep the rest valid. For example, 5 to 9 is in
    // order but lies beyond the three staves, and 0 names no staff because numbering starts at 1.
    const std::vector<std::pair<const char*, quint32>> cases = {
        {"first after last", StaffGroup::Make(3, 1, StaffGroupSigns::kBrace)},
        {"staves outside the section", StaffGroup::Make(5, 9, StaffGroupSigns::kHookedBar)},
        {"no first staff", StaffGroup::Make(0, 2, StaffGroupSigns::kPlainBar)},
        {"unknown kind", StaffGroup::Make(1, 2, 9)},
        {"all bits set", 0xFFFFFFFFu},
    };
    for (const auto& [name, word] : cases) {
        SystemPages pages(Named(0));
        pages.doc->GetSection(0).staffGroups.push_back(word);
        pages.engine.Repaginate();
        const Signs signs = SignsOf(*pages.Record(1));
        EXPECT_TRUE(signs.bars.empty()) << name;
        EXPECT_TRUE(signs.glyphs.isEmpty()) << name;
    }
}

TEST(StaffLabels, BraceAndHookedBar)
{
    SystemPages pages(Named(0));
    CPiece& section = pages.doc->GetSection(0);
    // A group of a single staff is valid and still gets its sign.
    section.staffGroups.push_back(StaffGroup::Make(1, 1, StaffGroupSigns::kHookedBar));
    section.staffGroups.push_back(StaffGroup::Make(2, 3, StaffGroupSigns::kBrace));
    pages.engine.Repaginate();
    PageLineTable table;
    const Signs signs = SignsOf(*pages.Record(1, &table));
    EXPECT_EQ(int(signs.bars.size()), table.LineCount) << "the hooked bar's rule";
    QString expected;
    // Each system repeats the same three glyphs in the same order, so two systems give "}~|}~|".
    for (int i = 0; i < table.LineCount; ++i)
        expected += QStringLiteral("}~|");
    EXPECT_EQ(signs.glyphs, expected);
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("staff-groups")));
}

} // namespace
