// The Note Attributes box as the view opens it with F3: the box on the view's caret, an ornament
// put on the caret's note and the Continuo page's changes undone through the view, the marker in
// the view's drawing, and the box closed with the view.
#include "MeasureBoxFixture.h"

#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage10.h"
#include "dialogs/note-attributes/CNoteAttrPage2.h"
#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttrPage5.h"
#include "dialogs/note-attributes/CNoteAttrPage7.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace {

struct NoteBoxView : MeasureBoxFixture {
    static constexpr int kVoice = 0;

    CNoteAttribDialog* noteBox = nullptr;

    // Opens a window on the document and its Note Attributes box with F3's command.
    void OpenWithNoteBox(std::unique_ptr<CVelmaroDoc> doc)
    {
        frames.clear();
        dialogs->boxes.offered = true;
        dialogs->boxes.realNoteBox = true;
        view = Open(std::move(doc));
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
        ASSERT_NE(noteBox, nullptr);
        QCoreApplication::processEvents();
    }

    // The voice a continuo staff, its bars with the second rhythm line equal to the first.
    static std::unique_ptr<CVelmaroDoc> ContinuoDuo()
    {
        auto doc = LuteAndVoice(true);
        CPiece& piece = doc->GetSection(0);
        piece.Staff(kVoice).type = 0x10;
        for (auto& bar : piece.Layer(kVoice, 0)) {
            bar->SetSecondRhythm(true);
            for (int c = 0; c <= bar->GetLastColumn(); ++c) {
                BarColumn& column = *bar->GetColumn(c);
                column[BarColumn::Staff::kSecondRhythmByte] = column[BarColumn::kRhythmByte];
            }
        }
        return doc;
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < noteBox->Sheet().Pages()->count(); ++i)
            captions << noteBox->Sheet().Pages()->tabText(i);
        return captions;
    }

    // Rhythm and second rhythm of every column of a measure of the voice.
    std::vector<std::pair<quint8, quint8>> Rhythms(int measure)
    {
        std::vector<std::pair<quint8, quint8>> rhythms;
        CBar& bar = Bar(kVoice, 0, measure);
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            const BarColumn& column = *bar.GetColumn(c);
            rhythms.emplace_back(column[BarColumn::kRhythmByte], column[BarColumn::Staff::kSecondRhythmByte]);
        }
        return rhythms;
    }
};

TEST_F(NoteBoxView, F3OpensTheBoxOnTheCaretsStaffAndClosesIt)
{
    OpenWithNoteBox(LuteAndVoice(false));
    EXPECT_TRUE(noteBox->isVisible());
    EXPECT_EQ(noteBox->windowTitle(), QStringLiteral("Note Attributes"));
    EXPECT_EQ(noteBox->Sheet().Pages()->tabText(0), QStringLiteral("Ornaments"));
    CommandUpdate update(ID_VIEW_NOTE_ATTRIBUTES);
    view->OnUpdateCmdUI(update);
    EXPECT_EQ(update.Checked(), std::optional<bool>(true));
    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    EXPECT_EQ(view->NoteBox, nullptr);
}

// The tabs follow the staff kind under the caret: on opening, and as the caret moves to a staff
// of the other kind.
TEST_F(NoteBoxView, F3OpensTheTabsOfTheCaretsStaff)
{
    const QStringList tablature = {"Ornaments", "Fingering", "Marks", "Slurs"};
    const QStringList staffNotation = {"Signs", "Fingering", "Marks", "Slurs / Forks", "Guitar"};
    struct Case {
        const char* what;
        bool voiceFirst;
        QStringList opened;
        QStringList moved;
    };
    const Case cases[] = {
        {"the caret on the lute", false, tablature, staffNotation},
        {"the caret on the voice", true, staffNotation, tablature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWithNoteBox(LuteAndVoice(c.voiceFirst));
        EXPECT_EQ(Captions(), c.opened);
        PutCaret(view, 1, 0, 0);
        view->NoteBox->UpdatePages();
        EXPECT_EQ(Captions(), c.moved);
    }
}

// An ornament button puts its ornament on the note at the caret as one undo step; the side button
// moves it to the other side of the letter as a step of its own.
TEST_F(NoteBoxView, AnOrnamentButtonActsOnTheCaretsNote)
{
    constexpr int kLute = 0;
    constexpr int kTrill = 229;
    constexpr quint32 kTrillCode = 0x800;
    const int line = BarColumn::Tab::kFirstCourse;
    OpenWithNoteBox(LuteAndVoice(false));
    PutCaret(view, kLute, 0, 0);
    view->EditCaret.Line = line;
    const QByteArray before = Bytes(Section());
    const int snapshots = SnapshotCount(view);
    auto flags = [&] { return Bar(kLute, 0, 0).GetNoteFlags(0, line); };

    FindControl<QAbstractButton>(noteBox->Ornaments(), kTrill)->click();
    EXPECT_EQ(NoteFlags::Ornament(flags()), kTrillCode);
    EXPECT_EQ(SnapshotCount(view), snapshots + 1);
    EXPECT_TRUE(Doc().IsModified());

    const QByteArray trilled = Bytes(Section());
    FindControl<QAbstractButton>(noteBox->Ornaments(), NoteAttribControl::OrnamentSide)->click();
    EXPECT_NE(flags() & NoteFlags::OrnamentVariant, 0u);
    EXPECT_EQ(SnapshotCount(view), snapshots + 2);

    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section()), trilled);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section()), before);
}

// Every ornament button, clicked with the mouse, stores its ornament on the caret's note; the
// dotted digits are disabled outside Italian tablature and store nothing.
TEST_F(NoteBoxView, EachOrnamentButtonStoresItsOrnamentOnTheNote)
{
    constexpr int kLute = 0;
    const int line = BarColumn::Tab::kFirstCourse;
    constexpr quint32 kShown = NoteFlags::OrnamentMask | NoteFlags::OrnamentVariant;
    struct Case {
        int control;
        quint32 stored;
    };
    const Case cases[] = {
        {228, 0x400},  {229, 0x800},  {230, 0xC00},  {231, 0x1000}, {232, 0x1400}, {233, 0x1800}, {224, 0x1C00},
        {235, 0x2000}, {236, 0x2400}, {237, 0x2800}, {248, 0x3000}, {354, 0x3800}, {338, 0x3C00}, {339, 0x4000},
        {340, 0x4400}, {341, 0x4A00}, {342, 0x4C00}, {343, 0x5000}, {344, 0x5400}, {345, 0x5800},
        {350, 0},      {351, 0},      {352, 0},      {353, 0},
    };
    OpenWithNoteBox(LuteAndVoice(false));
    CBar& bar = Bar(kLute, 0, 0);
    const BarColumn original = *bar.GetColumn(0);
    ASSERT_EQ(original.TabFlags(line) & kShown, 0u);
    for (const Case& c : cases) {
        PutCaret(view, kLute, 0, 0);
        view->EditCaret.Line = line;
        QAbstractButton* button = FindControl<QAbstractButton>(noteBox->Ornaments(), c.control);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(bar.GetNoteFlags(0, line) & kShown, c.stored) << c.control;
        EXPECT_EQ(button->isEnabled(), c.stored != 0) << c.control;
        bar.SetColumn(0, original);
    }
    // The remove button takes the ornament off again.
    QTest::mouseClick(FindControl<QAbstractButton>(noteBox->Ornaments(), 229), Qt::LeftButton);
    QTest::mouseClick(FindControl<QAbstractButton>(noteBox->Ornaments(), NoteAttribControl::Remove), Qt::LeftButton);
    EXPECT_EQ(bar.GetNoteFlags(0, line) & kShown, 0u);
}

// Each mark button, clicked with the mouse, toggles its mark on the caret column's rhythm word;
// another mark replaces it and the remove button clears it.
TEST_F(NoteBoxView, EachMarkButtonStoresItsMarkOnTheColumn)
{
    constexpr int kLute = 0;
    constexpr int kMarksTab = 2;
    OpenWithNoteBox(LuteAndVoice(false));
    noteBox->Sheet().Pages()->setCurrentIndex(kMarksTab);
    QCoreApplication::processEvents();
    PutCaret(view, kLute, 0, 1);
    const auto mark = [&] { return Bar(kLute, 0, 0).GetNoteFlags(1, 0) & RhythmMark::Mask; };
    const auto click = [&](int control) {
        QTest::mouseClick(FindControl<QAbstractButton>(noteBox->Marks(), control), Qt::LeftButton);
    };
    struct Step {
        int control;
        quint32 mark;
    };
    const Step steps[] = {
        {257, RhythmMark::Congruence}, {257, 0}, {258, RhythmMark::Segno}, {260, RhythmMark::Coda},
        {258, RhythmMark::Segno},      {NoteAttribControl::Remove, 0},
    };
    for (const Step& step : steps) {
        click(step.control);
        EXPECT_EQ(mark(), step.mark) << step.control;
    }
}

// The remove button takes a sign off with the side it was moved to: the note is as before.
TEST_F(NoteBoxView, RemovingASignLeavesTheNoteAsBeforeIt)
{
    constexpr int kAccent = 388;
    OpenWithNoteBox(LuteAndVoice(true));
    CBar& bar = Bar(kVoice, 0, 0);
    quint8 rhythm = 0;
    quint32 flags = 0;
    bar.SetCurrentColumn(0);
    const int step = bar.GetStaffNote(0, rhythm, flags, edit_fixtures::kTreble);
    const BarColumn before = *bar.GetColumn(0);
    const auto click = [&](int control) {
        PutCaret(view, kVoice, 0, 0);
        view->EditCaret.Line = step;
        QTest::mouseClick(FindControl<QAbstractButton>(noteBox->Signs(), control), Qt::LeftButton);
    };
    click(kAccent);
    click(NoteAttribControl::SignSide);
    ASSERT_EQ(bar.GetNoteFlags(0, 0) & (NoteFlags::SignMask | NoteAttributeCode::SignOtherSide),
              0x30000u | NoteAttributeCode::SignOtherSide);
    click(NoteAttribControl::Remove);
    EXPECT_EQ(*bar.GetColumn(0), before);
}

TEST_F(NoteBoxView, TheBoxClosesWithTheView)
{
    OpenWithNoteBox(LuteAndVoice(false));
    QPointer<QWidget> window(noteBox);
    frames.clear();
    EXPECT_TRUE(window.isNull()) << "the box goes with its view";
}

// A box closed by F3 is deleted later; a view that goes first takes it along while the host the
// box holds is still there.
TEST_F(NoteBoxView, AClosedBoxWaitingForDeletionGoesWithTheView)
{
    auto doc = LuteAndVoice(true);
    doc->GetSection(0).BarAt(kVoice, 0, 0).AddSpan(0, 2, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    OpenWithNoteBox(std::move(doc));
    // A tool armed, so that the box's last steps would repaint the view through its host.
    noteBox->Sheet().Pages()->setCurrentIndex(3);
    FindControl<QAbstractButton>(noteBox->SlursForks(), NoteAttribControl::EndPoint)->click();
    ASSERT_EQ(noteBox->ArmedSpanKind(), SpanKind::HandleTool);
    QPointer<QWidget> window(noteBox);
    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    ASSERT_FALSE(window.isNull()) << "the box waits for the event loop";
    frames.clear();
    EXPECT_TRUE(window.isNull());
}

TEST_F(NoteBoxView, ContinuoAddIsOneUndoStepAndTheMarkerIsDrawnInverted)
{
    OpenWithNoteBox(ContinuoDuo());
    const auto before = Rhythms(0);
    ASSERT_EQ(Captions(), QStringList({"Signs", "Marks", "Slurs / Forks", "Continuo"}));
    noteBox->Sheet().Pages()->setCurrentIndex(3);
    QCoreApplication::processEvents();

    CNoteAttrPage10& page = noteBox->Continuo();
    ASSERT_FALSE(view->ContinuoMarker.isEmpty()) << "the page shows its marker over the caret column";
    RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
    view->OnPrepareDC(dc);
    view->OnDraw(dc);
    const std::vector<DcCall> polygons = dc.CallsOf(DcOp::Polygon);
    ASSERT_FALSE(polygons.empty());
    std::vector<int> triangle;
    for (const QPoint& p : view->ContinuoMarker)
        triangle.insert(triangle.end(), {p.x(), p.y()});
    EXPECT_EQ(polygons.back().args, triangle);
    const std::vector<DcCall> rops = dc.CallsOf(DcOp::SetROP2);
    ASSERT_GE(rops.size(), 2u);
    EXPECT_EQ(rops[rops.size() - 2].args.front(), int(RasterOp::Not));

    page.SplitList().setCurrentIndex(1);
    emit page.SplitList().activated(1);
    FindControl<QAbstractButton>(page, CNoteAttrPage10::kAdd)->click();
    EXPECT_NE(Rhythms(0), before);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Rhythms(0), before);

    noteBox->Sheet().Pages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->ContinuoMarker.isEmpty()) << "the marker goes when the page hides";
}

// Next and Previous clicked on the Continuo page move the caret a column on and back, and the
// marker goes with it: over the column whose figures the field shows, in both directions.
TEST_F(NoteBoxView, TheContinuoMarkerStandsOverTheColumnTheFieldShows)
{
    OpenWithNoteBox(ContinuoDuo());
    noteBox->Sheet().Pages()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    CNoteAttrPage10& page = noteBox->Continuo();
    CBar& bar = Bar(kVoice, 0, 0);
    ASSERT_GE(bar.GetLastColumn(), 1);
    for (int c = 0; c <= bar.GetLastColumn(); ++c)
        bar.SetColumnText(c, QString::number(c + 2));
    const auto markerOfCaret = [&] {
        NoteBoxCaret caret;
        caret.position = view->CaretPos;
        caret.linePitch = view->LinePitch;
        caret.tabLinePitch = view->TabLinePitch;
        return CNoteAttrPage10::MarkerTriangle(caret);
    };
    auto* field = FindControl<QPlainTextEdit>(page, CNoteAttrPage10::kFiguresEdit);
    ASSERT_NE(field, nullptr);
    const struct {
        int button;
        int column;
    } steps[] = {{CNoteAttrPage10::kNext, 1}, {CNoteAttrPage10::kPrevious, 0}, {CNoteAttrPage10::kNext, 1}};
    std::vector<int> markerXs{view->ContinuoMarker.boundingRect().center().x()};
    for (const auto& step : steps) {
        auto* button = FindControl<QAbstractButton>(page, step.button);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(view->EditCaret.Column, step.column);
        EXPECT_EQ(field->toPlainText(), QString::number(step.column + 2)) << "the field shows the caret's column";
        EXPECT_EQ(view->ContinuoMarker, markerOfCaret()) << "the marker stands over column " << step.column;
        markerXs.push_back(view->ContinuoMarker.boundingRect().center().x());
    }
    EXPECT_LT(markerXs[0], markerXs[1]);
    EXPECT_EQ(markerXs[2], markerXs[0]);
    EXPECT_EQ(markerXs[3], markerXs[1]);
}

// A box in the lower right corner of the screen that takes the size of other pages (the Measure
// Attributes box on its Text page and back on its Endings page, the Note Attributes box taking the
// continuo pages as the caret goes to the continuo staff and its tablature pages as it comes
// back) keeps that corner, wholly on the screen's available area.
// A box keeps its frame whichever tab is in front and wherever in the section the caret stands,
// and the Note Attributes box keeps the page it shows where the new staff's pages have it; a
// section of other staves changes the pages it may show, and the box keeps its corner as it takes
// their size.
TEST_F(NoteBoxView, TheBoxesKeepTheirFrameAsTabsAndTheCaretChangeAndTheirCornerAsTheSectionChanges)
{
    // Under a window manager the frame moves and grows a little after it was asked to: the checks
    // wait for it (at once on the offscreen platform).
    constexpr int kSettleMs = 1000;
    const auto inCorner = [](QWidget& box) {
        return box.frameGeometry().bottomRight() == box.screen()->availableGeometry().bottomRight();
    };
    const auto putInCorner = [&](QWidget& box) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->availableGeometry();
        box.move(screen.bottomRight() + QPoint(1, 1) - QPoint(box.frameGeometry().width(), box.frameGeometry().height()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return inCorner(box); }, kSettleMs));
    };
    const auto settle = [] {
        // The box takes the size of new pages once their layout has run and the window system has
        // resized it.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    };
    const auto clickTab = [&](QTabWidget& pages, int tab) {
        QTabBar* tabs = pages.tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(pages.currentIndex(), tab);
        settle();
    };

    // A second section of a lute alone, as a new section comes.
    auto doc = LuteAndVoice(false);
    doc->AddSection();
    edit_fixtures::LayOut(*doc);
    doc->SetCurrentSection(0);
    doc->SetModifiedFlag(false);
    dialogs->boxes.realNoteBox = true;
    OpenWithBox(std::move(doc));
    putInCorner(*box);
    const QRect measureFrame = box->frameGeometry();
    QTabWidget& measurePages = *box->Sheet()->Pages();
    for (const int tab : {Text, Meter, KeyClef, Notes, Endings}) {
        clickTab(measurePages, tab);
        EXPECT_EQ(box->frameGeometry(), measureFrame) << "tab " << tab;
    }

    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
    ASSERT_NE(noteBox, nullptr);
    putInCorner(*noteBox);
    const QRect noteFrame = noteBox->frameGeometry();
    QTabWidget& notePages = *noteBox->Sheet().Pages();
    const auto caretTo = [&](int staff) {
        PutCaret(view, staff, 0, 0);
        view->NoteBox->UpdatePages();
        settle();
    };
    clickTab(notePages, 2);
    for (const int staff : {1, 0, 1}) {
        caretTo(staff);
        EXPECT_EQ(noteBox->frameGeometry(), noteFrame) << "staff " << staff;
        EXPECT_EQ(notePages.currentWidget(), &noteBox->Marks()) << "staff " << staff;
    }
    for (const int tab : {4, 0, 3}) {
        clickTab(notePages, tab);
        EXPECT_EQ(noteBox->frameGeometry(), noteFrame) << "tab " << tab;
    }

    ASSERT_TRUE(view->GoToSection(1, 0, 1));
    view->NoteBox->UpdatePages();
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return noteBox->width() < noteFrame.width() - noteFrame.width() / 10; }, kSettleMs))
        << "the lute's pages alone take less room";
    EXPECT_TRUE(QTest::qWaitFor([&] { return inCorner(*noteBox); }, kSettleMs))
        << noteBox->frameGeometry().right() << "," << noteBox->frameGeometry().bottom();
}

} // namespace

namespace {

// The ".." button of the tablature Fingering page arms its sign for the clicks in the score: the
// pointer over the score shows the armed tool, and Esc in the score puts the tool down, so that
// a later click only moves the caret.
TEST_F(NoteBoxView, AnArmedSignShowsOverTheScoreUntilEscPutsItDown)
{
    constexpr int kTwoDots = 244;
    OpenWithNoteBox(LuteAndVoice(false));
    PutCaret(view, 0, 0, 0);
    noteBox->Sheet().Pages()->setCurrentWidget(&noteBox->TabFingering());
    auto* twoDots = FindControl<QAbstractButton>(noteBox->TabFingering(), kTwoDots);
    ASSERT_NE(twoDots, nullptr);
    twoDots->click();
    ASSERT_EQ(noteBox->ArmedNoteCode(), 8u);

    const QPoint inside = view->viewport()->rect().center();
    QTest::mouseMove(view->viewport(), inside);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BitmapCursor) << "the armed tool shows";

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(noteBox->ArmedNoteCode(), 0u);
    EXPECT_FALSE(twoDots->isChecked());
    EXPECT_TRUE(noteBox->isVisible()) << "Esc in the score leaves the box open";
    EXPECT_NE(view->viewport()->cursor().shape(), Qt::BitmapCursor);
}

} // namespace
