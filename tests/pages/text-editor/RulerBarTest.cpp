// The text editors' ruler: positions snapped to quarter centimetres, the markers following the
// selection's paragraph, tabs made by a click and removed by a drag off the strip, the left-indent
// box that drags the first-line marker within both markers' bounds, and the release that writes the
// indents and the sorted tab stops into the paragraphs; its scale and marks as drawn.
#include "pages/TextEditorFixture.h"

#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

using RichTextFormats::LayoutToTwips;
using RichTextFormats::TwipsToLayout;

// A tie goes towards the larger value: 71 is exactly half of 142 and snaps up to 142, while -71
// snaps up to 0 and -72 down to -142. In the same way 213 = 142 + 71 gives 284, and 1000 gives 994
// = 7 * 142.
TEST(RulerSnap, PositionsGoToTheNearestMultipleOf142)
{
    const struct {
        int twips;
        int snapped;
    } cases[] = {
        {0, 0}, {70, 0}, {71, 142}, {141, 142}, {142, 142}, {212, 142}, {213, 284}, {1000, 994}, {-71, 0}, {-72, -142},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRulerBar::Snap(c.twips, kMeasureUnits[kRulerUnit].minimumMove), c.snapped) << c.twips;
    // Four snap steps make one ruler centimetre, 4 * 142 = 568, so the numbered marks fall on
    // positions a marker can take. The tests below write centimetres as multiples of 568.
    EXPECT_EQ(kMeasureUnits[kRulerUnit].twipsPerUnit, 568) << "a centimetre on the ruler";
}

// The two markers share one movement when linked: the step is cut down until neither leaves its
// bounds, so their distance survives a drag that hits an edge. Unlinked, the left marker is held
// within its own bounds and the first line does not move.
TEST(RulerMarkers, TheLeftIndentBoxDragsTheFirstLineMarkerWithinBothBounds)
{
    // In the third row the target 1500 asks for a step of -1500, which would put the first line at
    // 500. It may go no lower than 1000, so the step becomes -1000 and the left indent ends at
    // 2000, short of the mouse.
    const struct {
        const char* name;
        bool box;
        int left;
        int first;
        int target;
        int expectedLeft;
        int expectedFirst;
    } cases[] = {
        // Both markers within 1000 to 9000.
        {"box right", true, 2000, 3000, 4000, 4000, 5000},
        {"box left, the left indent stops at the margin", true, 2000, 3000, 500, 1000, 2000},
        {"box left, the first line stops at the margin", true, 3000, 2000, 1500, 2000, 1000},
        {"box right, the first line stops at the right", true, 2000, 3000, 9500, 8000, 9000},
        {"box right, the left indent stops at the right", true, 3000, 2000, 9500, 9000, 8000},
        {"triangle alone", false, 2000, 3000, 500, 1000, 3000},
        {"triangle alone to the right", false, 2000, 3000, 9900, 9000, 3000},
    };
    for (const auto& c : cases) {
        CRulerItem first;
        CComboRulerItem left{QImage(), QImage(), first};
        // The starting positions and bounds are set with the link off, so that placing the left
        // marker cannot carry the first line away from the table's value. The link is set to the
        // case's value just before the drag.
        left.SetMovesLinked(false);
        first.SetPosition(c.first);
        left.SetPosition(c.left);
        left.SetBounds(1000, 9000);
        first.SetBounds(1000, 9000);
        left.SetMovesLinked(c.box);
        // The flag says that the mouse is over the strip. The target may lie outside the bounds,
        // as 500 and 9900 do.
        left.TrackPosition(c.target, true);
        EXPECT_EQ(left.Position(), c.expectedLeft) << c.name;
        EXPECT_EQ(first.Position(), c.expectedFirst) << c.name;
        EXPECT_EQ(left.Triangle().Position(), c.expectedLeft) << c.name << ": the two parts stay together";
    }
}

// A tab marker that is free stands for no tab stop. Tracking it on the strip puts it in use, and
// tracking it off the strip frees it again, which is how a drag removes a tab.
TEST(RulerMarkers, AFreeTabIsNeitherDrawnNorHitAndOffTheStripATabIsFreed)
{
    CTabRulerItem tab;
    tab.SetBounds(0, 9000);
    EXPECT_TRUE(tab.IsFree());
    // A free marker rests at position 0, so the point tested is where it would be found if being
    // free did not exclude it.
    EXPECT_FALSE(tab.HitTest(QPoint(0, 0)));
    tab.TrackPosition(5000, true);
    EXPECT_EQ(tab.Position(), 5000);
    tab.TrackPosition(9500, true);
    EXPECT_EQ(tab.Position(), 9000) << "on the strip within the bounds";
    // The position 5000 is within the bounds, so it is the flag alone that frees the tab here.
    tab.TrackPosition(5000, false);
    EXPECT_TRUE(tab.IsFree()) << "off the strip";
}

// Two origins meet in these helpers. Marker positions count twips from the page's left edge, while
// a paragraph's tabs and indents count from the left margin, so the tests add or subtract
// LeftMargin() when they go from one to the other.
struct Ruler : TextEditorFixture {
    // Opens the cover page's editor on a text of two paragraphs.
    CText* OpenText(const QString& text = QStringLiteral("{\\rtf1 one\\par two\\par}"))
    {
        doc->coverText = text;
        editor = Open(TextTargetCoverPage, doc->coverText);
        // Pending events are run first, so that the geometry the tests read is that of an editor
        // which has handled them.
        if (editor)
            QCoreApplication::processEvents();
        return editor;
    }
    CRulerBar& Bar() const { return editor->Ruler(); }
    // A point of the ruler's window at a position and a height of the strip.
    QPoint At(int twips, int y) const
    {
        // The strip begins LeftBorder() pixels right and kTopBorder pixels below the window's
        // corner. Twips become pixels by dpi / 1440: at 96 dpi, 1440 twips are 96 pixels.
        return {Bar().LeftBorder() + MulDiv(twips, Bar().PixelsPerInch(), 1440), CRulerBar::kTopBorder + y};
    }
    // The position a marker takes with the mouse over the pixel of a position.
    int Snapped(int twips) const
    {
        // The trip through whole pixels matters, since the mouse cannot point between them. At 96
        // dpi, 1064 twips become pixel 71, which reads back as 1065 and snaps to 1136, whereas
        // 1064 snapped directly would give 994.
        const int dpi = Bar().PixelsPerInch();
        return CRulerBar::Snap(MulDiv(MulDiv(twips, dpi, 1440), 1440, dpi), kMeasureUnits[kRulerUnit].minimumMove);
    }
    QPoint On(const CRulerItem& marker) const
    {
        // A marker's rectangle is relative to the strip, so both borders are added to get a point
        // in the window for the mouse.
        return marker.Rect().center() + QPoint(Bar().LeftBorder(), CRulerBar::kTopBorder);
    }
    void Drag(QPoint from, QPoint to)
    {
        // One move event goes straight to the end point, and the release comes at the same point.
        // The paragraphs are expected to change by the time this returns.
        QTest::mousePress(&Bar(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&Bar(), to);
        QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, to);
    }
    void Click(QPoint at)
    {
        QTest::mousePress(&Bar(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, at);
    }
    QTextBlockFormat Paragraph(int i) const
    {
        return editor->RichEdit().document()->findBlockByNumber(i).blockFormat();
    }
    // The resolution of the text's own layout, used to convert margins and indents. It is kept
    // apart from the ruler's PixelsPerInch(), which converts marker positions and mouse points.
    qreal Dpi() const { return RichTextFormats::TextResolution(*editor->RichEdit().document()).x(); }
    // The tab stops of a paragraph, twips from the left margin.
    std::vector<int> Tabs(int i) const
    {
        std::vector<int> tabs;
        for (const QTextOption::Tab& tab : RichTextFormats::TabStops(Paragraph(i)))
            tabs.push_back(qRound(tab.position));
        return tabs;
    }
    // A paragraph's format with tab stops at positions in twips from the left margin, of a kind.
    QTextBlockFormat WithTabs(QTextBlockFormat format, const std::vector<std::pair<int, QTextOption::TabType>>& stops) const
    {
        QList<QTextOption::Tab> tabs;
        for (const auto& [twips, type] : stops)
            tabs.append(QTextOption::Tab(twips, type));
        // The stops are handed on in the order given, with duplicates and a stop at 0 left in. The
        // test of the sorted tabs needs such an untidy list to start from.
        RichTextFormats::SetTabStops(format, tabs, RichTextFormats::TextResolution(*editor->RichEdit().document()));
        return format;
    }
    void SetParagraph(int i, const QTextBlockFormat& format)
    {
        // The format is written straight into the document, not through the ruler, so the ruler is
        // told to read it afterwards. The selection ends at the start of the first paragraph
        // whichever paragraph was changed: to see the markers of paragraph 1, a test has to select
        // in it.
        QTextCursor cursor(editor->RichEdit().document()->findBlockByNumber(i));
        cursor.setBlockFormat(format);
        Select(editor, 0, 0);
        Bar().UpdateFromSelection();
    }

    // Null until OpenText has run, and the helpers above use it unchecked, so each test asserts
    // the result of OpenText before anything else.
    CText* editor = nullptr;
};

TEST_F(Ruler, ThePageAndTheMarkersFollowTheEditorAndTheParagraph)
{
    ASSERT_NE(OpenText(), nullptr);
    const int dpi = Bar().PixelsPerInch();
    const TextEditorScreenPage& page = editor->ScreenPage();
    EXPECT_EQ(Bar().PageWidth(), MulDiv(page.pageWidth - 2, 1440, dpi));
    EXPECT_EQ(Bar().LeftMargin(), MulDiv(page.left, 1440, dpi));
    EXPECT_EQ(Bar().RightMargin(), MulDiv(page.right, 1440, dpi));
    const QRect text = editor->RichEdit().contentsRect().translated(editor->RichEdit().pos());
    EXPECT_EQ(Bar().LeftBorder() + Bar().pos().x(), text.left()) << "the page's edge over the text area's";
    EXPECT_EQ(Bar().height(), CRulerBar::kTopBorder + CRulerBar::kStripHeight + CRulerBar::kBottomBorder * 3 / 2);

    QTextBlockFormat format;
    // The text indent is relative to the left margin: 1000 with an indent of -500 puts the first
    // line at 500, the value expected of the first-line marker below.
    format.setLeftMargin(TwipsToLayout(1000, Dpi()));
    format.setTextIndent(TwipsToLayout(-500, Dpi()));
    format.setRightMargin(TwipsToLayout(700, Dpi()));
    SetParagraph(1, WithTabs(format, {{2000, QTextOption::LeftTab}}));
    EXPECT_EQ(Bar().LeftIndentMarker().Position(), Bar().LeftMargin()) << "the first paragraph";
    // With "one" at 0 to 2 and its paragraph end at 3, the second paragraph begins at 4, so 5 to 6
    // lies inside "two". The ruler is not told to update here: the change of selection has to move
    // the markers.
    Select(editor, 5, 6);
    EXPECT_EQ(Bar().LeftIndentMarker().Position(), Bar().LeftMargin() + 1000);
    EXPECT_EQ(Bar().FirstLineMarker().Position(), Bar().LeftMargin() + 500);
    // The right indent is measured inwards from the text's right end, so its marker stands at the
    // page width less the right margin less 700.
    EXPECT_EQ(Bar().RightIndentMarker().Position(), Bar().PageWidth() - Bar().RightMargin() - 700);
    // The tab stands 2000 from the left margin although the paragraph is indented by 1000: tab
    // stops do not count from the indent.
    EXPECT_EQ(Bar().TabMarker(0).Position(), Bar().LeftMargin() + 2000);
    for (int i = 1; i < CRulerBar::kTabCount; ++i)
        EXPECT_TRUE(Bar().TabMarker(i).IsFree()) << "a free marker rests at 0: " << i;
    Close(editor);
}

TEST_F(Ruler, AClickOnAnEmptySpotMakesATabWhileAMarkerIsFree)
{
    ASSERT_NE(OpenText(), nullptr);
    // Positions 0 to 6 reach from the first paragraph into the second, so the tab made by one
    // click has to appear in both.
    Select(editor, 0, 6);
    const int wanted = Bar().LeftMargin() + 3000;
    Click(At(wanted, 4));
    const int made = Snapped(wanted);
    // Snapping counts from the page's edge, not from the margin. The marker's position is a
    // multiple of 142, but the stop stored in the paragraph, which is less by the left margin,
    // need not be one.
    EXPECT_EQ(made % 142, 0);
    // The tolerance is half a snap step, 71, plus one pixel in twips for the rounding of the mouse
    // position: at 96 dpi that is 71 + 15 = 86.
    EXPECT_LE(std::abs(made - wanted), 71 + 1440 / Bar().PixelsPerInch()) << "the nearest quarter centimetre";
    EXPECT_EQ(Tabs(0), std::vector<int>{made - Bar().LeftMargin()});
    EXPECT_EQ(Tabs(1), std::vector<int>{made - Bar().LeftMargin()}) << "every paragraph of the selection";
    // After the release no marker is left selected, so a later mouse move has nothing to drag.
    EXPECT_EQ(Bar().SelectedMarker(), nullptr);

    // With every marker in use a click makes nothing.
    std::vector<std::pair<int, QTextOption::TabType>> tabs;
    for (int i = 1; i <= CRulerBar::kTabCount; ++i)
        tabs.emplace_back(i * 142, QTextOption::LeftTab);
    SetParagraph(0, WithTabs(QTextBlockFormat(), tabs));
    Select(editor, 0, 0);
    Click(At(Bar().LeftMargin() + 6000, 4));
    // The count would stay the same if the click had taken over a marker already in use, so the
    // last stop is checked as well.
    EXPECT_EQ(Tabs(0).size(), size_t(CRulerBar::kTabCount));
    EXPECT_EQ(Tabs(0).back(), CRulerBar::kTabCount * 142);
    Close(editor);
}

TEST_F(Ruler, AReleaseWritesTheTabsSortedOnceEachAndNoneAtTheMargin)
{
    ASSERT_NE(OpenText(), nullptr);
    // The list is unsorted, holds 1420 twice and has a stop at 0, so one release has to sort it,
    // drop the repeat and drop the stop at the margin.
    SetParagraph(0, WithTabs(QTextBlockFormat(), {{2840, QTextOption::LeftTab},
                                                  {1420, QTextOption::LeftTab},
                                                  {1420, QTextOption::LeftTab},
                                                  {0, QTextOption::LeftTab}}));
    // The markers take the stops in the order they are stored, so marker 0 is the one at 2840 and
    // not the leftmost. The drag below relies on it.
    ASSERT_EQ(Bar().TabMarker(0).Position(), Bar().LeftMargin() + 2840);
    // Another tab dragged in front of them all.
    const int moved = Snapped(Bar().LeftMargin() + 710) - Bar().LeftMargin();
    // The snapped place depends on the margin and the resolution. These two checks make sure that
    // the moved tab really lands between the margin and 1420, or the order expected below would
    // prove nothing.
    ASSERT_GT(moved, 0);
    ASSERT_LT(moved, 1420);
    Drag(On(Bar().TabMarker(0)), At(Bar().LeftMargin() + 710, 10));
    // Moving 2840 to about 710 leaves the markers as 710, 1420, 1420 and 0. Sorted, with the
    // repeat and the 0 taken out, two stops remain.
    EXPECT_EQ(Tabs(0), (std::vector<int>{moved, 1420})) << "sorted, once each, none at 0";
    EXPECT_EQ(Bar().TabMarker(0).Position(), Bar().LeftMargin() + moved) << "the markers follow the paragraph";
    EXPECT_EQ(Bar().TabMarker(1).Position(), Bar().LeftMargin() + 1420);
    // Marker 2 held the second 1420 before the drag. Its being free shows that the markers were
    // set again from the cleaned list.
    EXPECT_TRUE(Bar().TabMarker(2).IsFree());
    Close(editor);
}

TEST_F(Ruler, ATabDraggedOffTheStripIsGone)
{
    ASSERT_NE(OpenText(), nullptr);
    SetParagraph(0, WithTabs(QTextBlockFormat(), {{1420, QTextOption::LeftTab}, {2840, QTextOption::LeftTab}}));
    // The mouse keeps its horizontal place and leaves the strip downwards, 20 pixels below the
    // strip's height, so that the height alone removes the tab.
    Drag(On(Bar().TabMarker(0)), At(Bar().LeftMargin() + 1420, CRulerBar::kStripHeight + 20));
    EXPECT_EQ(Tabs(0), std::vector<int>{2840});
    Close(editor);
}

TEST_F(Ruler, WithUnequalMarginsATabAtTheRightEndOfTheTextIsKept)
{
    // The margins are made unequal before the editor opens. With equal ones, a right bound wrongly
    // taken from the left margin would give the same number and go unnoticed.
    doc->leftMargin = 400;
    doc->rightMargin = 100;
    ASSERT_NE(OpenText(), nullptr);
    ASSERT_GT(Bar().LeftMargin(), Bar().RightMargin());
    const int textRight = Bar().PageWidth() - Bar().RightMargin();
    // Beyond the page width less the left margin, within the text.
    const int target = textRight - 100;
    // With a page of 12000, a left margin of 3000 and a right one of 1000, the target would be
    // 10900, while a bound taken from the left margin would hold the tab at 9000. This check makes
    // sure the target lies in that band.
    ASSERT_GT(target, Bar().PageWidth() - Bar().LeftMargin());
    Click(At(target, 4));
    EXPECT_EQ(Tabs(0), std::vector<int>{Snapped(target) - Bar().LeftMargin()});
    Close(editor);
}

TEST_F(Ruler, TheBoxDragsBothIndentsAndTheyReachTheParagraph)
{
    ASSERT_NE(OpenText(), nullptr);
    QTextBlockFormat format;
    format.setLeftMargin(TwipsToLayout(1420, Dpi()));
    format.setTextIndent(TwipsToLayout(568, Dpi()));
    SetParagraph(0, format);
    CComboRulerItem& left = Bar().LeftIndentMarker();
    const QPoint box = left.Rect().center() + QPoint(Bar().LeftBorder(), CRulerBar::kTopBorder);
    // The target is far left of the margin, so the box stops there after a step of -1420 and the
    // first line goes from 1988 to 568. The top border is subtracted from the height because At
    // adds it again.
    Drag(box, At(Bar().LeftMargin() - 5000, box.y() - CRulerBar::kTopBorder));
    EXPECT_EQ(LayoutToTwips(Paragraph(0).leftMargin(), Dpi()), 0) << "stopped at the margin";
    EXPECT_EQ(LayoutToTwips(Paragraph(0).textIndent(), Dpi()), 568) << "the first line moved along";

    // The triangle's rectangle is read after the first drag, as the marker has moved since the
    // box's point was taken.
    const QPoint triangle = left.Triangle().Rect().center() + QPoint(Bar().LeftBorder(), CRulerBar::kTopBorder);
    const int indent = Snapped(Bar().LeftMargin() + 1136) - Bar().LeftMargin();
    Drag(triangle, At(Bar().LeftMargin() + 1136, triangle.y() - CRulerBar::kTopBorder));
    EXPECT_EQ(LayoutToTwips(Paragraph(0).leftMargin(), Dpi()), indent);
    // The triangle leaves the first line at 568 from the margin, so the stored indent, being
    // relative to the left one, has to shrink by what the left indent gained. Around 1136 it
    // becomes negative, about -568.
    EXPECT_EQ(LayoutToTwips(Paragraph(0).textIndent(), Dpi()), 568 - indent) << "the first line stayed";

    const int textRight = Bar().PageWidth() - Bar().RightMargin();
    Drag(On(Bar().RightIndentMarker()), At(textRight - 852, 12));
    // The drag goes 852 = 6 * 142 inwards, yet the stored margin may differ a little, because the
    // marker snaps on the grid that starts at the page's left edge.
    EXPECT_EQ(LayoutToTwips(Paragraph(0).rightMargin(), Dpi()), textRight - Snapped(textRight - 852));
    Close(editor);
}

TEST_F(Ruler, AParagraphReleasedWithoutAMoveKeepsItsFormatExactly)
{
    ASSERT_NE(OpenText(), nullptr);
    QTextBlockFormat format;
    // None of these values survives a trip through whole twips and the snap grid unchanged. If a
    // release wrote the markers' positions back without a move, the comparison below would show
    // it.
    format.setLeftMargin(37.3);
    format.setTextIndent(-11.7);
    format.setRightMargin(5.9);
    // Neither stop is a multiple of 142, and neither is a left tab, so both a snapped position and
    // a lost kind would show.
    SetParagraph(0, WithTabs(format, {{1166, QTextOption::RightTab}, {1520, QTextOption::CenterTab}}));
    const QTextBlockFormat before = Paragraph(0);
    // SetParagraph itself leaves a step that can be undone. The stack is emptied so that a step
    // found after the clicks can come only from them.
    editor->RichEdit().document()->clearUndoRedoStacks();
    for (const CRulerItem* marker : std::initializer_list<const CRulerItem*>{
             &Bar().LeftIndentMarker(), &Bar().FirstLineMarker(), &Bar().RightIndentMarker(), &Bar().TabMarker(0)})
        Click(On(*marker));
    EXPECT_EQ(Paragraph(0), before);
    EXPECT_FALSE(editor->RichEdit().document()->isUndoAvailable()) << "nothing was written";
    Close(editor);
}

// Typed as a user types a table of two rows, the tab made by a click on the ruler: the text after
// the tab stands under the tab's marker, also once the paragraphs are indented.
TEST_F(Ruler, TheTextAfterATabStandsUnderItsMarkerWithAndWithoutAnIndent)
{
    ASSERT_NE(OpenText(QString()), nullptr);
    RichEditControl& edit = editor->RichEdit();
    QTest::keyClicks(&edit, QStringLiteral("Piece"));
    QTest::keyClick(&edit, Qt::Key_Tab);
    QTest::keyClicks(&edit, QStringLiteral("Page"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, QStringLiteral("Recercar"));
    QTest::keyClick(&edit, Qt::Key_Tab);
    QTest::keyClicks(&edit, QStringLiteral("3"));
    // Both paragraphs are selected and stay so, which lets the click below set the tab, and the
    // later drag the indent, in both at once.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(edit.toPlainText(), QStringLiteral("Piece\tPage\nRecercar\t3"));
    Click(At(Bar().LeftMargin() + 6 * 568, 4));
    const int stop = Snapped(Bar().LeftMargin() + 6 * 568);
    ASSERT_EQ(Tabs(0), std::vector<int>{stop - Bar().LeftMargin()});
    ASSERT_EQ(Tabs(1), Tabs(0));

    // Where a character of a paragraph stands in the editor, and where a marker does.
    const auto textX = [&](int paragraph, int at) {
        // The block's place in the document is taken as its place in the viewport, which holds
        // while the text is not scrolled sideways. The first line is measured, so the paragraph
        // has to fit on one line up to the character asked for.
        const QTextBlock block = edit.document()->findBlockByNumber(paragraph);
        const qreal x = block.layout()->position().x() + block.layout()->lineAt(0).cursorToX(at);
        return edit.viewport()->mapTo(editor, QPoint(int(std::lround(x)), 0)).x();
    };
    const auto markerX = [&](const CRulerItem& marker) {
        // Text and markers belong to different widgets, so both are mapped to the editor before
        // they are compared.
        return Bar().mapTo(editor, QPoint(Bar().Origin() + MulDiv(marker.Position(), Bar().PixelsPerInch(), 1440), 0))
            .x();
    };
    // One pixel is allowed because the text's place and the marker's place are rounded separately.
    const int slack = 1;
    // In "Piece" the tab is character 5 and "Page" begins at 6. In "Recercar" the tab is character
    // 8 and "3" stands at 9.
    EXPECT_NEAR(textX(0, 6), markerX(Bar().TabMarker(0)), slack) << "\"Page\" under the tab";
    EXPECT_NEAR(textX(1, 9), markerX(Bar().TabMarker(0)), slack) << "\"3\" under the tab";

    // Both indents 2 cm in, by the left indent's box: the paragraphs begin there, the text after
    // the tab stays under the tab.
    const QPoint box = On(Bar().LeftIndentMarker());
    Drag(box, At(Bar().LeftMargin() + 2 * 568, box.y() - CRulerBar::kTopBorder));
    // Makes sure the drag did move the indent, since otherwise the checks below would repeat those
    // made without one.
    ASSERT_GT(Bar().LeftIndentMarker().Position(), Bar().LeftMargin());
    EXPECT_NEAR(textX(0, 0), markerX(Bar().LeftIndentMarker()), slack);
    EXPECT_EQ(Tabs(0), std::vector<int>{stop - Bar().LeftMargin()}) << "the tab stays where it was";
    EXPECT_NEAR(textX(0, 6), markerX(Bar().TabMarker(0)), slack) << "\"Page\" under the tab";
    EXPECT_NEAR(textX(1, 9), markerX(Bar().TabMarker(0)), slack) << "\"3\" under the tab";
    Close(editor);
}

TEST_F(Ruler, TheTrackingLineShowsOverTheTextWhileAMarkerIsDragged)
{
    ASSERT_NE(OpenText(), nullptr);
    const QPoint from = On(Bar().RightIndentMarker());
    // The button stays down until the end of the test, because the line exists to be seen between
    // the press and the release.
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, from);
    const RulerTrackingLine* line = Bar().TrackingLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->parentWidget(), &editor->RichEdit());
    const QPoint to = At(Bar().PageWidth() - Bar().RightMargin() - 1420, 12);
    QTest::mouseMove(&Bar(), to);
    // The marker's position is read after the move and is therefore snapped. The line has to stand
    // at the marker, not under the mouse.
    const int x = Bar().mapTo(editor, QPoint(Bar().LeftBorder() + MulDiv(Bar().RightIndentMarker().Position(),
                                                                       Bar().PixelsPerInch(), 1440), 0))
                      .x();
    EXPECT_EQ(line->mapTo(editor, QPoint()).x() + line->X(), x);
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, to);
    // The line is hidden after the release but not destroyed, so the pointer taken during the drag
    // can still be asked.
    EXPECT_FALSE(line->isVisible());
    Close(editor);
}

TEST_F(Ruler, TheScaleTheDefaultTabsAndTheMarkersAsDrawn)
{
    ASSERT_NE(OpenText(), nullptr);
    SetParagraph(0, WithTabs(QTextBlockFormat(), {{1500, QTextOption::LeftTab}}));
    RecordingDeviceContext dc;
    Bar().DoPaint(dc);
    const int left = Bar().LeftMargin();
    const int textWidth = Bar().PageWidth() - Bar().RightMargin() - left;
    // The ruler's left border is not added, because the recorded coordinates count from the page's
    // edge.
    const auto x = [this](int twips) { return MulDiv(twips, Bar().PixelsPerInch(), 1440); };

    // A number at every centimetre from the left margin to the page's edge, none where the right
    // margin begins.
    std::vector<std::pair<QString, int>> numbers;
    // Every text drawn is collected, so a label other than the expected numbers would make the
    // comparison fail.
    for (const DrawnText& text : dc.Texts())
        numbers.emplace_back(text.text, text.at.x());
    std::vector<std::pair<QString, int>> centimetres;
    for (int unit = 1; unit * 568 <= Bar().PageWidth() - left; ++unit) {
        // The scale runs on through the right margin to the page's edge. A number is left out
        // where its centimetre falls exactly on the end of the text.
        if (unit * 568 != textWidth)
            centimetres.emplace_back(QString::number(unit), x(left + unit * 568));
    }
    // Keeps the comparison from succeeding on two empty or very short lists.
    ASSERT_GE(centimetres.size(), 15u);
    EXPECT_EQ(numbers, centimetres);

    // Default tab marks from 16 to 18 every half inch after the last tab, within the text.
    std::vector<int> defaults;
    for (const DrawnLine& line : dc.Lines()) {
        // The default marks are told from the other lines by their heights alone, so a change of
        // those heights in the drawing has to be made here too.
        if (line.from.y() == 16 && line.to.y() == 18)
            defaults.push_back(line.from.x());
    }
    std::vector<int> expected;
    for (int p = 720; p < textWidth; p += 720) {
        // The half inches count from the left margin. With the tab at 1500, the marks at 720 and
        // 1440 are left out and the first one drawn is at 2160.
        if (left + p > left + 1500)
            expected.push_back(x(left + p));
    }
    EXPECT_EQ(defaults, expected);
    // The three indent markers (the left one in two parts) and the one tab; free tabs are not drawn.
    EXPECT_EQ(dc.CallsOf(DcOp::StretchPicture).size(), 5u);
    Close(editor);
}

} // namespace
