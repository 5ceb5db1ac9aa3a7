// The view's dialogs as the application shows them.
#include "app/ApplicationDialogs.h"
#include "app/CVelmaroApp.h"
#include "support/ScratchProfile.h"

#include "dialogs/CMIDIOptPage1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct ApplicationDialogsFixture : ::testing::Test {
    ScratchProfile scratch;
    CVelmaroApp app;
};

// Answers the modal dialog of the given class once it shows: `answer` sets it, then OK or Cancel.
template <class Dialog>
void AnswerDialog(bool accept, std::function<void(Dialog&)> answer = {})
{
    QTimer::singleShot(0, [accept, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (answer)
            answer(*dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Chooses a paper in the paper dialog once it shows, then OK or Cancel; the paper the edit windows
// show while the dialog is open is noted.
void ChoosePaper(const CVelmaroApp& app, int paper, bool accept, int& shown)
{
    AnswerDialog<CPaperDialog>(accept, [&app, paper, &shown](CPaperDialog& dialog) {
        dialog.Choices()->setCurrentIndex(paper);
        shown = app.PaperBack;
    });
}

TEST_F(ApplicationDialogsFixture, ThePaperDialogShowsEachChoiceAtOnceAndCancelPutsThePaperBack)
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    ASSERT_NE(dialogs, nullptr) << "the application installs its dialogs";
    app.PaperBack = 2;
    int shown = -1;
    ChoosePaper(app, 4, false, shown);
    EXPECT_FALSE(dialogs->PaperBackground(nullptr, {2}).has_value());
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(app.PaperBack, 2);

    ChoosePaper(app, 3, true, shown);
    const std::optional<PaperBackgroundValues> chosen = dialogs->PaperBackground(nullptr, {2});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->paperBack, 3);
    EXPECT_EQ(app.PaperBack, 3);
}

TEST_F(ApplicationDialogsFixture, TheMidiDialogsHandBackTheirValuesAfterOkAndNoneAfterCancel)
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    ASSERT_NE(dialogs, nullptr);
    AnswerDialog<CDialogMIDITempo>(true, [](CDialogMIDITempo& d) { d.Tempo()->setText(QStringLiteral("90")); });
    const std::optional<MidiTempoValues> tempo = dialogs->MidiTempo(nullptr, {120, 2});
    ASSERT_TRUE(tempo.has_value());
    EXPECT_EQ(tempo->tempo, 90);
    EXPECT_EQ(tempo->beatCode, 2);

    AnswerDialog<CMIDIDeviceDialog>(true);
    const std::optional<MidiDeviceValues> device = dialogs->MidiDevice(nullptr, {MidiOutputDevices::kSynthesizerId});
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->deviceId, MidiOutputDevices::kSynthesizerId);

    MidiOptionsValues options;
    options.staves = {{1, 24, 0, 0, 64}};
    AnswerDialog<CMIDIOptPage1>(false, [](CMIDIOptPage1& d) { d.Tempo()->setText(QStringLiteral("60")); });
    EXPECT_FALSE(dialogs->MidiOptions(nullptr, options).has_value());
}

} // namespace
