/*
 * Checks what a view holds when it is only constructed and what its first update then makes of the
 * document and the profile. The usual path is MakeDocument, then changes to Doc(), the profile or
 * the session, then OpenWindow, whose result is examined. That order matters, because the first
 * update reads these settings while the window opens. The update also writes back into the
 * document (margins, gaps, font heights, a missing horizontal step), so several tests look at
 * Doc() as well as at the view.
 */
#include "ViewFixture.h"

#include "platform/services/Profile.h"
#include "view/drawing/ViewMetrics.h"

#include <QElapsedTimer>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

using InitialUpdate = ViewFixture;

TEST_F(InitialUpdate, AFreshViewHasNothingSelectedAndNoDevice)
{
    MakeDocument(1);
    // Constructed directly instead of through OpenWindow, so no first update has run and the
    // values are those of the constructor alone.
    CVelmaroView view(Doc());
    EXPECT_EQ(view.MeasureSelection.FirstMeasure, -1);
    EXPECT_EQ(view.MeasureSelection.LastStaff, -1);
    EXPECT_EQ(view.MeasureSelection.Column, -1);
    EXPECT_EQ(view.EditCaret.Line, 0) << "line 2 comes with the first update";
    EXPECT_EQ(view.MidiDeviceId, -1) << "the MIDI mapper until the profile names a device";
    EXPECT_EQ(view.ViewSpacingUnit.Unit, 0);
    EXPECT_FALSE(view.IsLaidOut());
    EXPECT_EQ(view.SectionCaptionFormat, QStringLiteral("Section %d"));
    EXPECT_EQ(view.StaffLayerCaptionFormat, QStringLiteral("Staff %d, Layer %d"));
}

TEST_F(InitialUpdate, PutsTheCaretOnTheFirstSectionWithTheZoomOfTheDocument)
{
    MakeDocument(3, 4);
    // Section 2 is made current beforehand so that the expected section 0 must come from the
    // update, not from a document that was already there.
    Doc().SetCurrentSection(2);
    Doc().tablatureFont.size = 14;
    CVelmaroView* view = OpenWindow();
    EXPECT_EQ(view->Document, &Doc());
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(0));
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Line, 2);
    EXPECT_EQ(view->CurrentBar, &Doc().GetSection(0).BarAt(0, 0, 0));
    EXPECT_EQ(view->EditFontHeight, 14) << "without \"EditFontHeight\" the zoom is the tablature size";
    EXPECT_EQ(view->EditFont.height, -194);
    // The window is laid out at 0.7 font heights; the drawing then puts the lines of a Lute
    // Tablature face at its ascent.
    EXPECT_EQ(view->TabLinePitch, -Font(view->EditFont).Metrics().ascent);
    EXPECT_EQ(view->OriginX, 270);
    // The origin dates from the layout, when the line pitch was 0.7 of the font height: 0.7 * -194
    // = -135.8, cut to -135. TabLinePitch has since been replaced by the drawing, so it can't be
    // used for the expected value here.
    EXPECT_EQ(view->OriginY, 3 * -135 + ViewMetrics::StaffDistance(Doc().gapBetweenSystems, -135, 14) / 2);
    EXPECT_TRUE(view->IsLaidOut());
    EXPECT_EQ(view->LastFontHeight, 14);
    EXPECT_EQ(Doc().tablatureFont.height, -194) << "the document's fonts get their heights in view units";
}

TEST_F(InitialUpdate, AViewOfADocumentWithoutSectionsWaitsForNoLayout)
{
    MakeDocument(1);
    Doc().DeleteContents();
    CVelmaroView* view = OpenWindow();
    EXPECT_FALSE(view->IsLaidOut());
    // Runs the event loop for a span of time. A single processEvents call may return as soon as
    // the queue is empty, so it is repeated until the clock has run out.
    const auto runEvents = [](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    // The paints caused by opening the window must be used up before the recorder is attached;
    // otherwise they would count as repeated ones.
    runEvents(40);
    PaintRecorder paints(view->viewport());
    runEvents(150);
    EXPECT_TRUE(paints.Nothing()) << "no paint asks for another while nothing can be laid out";
}

TEST_F(InitialUpdate, ReadsTheViewOptionsOfTheProfile)
{
    Profile& profile = Profile::Instance();
    profile.WriteInt(kDefaults, QStringLiteral("EditFontHeight"), 20);
    profile.WriteInt(kDefaults, QStringLiteral("ReplaceNotes"), 0);
    profile.WriteInt(kDefaults, QStringLiteral("AutoVerify"), 1);
    profile.WriteInt(kDefaults, QStringLiteral("HiddenNotes"), 0);
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    EXPECT_EQ(view->EditFontHeight, 20);
    EXPECT_EQ(view->ReplaceNotes, 0);
    EXPECT_EQ(view->AutoVerify, 1);
    EXPECT_EQ(view->HiddenNotes, 0);
    // This test writes neither this key nor the next one, so both expectations pin the default of
    // 1.
    EXPECT_EQ(view->AutoRebeam, 1);
    EXPECT_EQ(view->HighlightLayer, 1);
}

TEST_F(InitialUpdate, PageDefaultsAreGivenOnceAcrossTwoViews)
{
    MakeDocument(1);
    // A margin of -1 means that no default has been given yet. The test stops here if it is
    // already set, since the values below would then prove nothing about the update.
    ASSERT_EQ(Doc().topMargin, -1);
    OpenWindow();
    EXPECT_EQ(Doc().topMargin, 100);
    EXPECT_EQ(Doc().bottomMargin, 100);
    EXPECT_EQ(Doc().rightMargin, 200);
    EXPECT_EQ(Doc().leftMargin, 200);
    EXPECT_EQ(Doc().gapBetweenSystems, 150);
    EXPECT_EQ(Doc().gapTitleToStaff, 1500);
    EXPECT_EQ(Doc().GetSection(0).Staff(0).gap, 100u);

    // Both values differ from the defaults checked above (150 and 100), so a second filling-in by
    // the next window would show.
    Doc().gapBetweenSystems = 170;
    Doc().GetSection(0).Staff(0).gap = 80;
    OpenWindow();
    EXPECT_EQ(Doc().gapBetweenSystems, 170) << "the second window keeps the settings made since";
    EXPECT_EQ(Doc().GetSection(0).Staff(0).gap, 80u);
}

TEST_F(InitialUpdate, TheTitleIsTheFileNameUpToItsLastDot)
{
    MakeDocument(1);
    // The dot in the directory name must not count, and only the last dot of the file name ends
    // the title: cutting at the first one would give "piece".
    Doc().SetPathName(QStringLiteral("/music/lute.book/piece.old.qv3"));
    OpenWindow();
    EXPECT_EQ(session->Title(), QStringLiteral("piece.old"));
}

TEST_F(InitialUpdate, AnUntitledDocumentKeepsItsTitle)
{
    MakeDocument(1);
    session->SetTitle(QStringLiteral("Velmaro3"));
    OpenWindow();
    EXPECT_EQ(session->Title(), QStringLiteral("Velmaro3"));
}

TEST_F(InitialUpdate, ASectionWithoutAHorizontalStepStillLaysOut)
{
    MakeDocument(1);
    Doc().GetSection(0).minimumSpacing = 0;
    CVelmaroView* view = OpenWindow();
    EXPECT_TRUE(view->IsLaidOut());
    // The update repairs the step in the section itself, not just in a copy used for the layout.
    EXPECT_GT(Doc().GetSection(0).minimumSpacing, 0);
}

TEST_F(InitialUpdate, StartsInPageModeWhenTheProfileSaysSo)
{
    Profile::Instance().WriteInt(kDefaults, QStringLiteral("PageMode"), 1);
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    EXPECT_EQ(view->PageMode, 1);
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(Profile::Instance().GetInt(kDefaults, QStringLiteral("PageMode"), 0), 1);

    // The profile still asks for page mode at this point, so scroll mode in the second window can
    // only come from the embedding.
    session->SetEmbedded(true);
    CVelmaroView* embedded = OpenWindow();
    EXPECT_EQ(embedded->PageMode, 0) << "an embedded document always opens in scroll mode";
}

} // namespace
