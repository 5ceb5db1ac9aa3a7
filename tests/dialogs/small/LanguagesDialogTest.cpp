/*
 * Checks the language chooser: which entries it lists, which one it selects and what it hands
 * back. Each test fills the available codes and the language in use, shows the dialog and works
 * its list. A pick stores the code and closes the dialog at once as accepted, while the close box
 * leaves the code alone.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/small/CDialogLanguages.h"

namespace {

class LanguagesDialog : public DialogTest {};

// English has code 0 and is listed even when nothing else is available. The others follow by code,
// whatever order they came in: {4, 1, 3, 2} is listed as 1, 2, 3, 4.
TEST_F(LanguagesDialog, ListsEnglishThenTheAvailableLanguagesWithTheOneInUseSelected)
{
    const struct {
        std::vector<int> available;
        int language;
        QStringList entries;
        int selected;
    } cases[] = {
        {{}, 0, {"English"}, 0},
        {{2, 3}, 3, {"English", "Deutsch", "Fran\u00e7ais"}, 2},
        {{4, 1, 3, 2}, 1, {"English", "Italiano", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol"}, 1},
        {{1, 4}, 0, {"English", "Italiano", "Espa\u00f1ol"}, 0},
        // A language whose module has gone is not listed, and nothing is selected.
        {{1}, 2, {"English", "Italiano"}, -1},
    };
    for (const auto& c : cases) {
        CDialogLanguages dialog;
        dialog.Available = c.available;
        dialog.Language = c.language;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Languages"));
        EXPECT_EQ(Entries(*dialog.Languages()), c.entries) << c.language;
        EXPECT_EQ(dialog.Languages()->currentIndex(), c.selected) << c.language;
    }
}

TEST_F(LanguagesDialog, APickHandsTheLanguageBackAndClosesTheDialog)
{
    // The entries are English, Deutsch and Français with codes 0, 2 and 3. Entry 2 is the language
    // already in use, and picking it must close the dialog just the same.
    for (const int entry : {0, 1, 2}) {
        CDialogLanguages dialog;
        dialog.Available = {3, 2};
        dialog.Language = 3;
        dialog.show();
        Pick(*dialog.Languages(), entry);
        EXPECT_FALSE(dialog.isVisible()) << entry;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << entry;
        // The codes run parallel to the list, so the entry's position finds its code.
        EXPECT_EQ(dialog.Language, dialog.EntryCodes()[size_t(entry)]) << entry;
    }
    // Code 5 belongs to no language and gives an empty name.
    EXPECT_EQ((std::vector{CDialogLanguages::EntryName(0), CDialogLanguages::EntryName(2), CDialogLanguages::EntryName(5)}),
              (std::vector{QStringLiteral("English"), QStringLiteral("Deutsch"), QString()}));
}

TEST_F(LanguagesDialog, TheCloseBoxPicksNothing)
{
    CDialogLanguages dialog;
    dialog.Available = {1};
    dialog.Language = 1;
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Language, 1);
}

} // namespace
