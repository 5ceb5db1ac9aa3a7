// The Paper Background dialog: every choice reported at once, the first one back on Cancel.
#include "dialogs/small/CPaperDialog.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(PaperDialog, ReportsEveryChoiceAndTheFirstOneAgainOnCancel)
{
    CPaperDialog dialog(PaperBackgroundValues{2});
    EXPECT_EQ(dialog.Choices()->currentIndex(), 2);
    EXPECT_EQ(dialog.Choices()->count(), 5) << "a solid colour and four papers";
    std::vector<int> reported;
    // Connected after construction, so the list holds just what is reported from here on and not
    // the starting value.
    QObject::connect(&dialog, &CPaperDialog::Chosen,
                     [&reported](const PaperBackgroundValues& values) { reported.push_back(values.paperBack); });

    dialog.Choices()->setCurrentIndex(4);
    EXPECT_EQ(dialog.Values().paperBack, 4);
    // Cancel goes back to the value given at construction and reports it too, so a listener that
    // already applied 4 returns to 2.
    dialog.reject();
    EXPECT_EQ(dialog.Values().paperBack, 2);
    EXPECT_EQ(reported, (std::vector<int>{4, 2}));
}

TEST(PaperDialog, AValueWithoutAChoiceComesBackAsItWasGiven)
{
    // The five choices run from 0 to 4, so 7 has no entry. The list shows the last one, but that
    // must not overwrite the stored value; a real choice does.
    CPaperDialog dialog(PaperBackgroundValues{7});
    EXPECT_EQ(dialog.Choices()->currentIndex(), 4) << "shown as the last paper";
    EXPECT_EQ(dialog.Values().paperBack, 7) << "until the user chooses";
    dialog.Choices()->setCurrentIndex(1);
    EXPECT_EQ(dialog.Values().paperBack, 1);
}

} // namespace
