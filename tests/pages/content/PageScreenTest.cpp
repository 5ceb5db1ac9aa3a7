// A page drawn for page editing mode on the screen: the view's colours and selection, the areas of
// the label windows and the place of the lyrics editor handed back to the view.
#include "pages/SystemPageFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using namespace page_test;

// Records a page as the editing view shows it and checks both the drawing and what is handed back
// through ScreenOutput. SystemPages owns the document and its engine; a test repaginates, passes a
// PageScreen to SetScreen and then records page 1. Until a screen is set, the letters are black as
// on paper. The output is cleared between two recordings so that the second is judged by its own
// results. The four colours differ from each other and from black, so a recorded colour tells
// which role it was drawn in.
constexpr ColorRef kSymbol = 0x101010;
constexpr ColorRef kDimmed = 0x808080;
constexpr ColorRef kSelection = 0x0000C0;
constexpr ColorRef kSelectionDimmed = 0x000080;

PageScreen Screen()
{
    PageScreen screen;
    screen.colours = {kSymbol, kDimmed, kSelection, kSelectionDimmed};
    return screen;
}

// The colours of the tablature letters drawn between two heights.
std::set<ColorRef> LetterColours(const RecordingDeviceContext& dc, const QString& face)
{
    std::set<ColorRef> colours;
    for (const DrawnText& text : dc.Texts()) {
        // Only single letters a to z in the tablature face count, which leaves out longer texts
        // and other signs. Since the result is a set, a page drawn in one colour throughout yields
        // exactly one element.
        if (text.font.faceName == face && text.text.size() == 1 && text.text[0] >= u'a' && text.text[0] <= u'z')
            colours.insert(text.color);
    }
    return colours;
}

TEST(PageScreen, TheScreenTakesTheViewsColoursAndSelectionThePrinterBlack)
{
    auto doc = MakeDocument();
    AddMusic(*doc, u"T", 4, 4, QString());
    SystemPages pages(std::move(doc));
    pages.engine.Repaginate();
    // The document was moved into pages, so it is reached through pages.doc from here on.
    const QString face = pages.doc->tablatureFont.faceName;
    EXPECT_EQ(LetterColours(*pages.Record(1), face), std::set<ColorRef>{kBlack});

    PageScreen screen = Screen();
    pages.systems.SetScreen(screen);
    EXPECT_EQ(LetterColours(*pages.Record(1), face), std::set<ColorRef>{kSymbol});
    screen.selection = {0, 1, 2, 0, 0};
    pages.systems.SetScreen(screen);
    // Both colours must appear: the selection covers some of the letters, and the rest keep the
    // plain symbol colour.
    EXPECT_EQ(LetterColours(*pages.Record(1), face), (std::set<ColorRef>{kSymbol, kSelection}));
}

TEST(PageScreen, LabelAreasGoToTheViewExceptWhileABarLineIsDragged)
{
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"MT", 4, 4, QStringLiteral("Song"));
    section.firstSystemIndent = 300;
    // Only the first of the two staves gets a name, which shows below that an unnamed staff has
    // its label window too.
    section.Staff(0).name = QStringLiteral("Voice");
    SystemPages pages(std::move(doc));
    pages.engine.Repaginate();
    pages.systems.SetScreen(Screen());
    PageLineTable table;
    const auto dc = pages.Record(1, &table);
    EXPECT_TRUE(dc->CallsOf(DcOp::DrawText).empty()) << "the names stand in the view's windows";
    const auto& labels = pages.systems.ScreenOutput().labels;
    ASSERT_EQ(labels.size(), 2u) << "one window a staff, named or not";
    EXPECT_EQ(labels[0].staff, 0);
    EXPECT_EQ(labels[1].staff, 1);
    EXPECT_LT(labels[0].rect.right, table.Lines[0].BarLineX[0]);
    // With y growing upwards, the top of a rectangle is the larger value.
    EXPECT_GT(labels[0].rect.top, labels[0].rect.bottom);
    // In whole units this means the first bottom is no lower than the second top: the windows may
    // touch but not overlap.
    EXPECT_GT(labels[0].rect.bottom, labels[1].rect.top - 1);

    pages.systems.ScreenOutput().Clear();
    PageScreen dragging = Screen();
    dragging.dragging = true;
    pages.systems.SetScreen(dragging);
    pages.Record(1);
    EXPECT_TRUE(pages.systems.ScreenOutput().labels.empty());
}

TEST(PageScreen, TheLyricsEditorGoesOverTheCaretsSyllable)
{
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"M", 4, 4, QString());
    section.BarAt(0, 0, 1).SetColumnText(2, QStringLiteral("la"));
    SystemPages pages(std::move(doc));
    pages.engine.Repaginate();
    PageScreen screen = Screen();
    // These numbers match the place of the syllable set above, BarAt(0, 0, 1) and column 2. With
    // the editor open, its rectangle is reported and the syllable left out of the drawing, or it
    // would show twice.
    screen.caret = {0, 0, 1, 2};
    screen.lyricsEditorOpen = true;
    pages.systems.SetScreen(screen);
    const auto dc = pages.Record(1);
    ASSERT_TRUE(pages.systems.ScreenOutput().lyricRect.has_value());
    for (const DrawnText& text : dc->Texts())
        EXPECT_NE(text.text, QStringLiteral("la")) << "the editor shows the syllable";

    pages.systems.ScreenOutput().Clear();
    // The caret stays on the syllable, so the closed editor alone brings the drawn text back and
    // leaves the rectangle unset.
    screen.lyricsEditorOpen = false;
    pages.systems.SetScreen(screen);
    bool drawn = false;
    for (const DrawnText& text : pages.Record(1)->Texts())
        drawn = drawn || text.text == QStringLiteral("la");
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(pages.systems.ScreenOutput().lyricRect.has_value());
}

} // namespace
