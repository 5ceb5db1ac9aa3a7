// The view's dialogs as the application shows them.
#include "app/ApplicationDialogs.h"
#include "app/CVelmaroApp.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace
