// The view's dialogs as the application shows them.
#include "app/windows/ApplicationDialogs.h"
#include "app/CVelmaroApp.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "support/ScratchProfile.h"

#include "dialogs/midi/CMIDIOptPage1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// No test here calls InitInstance: building the application is enough for ViewDialogs::Installed()
// to give its dialogs.
struct ApplicationDialogsFixture : ::testing::Test {
    ScratchProfile scratch;
    CVelmaroApp app;
};

// Answers the modal dialog of the given class once it shows: `answer` sets it, then OK or Cancel.
template <class Dialog>
void AnswerDialog(bool accept, std::function<void(Dialog&)> answer = {})
{
    // Call this before the code that opens the dialog, as that call blocks until the dialog
    // closes. The timer then fires in the dialog's own event loop. The captures are copies, since
    // this function has returned by then.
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
    // The application and `shown` are held by reference, so both must outlive the dialog. The
    // paper is read before OK or Cancel, which is what proves that the choice shows at once.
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
    // Neither choice below gives -1, so a later 4 proves that the answer ran.
    int shown = -1;
    ChoosePaper(app, 4, false, shown);
    // Cancel gives no value, and the paper goes from 2 to 4 while the dialog is open and back to
    // 2.
    EXPECT_FALSE(dialogs->PaperBackground(nullptr, {2}).has_value());
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(app.PaperBack, 2);

    ChoosePaper(app, 3, true, shown);
    const std::optional<PaperBackgroundValues> chosen = dialogs->PaperBackground(nullptr, {2});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->paperBack, 3);
    EXPECT_EQ(app.PaperBack, 3);
}

TEST_F(ApplicationDialogsFixture, TheAlternativeLettersDialogTakesAndGivesTheDocumentsFlags)
{
    // The document keeps the h and the k the other way round from the boxes.
    const CAltLetters::Flags documentFlags = {1, 0, 0, 0, 0, 1, 0};
    // Capturing by reference is fine here, as the flags live until the dialog has closed.
    AnswerDialog<CAltLetters>(true, [&](CAltLetters& dialog) {
        for (int box = 0; box < CAltLetters::kLetters; ++box)
            EXPECT_EQ(dialog.Box(box)->isChecked(), CAltLetters::BoxesFromDocumentFlags(documentFlags)[size_t(box)] != 0);
        // The first flag is 1, so its box starts checked and this click clears it.
        dialog.Box(0)->click();
    });
    const std::optional<CAltLetters::Flags> chosen =
        ViewDialogs::Installed()->EditAlternativeLetters(nullptr, QStringLiteral("Velmaro Lumastrel"), documentFlags);
    ASSERT_TRUE(chosen.has_value());
    // Apart from the first, the flags must come back just as they went in, which shows that the
    // conversion to boxes is undone on the way out.
    CAltLetters::Flags expected = documentFlags;
    expected[0] = 0;
    EXPECT_EQ(*chosen, expected);
}

// A view that stays on its section and applies nothing.
struct StillView : SectionOptionsReceiver {
    // Counted so that a test can tell options handed back as a result from options applied through
    // the view.
    void ApplySectionOptions(const SectionOptions&) override { ++applied; }
    int CurrentSectionIndex() const override { return 0; }
    void GoToSection(int, bool) override {}
    bool PlaysAnimated() const override { return false; }
    void RedrawAllViews() override {}
    int applied = 0;
};

TEST_F(ApplicationDialogsFixture, TheSectionOptionsSheetHasTheInstrumentPageAndGivesItsTunings)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    StillView view;
    AnswerDialog<CDialogOpts>(true, [](CDialogOpts& sheet) {
        // Asserted rather than expected, since the page at index 5 exists only with six tabs.
        ASSERT_EQ(sheet.Tabs()->count(), 6);
        EXPECT_NE(qobject_cast<COptsPage6*>(sheet.Tabs()->widget(5)), nullptr);
    });
    const std::optional<SectionOptions> options = ViewDialogs::Installed()->EditSectionOptions(nullptr, doc, view);
    ASSERT_TRUE(options.has_value());
    ASSERT_TRUE(options->instrument.has_value());
    // Nothing was edited, so OK must return the tunings just as the first section holds them.
    EXPECT_EQ(*options->instrument, InstrumentPageValues::FromSection(doc.GetSection(0)));
    // OK hands the options to the caller and leaves applying them to it.
    EXPECT_EQ(view.applied, 0);
}

TEST_F(ApplicationDialogsFixture, TheMidiDialogsHandBackTheirValuesAfterOkAndNoneAfterCancel)
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    ASSERT_NE(dialogs, nullptr);
    AnswerDialog<CDialogMIDITempo>(true, [](CDialogMIDITempo& d) { d.Tempo()->setText(QStringLiteral("90")); });
    // Only the tempo is edited, so 120 becomes 90 while the beat code of 2 passes through
    // unchanged.
    const std::optional<MidiTempoValues> tempo = dialogs->MidiTempo(nullptr, {120, 2});
    ASSERT_TRUE(tempo.has_value());
    EXPECT_EQ(tempo->tempo, 90);
    EXPECT_EQ(tempo->beatCode, 2);

    // Without an answer function the dialog is accepted as it shows, so the device passed in must
    // come back.
    AnswerDialog<CMIDIDeviceDialog>(true);
    const std::optional<MidiDeviceValues> device = dialogs->MidiDevice(nullptr, {MidiOutputDevices::kSynthesizerId});
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->deviceId, MidiOutputDevices::kSynthesizerId);

    MidiOptionsValues options;
    options.staves = {{1, 24, 0, 0, 64}};
    // The tempo is changed before Cancel, so the empty result shows that an edit is dropped, not
    // just that an untouched dialog gives nothing.
    AnswerDialog<CMIDIOptPage1>(false, [](CMIDIOptPage1& d) { d.Tempo()->setText(QStringLiteral("60")); });
    EXPECT_FALSE(dialogs->MidiOptions(nullptr, options).has_value());
}

} // namespace
