/*
 * Checks the commands that add, insert, delete and reorder sections or insert a file, by the
 * titles left in the document, the caret of one or two views, the section tabs and the undo steps.
 * Dialog answers are queued before a command runs, and the dialog scripts also record what was
 * asked. Where a new section comes from depends on the program folder: with a default template
 * there, the sheet for a new section is not shown. That folder is set outside the fixture, so it
 * is reset after each test.
 */
#include "view/ClipboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/files/LoadFlags.h"
#include "model/document/ProgramFolder.h"

#include <QDir>

namespace {

using namespace clipboard_fixtures;

struct SectionCommands : ClipboardFixture {
    // The folder is reset before the base class tears down, so the program folder no longer points
    // at the scratch folder by then.
    void TearDown() override
    {
        SetProgramFolder(QString());
        ClipboardFixture::TearDown();
    }
    // Sections titled "S0", "S1", ... of one staff each.
    CVelmaroDoc& TitledDocument(int sections)
    {
        MakeDocument(sections, 2);
        for (int i = 0; i < sections; ++i)
            Doc().GetSection(i).title = QStringLiteral("S%1").arg(i);
        return Doc();
    }
    // Section titles in document order, which is how the tests see where a section went. The last
    // index is inclusive.
    QStringList Titles()
    {
        QStringList titles;
        for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
            titles << Doc().GetSection(i).title;
        return titles;
    }
    // A default template in a program folder of the test's own.
    void UseTemplate()
    {
        SetProgramFolder(scratch.Folder());
        CVelmaroDoc templateSource;
        ASSERT_TRUE(templateSource.OnNewDocument());
        templateSource.GetSection(0).title = QStringLiteral("From the template");
        // The guard must stay alive until the save below has run, so that the file is written in
        // template mode.
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
        ASSERT_TRUE(templateSource.OnSaveDocument(QDir(scratch.Folder()).filePath(QStringLiteral("default.qvt"))));
    }
};

TEST_F(SectionCommands, InsertNewSectionShiftsTheLaterSections)
{
    // No default.qvt is written to this folder, so the command asks with the sheet for a new
    // section.
    SetProgramFolder(scratch.Folder());
    TitledDocument(3);
    CVelmaroView* view = OpenWindow();
    CVelmaroView* other = OpenWindow();
    other->GoToSection(2, 0, 1);
    view->GoToSection(1, 0, 1);
    // The scripted reply starts from the options the sheet was shown and changes the title only,
    // so the rest of the section is made as the sheet proposed it.
    dialogs->newSection.answers.push_back(DialogScript<SectionOptions>::Reply::Make([](const SectionOptions& shown) {
        SectionOptions chosen = shown;
        chosen.section.title = QStringLiteral("New");
        return std::optional<SectionOptions>(chosen);
    }));
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_SECTION));
    EXPECT_EQ(Titles(), (QStringList{"S0", "New", "S1", "S2"}));
    EXPECT_EQ(view->EditCaret.Section, 1);
    // The other view stood on S2 at index 2. The new section went in at index 1, so the same
    // section is now at index 3.
    EXPECT_EQ(other->EditCaret.Section, 3) << "the other view stays on its section";
    EXPECT_EQ(shell->TabsOf(*view).labels.size(), 4);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 1);

    // An empty optional stands for Cancel.
    dialogs->newSection.answers.push_back(std::nullopt);
    const QByteArray before = Bytes(Doc());
    ASSERT_TRUE(Run(view, ID_EDIT_ADD_SECTION));
    EXPECT_EQ(Bytes(Doc()), before) << "Cancel in the sheet changes nothing";
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(SnapshotCount(view), 1) << "and leaves no undo step";
}

TEST_F(SectionCommands, TheSheetOffersTheTuningOfANewSection)
{
    SetProgramFolder(scratch.Folder());
    UseDocument(LaidOutDocument(Consort()));
    CVelmaroView* view = OpenWindow();
    // No reply is queued here; the test looks only at what the sheet was given.
    ASSERT_TRUE(Run(view, ID_EDIT_ADD_SECTION));
    ASSERT_EQ(dialogs->newSection.asked.size(), 1u);
    ASSERT_TRUE(dialogs->newSection.asked[0].instrument);
    EXPECT_EQ(dialogs->newSection.asked[0].instrument->tunings.at(0), StaffTuning::Default())
        << "no tablature staff: the default six courses";
}

TEST_F(SectionCommands, AddNewSectionFromTheTemplate)
{
    UseTemplate();
    TitledDocument(2);
    CVelmaroView* view = OpenWindow();
    // Cancelling Section Options does not take the new section back: the document still ends with
    // three sections.
    dialogs->sectionOptions.answers.push_back(std::nullopt);
    ASSERT_TRUE(Run(view, ID_EDIT_ADD_SECTION));
    ASSERT_EQ(Doc().GetLastSectionIndex(), 2);
    EXPECT_TRUE(Doc().GetSection(2).title.isEmpty()) << "the template's headings are emptied";
    EXPECT_EQ(view->EditCaret.Section, 2);
    EXPECT_EQ(dialogs->sectionOptions.asked.size(), 1u) << "Section Options opens for it";
    EXPECT_TRUE(dialogs->newSection.asked.empty());
}

TEST_F(SectionCommands, DeleteSectionZeroWithASecondViewFollowing)
{
    TitledDocument(2);
    CVelmaroView* view = OpenWindow();
    CVelmaroView* other = OpenWindow();
    other->GoToSection(1, 0, 1);
    // The address is kept because the index is about to change. Comparing it shows that both views
    // end on the same section object, not merely on some section at index 0.
    CPiece* second = &Doc().GetSection(1);
    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_SECTION));
    EXPECT_EQ(Titles(), QStringList{"S1"});
    // The deleted section was the one this view showed. S1 moves up to index 0, so the view's
    // index stays while its section changes; for the other view it is the reverse.
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->CurrentSection, second);
    EXPECT_EQ(other->EditCaret.Section, 0);
    EXPECT_EQ(other->CurrentSection, second);
    EXPECT_EQ(shell->TabsOf(*view).labels.size(), 1);
    EXPECT_EQ(shell->TabsOf(*view).current, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_SECTION)) << "one section is left";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Titles(), (QStringList{"S0", "S1"}));
}

// Closed without a move the dialog leaves the document unmodified; a move is marked.
TEST_F(SectionCommands, ReorderMarksTheDocumentOnlyWhenASectionMoved)
{
    TitledDocument(3);
    CVelmaroView* view = OpenWindow();
    dialogs->reorderSections.answers.push_back(std::nullopt);
    ASSERT_TRUE(Run(view, ID_EDIT_REORDER_SECTIONS));
    EXPECT_FALSE(Doc().IsModified());

    // The reply plays the dialog's part on the document itself. Moving section 0 down gives S1,
    // S0, S2, and selecting index 1 keeps S0 current; the view must then take its caret from the
    // document.
    dialogs->reorderSections.answers.push_back(std::function<void(CVelmaroDoc&)>([](CVelmaroDoc& doc) {
        doc.MoveSection(0, false);
        doc.SetCurrentSection(1);
    }));
    ASSERT_TRUE(Run(view, ID_EDIT_REORDER_SECTIONS));
    EXPECT_EQ(Titles(), (QStringList{"S1", "S0", "S2"}));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->CurrentSection->title, QStringLiteral("S0"));
}

TEST_F(SectionCommands, InsertFileIsOneUndoStep)
{
    // The file to insert is written by a separate document, which is gone before the document
    // under test is made.
    const QString path = QDir(scratch.Folder()).filePath(QStringLiteral("other.qv3"));
    {
        CVelmaroDoc other;
        ASSERT_TRUE(other.OnNewDocument());
        other.GetSection(0).title = QStringLiteral("Inserted");
        ASSERT_TRUE(other.OnSaveDocument(path));
    }
    TitledDocument(2);
    CVelmaroView* view = OpenWindow();
    const QByteArray before = Bytes(Doc());
    // An empty list stands for a file dialog closed without a choice. It must leave neither an
    // undo step nor a modified document.
    dialogs->insertFiles.answers.push_back(QStringList());
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_FILE));
    EXPECT_EQ(SnapshotCount(view), 0) << "no file chosen";
    EXPECT_FALSE(Doc().IsModified());

    dialogs->insertFiles.answers.push_back(QStringList{path});
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_FILE));
    // The file's section goes in after the current one: S0 is current at index 0, so the new
    // section gets index 1.
    EXPECT_EQ(Titles(), (QStringList{"S0", "Inserted", "S1"}));
    EXPECT_EQ(SnapshotCount(view), 1);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), before);
}

} // namespace
