/*
 * Checks the page that divides the document's sections between a printed and a not printed list.
 * Tests set the sections' print flags, open the page, select rows and press one of the two move
 * buttons, then compare both the lists and the flags. The page writes each move straight into the
 * document, so the flags can be read while it is still open, and cancelling the sheet around it
 * does not restore them.
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CPrintOptPage4.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class PrintSelectionPageTest : public PageOptionsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before doc gets its five sections. The third title holds a
        // carriage return and a line feed, which the lists show as two spaces.
        PageOptionsTest::SetUp();
        MakeSections(doc, {QStringLiteral("Fantasia"), QStringLiteral("Recercar"), QStringLiteral("Pavana\r\nla Milanesa"),
                           QStringLiteral("Gagliarda"), QStringLiteral("Saltarello")});
    }

    // Sets flags by position from the first section on. A list shorter than the document would
    // leave the remaining sections as they are.
    void SetFlags(std::initializer_list<int> flags)
    {
        int i = 0;
        for (const int flag : flags)
            doc.GetSection(i++).printThisSection = flag;
    }

    std::vector<int> Flags() const
    {
        std::vector<int> flags;
        // The bound is the index of the last section, not the number of sections, hence the <=.
        for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
            flags.push_back(doc.GetSection(i).printThisSection);
        return flags;
    }

    std::unique_ptr<CPrintOptPage4> Open()
    {
        auto page = std::make_unique<CPrintOptPage4>(doc, &view);
        page->show();
        return page;
    }
};

TEST_F(PrintSelectionPageTest, BothListsInDocumentOrderWithTwoLineTitlesOnOneLine)
{
    SetFlags({1, 0, 1, 0, 1});
    const auto page = Open();
    // The number in an entry is the section's place in the document, not its row, so the second
    // row here reads 3.
    EXPECT_EQ(Entries(*page->Printed()), (QStringList{QStringLiteral("1. Fantasia"), QStringLiteral("3. Pavana  la Milanesa"),
                                                      QStringLiteral("5. Saltarello")}));
    EXPECT_EQ(Entries(*page->NotPrinted()), (QStringList{QStringLiteral("2. Recercar"), QStringLiteral("4. Gagliarda")}));
}

TEST_F(PrintSelectionPageTest, MovesSetTheFlagsAtOnceAndKeepDocumentOrder)
{
    SetFlags({1, 0, 1, 0, 1});
    const auto page = Open();
    // The printed list holds sections 1, 3 and 5, so rows 0 and 2 mean sections 1 and 5.
    SelectRows(*page->Printed(), {0, 2});
    page->StopPrintingButton()->click();
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(Entries(*page->Printed()), QStringList{QStringLiteral("3. Pavana  la Milanesa")});
    EXPECT_EQ(Entries(*page->NotPrinted()), (QStringList{QStringLiteral("1. Fantasia"), QStringLiteral("2. Recercar"),
                                                         QStringLiteral("4. Gagliarda"), QStringLiteral("5. Saltarello")}));

    // Rows must be counted anew after each move: the list now holds sections 1, 2, 4 and 5, so
    // rows 1 and 3 are sections 2 and 5.
    SelectRows(*page->NotPrinted(), {1, 3});
    page->PrintAgainButton()->click();
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 0, 1}));
    EXPECT_EQ(Entries(*page->Printed()), (QStringList{QStringLiteral("2. Recercar"), QStringLiteral("3. Pavana  la Milanesa"),
                                                      QStringLiteral("5. Saltarello")}));

    SelectRows(*page->NotPrinted(), {0, 1});
    page->PrintAgainButton()->click();
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1})) << "every section may be printed again";
    EXPECT_EQ(page->NotPrinted()->count(), 0);
    EXPECT_EQ(page->Printed()->count(), 5);
}

TEST_F(PrintSelectionPageTest, OneSectionAlwaysStaysPrinted)
{
    SetFlags({1, 0, 1, 0, 0});
    const auto page = Open();
    // Selects all the printed rows. The move is refused as a whole; the page does not move one and
    // keep the other.
    SelectRows(*page->Printed(), {0, 1});
    page->StopPrintingButton()->click();
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 0, 0}));
    EXPECT_EQ(page->Printed()->count(), 2);
    SelectRows(*page->Printed(), {});
    page->StopPrintingButton()->click();
    EXPECT_EQ(page->Printed()->count(), 2) << "nothing selected, nothing moves";
}

TEST_F(PrintSelectionPageTest, ADocumentWithNoPrintedSectionShowsAnEmptyPrintedList)
{
    SetFlags({0, 0, 0, 0, 0});
    const auto page = Open();
    EXPECT_EQ(page->Printed()->count(), 0);
    EXPECT_EQ(page->NotPrinted()->count(), 5);
    // With nothing printed there is no row to take, and the button must leave both lists alone.
    page->StopPrintingButton()->click();
    EXPECT_EQ(page->NotPrinted()->count(), 5);
}

TEST_F(PrintSelectionPageTest, AMoveMarksThePageModified)
{
    SetFlags({1, 1, 1, 1, 1});
    const auto page = Open();
    SelectRows(*page->Printed(), {4});
    page->StopPrintingButton()->click();
    EXPECT_TRUE(page->IsModified());
}

TEST_F(PrintSelectionPageTest, TheFlagsStayWhenTheSheetIsCancelled)
{
    CDialogPrintOpt sheet(doc, view);
    sheet.Options() = PageLayoutOptions::FromDocument(doc);
    // The page exists only for a document with several sections, and the callback dereferences it.
    ASSERT_NE(sheet.PrintSelectionPage(), nullptr);
    RunSheet(sheet, [](CDialogPrintOpt& s) {
        s.Tabs()->setCurrentWidget(s.PrintSelectionPage());
        SelectRows(*s.PrintSelectionPage()->Printed(), {1, 3});
        s.PrintSelectionPage()->StopPrintingButton()->click();
        s.CancelButton()->click();
    });
    // Rows 1 and 3 were the second and fourth section. Their flags stay 0 after Cancel, although
    // the view received no record.
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_TRUE(view.applied.empty());
}

} // namespace
