/*
 * Checks the document types of a started application: their order and strings, how a path is
 * matched to one of them, how untitled documents are numbered, and how the open dialog's filters
 * and default suffix are built from them. Each test runs a fresh application on a scratch profile
 * and takes the types from Templates(), so a change in their order shows up in nearly every check.
 */
#include "support/ScratchProfile.h"

#include "app/windows/CMyMultiDocTemplate.h"
#include "app/CVelmaroApp.h"
#include "app/windows/OpenFilesDialog.h"

#include <gtest/gtest.h>

namespace {

struct TemplatesFixture : ::testing::Test {
    // Declared before the application, so that it is set up first and outlives it.
    ScratchProfile scratch;
    CVelmaroApp app;
    void SetUp() override { ASSERT_TRUE(app.InitInstance({})); }
    void TearDown() override { app.ExitInstance(0); }
};

TEST_F(TemplatesFixture, FiveTypesInOrderWithTheirDocumentStrings)
{
    const struct {
        const char* extension;
        const char* filter;
        bool untitled;
    } expected[] = {
        {".qv3", "VELMARO 3.0 Files (*.qv3)", false}, {".qv2", "VELMARO 2.1 Files (*.qv2)", false},
        {".qvt", "VELMARO Templates (*.qvt)", true},  {".tab", "TAB Files (*.tab)", false},
        {".mid", "MIDI Files (*.mid)", true},
    };
    const auto templates = app.Templates();
    // Must stop the test on failure, since the loop reads one row of the table for each type.
    ASSERT_EQ(templates.size(), 5u);
    for (size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i]->FilterExtension(), QString::fromLatin1(expected[i].extension));
        EXPECT_EQ(templates[i]->GetDocString(CMyMultiDocTemplate::filterName), QString::fromLatin1(expected[i].filter));
        EXPECT_EQ(templates[i]->OpensUntitled(), expected[i].untitled) << expected[i].extension;
        EXPECT_EQ(templates[i]->GetDocString(CMyMultiDocTemplate::docName), QStringLiteral("Velmaro"));
    }
    EXPECT_EQ(app.MainTemplate(), templates[0]);
    EXPECT_EQ(templates[0]->GetDocString(CMyMultiDocTemplate::fileNewName), QStringLiteral("VELMARO Document"));
    EXPECT_TRUE(templates[1]->GetDocString(CMyMultiDocTemplate::fileNewName).isEmpty());
}

TEST_F(TemplatesFixture, TheTypeOfAPathGoesByItsExtensionWhateverItsCase)
{
    const auto templates = app.Templates();
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/Lute Book.qv3")), templates[0]);
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/OLD.QV2")), templates[1]);
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/default.qvt")), templates[2]);
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/song.Mid")), templates[4]);
    // An extension that no type has, and a name without a dot, both fall back to the first type.
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/notes.txt")), templates[0]);
    EXPECT_EQ(app.TemplateFor(QStringLiteral("/m/qv3")), templates[0]);
}

TEST_F(TemplatesFixture, UntitledDocumentsAreNumberedOnPerType)
{
    CMyMultiDocTemplate* main = app.MainTemplate();
    EXPECT_EQ(main->NextUntitledTitle(), QStringLiteral("Velmaro1"));
    EXPECT_EQ(main->NextUntitledTitle(), QStringLiteral("Velmaro2"));
    // The third type still starts at 1 after the main one has reached 2: each counts for itself,
    // though both use the name Velmaro.
    EXPECT_EQ(app.Templates()[2]->NextUntitledTitle(), QStringLiteral("Velmaro1"));
}

TEST_F(TemplatesFixture, OpenDialogOffersTheRememberedFilter)
{
    const QString all = QStringLiteral("*.qv3;*.qv2;*.qvt;*.tab;*.mid");
    // The index counts from 1, and entry 1 is "All VELMARO files", which has no suffix. Entry n
    // above that is type n - 2: 2 gives qv3, 6 gives mid. Values outside 1 to 6 (7, 0, -4) fall
    // back to entry 1.
    const struct {
        int defaultFileType;
        int filterIndex;
        const char* suffix;
    } cases[] = {{1, 1, ""}, {2, 2, "qv3"}, {3, 3, "qv2"}, {6, 6, "mid"}, {7, 1, ""}, {0, 1, ""}, {-4, 1, ""}};
    for (const auto& c : cases) {
        const OpenFilesSetup setup = OpenFilesSetup::Make(all, app.Templates(), c.defaultFileType);
        EXPECT_EQ(setup.filterIndex, c.filterIndex) << c.defaultFileType;
        EXPECT_EQ(setup.defaultSuffix, QString::fromLatin1(c.suffix)) << c.defaultFileType;
        ASSERT_EQ(setup.filters.size(), 6);
    }
    const OpenFilesSetup open = OpenFilesSetup::Make(all, app.Templates(), 1);
    EXPECT_EQ(open.filters[0], QStringLiteral("All VELMARO files (*.qv3 *.qv2 *.qvt *.tab *.mid)"));
    EXPECT_EQ(open.filters[5], QStringLiteral("MIDI Files (*.mid)"));
    // The first entry's patterns come from the string passed in, not from the types.
    const OpenFilesSetup insert = OpenFilesSetup::Make(QStringLiteral("*.qv3;*.qv2"), app.Templates(), 1);
    EXPECT_EQ(insert.filters[0], QStringLiteral("All VELMARO files (*.qv3 *.qv2)"));
}

} // namespace
