// The view's dialogs as the application shows them.
#include "app/ApplicationDialogs.h"
#include "app/CVelmaroApp.h"
#include "dialogs/CDialogOpts.h"
#include "dialogs/COptsPage6.h"
#include "dialogs/SectionOptionsReceiver.h"
#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct ApplicationDialogsFixture : ::testing::Test {
    ScratchProfile scratch;
    CVelmaroApp app;
};

// Answers the paper dialog once it shows: a paper chosen, then OK or Cancel; the paper the edit
// windows show while the dialog is open is noted.
void ChoosePaper(const CVelmaroApp& app, int paper, bool accept, int& shown)
{
    QTimer::singleShot(0, [&app, paper, accept, &shown] {
        auto* dialog = qobject_cast<CPaperDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Choices()->setCurrentIndex(paper);
        shown = app.PaperBack;
        if (accept)
            dialog->accept();
        else
            dialog->reject();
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

// Runs what the user does in the modal dialog of type D once it shows.
template <class D>
void WhenShown(std::function<void(D&)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        user(*dialog);
    });
}

TEST_F(ApplicationDialogsFixture, TheAlternativeLettersDialogTakesAndGivesTheDocumentsFlags)
{
    // The document keeps the h and the k the other way round from the boxes.
    const CAltLetters::Flags documentFlags = {1, 0, 0, 0, 0, 1, 0};
    WhenShown<CAltLetters>([&](CAltLetters& dialog) {
        for (int box = 0; box < CAltLetters::kLetters; ++box)
            EXPECT_EQ(dialog.Box(box)->isChecked(), CAltLetters::BoxesFromDocumentFlags(documentFlags)[size_t(box)] != 0);
        dialog.Box(0)->click();
        dialog.accept();
    });
    const std::optional<CAltLetters::Flags> chosen =
        ViewDialogs::Installed()->EditAlternativeLetters(nullptr, QStringLiteral("Velmaro Lumastrel"), documentFlags);
    ASSERT_TRUE(chosen.has_value());
    CAltLetters::Flags expected = documentFlags;
    expected[0] = 0;
    EXPECT_EQ(*chosen, expected);
}

// A view that stays on its section and applies nothing.
struct StillView : SectionOptionsReceiver {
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
    WhenShown<CDialogOpts>([](CDialogOpts& sheet) {
        ASSERT_EQ(sheet.Tabs()->count(), 6);
        EXPECT_NE(qobject_cast<COptsPage6*>(sheet.Tabs()->widget(5)), nullptr);
        sheet.accept();
    });
    const std::optional<SectionOptions> options = ViewDialogs::Installed()->EditSectionOptions(nullptr, doc, view);
    ASSERT_TRUE(options.has_value());
    ASSERT_TRUE(options->instrument.has_value());
    EXPECT_EQ(*options->instrument, InstrumentPageValues::FromSection(doc.GetSection(0)));
    EXPECT_EQ(view.applied, 0);
}

} // namespace
