// A random run of presses, moves, releases and double clicks, with every armed tool and sign and
// the timers firing at random, over the fixture documents in scroll and page editing mode: nothing
// raised goes unreported, and the document still writes and reads back.
#include "view/MouseFixture.h"

#include <functional>
#include <random>

using namespace edit_fixtures;

namespace {
// Steps run on one document in one mode. With seven documents and two modes the test takes 7 * 2 *
// 150 = 2100 steps.
constexpr int kSteps = 150;
// Zero stands three times among thirteen entries, so about 3 draws in 13 leave no tool or span
// kind armed.
const int kSpanKinds[] = {0, 0, 0, SpanKind::Eraser, SpanKind::HandleTool, SpanKind::CurvatureTool, SpanKind::Slur,
                          SpanKind::AdjustableLine, SpanKind::Tuplet, SpanKind::FirstCircledNumber,
                          SpanKind::FirstBarre, SpanKind::ChordBracketLeft, SpanKind::Line};
// Weighted like the kinds above, with zero in 3 of 11 entries. 0x200 is the code that clears signs
// instead of setting one.
const quint32 kNoteCodes[] = {0, 0, 0, 2, 0x10, 0x20, 0x100, 0x200, 0x1000000, 0x8000000, 0x20000000};

// Delivers the event synchronously, so the view's handlers have run by the time this returns. As
// Qt has it, button is the one that caused the event and held is the state after it: a release
// therefore passes Qt::NoButton for held.
void SendAt(CVelmaroView* view, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, QPointF(pixel), QPointF(view->viewport()->mapToGlobal(pixel)), button, held, modifiers);
    QCoreApplication::sendEvent(view->viewport(), &event);
}
} // namespace

struct MouseRandom : MouseFixture {};

TEST_F(MouseRandom, NothingEscapesAndTheDocumentReadsBack)
{
    // Factories, not pieces: each document is moved into its window, so the second mode needs new
    // ones.
    const std::vector<std::function<std::unique_ptr<CPiece>()>> pieces = {
        [] { return FrenchLuteSolo(8); }, LuteSong, Consort, ItalianIntavolatura, GermanTablature, TabOverVoice,
        ItalianWithContinuo};
    // The fixed seed gives the same numbers on every run. The generator is not seeded again
    // between documents, so repeating the steps of a later one means running those before it too.
    std::mt19937 random(31);
    // Yields 0 to count - 1, so count must be above zero.
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    for (const bool pageMode : {false, true}) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "piece " << i << (pageMode ? " in page mode" : " in scroll mode"));
            std::vector<std::unique_ptr<CPiece>> sections;
            sections.push_back(pieces[i]());
            sections.push_back(TabOverVoice());
            CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(sections)), 900, 500);
            if (pageMode)
                view->TogglePageMode();
            FakeNoteBox& armed = Box(view);
            const QSize size = view->viewport()->size();
            // Follows the left presses and releases of cases 1, 2, 6 and 7, so that a move between
            // them is sent as a drag.
            bool held = false;
            for (int step = 0; step < kSteps; ++step) {
                const QPoint pixel(pick(size.width()), pick(size.height()));
                // Control comes up in 1 step of 6, Shift in 1/4 of the other 5/6, which is 5 in
                // 24, and no modifier in the remaining 5 in 8.
                const Qt::KeyboardModifiers modifiers =
                    pick(6) == 0 ? Qt::ControlModifier : pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                // Of ten draws one arms the box, two press, three move, two release, one fires a
                // timer and one sends a double click or a further press. Nothing pairs them, so
                // releases without a press and presses on top of a press occur as well.
                switch (pick(10)) {
                case 0:
                    armed.spanKind = kSpanKinds[pick(int(std::size(kSpanKinds)))];
                    armed.noteCode = kNoteCodes[pick(int(std::size(kNoteCodes)))];
                    view->DisplacementMode = pick(8) == 0 ? 1 : 0;
                    break;
                case 1:
                case 2:
                    SendAt(view, QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton, modifiers);
                    held = true;
                    break;
                case 3:
                case 4:
                case 5:
                    SendAt(view, QEvent::MouseMove, pixel, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton,
                           modifiers);
                    break;
                case 6:
                case 7:
                    SendAt(view, QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton, modifiers);
                    held = false;
                    break;
                case 8:
                    // Called directly instead of waited for, so a timer also fires where no press
                    // has started it.
                    view->OnTimer(pick(2) == 0 ? CVelmaroView::TIMER_DRAG_HOVER : CVelmaroView::TIMER_PRESS_HOLD);
                    break;
                default:
                    // Event type and button are drawn separately, which gives four combinations.
                    SendAt(view, pick(2) == 0 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, pixel,
                           pick(2) == 0 ? Qt::LeftButton : Qt::RightButton, Qt::LeftButton, modifiers);
                    break;
                }
                // Posted events and paints get through on every tenth step only; the steps between
                // act on a view that has not caught up.
                if (step % 10 == 0)
                    QCoreApplication::processEvents();
            }
            // Ends a drag the last step may have left open, before the document is written.
            SendAt(view, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::processEvents();
            for (const ScriptedMessageService::Message& message : messages->messages)
                ADD_FAILURE() << message.text.toStdString();
            // Emptied so that the next document does not report these messages again.
            messages->messages.clear();

            MemoryFile file;
            {
                // The inner block ends the storing archive's life before the file is rewound and
                // read.
                Archive store(file, Archive::Mode::Store);
                Doc().Serialize(store);
            }
            file.SeekToBegin();
            CVelmaroDoc copy;
            Archive load(file, Archive::Mode::Load);
            EXPECT_NO_THROW(copy.Serialize(load));
            EXPECT_EQ(Bytes(copy), Bytes(Doc()));
            view->NoteBox = nullptr;
        }
    }
}
