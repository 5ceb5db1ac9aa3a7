/*
 * Drives the catalog window without a user and checks its tree, its filters, its folder list and
 * the XML file behind it, along with the image scaling used in the catalog code. Tests that need
 * only entries put them straight into the application's catalog. The others write real documents
 * into a temporary folder, name that folder in the application's list and then construct the
 * window, which scans during construction, so files and folders must be in place first. Results
 * are read back as the texts of tree nodes, as the catalog file's bytes and as the messages the
 * program tried to show.
 */
#include "CatalogTestSupport.h"
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/catalog/CCatalog.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/catalog/CMyVSListBox.h"
#include "app/catalog/CShowText.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "app/catalog/ScaleBitmapToScreen.h"
#include "dialogs/base/CommandIds.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/strings/StringTable.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes the annotations last so that most calls can leave them out, though the structure holds
// them before the ensemble mark. An ensemble value of 0 is counted by the solo filter and 1 by the
// ensemble filter. The index is the section's place in its document and may skip numbers, as 0 and
// 2 do in Consort.qv3.
CatalogSection Section(const QString& title, const QString& subtitle, const QString& author, int ensemble, int index,
                       const QString& annotations = {})
{
    return CatalogSection{title, subtitle, author, annotations, ensemble, index};
}

// Member order matters here: the scratch profile, the catalog folder and the temporary directory
// are built before the application and destroyed after it, so the application finds them in place
// for its whole life.
struct CatalogDialogFixture : ::testing::Test {
    ScratchProfile profile;
    ScratchCatalogFolder data;
    // Noted while the fixture is built, before InitInstance runs, so that TearDown can give the
    // next test the same current folder.
    QString savedFolder = QDir::currentPath();
    ScopedScriptedMessages messages;
    QTemporaryDir dir;
    CVelmaroApp app;

    void SetUp() override { ASSERT_TRUE(app.InitInstance({})); }
    void TearDown() override
    {
        // The application closes first, and the folder is restored after it, so that nothing done
        // on exit can change the current folder again.
        app.ExitInstance(0);
        QDir::setCurrent(savedFolder);
    }

    QString Path(const QString& relative) const { return dir.filePath(relative); }
    void Add(const QString& name, const QString& footnote, std::vector<CatalogSection> sections)
    {
        // The entry goes into the catalog in memory under its full path, with no file of that name
        // on disk. The tests that use it set no folders, and a window opened then still shows
        // these entries. The time is in seconds since 1970.
        app.Catalog.Put(Path(name), CatalogFile{name, dir.path(), 1600000000, footnote, std::move(sections)});
    }
    // Three files of lute music whose sections the filters tell apart.
    void AddLuteMusic()
    {
        // The data separates near matches: "Dowland" is an author in one section, a title in the
        // next and a subtitle in Galliard.qv3. Lachrimae.qv3 holds one solo and one ensemble
        // section, so it passes either checkbox alone.
        Add("Lachrimae.qv3", "Printed 1604",
            {Section("Lachrimae Antiquae", QString(), "John Dowland", 0, 0),
             Section("Semper Dowland", QString(), QString(), 1, 1, "first\n\nsecond")});
        Add("Galliard.qv3", QString(), {Section("Galliard", "after Dowland", QString(), 0, 0)});
        Add("Consort.qv3", QString(),
            {Section(QString(), "Fantasia", QString(), 1, 0), Section(QString(), QString(), "Holborne", 1, 2)});
    }

    // Finds a widget by its object name, which must match exactly, and by type, which must be its
    // class or a base of it. A failed search is reported with the name asked for.
    template <typename T>
    static T* Child(CCatalog& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The file nodes in the order shown, so a comparison with a list checks the sorting as well as
    // the content.
    static QStringList TopLevelTexts(CCatalog& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.Tree()->topLevelItemCount(); ++i)
            texts.append(dialog.Tree()->topLevelItem(i)->text(0));
        return texts;
    }
    // Direct children only: first the path and the time, then a footnote if there is one, then the
    // sections. Callers skip the leading lines by count, so mid(3) on a file with a footnote gives
    // its sections alone.
    static QStringList ChildTexts(const QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts.append(item->child(i)->text(0));
        return texts;
    }
    // Searches the whole depth of the tree for the exact text and takes the first match, or null
    // if there is none. Texts that occur twice would make the result depend on the tree's order.
    static QTreeWidgetItem* FindNode(CCatalog& dialog, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = dialog.Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
};

// The count is of files with at least one section that passes all the filters together. Title
// "semper" with author "dowland" gives 0, because the two texts are in different sections of
// Lachrimae.qv3. Title "dow" with solo alone also gives 0, since the one title that matches
// belongs to an ensemble section.
TEST_F(CatalogDialogFixture, TheFiltersNarrowTheTreeAndTheCount)
{
    AddLuteMusic();
    CCatalog dialog(app);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Velmaro catalog"));
    const struct {
        const char* title;
        const char* subtitle;
        const char* author;
        bool solo;
        bool ensemble;
        const char* count;
    } cases[] = {
        {"", "", "", true, true, "3"},
        {"", "", "", false, false, "0"},
        {"", "", "", true, false, "2"},
        {"", "", "", false, true, "2"},
        {"dow", "", "", true, true, "1"},
        {"Dow", "", "", true, true, "1"},
        {"", "dowland", "", true, true, "1"},
        {"", "", "HOL", true, true, "1"},
        {"dow", "", "", false, true, "1"},
        {"dow", "", "", true, false, "0"},
        {"semper", "", "dowland", true, true, "0"},
        {"", "", "HOL", true, true, "1"},
    };
    // One dialog serves all the rows, so each row sets all five controls and nothing is left over
    // from the row before. FillTree is called directly, so that the check need not wait for the
    // typing timer.
    for (const auto& c : cases) {
        const QString trace = QStringLiteral("%1|%2|%3 solo %4 ensemble %5").arg(c.title, c.subtitle, c.author).arg(c.solo).arg(c.ensemble);
        Child<QLineEdit>(dialog, "titleFilter")->setText(QString::fromLatin1(c.title));
        Child<QLineEdit>(dialog, "subtitleFilter")->setText(QString::fromLatin1(c.subtitle));
        Child<QLineEdit>(dialog, "authorFilter")->setText(QString::fromLatin1(c.author));
        Child<QCheckBox>(dialog, "soloPieces")->setChecked(c.solo);
        Child<QCheckBox>(dialog, "ensemblePieces")->setChecked(c.ensemble);
        dialog.FillTree();
        EXPECT_EQ(Child<QLabel>(dialog, "fileCount")->text(), QString::fromLatin1(c.count)) << trace.toStdString();
        EXPECT_EQ(QString::number(dialog.Tree()->topLevelItemCount()), QString::fromLatin1(c.count)) << trace.toStdString();
    }
    // The last row typed capitals, although matching ignores case. The field must keep them and
    // not show a converted form.
    EXPECT_EQ(Child<QLineEdit>(dialog, "authorFilter")->text(), QStringLiteral("HOL")) << "a filter shows what was typed";
}

TEST_F(CatalogDialogFixture, TypingRefillsTheTreeOneSecondAfterTheLastKey)
{
    AddLuteMusic();
    CCatalog dialog(app);
    QLineEdit* title = Child<QLineEdit>(dialog, "titleFilter");
    // The events carry only a text and no key code, which is enough for a line edit to insert the
    // letter. They go through the field's key handling, unlike setText, and that is what starts
    // the timer.
    for (const char* key : {"D", "O", "W"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(title, &press);
    }
    EXPECT_EQ(title->text(), QStringLiteral("DOW"));
    EXPECT_TRUE(dialog.FilterTimer().isActive());
    EXPECT_EQ(dialog.FilterTimer().interval(), 1000);
    EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 3) << "nothing changes before the pause";

    QElapsedTimer waited;
    waited.start();
    // The five second limit makes the test fail, not hang, if the timer never stops.
    while (dialog.FilterTimer().isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The clock starts only after the last key has already started the timer, so slightly less
    // than the full 1000 ms may be measured.
    EXPECT_GE(waited.elapsed(), 900);
    EXPECT_EQ(TopLevelTexts(dialog), QStringList{"Lachrimae.qv3"});
    // Skips the path, time and footnote lines. Of the two sections only "Semper Dowland" has "dow"
    // in its title; "Lachrimae Antiquae" has it only in the author, which the title filter does
    // not read.
    EXPECT_EQ(ChildTexts(dialog.Tree()->topLevelItem(0)).mid(3), QStringList{"Semper Dowland"});
    EXPECT_EQ(title->text(), QStringLiteral("DOW")) << "the filter shows what was typed";
    EXPECT_FALSE(dialog.FilterTimer().isActive());
}

// The files were added as Lachrimae, Galliard, Consort, so the alphabetical order proves that the
// tree sorts them.
TEST_F(CatalogDialogFixture, NodesComeInNameOrderWithTheirLinesAndLabels)
{
    AddLuteMusic();
    CCatalog dialog(app);
    EXPECT_EQ(TopLevelTexts(dialog), (QStringList{"Consort.qv3", "Galliard.qv3", "Lachrimae.qv3"}));

    const QTreeWidgetItem* consort = dialog.Tree()->topLevelItem(0);
    const QStringList lines = ChildTexts(consort);
    // Path, time and two sections: an empty footnote gets no line. In Lachrimae.qv3 the footnote
    // takes the third place and moves the sections to children 3 and 4.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Path: " + dir.path());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Modified: ")) && lines[1].contains(QStringLiteral("2020")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Fantasia")) << "a section without title is labelled with its subtitle";
    EXPECT_EQ(lines[3], QString()) << "with neither, the label is empty";
    // A section's detail lines follow the same rule: empty fields are left out, so a section with
    // only a subtitle has a single line.
    EXPECT_EQ(ChildTexts(consort->child(2)), QStringList{"Subtitle: Fantasia"});
    EXPECT_EQ(ChildTexts(consort->child(3)), QStringList{"Author: Holborne"});

    const QTreeWidgetItem* lachrimae = dialog.Tree()->topLevelItem(2);
    EXPECT_EQ(ChildTexts(lachrimae).mid(2), (QStringList{"Footnote: Printed 1604", "Lachrimae Antiquae", "Semper Dowland"}));
    EXPECT_EQ(ChildTexts(lachrimae->child(3)), (QStringList{"Title: Lachrimae Antiquae", "Author: John Dowland"}));
    // Each line break of "first\n\nsecond" turns into a space, which gives the two spaces between
    // the words.
    EXPECT_EQ(ChildTexts(lachrimae->child(4)), (QStringList{"Title: Semper Dowland", "Annotations: first  second"}));
    EXPECT_FALSE(lachrimae->icon(0).isNull());
    EXPECT_FALSE(lachrimae->child(3)->icon(0).isNull());
    EXPECT_TRUE(lachrimae->child(0)->icon(0).isNull()) << "detail lines have no picture";
}

// The time of a file's last change is written as the interface's language writes dates
// (1600000000 is the 13th of September 2020), whatever the system's own language.
TEST_F(CatalogDialogFixture, TheTimeLineFollowsTheInterfaceLanguage)
{
    AddLuteMusic();
    const QString before = StringTable::Instance().Language();
    const struct {
        const char* language;
        const char* month;
    } cases[] = {{"en", "September"}, {"it", "settembre"}, {"fr", "septembre"}, {"es", "septiembre"}};
    for (const auto& c : cases) {
        // The language is set before the dialog is built, because the time lines are written while
        // the tree fills. A new dialog is made for each language.
        StringTable::Instance().SetLanguage(QString::fromLatin1(c.language));
        CCatalog dialog(app);
        // Child 1 is the time line. If the tree had no such line, value would give an empty text
        // and the check would fail without reading past the end.
        const QString line = ChildTexts(dialog.Tree()->topLevelItem(0)).value(1);
        EXPECT_TRUE(line.contains(QString::fromLatin1(c.month))) << c.language << ": " << line.toStdString();
    }
    // The string table is one object shared by the whole program, so a language left behind would
    // reach the tests that follow.
    StringTable::Instance().SetLanguage(before);
}

TEST_F(CatalogDialogFixture, ADoubleClickOpensTheSectionItStandsFor)
{
    const QString piece = Path("Music/Suite.qv3");
    // The middle section has no text at all, so the number to open, 2, differs from Gamma's place
    // in the tree, where the filter leaves it as the only section.
    ASSERT_TRUE(WriteCatalogDocument(piece, {{"Alpha"}, {}, {"Gamma", QString(), QString(), "play slowly"}}, "Footnote"));
    app.CatalogFolders.SetFolders({Path("Music")});
    CCatalog dialog(app);
    EXPECT_EQ(app.Catalog.Size(), 1) << "the dialog read the folders when it opened";
    Child<QLineEdit>(dialog, "titleFilter")->setText(QStringLiteral("gam"));
    dialog.FillTree();
    QTreeWidgetItem* gamma = FindNode(dialog, QStringLiteral("Gamma"));
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(ChildTexts(gamma->parent()).size(), 4) << "path, time, footnote and the one section shown";

    // This line is a child of the section node, and double-clicking it must not act for its
    // parent.
    dialog.OnTreeDblClk(FindNode(dialog, QStringLiteral("Title: Gamma")));
    EXPECT_TRUE(app.Documents().empty()) << "a title line does nothing";

    dialog.OnTreeDblClk(gamma);
    ASSERT_EQ(app.Documents().size(), 1u);
    DocumentSession* session = app.Documents().front();
    EXPECT_EQ(session->Doc().GetPathName(), piece);
    CMDIVelmaroChild* frame = session->Frames().front();
    EXPECT_EQ(app.MainFrame()->ActiveChild(), frame);
    EXPECT_EQ(CVelmaroView::Of(frame->EditView())->EditCaret.Section, 2)
        << "the document's own index, not the place among the nodes shown";

    // A second window takes over as the active one. Without it, the check after the double click
    // on the file node would pass even if that click did nothing.
    NewDocumentWithDefaults(app);
    ASSERT_NE(app.MainFrame()->ActiveChild(), frame);
    dialog.OnTreeDblClk(gamma->parent());
    EXPECT_EQ(app.MainFrame()->ActiveChild(), frame) << "the file node activates the document's window";
    // Opening by the file node leaves the caret in the section where the earlier double click had
    // put it.
    EXPECT_EQ(CVelmaroView::Of(frame->EditView())->EditCaret.Section, 2);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(CatalogDialogFixture, AnAnnotationsLineShowsTheAnnotationsOneLineEach)
{
    AddLuteMusic();
    CCatalog dialog(app);
    QTreeWidgetItem* line = FindNode(dialog, QStringLiteral("Annotations: first  second"));
    ASSERT_NE(line, nullptr);
    QString shown;
    QString caption;
    // The double click below blocks until the text window closes. This call waits in the event
    // queue and runs inside that window's own loop, where it reads the text and then accepts the
    // window so that the test can go on.
    QTimer::singleShot(0, [&] {
        if (auto* window = qobject_cast<CShowText*>(QApplication::activeModalWidget())) {
            shown = window->Text();
            caption = window->windowTitle();
            window->accept();
        }
    });
    dialog.OnTreeDblClk(line);
    EXPECT_EQ(shown, QStringLiteral("first\nsecond"));
    EXPECT_EQ(caption, QStringLiteral("Annotations"));
    EXPECT_TRUE(app.Documents().empty());
    // Covers the three kinds of line end, CR LF, CR alone and LF alone. Empty lines and the break
    // at the end are dropped, and LF is what remains between the lines.
    EXPECT_EQ(CShowText::AnnotationLines(QStringLiteral("a\r\n\r\nb\rc\n")), QStringLiteral("a\nb\nc"));
}

TEST_F(CatalogDialogFixture, EditingTheFolderListRebuildsAndRewritesTheCatalog)
{
    ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Pavane.qv3"), {{"Pavane"}}));
    ASSERT_TRUE(WriteCatalogDocument(Path("Guitar/Folia.qv3"), {{"Folia"}}));
    ASSERT_TRUE(WriteCatalogDocument(Path("Cittern/Almain.qv3"), {{"Almain"}}));
    app.CatalogFolders.SetFolders({Path("Lute")});
    const QString catalogFile = QDir(data.Path()).filePath(QStringLiteral("Velmaro catalog.xml"));
    CCatalog dialog(app);
    CMyVSListBox* folders = dialog.FolderList();
    EXPECT_EQ(folders->Folders(), QStringList{Path("Lute")});
    EXPECT_EQ(TopLevelTexts(dialog), QStringList{"Pavane.qv3"});

    QString answer;
    // Stands in for the folder chooser. The answer is captured by reference, so assigning to it
    // sets what the next click returns; while it is empty, the chooser counts as cancelled.
    folders->ChooseFolder = [&answer](QWidget*) { return answer; };
    folders->OnClickButton(CMyVSListBox::NewButton);
    EXPECT_EQ(app.CatalogFolders.Folders(), QStringList{Path("Lute")}) << "a cancelled chooser changes nothing";

    // The slash at the end must be gone from the stored folder, as the next check shows.
    answer = Path("Guitar") + u'/';
    folders->OnClickButton(CMyVSListBox::NewButton);
    EXPECT_EQ(app.CatalogFolders.Folders(), (QStringList{Path("Lute"), Path("Guitar")}));
    // Files are sorted by name across all folders: Folia.qv3 comes first although its folder was
    // added second.
    EXPECT_EQ(TopLevelTexts(dialog), (QStringList{"Folia.qv3", "Pavane.qv3"}));
    // Zero because the edit has already written the catalog to its file, which the next line
    // confirms. A scan made on opening leaves the mark at 1.
    EXPECT_EQ(app.CatalogChanged, 0);
    EXPECT_TRUE(ReadBytes(catalogFile).contains("Name=\"Folia.qv3\""));

    folders->List()->setCurrentRow(0);
    folders->OnClickButton(CMyVSListBox::RemoveButton);
    EXPECT_EQ(app.CatalogFolders.Folders(), QStringList{Path("Guitar")});
    EXPECT_EQ(TopLevelTexts(dialog), QStringList{"Folia.qv3"});
    EXPECT_FALSE(ReadBytes(catalogFile).contains("Pavane")) << "the removed folder's files leave the file at once";

    // The in-place editor, with its browse button.
    dialog.show();
    // The text field and its browse button exist only while an entry is being edited, so they can
    // be looked up only after this call.
    folders->List()->editItem(folders->List()->item(0));
    auto* text = folders->List()->findChild<QLineEdit*>(QStringLiteral("folderText"));
    auto* browse = folders->List()->findChild<QToolButton*>(QStringLiteral("browse"));
    ASSERT_TRUE(text && browse);
    EXPECT_EQ(text->text(), Path("Guitar"));
    answer = Path("Cittern");
    // The browse button asks the same chooser as the New button. It only fills the field; the
    // folder list changes when Enter ends the edit.
    browse->click();
    EXPECT_EQ(text->text(), Path("Cittern"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(text, &enter);
    // Lets whatever the Enter key has queued take effect before the folder list is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(app.CatalogFolders.Folders(), QStringList{Path("Cittern")}) << "an entry edited in place counts at once";
    EXPECT_EQ(TopLevelTexts(dialog), QStringList{"Almain.qv3"});
    EXPECT_TRUE(ReadBytes(catalogFile).contains("Almain"));
    EXPECT_TRUE(messages->messages.empty());
}

// Notes the catalog's tree as each message comes.
class TreeAtMessage : public MessageService {
public:
    // Takes a function and not a finished list, so that the tree is read at the moment a message
    // comes.
    explicit TreeAtMessage(std::function<QStringList()> tree) : m_tree(std::move(tree)) {}
    // Notes the text and the tree together, so that equal indexes in both lists belong to one
    // message, and answers at once without opening a window.
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon) override
    {
        texts.append(text);
        trees.append(m_tree());
        return FirstAnswer(buttons);
    }
    QStringList texts;
    QList<QStringList> trees;

private:
    std::function<QStringList()> m_tree;
};

TEST_F(CatalogDialogFixture, ANewFolderWithDamagedDocumentsIsScannedToTheEndAndSummedUpOnce)
{
    ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Pavane.qv3"), {{"Pavane"}}));
    ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Songs/Ayre.qv3"), {{"Ayre"}}));
    const QByteArray good = ReadBytes(Path("Lute/Pavane.qv3"));
    // Listed in the order the summary must use: the subfolder's file first, then the folder's own
    // files by name. The older extension .qv2 is included to show that such files are scanned too.
    const QStringList damaged{Path("Lute/Songs/cut.qv3"), Path("Lute/a garbage.qv3"), Path("Lute/cut.qv2"),
                              Path("Lute/empty.qv3"), Path("Lute/half.qv3")};
    ASSERT_TRUE(WriteBytes(damaged[0], good.left(good.size() / 3)));
    ASSERT_TRUE(WriteBytes(damaged[1], "this is no document"));
    ASSERT_TRUE(WriteBytes(damaged[2], good.left(40)));
    ASSERT_TRUE(WriteBytes(damaged[3], QByteArray()));
    ASSERT_TRUE(WriteBytes(damaged[4], good.left(good.size() / 2)));
    CCatalog dialog(app);
    // Install takes ownership and hands back the service it replaces. The plain pointer is kept to
    // read the notes, and it is good only until the last line of the test puts the earlier service
    // back.
    auto* said = new TreeAtMessage([&dialog] { return TopLevelTexts(dialog); });
    std::unique_ptr<MessageService> scripted = MessageService::Install(std::unique_ptr<MessageService>(said));

    dialog.FolderList()->ChooseFolder = [this](QWidget*) { return Path("Lute"); };
    dialog.FolderList()->OnClickButton(CMyVSListBox::NewButton);

    // Five unreadable files must give one message, not five. The check stops the test here because
    // the lines below read the first text.
    ASSERT_EQ(said->texts.size(), 1) << said->texts.join(u'|').toStdString();
    const QString heading = QStringLiteral("Files that could not be read: 5. They are left out of the catalog.\n\n");
    ASSERT_TRUE(said->texts[0].startsWith(heading)) << said->texts[0].toStdString();
    // After the heading the rest is one line per file, so the number of lines must equal the
    // number of damaged files.
    const QStringList listed = said->texts[0].mid(heading.size()).split(u'\n');
    ASSERT_EQ(listed.size(), damaged.size());
    for (qsizetype i = 0; i < damaged.size(); ++i) {
        // The line must be longer than the path and the dash, which proves that a reason follows
        // without fixing its wording.
        const QString named = QDir::toNativeSeparators(damaged[i]) + QStringLiteral(" \u2014 ");
        EXPECT_TRUE(listed[i].startsWith(named) && listed[i].size() > named.size())
            << "each file with the reason: " << listed[i].toStdString();
    }
    EXPECT_EQ(said->trees[0], (QStringList{"Ayre.qv3", "Pavane.qv3"})) << "the message comes once the tree is filled";
    EXPECT_EQ(app.Catalog.SortedPaths(), (QStringList{Path("Lute/Pavane.qv3"), Path("Lute/Songs/Ayre.qv3")}));
    MessageService::Install(std::move(scripted));
}

// A folder of the test documents, beside a document whose sections carry no text and one cut
// short: each document is listed, or named in the summary with the reason it could not be read.
TEST_F(CatalogDialogFixture, EveryDocumentOfAFolderIsListedOrNamedWithItsReason)
{
    const QDir data(QStringLiteral(VELMARO_TEST_DATA));
    QStringList documents;
    for (const QString& name : data.entryList({QStringLiteral("*.qv3")}, QDir::Files)) {
        ASSERT_TRUE(QDir().mkpath(Path("Tests")));
        ASSERT_TRUE(QFile::copy(data.filePath(name), Path("Tests/" + name)));
        documents << name;
    }
    ASSERT_GE(documents.size(), 2);
    ASSERT_TRUE(WriteCatalogDocument(Path("Tests/untitled.qv3"), {{}, {}}));
    const QByteArray good = ReadBytes(Path("Tests/untitled.qv3"));
    // The shortened file is not added to the expected names. It must appear only in the summary.
    ASSERT_TRUE(WriteBytes(Path("Tests/cut.qv3"), good.left(good.size() / 2)));
    documents << QStringLiteral("untitled.qv3");
    app.CatalogFolders.SetFolders({Path("Tests")});
    // The message comes while the dialog is still being constructed, so there is no finished tree
    // to read. An empty list is noted in its place.
    auto* said = new TreeAtMessage([] { return QStringList(); });
    std::unique_ptr<MessageService> scripted = MessageService::Install(std::unique_ptr<MessageService>(said));
    {
        CCatalog dialog(app);
        // Brings the expected names into the order of the tree, where upper and lower case count
        // the same.
        documents.sort(Qt::CaseInsensitive);
        EXPECT_EQ(TopLevelTexts(dialog), documents) << "every document that could be read is listed";
        // Both of its sections are without text and get no node, yet the file itself is listed.
        EXPECT_EQ(ChildTexts(FindNode(dialog, QStringLiteral("untitled.qv3"))).size(), 2) << "its folder and time";
        ASSERT_EQ(said->texts.size(), 1);
        const QString cut = QDir::toNativeSeparators(Path("Tests/cut.qv3")) + QStringLiteral(" \u2014 ");
        EXPECT_TRUE(said->texts[0].contains(cut)) << said->texts[0].toStdString();

        // A text filter asks for a section with that text: the document without one goes.
        Child<QLineEdit>(dialog, "titleFilter")->setText(QStringLiteral("pav"));
        dialog.FillTree();
        EXPECT_FALSE(TopLevelTexts(dialog).contains(QStringLiteral("untitled.qv3")));
    }
    MessageService::Install(std::move(scripted));
}

TEST_F(CatalogDialogFixture, FileCatalogHasItsPromptAndTheDialogFillsFromTheFileOnce)
{
    EXPECT_EQ(app.MainFrame()->Router().Action(ID_FILE_CATALOG)->statusTip(),
              QStringLiteral("Open a dialog box with a catalog of Velmaro files"));

    ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Pavane.qv3"), {{"Pavane"}}));
    app.CatalogFolders.SetFolders({Path("Lute")});
    {
        CCatalog first(app);
        // The scan on first opening marks the catalog as changed.
        EXPECT_EQ(app.CatalogChanged, 1);
    }
    // Written into a folder that is still listed, so a second scan would find it. Its absence
    // below shows that neither opening the dialog again nor refilling the tree reads the folder.
    ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Later.qv3"), {{"Later"}}));
    app.CatalogChanged = 0;
    CCatalog again(app);
    EXPECT_EQ(TopLevelTexts(again), QStringList{"Pavane.qv3"}) << "a later opening shows the catalog as it stands";
    again.FillTree();
    EXPECT_EQ(again.Tree()->topLevelItemCount(), 1) << "a refill scans nothing";
}

// At 144 dots per inch the factor is 144 / 96 = 1.5, which turns 32 by 16 into 48 by 24.
TEST(ScaleBitmapToScreen, StretchesByTheResolutionOver96)
{
    QImage source(32, 16, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage target;
    EXPECT_DOUBLE_EQ(ScaleBitmapToScreen(source, target, QSizeF(144, 144)), 1.5);
    EXPECT_EQ(target.size(), QSize(48, 24));
    // With unequal resolutions the horizontal one gives the returned factor. The width is 32 × 100
    // / 96 = 33.3, cut to 33.
    EXPECT_DOUBLE_EQ(ScaleBitmapToScreen(source, target, QSizeF(100, 97)), 100.0 / 96.0);
    EXPECT_EQ(target.size(), QSize(33, 16)) << "truncated";
}

} // namespace
