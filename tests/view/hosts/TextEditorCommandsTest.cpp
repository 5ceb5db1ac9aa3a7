// The view's text editors: Edit > Cover page and the two texts of a section open their editor, one
// at a time, the format commands reach it, and closing stores the text and, in page editing mode,
// shows the edited section again. The lyrics editor stores into the caret's column of the view.
#include "view/EditWindowTestSupport.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/TextTarget.h"
#include "pages/score-texts/CMyEdit.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/files/Exceptions.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"
#include "support/WindowClosings.h"
#include "view/hosts/ViewTextHost.h"

#include <QPointer>

#include <functional>
#include <map>

namespace {

using namespace edit_fixtures;

// The helpers are static and keep no state: whatever editor is open is read anew from the view's
// TextEditorWindow, so a test can't go on using an editor that has closed without noticing it.
struct TextEditors : ViewFixture {
    // Asks with a fresh CommandUpdate each time, so an earlier answer can't carry over. A command
    // the view doesn't handle at all fails the expectation here instead of passing for a disabled
    // one.
    static bool Enabled(CVelmaroView* view, int id)
    {
        CommandUpdate update(id);
        EXPECT_TRUE(view->OnUpdateCmdUI(update)) << id;
        return update.IsEnabled();
    }
    // Null both when no editor is open and when the window held is no CText, so callers assert on
    // the result before using it.
    static CText* Editor(CVelmaroView* view) { return qobject_cast<CText*>(view->TextEditorWindow.data()); }
    // A failed ASSERT in here returns from this helper only, not from the test that called it.
    static void Close(CVelmaroView* view)
    {
        QPointer<CText> editor(Editor(view));
        ASSERT_TRUE(editor);
        editor->close();
        // Deferred deletions wait for an event loop, which the test doesn't run. Delivering them
        // now destroys the editor before the caller looks at the view, and the QPointer turning
        // null proves it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    }
};

// The six commands that open an editor. The tests loop over this list to check that they go off
// together, so a new command of this sort has to be added here as well as to the case tables.
constexpr int kCommands[] = {ID_EDIT_COVER_PAGE, ID_EDIT_TEXT_AT_BEGINNING, ID_EDIT_TEXT_AT_END, ID_EDIT_PREFACE,
                             ID_EDIT_POSTSCRIPT, ID_EDIT_TABLE_OF_CONTENTS};

TEST_F(TextEditors, EachCommandOpensItsTextAndOnlyOneEditorIsOpen)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    // Index 1 is the second of the two sections. Standing there lets the check after the loop tell
    // "the caret's section" from "the first section".
    view->GoToSection(1, 0, 1);
    struct Case {
        int command;
        int kind;
        int suffix;
        // A function instead of a stored reference: the text is looked up again at each call, so
        // the checks after undo and redo read whatever the document holds by then.
        std::function<QString&()> text;
    };
    const Case cases[] = {
        {ID_EDIT_COVER_PAGE, TextTargetCoverPage, IDS_TITLE_COVER_PAGE,
         [this]() -> QString& { return Doc().coverText; }},
        {ID_EDIT_TEXT_AT_BEGINNING, TextTargetSectionBeginning, IDS_TITLE_TEXT_AT_BEGINNING,
         [this]() -> QString& { return Doc().GetSection(1).textAtBeginning; }},
        {ID_EDIT_TEXT_AT_END, TextTargetSectionEnd, IDS_TITLE_TEXT_AT_END,
         [this]() -> QString& { return Doc().GetSection(1).textAtEnd; }},
    };
    for (const Case& c : cases) {
        // The previous case left the document modified, which would make the IsModified check
        // below pass without this case storing anything.
        Doc().SetModifiedFlag(false);
        EXPECT_TRUE(Enabled(view, c.command)) << c.command;
        EXPECT_TRUE(view->OnCmdMsg(c.command));
        CText* editor = Editor(view);
        ASSERT_NE(editor, nullptr) << c.command;
        EXPECT_EQ(editor->Kind(), c.kind);
        EXPECT_TRUE(editor->windowTitle().endsWith(LoadString(c.suffix))) << editor->windowTitle().toStdString();
        EXPECT_EQ(view->TextEditorOpen, 1);
        for (const int other : kCommands)
            EXPECT_FALSE(Enabled(view, other)) << other << " while an editor is open";
        // Goes past the command and its disabled state and hands the view a second editor
        // directly, so the refusal has to come from OpenTextEditor itself.
        EXPECT_FALSE(
            view->OpenTextEditor(new CText(view->TextHost(), QString(), TextTargetCoverPage, Doc().coverText)));
        EXPECT_EQ(Editor(view), editor) << "one editor at a time";

        editor->RichEdit().insertPlainText(QStringLiteral("Lachrimae"));
        Close(view);
        EXPECT_EQ(view->TextEditorWindow, nullptr);
        EXPECT_EQ(view->TextEditorOpen, 0);
        // The stored text is compared through RtfToPlainText, as the check is about the words and
        // not about the markup the editor wraps around them.
        EXPECT_EQ(RtfToPlainText(c.text()), QStringLiteral("Lachrimae")) << c.command;
        EXPECT_TRUE(Doc().IsModified());

        // What the editor wrote is one undo step.
        ASSERT_TRUE(Enabled(view, ID_EDIT_UNDO));
        // One undo has to empty the text and one redo has to bring the whole word back. A store
        // spread over two steps would fail one of the two checks.
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
        EXPECT_TRUE(RtfToPlainText(c.text()).isEmpty()) << c.command;
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_REDO));
        EXPECT_EQ(RtfToPlainText(c.text()), QStringLiteral("Lachrimae")) << c.command;
        // Puts the caret back in section 1 whatever undo and redo did to it, since the next case
        // stores into the section the caret stands in.
        view->GoToSection(1, 0, 1);
    }
    EXPECT_TRUE(Doc().GetSection(0).textAtEnd.isEmpty()) << "the caret's section only";
    // The cover text still holds what the first case's editor wrote, because each undo above was
    // followed by a redo. The reopened editor therefore starts with a text that isn't empty, and
    // closing it must not store that text a second time.
    const int index = view->UndoRing.Index;
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_COVER_PAGE));
    Close(view);
    EXPECT_EQ(view->UndoRing.Index, index) << "an editor that changed nothing leaves no step";
}

TEST_F(TextEditors, ThePrefaceThePostscriptAndTheContentsOpenTheirEditors)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    Doc().firstPageNumber = 0;
    EXPECT_FALSE(Enabled(view, ID_EDIT_TABLE_OF_CONTENTS)) << "no contents without page numbers";
    Doc().firstPageNumber = 1;
    // Chapters and titles are parallel lists, so each chapter gets a title entry, here an empty
    // one.
    Doc().prefaceChapters = {QStringLiteral("To the reader"), QStringLiteral("Of the lute")};
    Doc().prefaceTitles = {QString(), QString()};
    Doc().postscriptChapters = {QStringLiteral("Finis")};
    Doc().postscriptTitles = {QString()};
    const struct {
        int command;
        int kind;
        int suffix;
        // What the editor shows right after opening. Of the two preface chapters it is the first,
        // and the contents header starts out empty.
        const char* shown;
    } cases[] = {
        {ID_EDIT_PREFACE, TextTargetPrefaceChapter, IDS_TITLE_PREFACE, "To the reader"},
        {ID_EDIT_POSTSCRIPT, TextTargetPostscriptChapter, IDS_TITLE_POSTSCRIPT, "Finis"},
        {ID_EDIT_TABLE_OF_CONTENTS, TextTargetContentsHeader, IDS_TITLE_CONTENTS, ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Enabled(view, c.command)) << c.command;
        EXPECT_TRUE(view->OnCmdMsg(c.command));
        CText* editor = Editor(view);
        ASSERT_NE(editor, nullptr) << c.command;
        EXPECT_EQ(editor->Kind(), c.kind);
        EXPECT_TRUE(editor->windowTitle().endsWith(LoadString(c.suffix)));
        EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromLatin1(c.shown));
        // The loop includes the command that opened this editor, so running the same command twice
        // is covered too.
        for (const int other : kCommands) {
            EXPECT_FALSE(Enabled(view, other)) << other << " while an editor is open";
            // Run all the same, a command leaves the open editor and its text alone.
            view->OnCmdMsg(other);
            EXPECT_EQ(Editor(view), editor) << other << " one editor at a time";
        }
        EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromLatin1(c.shown));
        // Still the two chapters set above: the commands run against the open editor added none
        // and dropped none.
        EXPECT_EQ(Doc().prefaceChapters.size(), 2);
        // The editor doesn't block the view's window, so its menus stay within reach while a text
        // is open. That is why the commands themselves have to be disabled.
        EXPECT_EQ(editor->windowModality(), Qt::NonModal);
        Close(view);
    }
    Doc().prefaceChapters.clear();
    Doc().prefaceTitles.clear();
    EXPECT_THROW(view->OnCmdMsg(ID_EDIT_PREFACE), InvalidArgumentException) << "a preface without chapters";
    // The exception must leave nothing half open: the window pointer and the count both read as
    // they did before the command.
    EXPECT_EQ(view->TextEditorWindow, nullptr);
    EXPECT_EQ(view->TextEditorOpen, 0);
}

TEST_F(TextEditors, ALockedDocumentOrAnimatedPlaybackDisablesTheCommands)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // Without page numbers the contents command is off for a reason of its own, and the last loop,
    // which expects all six to be on, would fail.
    Doc().firstPageNumber = 1;
    Doc().locked = 1;
    for (const int command : kCommands)
        EXPECT_FALSE(Enabled(view, command)) << command << " in a locked document";
    Doc().locked = 0;
    view->Playing = 1;
    view->AnimatePlayback = 1;
    for (const int command : kCommands)
        EXPECT_FALSE(Enabled(view, command)) << command << " while playing";
    // Playing stays 1 here. With the lock already lifted, this shows that it takes both flags
    // together to disable the commands.
    view->AnimatePlayback = 0;
    for (const int command : kCommands)
        EXPECT_TRUE(Enabled(view, command)) << command << " playing without animation";
    view->Playing = 0;
}

TEST_F(TextEditors, AnEmbeddedDocumentKeepsItsTextsOpenToEditingButOneEditorAtATime)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    Doc().firstPageNumber = 1;
    session->SetEmbedded(true);
    // The lock and animated playback, each enough to disable all six commands in an ordinary
    // document, are set together. Embedded, four of the six stay on regardless, and the cover page
    // and the contents stay off.
    Doc().locked = 1;
    view->Playing = 1;
    view->AnimatePlayback = 1;
    const struct {
        int command;
        bool enabled;
    } cases[] = {
        {ID_EDIT_COVER_PAGE, false},  {ID_EDIT_TABLE_OF_CONTENTS, false}, {ID_EDIT_TEXT_AT_BEGINNING, true},
        {ID_EDIT_TEXT_AT_END, true},  {ID_EDIT_PREFACE, true},            {ID_EDIT_POSTSCRIPT, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(view, c.command), c.enabled) << c.command << " embedded, locked and playing";
    // A second editor would leave the first one's text without a way back into the document.
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TEXT_AT_END));
    ASSERT_NE(Editor(view), nullptr);
    // An open editor outranks embedding: the four commands that were enabled a moment ago go off
    // as well.
    for (const int command : kCommands)
        EXPECT_FALSE(Enabled(view, command)) << command << " while an editor is open";
    Close(view);
    // The session and the view belong to the fixture and outlive this body, so their state is put
    // back by hand before they are torn down.
    view->Playing = 0;
    view->AnimatePlayback = 0;
    Doc().locked = 0;
    session->SetEmbedded(false);
}

// However an editor closes (Esc, its close box, the window system's close, as the title bar's
// button sends it), the view's commands come back as they were and a text left unchanged changes
// nothing: the chapter keeps its bytes, the document stays unmodified and no undo step is left.
TEST_F(TextEditors, HoweverAnEditorClosesTheCommandsComeBackAndAnUnchangedTextChangesNothing)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    // Hand-written RTF in which \'e9 stands for é in code page 1252. An editor storing its own
    // rendering of the text would hardly arrive at the same bytes, so the exact comparison below
    // shows a needless store.
    const QString chapter = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
                                           "\\f0 Pr\\'e9face\\par}");
    Doc().prefaceChapters = {chapter};
    Doc().prefaceTitles = {QStringLiteral("Pr\u00e9face")};
    // None of these opens a text editor, so the test shows that an open editor disables other
    // commands of the view too.
    const int commands[] = {ID_OPTIONS_SECTION, ID_OPTIONS_PAGE_LAYOUT, ID_OPTIONS_PAGE_EDITING_MODE, ID_FILE_PRINT,
                            ID_EDIT_UNDO};
    for (const WindowClosing& closing : WindowClosings()) {
        Doc().SetModifiedFlag(false);
        const int steps = view->UndoRing.Index;
        // The states are recorded instead of assumed, since a command such as undo may be off to
        // begin with. Closing has to restore what was there, not switch everything on.
        std::map<int, bool> before;
        for (const int command : commands)
            before[command] = Enabled(view, command);
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_PREFACE));
        QPointer<CText> editor(Editor(view));
        ASSERT_TRUE(editor) << closing.how;
        // Keys go to the focused widget, so the text takes the focus first, as it has it while
        // someone types.
        editor->RichEdit().setFocus();
        for (const int command : commands)
            EXPECT_FALSE(Enabled(view, command)) << closing.how << ": " << command << " while the editor is open";
        closing.close(*editor, editor->RichEdit());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull()) << closing.how;
        EXPECT_EQ(view->TextEditorOpen, 0) << closing.how;
        for (const int command : commands)
            EXPECT_EQ(Enabled(view, command), before[command]) << closing.how << ": " << command;
        EXPECT_EQ(Doc().prefaceChapters[0], chapter) << closing.how;
        EXPECT_FALSE(Doc().IsModified()) << closing.how;
        EXPECT_EQ(view->UndoRing.Index, steps) << closing.how;
    }
}

TEST_F(TextEditors, TheFormatCommandsGoToTheOpenEditor)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    Doc().coverText = QStringLiteral("Dowland");
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_COVER_PAGE));
    CText* editor = Editor(view);
    ASSERT_NE(editor, nullptr);
    // The bold command needs a selection to act on, and the format is then read back from that
    // same selection.
    editor->RichEdit().selectAll();
    EXPECT_TRUE(view->OnCmdMsg(ID_TEXT_BOLD));
    EXPECT_TRUE(ReadSelectionFormat(editor->RichEdit().textCursor()).bold);
    CommandUpdate bold(ID_TEXT_BOLD);
    EXPECT_TRUE(view->OnUpdateCmdUI(bold));
    // Checked() may hold no value. An update that never set a check mark then counts as unchecked
    // and fails here.
    EXPECT_TRUE(bold.Checked().value_or(false));
    Close(view);
    // After closing, the view has to stop handling the command altogether, which is more than
    // reporting it disabled.
    EXPECT_FALSE(view->HasHandler(ID_TEXT_BOLD)) << "without an editor the view has none";
}

TEST_F(TextEditors, ClosingInPageModeShowsTheEditedSectionsFirstPage)
{
    MakeDocument(3, 6);
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    view->GoToSection(1, 0, 1);
    // Moves the caret off the section's first measure. Otherwise the check for measure 0 at the
    // end would hold even if closing moved nothing.
    view->GoToBar(4);
    ASSERT_EQ(view->EditCaret.Measure, 4);
    const int pages = view->PageCount;
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TEXT_AT_BEGINNING));
    // A text of pages of its own before the section's music.
    Editor(view)->RichEdit().insertPlainText(QStringLiteral("A line of the text\n").repeated(300));
    Close(view);
    EXPECT_GT(view->PageCount, pages) << "laid out again with the new text";
    EXPECT_EQ(view->EditCaret.Section, 1);
    // SectionFirstPage is read after the close, so this is the section's page in the new layout
    // and not the one it had before the text added pages.
    EXPECT_EQ(view->CurrentPage, view->SectionFirstPage[1]);
    EXPECT_EQ(view->EditCaret.Measure, 0) << "the caret on the section's first measure";
    EXPECT_EQ(view->EditCaret.Column, 0);
}

TEST_F(TextEditors, AViewThatClosesStoresTheTextOfItsOpenEditor)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_COVER_PAGE));
    Editor(view)->RichEdit().insertPlainText(QStringLiteral("Cover"));
    // The view goes with its frame, so `view` must not be used from here on. Only the document,
    // which is still held, is read.
    frames.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RtfToPlainText(Doc().coverText), QStringLiteral("Cover"));
}

using LyricsInTheView = EditWindowFixtureOn<ViewFixture>;

// A vector of unique_ptr can't be filled from an initializer list, which would have to copy its
// elements, so the piece is moved in.
std::vector<std::unique_ptr<CPiece>> One(std::unique_ptr<CPiece> piece)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return sections;
}

TEST_F(LyricsInTheView, TypedLyricsGoToTheCaretsColumnOfTheMeasureAtTheCaretNow)
{
    CVelmaroView* view = Open(LaidOutDocument(One(LuteSong())));
    view->EditCaret.Staff = 0;
    view->EditCaret.Measure = 1;
    view->EditCaret.Column = 2;
    Doc().SetModifiedFlag(false);
    auto* lyrics = new CMyEdit(view->TextHost(), view->viewport());
    view->LyricsEditor = lyrics;
    // There is no closing or confirming step: the change itself stores the text, into the column
    // the caret has at that moment.
    lyrics->insertPlainText(QStringLiteral("dear"));
    CPiece& section = Doc().GetSection(0);
    EXPECT_EQ(section.BarAt(0, 0, 1).GetColumnText(2), QStringLiteral("dear"));
    // The neighbouring column keeps its own word, so the store touched column 2 alone.
    EXPECT_EQ(section.BarAt(0, 0, 1).GetColumnText(1), QStringLiteral("sweet"));
    EXPECT_TRUE(Doc().IsModified());

    Doc().SetModifiedFlag(false);
    view->EditCaret.Column = 7;
    lyrics->insertPlainText(QStringLiteral("!"));
    EXPECT_FALSE(Doc().IsModified()) << "a caret column outside the measure stores nothing";

    // The measure was replaced under the editor, as an undo replaces it.
    section.DeleteBar(1);
    // A new bar now stands where the one that took "dear" was. An editor that had kept hold of the
    // old bar would write to a dead object, so the store has to look the bar up from the caret
    // again.
    section.InsertBar(1);
    SetStaff(section.BarAt(0, 0, 1), kTreble, {N('2', 4)});
    view->FormatMeasures(-1, -1);
    // The new measure holds a single note, so the caret goes to its first column. Column 7 from
    // before would again store nothing.
    view->EditCaret.Column = 0;
    lyrics->setPlainText(QStringLiteral("new"));
    EXPECT_EQ(section.BarAt(0, 0, 1).GetColumnText(0), QStringLiteral("new"));
    EXPECT_TRUE(Doc().IsModified());
    delete lyrics;
}

} // namespace
