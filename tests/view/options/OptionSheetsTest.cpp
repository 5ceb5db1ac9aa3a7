// The Section Options and the Page & Layout Options sheets bound to the edit view, as their
// openers bind them: what the user types and applies reaches the document through the view, and
// page editing mode shows the pages laid out again with the caret on its measure.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/FontChooser.h"
#include "dialogs/page-layout/FontsSheet.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage3.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/PrinterSettings.h"
#include "support/ModalRuns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace {

struct OptionSheets : ViewFixture {
    // Page Setup gives the application's printer the document's paper: the next test gets its own.
    PrinterSettings savedPrinter = ApplicationPrinter();
    ~OptionSheets() override { ApplicationPrinter() = savedPrinter; }

    // Two sections of 40 bars, on several pages, in page editing mode with the caret on measure
    // 30 of the first.
    CVelmaroView* OpenBookInPageMode()
    {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 2; ++i)
            page_test::AddSection(*doc, u"T", 40, 6);
        UseDocument(std::move(doc));
        CVelmaroView* view = OpenWindow();
        view->TogglePageMode();
        view->GoToBar(kCaretMeasure);
        return view;
    }
    static constexpr int kCaretMeasure = 30;

    template <class Control>
    static Control& Field(const QWidget& page, int id)
    {
        Control* control = FindControl<Control>(page, id);
        EXPECT_NE(control, nullptr) << "control " << id;
        return *control;
    }
};

TEST_F(OptionSheets, TheSectionSheetsApplyGoesIntoEverySectionAndThePagesFollow)
{
    CVelmaroView* view = OpenBookInPageMode();
    const int pages = view->PageCount;
    CDialogOpts sheet(Doc(), *view);
    WhenModal<CDialogOpts>([&](CDialogOpts& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.Tabs()->setCurrentWidget(s.SpacingPage());
        Retype(Field<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("600"));
        Field<QCheckBox>(*s.SpacingPage(), COptsPage3::IDC_APPLY_TO_ALL).click();
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        s.CancelButton()->click();
    });
    sheet.DoModal();

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Doc().GetSection(i).minimumSpacing, 600) << "section " << i;
    EXPECT_GT(view->PageCount, pages) << "the wider spacing takes more pages";
    EXPECT_EQ(view->PageCount, view->PageLayout().PageCount());
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->EditCaret.Measure, kCaretMeasure);
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, kCaretMeasure));
    EXPECT_TRUE(view->CurrentPageLine->Contains(kCaretMeasure));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(OptionSheets, ThePageLayoutSheetsApplyGoesIntoTheDocumentAndThePagesFollow)
{
    CVelmaroView* view = OpenBookInPageMode();
    const int pages = view->PageCount;
    CDialogPrintOpt sheet(Doc(), *view);
    sheet.Options() = PageLayoutOptions::FromDocument(Doc());
    WhenModal<CDialogPrintOpt>([&](CDialogPrintOpt& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.Tabs()->setCurrentWidget(s.LayoutPage());
        Retype(Field<QLineEdit>(*s.LayoutPage(), CPrintOptPage1::IDC_SYSTEMS_PER_PAGE), QStringLiteral("1"));
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        s.CancelButton()->click();
    });
    sheet.DoModal();

    EXPECT_EQ(Doc().systemsPerPage, 1);
    EXPECT_GT(view->PageCount, pages);
    std::set<std::pair<int, int>> sectionPages;
    for (const SystemPlace& system : view->PageLayout().Systems())
        EXPECT_TRUE(sectionPages.insert({system.section, system.page}).second)
            << "section " << system.section << " has two systems on page " << system.page;
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, kCaretMeasure));
    EXPECT_TRUE(view->CurrentPageLine->Contains(kCaretMeasure));
    EXPECT_EQ(view->PageLineTable.LineCount, 1);
    EXPECT_TRUE(Doc().IsModified());
}

// On a document whose systems go a fixed number to the page, with equal spacing and aligned systems
// kept greyed, the greyed boxes show what the document holds, and typing another number changes
// that number alone, at Apply and at OK.
TEST_F(OptionSheets, ThePageLayoutSheetsGreyedBoxesShowAndKeepTheDocumentsValues)
{
    CVelmaroView* view = OpenBookInPageMode();
    Doc().systemsPerPage = 6;
    Doc().equalSpacing = 1;
    Doc().systemsAligned = 1;
    Doc().pageBlankPercent = 20;
    struct Spread {
        int perPage, equal, aligned, blank;
        bool operator==(const Spread&) const = default;
    };
    const auto stored = [&] {
        return Spread{Doc().systemsPerPage, Doc().equalSpacing, Doc().systemsAligned, Doc().pageBlankPercent};
    };
    CDialogPrintOpt sheet(Doc(), *view);
    sheet.Options() = PageLayoutOptions::FromDocument(Doc());
    std::optional<Spread> applied;
    WhenModal<CDialogPrintOpt>([&](CDialogPrintOpt& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        CPrintOptPage1& layout = *s.LayoutPage();
        s.Tabs()->setCurrentWidget(&layout);
        const auto& equal = Field<QCheckBox>(layout, CPrintOptPage1::IDC_EQUAL_SPACING);
        const auto& aligned = Field<QCheckBox>(layout, CPrintOptPage1::IDC_SYSTEMS_ALIGNED);
        const auto& blank = Field<QLineEdit>(layout, CPrintOptPage1::IDC_PAGE_BLANK_PERCENT);
        const auto shown = [&] {
            return std::make_tuple(equal.isEnabled(), equal.isChecked(), aligned.isEnabled(), aligned.isChecked(),
                                   blank.text());
        };
        const auto greyedAsStored = std::make_tuple(false, true, false, true, QStringLiteral("20"));
        EXPECT_EQ(shown(), greyedAsStored);
        Retype(Field<QLineEdit>(layout, CPrintOptPage1::IDC_SYSTEMS_PER_PAGE), QStringLiteral("5"));
        EXPECT_EQ(shown(), greyedAsStored) << "another number leaves the greyed boxes as they were";
        s.ApplyNowButton()->click();
        applied = stored();
        s.OkButton()->click();
    });
    ASSERT_EQ(sheet.DoModal(), QDialog::Accepted);
    view->ApplyPageLayoutOptions(sheet.Options());
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(*applied, (Spread{5, 1, 1, 20}));
    EXPECT_EQ(stored(), (Spread{5, 1, 1, 20}));
}

// The archive bytes of the document: equal bytes, nothing stored has changed.
QByteArray Stored(CVelmaroDoc& doc)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    doc.Serialize(ar);
    return file.Data();
}

// OK on every sheet without a change, and File > Page Setup's OK, store nothing new: not through
// the page layout (a bar wider than the narrow paper), not through the headings (plain and rich),
// not through the fonts' heights (cut, as files keep them), not through a font dialog cancelled.
TEST_F(OptionSheets, OkWithoutAChangeStoresNothingNew)
{
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"TM", 6, 6, QStringLiteral("Fantasia"));
    page_test::FillBar(section, 2, 60);
    section.barsPerSystem = 4;
    section.minimumSpacing = 350;
    section.firstSystemIndent = 7;
    section.Staff(0).gap = 123;
    section.subtitle = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs26 per liuto\\par}");
    doc->paperSize = 70;
    doc->paperWidth = 1050;
    doc->paperLength = 1480;
    doc->orientation = 0;
    // As files hold them: every height stands for its size, 13 pt's cut rather than rounded.
    for (DocumentFont* font : {&doc->titleFont, &doc->subtitleFont, &doc->composerFont, &doc->lyricsFont,
                               &doc->barFont, &doc->staffFont})
        font->FitHeightToSize();
    for (DocumentFont* font : {&doc->tablatureFont, &doc->titleFont, &doc->subtitleFont}) {
        font->size = 13;
        font->height = -180;
    }
    doc->gapBetweenSystems = 137;
    doc->gapTitleToStaff = 1234;
    doc->gapStaffToLyrics = 33;
    UseDocument(std::move(doc));
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    // As a file saved from page editing mode holds it: laid out.
    const QByteArray before = Stored(Doc());
    ASSERT_EQ(Doc().GetSection(0).layoutValid, 1);

    using Sections = DialogScript<SectionOptions>::Reply;
    dialogs->sectionOptions.answers = {Sections(Sections::Make([&](const SectionOptions&) -> std::optional<SectionOptions> {
        CDialogOpts sheet(Doc(), *view);
        WhenModal<CDialogOpts>([](CDialogOpts& s) {
            for (int tab = 0; tab < s.Tabs()->count(); ++tab)
                s.Tabs()->setCurrentIndex(tab);
            s.OkButton()->click();
        });
        if (sheet.DoModal() != QDialog::Accepted)
            return std::nullopt;
        return sheet.Options();
    }))};
    view->OnCmdMsg(ID_OPTIONS_SECTION);

    using Layout = DialogScript<PageLayoutOptions>::Reply;
    dialogs->pageLayout.answers = {Layout(Layout::Make([&](const PageLayoutOptions& shown) -> std::optional<PageLayoutOptions> {
        CDialogPrintOpt sheet(Doc(), *view);
        sheet.Options() = shown;
        WhenModal<CDialogPrintOpt>([](CDialogPrintOpt& s) {
            for (int tab = 0; tab < s.Tabs()->count(); ++tab)
                s.Tabs()->setCurrentIndex(tab);
            s.OkButton()->click();
        });
        if (sheet.DoModal() != QDialog::Accepted)
            return std::nullopt;
        return sheet.Options();
    }))};
    view->OnCmdMsg(ID_OPTIONS_PAGE_LAYOUT);

    dialogs->fonts.answers = {Layout(Layout::Make([&](const PageLayoutOptions& shown) -> std::optional<PageLayoutOptions> {
        FontsSheet sheet(Doc(), shown);
        WhenModal<FontsSheet>([](FontsSheet& s) {
            // The tablature font's dialog opened and cancelled.
            WhenModal<FontChooser>([](FontChooser& chooser) { chooser.reject(); });
            Field<QPushButton>(*s.Page(), CPrintOptPage3::IDC_TABLATURE_FONT).click();
            s.OkButton()->click();
        });
        if (sheet.DoModal() != QDialog::Accepted)
            return std::nullopt;
        return sheet.Values();
    }))};
    view->OnCmdMsg(ID_OPTIONS_FONTS);

    using PageSetup = DialogScript<PageSetupValues>::Reply;
    dialogs->pageSetup.answers = {PageSetup(PageSetup::Make([](const PageSetupValues& shown) -> std::optional<PageSetupValues> {
        CMyPageSetupDialog dialog(shown);
        WhenModal<CMyPageSetupDialog>([](CMyPageSetupDialog& d) { d.accept(); });
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Values();
    }))};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);

    EXPECT_TRUE(dialogs->sectionOptions.answers.empty() && dialogs->pageLayout.answers.empty()
                && dialogs->fonts.answers.empty() && dialogs->pageSetup.answers.empty())
        << "every sheet was opened";
    EXPECT_EQ(Doc().GetSection(0).minimumSpacing, 350);
    EXPECT_EQ(Doc().tablatureFont.height, -180);
    EXPECT_EQ(Stored(Doc()), before);
}

} // namespace
