/*
 * Covers three dialogs that work on the document's list of sections: choosing sections to copy,
 * going to a section and reordering. The first collects a flag for each section, the second hands
 * back an index on OK, and the third moves sections in the document itself with each click. List
 * entries carry a number counted from 1, while rows, flags and indexes count from 0. The checks
 * compare the lists on screen with the flags or the document after each step.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/small/CDialogGoSection.h"
#include "dialogs/small/CDialogSectionSelector.h"
#include "dialogs/small/CDialogSwapSections.h"
#include "model/document/TextTarget.h"

#include <QPushButton>

namespace {

const QStringList kFiveTitles = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                 QStringLiteral("E")};

class SectionSelection : public DialogTest {
protected:
    void Open(const QStringList& titles)
    {
        MakeSections(doc, titles);
        dialog = std::make_unique<CDialogSectionSelector>(doc);
        // Starts with the wrong size and with flags set, so a test can see that showing the dialog
        // resizes and clears them.
        dialog->CopyFlags.assign(3, 1);
        dialog->show();
    }

    CVelmaroDoc doc;
    // Declared after the document, so it is destroyed before the document it works on.
    std::unique_ptr<CDialogSectionSelector> dialog;
};

TEST_F(SectionSelection, MovesKeepDocumentOrderAndSetTheCopyFlags)
{
    Open(kFiveTitles);
    QListWidget& available = *dialog->Available();
    QListWidget& toCopy = *dialog->ToCopy();
    EXPECT_EQ(dialog->CopyFlags, (std::vector<int>{0, 0, 0, 0, 0})) << "cleared when the dialog shows";
    EXPECT_EQ(Entries(available), (QStringList{"1. A", "2. B", "3. C", "4. D", "5. E"}));

    SelectRows(available, {3});
    dialog->AddButton()->click();
    // Rows count within the list as it now stands. With D gone it reads A, B, C, E, so rows 0 and
    // 2 are A and C.
    SelectRows(available, {0, 2});
    dialog->AddButton()->click();
    EXPECT_EQ(Entries(available), (QStringList{"2. B", "5. E"}));
    EXPECT_EQ(Entries(toCopy), (QStringList{"1. A", "3. C", "4. D"}));
    EXPECT_EQ(dialog->CopyFlags, (std::vector<int>{1, 0, 1, 1, 0}));

    SelectRows(toCopy, {1});
    dialog->RemoveButton()->click();
    // C has gone back to its place between B and E, so row 2 is E.
    SelectRows(available, {2});
    dialog->AddButton()->click();
    EXPECT_EQ(Entries(available), (QStringList{"2. B", "3. C"}));
    EXPECT_EQ(Entries(toCopy), (QStringList{"1. A", "4. D", "5. E"}));
    EXPECT_EQ(dialog->CopyFlags, (std::vector<int>{1, 0, 0, 1, 1}));

    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SectionSelection, AddWithEveryAvailableSectionSelectedDoesNothing)
{
    Open(kFiveTitles);
    QListWidget& available = *dialog->Available();
    // Moving all of them would leave the list empty, so the whole move is refused instead of a
    // part of it.
    SelectRows(available, {0, 1, 2, 3, 4});
    dialog->AddButton()->click();
    EXPECT_EQ(available.count(), 5);
    EXPECT_EQ(dialog->ToCopy()->count(), 0);

    SelectRows(available, {0, 1, 2, 3});
    dialog->AddButton()->click();
    ASSERT_EQ(Entries(available), QStringList{"5. E"});
    // The one section left is now the whole list, so the same rule stops this move too.
    SelectRows(available, {0});
    dialog->AddButton()->click();
    EXPECT_EQ(Entries(available), QStringList{"5. E"}) << "one section always stays available";
    EXPECT_EQ(dialog->CopyFlags, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(SectionSelection, KeepsAFlagForEverySectionPast1024)
{
    QStringList titles;
    for (int i = 1; i <= 1030; ++i)
        titles << QStringLiteral("S%1").arg(i);
    Open(titles);
    ASSERT_EQ(dialog->CopyFlags.size(), 1030u);
    QListWidget& available = *dialog->Available();
    // The rows are given out of order, and the entries must still arrive in document order.
    SelectRows(available, {1029, 1024, 3});
    dialog->AddButton()->click();
    EXPECT_EQ(Entries(*dialog->ToCopy()), (QStringList{"4. S4", "1025. S1025", "1030. S1030"}));
    EXPECT_EQ(std::count(dialog->CopyFlags.begin(), dialog->CopyFlags.end(), 1), 3);
    EXPECT_EQ(dialog->CopyFlags[1029], 1);
    EXPECT_EQ(dialog->CopyFlags[1024], 1);
    // One entry before it has moved away, so section 1024 is at row 1022 and not 1023. Section
    // 1025 has gone as well, which puts 1026 right after it.
    EXPECT_EQ(available.item(1022)->text(), QStringLiteral("1024. S1024"));
    EXPECT_EQ(available.item(1023)->text(), QStringLiteral("1026. S1026"));
}

class GoToSection : public DialogTest {};

TEST_F(GoToSection, OkTakesTheEntryWithTheFocus)
{
    CVelmaroDoc doc;
    MakeSections(doc, {QStringLiteral("Fantasia"), QStringLiteral("Pavana\nprima"), QStringLiteral("Gagliarda")});
    CDialogGoSection dialog(doc);
    dialog.show();
    // The line break in the second title becomes two spaces, so each section keeps to one line.
    EXPECT_EQ(Entries(*dialog.Sections()), (QStringList{"1. Fantasia", "2. Pavana  prima", "3. Gagliarda"}));
    dialog.Sections()->setCurrentRow(2);
    dialog.accept();
    EXPECT_EQ(dialog.Section, 2);

    CDialogGoSection cancelled(doc);
    cancelled.show();
    cancelled.Sections()->setCurrentRow(1);
    cancelled.reject();
    // A row was chosen, but Cancel leaves the field at -1, which no section index can equal.
    EXPECT_EQ(cancelled.Section, -1);
}

class ReorderSections : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        MakeSections(doc, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        doc.SetCurrentSection(1);
        // Cleared after the sections are made, so that a later check of the flag speaks for the
        // dialog alone.
        doc.SetModifiedFlag(false);
        // An object in the text at the beginning of section 2 (index 1).
        item = doc.CreateClientItem();
        item->textTarget = TextTargetSectionBeginning;
        item->index = 1;
        dialog = std::make_unique<CDialogSwapSections>(doc);
        dialog->show();
    }

    CVelmaroDoc doc;
    CVelmaroCntrItem* item = nullptr;
    std::unique_ptr<CDialogSwapSections> dialog;
};

TEST_F(ReorderSections, ListsEverySectionWithTheFirstChosenAndTheCurrentSectionLeftAsItWas)
{
    EXPECT_EQ(Entries(*dialog->Sections()), (QStringList{"1. A", "2. B", "3. C"}));
    // The first row is chosen although the current section is the second; opening the dialog does
    // not tie the two together.
    EXPECT_EQ(dialog->Sections()->currentRow(), 0);
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 1);
}

TEST_F(ReorderSections, MoveUpOnTheFirstSectionDoesNothing)
{
    dialog->UpButton()->click();
    EXPECT_EQ(Entries(*dialog->Sections()), (QStringList{"1. A", "2. B", "3. C"}));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dialog->Sections()->currentRow(), 0);
}

TEST_F(ReorderSections, MovingTheSecondUpMovesTheDocumentAtOnce)
{
    dialog->Sections()->setCurrentRow(1);
    dialog->UpButton()->click();
    // An entry keeps the number it had when the dialog opened, so the labels show where each
    // section came from.
    EXPECT_EQ(Entries(*dialog->Sections()), (QStringList{"2. B", "1. A", "3. C"}));
    EXPECT_EQ(dialog->Sections()->currentRow(), 0) << "the moved entry stays chosen";
    EXPECT_EQ(Titles(doc), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 0) << "the current section follows its section";
    EXPECT_EQ(item->index, 0) << "the section's objects follow it";
    EXPECT_FALSE(doc.IsModified()) << "the opener marks the document modified";

    // Two presses take B from row 0 to row 2; the third finds it at the end and does nothing. Its
    // object goes along, from index 0 to 2.
    dialog->DownButton()->click();
    dialog->DownButton()->click();
    dialog->DownButton()->click();
    EXPECT_EQ(Entries(*dialog->Sections()), (QStringList{"1. A", "3. C", "2. B"}));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(item->index, 2);
    EXPECT_EQ(dialog->Sections()->currentRow(), 2);
}

TEST_F(ReorderSections, TheListAlwaysHasAChosenEntry)
{
    dialog->Sections()->setCurrentRow(2);
    // The list refuses to be left without a selection, so the Up button still has row 2 to work on
    // and moves C above B.
    dialog->Sections()->clearSelection();
    EXPECT_EQ(dialog->Sections()->selectedItems().size(), 1);
    dialog->UpButton()->click();
    EXPECT_EQ(Titles(doc), (QStringList{"A", "C", "B"}));
}

} // namespace
