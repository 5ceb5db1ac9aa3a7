// Looking at a document stores nothing: moving through it, showing its sections, page editing
// mode, the preview, printing and the zoom leave the file that saving writes as it was when the
// document was opened, unmarked and without an undo step.
#include "UndoMusic.h"
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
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

// Hundredths of a millimetre.
constexpr int kWiderMargin = 500;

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

// A change of paper taken back gives the pages back their paper: printing then lays them out as
// they were, and saving writes the document as saved at once.
TEST_F(Looking, APaperChangeTakenBackLeavesThePagesOnTheDocumentsPaper)
{
    using Change = std::function<void(Looking&, CVelmaroView*)>;
    const auto turned = [](qint16 orientation) {
        return orientation == PrinterSettings::kLandscape ? PrinterSettings::kPortrait : PrinterSettings::kLandscape;
    };
    const auto pageSetup = [](std::function<void(PageSetupValues&)> change) -> Change {
        return [change](Looking& t, CVelmaroView* view) {
            t.dialogs->pageSetup.answers.push_back(
                DialogScript<PageSetupValues>::Reply::Make([change](const PageSetupValues& shown) {
                    PageSetupValues changed = shown;
                    change(changed);
                    return std::optional(changed);
                }));
            t.Run(view, ID_FILE_PAGE_SETUP);
        };
    };
    const std::pair<const char*, Change> changes[] = {
        {"Page Setup, the orientation turned", pageSetup([&](PageSetupValues& v) { v.orientation = turned(v.orientation); })},
        {"Page Setup, a wider left margin",
         pageSetup([](PageSetupValues& v) { v.margins.setLeft(v.margins.left() + kWiderMargin); })},
        {"Printer Setup, the orientation turned",
         [&](Looking& t, CVelmaroView* view) {
             t.dialogs->printerSetup.answers.push_back(
                 DialogScript<PrinterSettings>::Reply::Make([&](const PrinterSettings& shown) {
                     PrinterSettings turnedPrinter = shown;
                     turnedPrinter.orientation = turned(shown.orientation);
                     return std::optional(turnedPrinter);
                 }));
             t.Run(view, ID_FILE_PRINT_SETUP);
         }},
    };
    for (const char* file : {"rich-book.qv3", "pavana.qv3"}) {
        OpenFile(file);
        const QByteArray atOnce = Saved();
        for (const Look& look : {kLooks[8], kLooks[7], kLooks[5]}) {
            RunLook(OpenFile(file), look);
            const QByteArray looked = Bytes(Doc());
            for (const auto& [name, change] : changes) {
                for (const bool lookedAtTheChange : {false, true}) {
                    const std::string where = std::string(file) + ", " + name
                                              + (lookedAtTheChange ? ", looked at" : "") + ", Undo, " + look.name;
                    CVelmaroView* view = OpenFile(file);
                    change(*this, view);
                    ASSERT_EQ(SnapshotCount(view), 1) << where << ": the change made no step";
                    if (lookedAtTheChange)
                        RunLook(view, look);
                    Run(view, ID_EDIT_UNDO);
                    RunLook(view, look);
                    EXPECT_TRUE(SameMusic(Bytes(Doc()), looked)) << where;
                    EXPECT_EQ(Saved(), atOnce) << where;
                    EXPECT_FALSE(Doc().IsModified()) << where;
                }
            }
        }
    }
}

} // namespace
