// The Note Attributes box as the view opens it with F3: the box on the view's caret, the Continuo
// page's changes undone through the view, its marker in the view's drawing, and the box closed
// with the view.
#include "MeasureBoxFixture.h"

#include "dialogs/CNoteAttrPage10.h"
#include "dialogs/CNoteAttribDialog.h"
#include "platform/gui/RecordingDeviceContext.h"

#include <QComboBox>
#include <QPointer>

namespace {

// Every test here calls OpenWithNoteBox first; it fills `view` and `noteBox`, which the rest of
// the test and the helpers read. Captions() goes through `noteBox` without a null check, so it may
// only run while the box is open.
struct NoteBoxView : MeasureBoxFixture {
    static constexpr int kVoice = 0;

    // Borrowed from view->NoteBox and never deleted here. It must not be used after the box has
    // been closed or the frames cleared.
    CNoteAttribDialog* noteBox = nullptr;

    // Opens a window on the document and its Note Attributes box with F3's command.
    void OpenWithNoteBox(std::unique_ptr<CVelmaroDoc> doc)
    {
        frames.clear();
        // Both switches have to be set before the command runs, because the cast below only
        // succeeds when the view has opened a real CNoteAttribDialog.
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
            // GetLastColumn() is an index, not a count, hence `<=`: a bar whose last column is 3
            // has four columns to copy. Equal lines at the start let a test see an edit that
            // touches just one of them.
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
    // An optional holding true tells a box reported as open from a view that never set the check
    // mark. The same command then closes the box and leaves the view's pointer null.
    EXPECT_EQ(update.Checked(), std::optional<bool>(true));
    ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
    EXPECT_EQ(view->NoteBox, nullptr);
}

TEST_F(NoteBoxView, TheBoxClosesWithTheView)
{
    OpenWithNoteBox(LuteAndVoice(false));
    // QPointer turns null by itself when the widget is destroyed, so the last check can be made
    // whether the box was deleted or just hidden.
    QPointer<QWidget> window(noteBox);
    frames.clear();
    // processEvents() does not carry out a deleteLater() by itself, so the deferred deletions are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(NoteBoxView, ContinuoAddIsOneUndoStepAndTheMarkerIsDrawnInverted)
{
    OpenWithNoteBox(ContinuoDuo());
    const auto before = Rhythms(0);
    // The order matters below: Continuo is the fourth caption, so its page has index 3.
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
    // The recorder keeps polygon points as a flat x, y list, so the marker is flattened the same
    // way. back() also demands that the marker is the last polygon drawn.
    EXPECT_EQ(polygons.back().args, triangle);
    const std::vector<DcCall> rops = dc.CallsOf(DcOp::SetROP2);
    ASSERT_GE(rops.size(), 2u);
    // One more SetROP2 call follows the marker's, so the inverting mode is the last but one. The
    // size check before it keeps the unsigned index from wrapping.
    EXPECT_EQ(rops[rops.size() - 2].args.front(), int(RasterOp::Not));

    page.SplitList().setCurrentIndex(1);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the test emits it
    // once the index is set.
    emit page.SplitList().activated(1);
    FindControl<QAbstractButton>(page, CNoteAttrPage10::kAdd)->click();
    EXPECT_NE(Rhythms(0), before);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    // A single undo has to bring back every column of the bar, which shows that Add was recorded
    // as one step.
    EXPECT_EQ(Rhythms(0), before);

    noteBox->Sheet().Pages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->ContinuoMarker.isEmpty()) << "the marker goes when the page hides";
}

} // namespace
