// Looking at a document stores nothing: moving through it, showing its sections, page editing
// mode, the preview, printing and the zoom leave the file that saving writes as it was when the
// document was opened, unmarked and without an undo step; and a step whose change the layout
// takes away again (a blank column laid out) goes with it, so that Undo always changes something.
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The documents of the tests' data, opened as File > Open opens them.
const char* const kFiles[] = {"rich-book.qv3", "pavana.qv3", "ten-course.qv3", "lute-suite.qv3", "minimal.qv3"};

// What the user does to look: commands in a row, those a document does not offer left out.
struct Look {
    const char* name;
    std::vector<int> commands;
};
const Look kLooks[] = {
    {"Go To End", {ID_GO_TO_END}},
    {"Go To End and back to the start", {ID_GO_TO_END, ID_GO_TO_START}},
    {"Next Section and Previous Section", {ID_VIEW_NEXT_SECTION, ID_VIEW_PREVIOUS_SECTION}},
    {"Go To Section, the last", {ID_VIEW_GO_TO_SECTION}},
    {"Go To Measure", {ID_VIEW_GO_TO_MEASURE}},
    {"Page Editing Mode", {ID_OPTIONS_PAGE_EDITING_MODE}},
    {"Page Editing Mode, a full page, the next page and back",
     {ID_OPTIONS_PAGE_EDITING_MODE, ID_OPTIONS_FULL_PAGE_VIEW, ID_NEXT_PAGE, ID_OPTIONS_PAGE_EDITING_MODE}},
    {"Print Preview", {ID_FILE_PRINT_PREVIEW}},
    {"Print", {ID_FILE_PRINT}},
    {"Print Direct", {ID_FILE_PRINT_DIRECT}},
    {"Enlarge Edit Font", {ID_VIEW_ENLARGE_EDIT_FONT}},
    {"Reduce Edit Font", {ID_VIEW_REDUCE_EDIT_FONT}},
};

constexpr int kLute = 1;
// The fifth line of a tablature staff: its third course.
constexpr int kThirdCourseLine = 4;

struct Looking : KeyboardFixture {
    QTemporaryDir folder;

    CVelmaroView* OpenFile(const char* name)
    {
        auto doc = std::make_unique<CVelmaroDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(name)));
        CVelmaroView* view = Open(std::move(doc));
        // Printing goes into a file beside the document.
        Doc().SetPathName(folder.filePath(QStringLiteral("looked-at.qv3")));
        return view;
    }
    // The file that saving the document writes now.
    QByteArray Saved()
    {
        const QString path = folder.filePath(QStringLiteral("saved.qv3"));
        const bool modified = Doc().IsModified();
        EXPECT_TRUE(Doc().OnSaveDocument(path));
        Doc().SetModifiedFlag(modified);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void AnswerDialogs()
    {
        dialogs->goToSection.answers.push_back(Doc().GetLastSectionIndex());
        dialogs->goToMeasure.answers.push_back(Doc().GetSection(0).GetLastBarIndex() + 1);
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        dialogs->print.answers.push_back(PrintChoice{1, 1, 1, true, pdf});
        dialogs->printToFile.answers.push_back(pdf);
    }
    // Runs the look's commands as the menus run them; a window it opened is closed again.
    void RunLook(CVelmaroView* view, const Look& look)
    {
        AnswerDialogs();
        for (const int id : look.commands)
            Run(view, id);
        if (view->PreviewActive)
            view->OnEndPrintPreview();
    }
    int Columns(int staff, int measure) { return Doc().GetSection(0).BarAt(staff, 0, measure).GetColumnCount(); }
};

TEST_F(Looking, ADocumentSavedAfterOnlyLookingIsTheDocumentSavedAtOnce)
{
    for (const char* file : kFiles) {
        OpenFile(file);
        const QByteArray atOnce = Saved();
        for (const Look& look : kLooks) {
            const std::string where = std::string(file) + ", " + look.name;
            CVelmaroView* view = OpenFile(file);
            RunLook(view, look);
            EXPECT_EQ(Saved(), atOnce) << where;
            EXPECT_FALSE(Doc().IsModified()) << where;
            EXPECT_EQ(SnapshotCount(view), 0) << where;
        }
    }
}

// A blank column inserted to type into is gone once the layout lays its measure out: its step goes
// with it, and the document is as modified as before it.
TEST_F(Looking, AStepWhoseBlankColumnTheLayoutTakesAwayGoesWithIt)
{
    const Look looks[] = {
        {"Go To End", {ID_GO_TO_END}},
        {"Go To Section, the one shown", {ID_VIEW_GO_TO_SECTION}},
        {"Page Editing Mode", {ID_OPTIONS_PAGE_EDITING_MODE}},
        {"Print Preview", {ID_FILE_PRINT_PREVIEW}},
        {"Print", {ID_FILE_PRINT}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        CVelmaroView* view = OpenFile("pavana.qv3");
        const QByteArray atOnce = Saved();
        const int columns = Columns(kLute, 0);
        ASSERT_TRUE(view->PlaceCaret(kLute, 0, 1, kThirdCourseLine));
        ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
        ASSERT_EQ(Columns(kLute, 0), columns + 1);
        ASSERT_TRUE(Doc().IsModified());

        dialogs->goToSection.answers.push_back(0);
        RunLook(view, look);
        EXPECT_EQ(Columns(kLute, 0), columns);
        EXPECT_EQ(SnapshotCount(view), 0);
        EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Saved(), atOnce);
    }
}

// With an edit before it, Undo after the look takes back that edit.
TEST_F(Looking, UndoAfterABlankColumnLaidOutTakesBackTheEditBefore)
{
    CVelmaroView* view = OpenFile("pavana.qv3");
    const CBar& measure = Doc().GetSection(0).BarAt(kLute, 0, 0);
    ASSERT_TRUE(view->PlaceCaret(kLute, 0, 0, kThirdCourseLine));
    const BarColumn before = *measure.GetColumn(0);
    Type(view, QStringLiteral("d"));
    ASSERT_NE(*measure.GetColumn(0), before);
    ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
    ASSERT_EQ(SnapshotCount(view), 2);

    ASSERT_TRUE(Run(view, ID_GO_TO_END));
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_TRUE(Doc().IsModified()) << "the fret typed is still there";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(*Doc().GetSection(0).BarAt(kLute, 0, 0).GetColumn(0), before);
    EXPECT_FALSE(Doc().IsModified());
}

} // namespace
