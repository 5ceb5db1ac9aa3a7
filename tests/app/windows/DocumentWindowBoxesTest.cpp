#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "platform/services/MessageService.h"
#include "view/CVelmaroView.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A floating box: a window of its own, owned by the view.
class FakeBox : public QWidget, public AttributeBox {
public:
    explicit FakeBox(QWidget* view) : QWidget(view, Qt::Tool) {}
    void UpdatePages() override {}
};

struct BoxesFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    std::vector<CMDIVelmaroChild*> windows;

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
        windows = app.MainFrame()->Children();
        ASSERT_EQ(windows.size(), 3u);
    }
    CVelmaroView& View(int window) { return *CVelmaroView::Of(windows[window]->EditView()); }
    // Gives a window both boxes, hidden.
    std::pair<QPointer<FakeBox>, QPointer<FakeBox>> GiveBoxes(int window)
    {
        auto* measure = new FakeBox(&View(window));
        auto* note = new FakeBox(&View(window));
        View(window).MeasureBox = measure;
        View(window).NoteBox = note;
        return {measure, note};
    }
};

TEST_F(BoxesFixture, TheWindowLeftHidesItsBoxesAndTheWindowEnteredShowsItsOwn)
{
    const auto [aMeasure, aNote] = GiveBoxes(0);
    const auto [bMeasure, bNote] = GiveBoxes(1);
    // Window 2 has no boxes; entering and leaving it changes no box of the others but the one left.
    struct Step {
        int activate;
        bool aShown, bShown;
    };
    const Step steps[] = {{1, false, true}, {0, true, false}, {2, false, false}, {1, false, true}, {2, false, false}};
    for (const Step& step : steps) {
        app.MainFrame()->ActivateChild(windows[step.activate]);
        ASSERT_EQ(app.MainFrame()->ActiveChild(), windows[step.activate]);
        EXPECT_EQ(aMeasure->isVisible(), step.aShown) << "window " << step.activate;
        EXPECT_EQ(aNote->isVisible(), step.aShown) << "window " << step.activate;
        EXPECT_EQ(bMeasure->isVisible(), step.bShown) << "window " << step.activate;
        EXPECT_EQ(bNote->isVisible(), step.bShown) << "window " << step.activate;
    }
}

TEST_F(BoxesFixture, AWindowWithOneBoxClosedShowsTheOtherOnly)
{
    auto [measure, note] = GiveBoxes(0);
    // The user closed the Note Attributes box: the view no longer knows it.
    View(0).NoteBox = nullptr;
    app.MainFrame()->ActivateChild(windows[0]);
    EXPECT_TRUE(measure->isVisible());
    EXPECT_FALSE(note->isVisible());
}

} // namespace
