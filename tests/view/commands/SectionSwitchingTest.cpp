/*
 * Checks how a view moves between sections: which moves GoToSection refuses, where the caret
 * lands, what scroll mode shows, and how tabs, tooltips and the step commands follow. The view's
 * caret has a section and the document has a current section of its own; a move must leave the two
 * in agreement, and one test sets them apart on purpose. The document is made before its window is
 * opened. Sections added to the document directly are followed by RefreshSectionTabs, while
 * inserting files brings the tabs of both windows up to date itself.
 */
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/tablature/TabFormat.h"

#include <QDir>

namespace {

using SectionSwitching = ViewFixture;

// Asks the view for a command's state the way a menu would. A false return from OnUpdateCmdUI
// fails the test, so that a command without a handler is not taken for a merely enabled or
// disabled one.
bool Enabled(CVelmaroView* view, int id)
{
    CommandUpdate update(id);
    EXPECT_TRUE(view->OnUpdateCmdUI(update));
    return update.IsEnabled();
}

TEST_F(SectionSwitching, GoToSectionRefusesWhatItCannotShow)
{
    MakeDocument(3, 2);
    CVelmaroView* view = OpenWindow();
    view->GoToSection(1, 0, 1);
    // A move to a section sets the caret afresh, so a caret away from the first measure shows
    // whether a refused move touched it.
    view->EditCaret.Measure = 1;
    // The two indices just outside the valid range of 0 to 2.
    for (const int section : {-1, 3}) {
        EXPECT_FALSE(view->GoToSection(section, 0, 1)) << section;
        EXPECT_EQ(view->EditCaret.Section, 1);
        EXPECT_EQ(view->EditCaret.Measure, 1) << "a refusal changes nothing";
    }

    QWidget editor;
    view->TextEditorWindow = &editor;
    EXPECT_FALSE(view->GoToSection(2, 0, 1)) << "not while a text editor is open";
    // With the editor window still set, the moves below would be refused for that reason and not
    // for their own.
    view->TextEditorWindow.clear();

    view->PreviewActive = 1;
    Doc().GetSection(2).printThisSection = 0;
    // The document is set apart from the caret, which is still in section 1. Without this the
    // check for index 1 below would pass even if the refusal selected nothing.
    Doc().SetCurrentSection(0);
    EXPECT_FALSE(view->GoToSection(2, 0, 1)) << "the preview shows only sections marked for printing";
    EXPECT_EQ(Doc().GetCurrentSectionIndex(), 1) << "the caret's section is selected again";
    EXPECT_TRUE(view->GoToSection(0, 0, 1));
    EXPECT_EQ(view->EditCaret.Section, 0);
}

TEST_F(SectionSwitching, GoingToTheCurrentSectionStartsTheCaretAfresh)
{
    MakeDocument(2, 3);
    Doc().GetSection(0).AddStaff(1);
    CVelmaroView* view = OpenWindow();
    // Staff, column and selection are moved off their starting values first, so that going to the
    // section already shown has something to reset.
    view->EditCaret.Staff = 1;
    view->EditCaret.Column = 2;
    view->MeasureSelection = {0, 1, 0, 1, -1};
    ASSERT_TRUE(view->GoToSection(0, 0, 1));
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(view->EditCaret.Line, 2);
    // A first measure of -1 marks an empty selection.
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, -1);
    EXPECT_EQ(view->MensuralStaffCount, 1);
    EXPECT_EQ(view->LastStaffIndex, 1);
}

// Scroll mode shows a section from its current measure, or from its first when the window holds
// it whole.
TEST_F(SectionSwitching, ScrollModeShowsTheSectionFromItsCurrentMeasure)
{
    // The bar selected is 40 modulo the number of measures. With 80 measures that is 40, and the
    // view starts there; with 6 it is 4, but the whole section fits and the view starts at 0.
    for (const auto& [measures, shownFrom] : {std::pair(80, 40), std::pair(6, 0)}) {
        SCOPED_TRACE(measures);
        MakeDocument(2, measures);
        Doc().GetSection(1).SelectBar(40 % measures);
        CVelmaroView* view = OpenWindow();
        ASSERT_TRUE(view->GoToSection(1, 0, 1));
        // repaint() paints at once instead of waiting for the event loop, so the checks below see
        // the view after painting.
        view->viewport()->repaint();
        EXPECT_EQ(view->EditCaret.Measure, 40 % measures);
        EXPECT_EQ(view->CurrentPageLine->FirstMeasure, shownFrom);
        EXPECT_EQ(view->CurrentBar, &Doc().GetSection(1).BarAt(0, 0, 40 % measures));
        EXPECT_EQ(shell->TabsOf(*view).current, 1) << "the section's tab becomes active";
    }
}

TEST_F(SectionSwitching, TheCaretLineFollowsTheStaffAndTheTablature)
{
    MakeDocument(3);
    CPiece& italian = Doc().GetSection(1);
    italian.tabFormat = TabFormat::Italian;
    italian.Staff(0).linesOption = 2;
    Doc().GetSection(2).tabFormat = TabFormat::Italian;
    Doc().GetSection(2).Staff(0).linesOption = 1;
    CVelmaroView* view = OpenWindow();
    view->GoToSection(1, 0, 1);
    EXPECT_EQ(view->EditCaret.Line, 4);
    view->GoToSection(2, 0, 1);
    EXPECT_EQ(view->EditCaret.Line, 3);
    view->GoToSection(0, 0, 1);
    EXPECT_EQ(view->EditCaret.Line, 2);
}

TEST_F(SectionSwitching, ASectionWithoutAStepIsStillPainted)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    // The spacing is set to zero once the window is open, so the move to the section has to work
    // out the unit. It must come out as at least 1, and the paint must still cover the viewport.
    Doc().GetSection(1).minimumSpacing = 0;
    ASSERT_TRUE(view->GoToSection(1, 0, 1));
    EXPECT_GE(view->ViewSpacingUnit.Unit, 1);
    PaintRecorder paints(view->viewport());
    view->viewport()->repaint();
    EXPECT_TRUE(paints.Whole());
}

TEST_F(SectionSwitching, TabsAreNumberedFromOneWithTheHeadingsAsTooltips)
{
    MakeDocument(3);
    // The title is rich text and the composer plain. The tooltip must show the bare words of both,
    // joined by a line break.
    Doc().GetSection(0).title = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0 Fantasia\\par}");
    Doc().GetSection(0).composer = QStringLiteral("Francesco");
    Doc().GetSection(2).title = QString(2000, u'x');
    CVelmaroView* view = OpenWindow();
    const QStringList& tabs = shell->TabsOf(*view).labels;
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[0], QStringLiteral("Section 1"));
    EXPECT_EQ(tabs[2], QStringLiteral("Section 3"));
    EXPECT_EQ(view->SectionTabTooltip(0), QStringLiteral("Fantasia\nFrancesco"));
    EXPECT_EQ(view->SectionTabTooltip(1), QStringLiteral("Untitled"));
    EXPECT_EQ(view->SectionTabTooltip(2).size(), 255) << "a long heading is cut to the tooltip's limit";
    // A nonzero value here would mean that the view still takes its tabs to be under construction.
    EXPECT_EQ(view->TabsRebuilding, 0);
    EXPECT_EQ(shell->TabsOf(*view).current, 0);
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(Doc().GetCurrentSectionIndex(), 0) << "building the tooltips changes no section";
}

TEST_F(SectionSwitching, PreviousAndNextSectionStepThroughTheSections)
{
    MakeDocument(1);
    CVelmaroView* single = OpenWindow();
    EXPECT_FALSE(Enabled(single, ID_VIEW_PREVIOUS_SECTION));
    EXPECT_FALSE(Enabled(single, ID_VIEW_NEXT_SECTION));

    Doc().AddSection();
    Doc().AddSection();
    // The sections were added to the document behind the view's back, so the tabs are rebuilt by
    // hand.
    single->RefreshSectionTabs();
    EXPECT_FALSE(Enabled(single, ID_VIEW_PREVIOUS_SECTION));
    EXPECT_TRUE(Enabled(single, ID_VIEW_NEXT_SECTION));
    // Two steps lead from section 0 to 2, the last one, where Next is disabled and Previous
    // enabled.
    EXPECT_TRUE(single->OnCmdMsg(ID_VIEW_NEXT_SECTION));
    EXPECT_TRUE(single->OnCmdMsg(ID_VIEW_NEXT_SECTION));
    EXPECT_EQ(single->EditCaret.Section, 2);
    EXPECT_EQ(shell->TabsOf(*single).current, 2);
    EXPECT_FALSE(Enabled(single, ID_VIEW_NEXT_SECTION));
    EXPECT_TRUE(Enabled(single, ID_VIEW_PREVIOUS_SECTION));

    // Previous was enabled just before, so playback alone disables it. Once the animation is off
    // it is enabled again, although Playing is still set.
    single->Playing = 1;
    EXPECT_FALSE(Enabled(single, ID_VIEW_PREVIOUS_SECTION)) << "not while playback is animated";
    single->AnimatePlayback = 0;
    EXPECT_TRUE(Enabled(single, ID_VIEW_PREVIOUS_SECTION));
}

} // namespace

namespace {

TEST_F(SectionSwitching, InsertFilePutsTheSectionsAfterTheCurrentOneAndMovesTheOtherViewsOn)
{
    const QString path = QDir(scratch.Folder()).filePath(QStringLiteral("Lute Book.QV3"));
    {
        CVelmaroDoc other;
        ASSERT_TRUE(other.OnNewDocument());
        other.AddSection();
        other.GetSection(0).title = QStringLiteral("Inserted 1");
        other.GetSection(1).title = QStringLiteral("Inserted 2");
        ASSERT_TRUE(other.OnSaveDocument(path));
    }
    MakeDocument(3);
    Doc().GetSection(2).title = QStringLiteral("Third");
    CVelmaroView* inserting = OpenWindow();
    CVelmaroView* further = OpenWindow();
    further->GoToSection(2, 0, 1);
    // The section object is remembered, since its index changes from 2 to 4 when two sections go
    // in before it.
    CPiece* third = further->CurrentSection;

    inserting->InsertDocumentFiles({path});
    // Three sections and two inserted ones make five, so the last index is 4.
    ASSERT_EQ(Doc().GetLastSectionIndex(), 4) << "the file's name keeps its case";
    EXPECT_EQ(Doc().GetSection(1).title, QStringLiteral("Inserted 1"));
    // The inserted sections take indices 1 and 2, after the current section 0, and the view goes
    // to the later one.
    EXPECT_EQ(inserting->EditCaret.Section, 2) << "the last section inserted is shown";
    EXPECT_EQ(shell->TabsOf(*inserting).labels.size(), 5);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(further->EditCaret.Section, 4) << "moved on by both inserted sections";
    EXPECT_EQ(&Doc().GetSection(further->EditCaret.Section), third);
    EXPECT_EQ(shell->TabsOf(*further).labels.size(), 5) << "every window's tabs show the new sections";
}

} // namespace
