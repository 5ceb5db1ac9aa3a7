/*
 * Drives the staff picture and lyrics commands of a view through their command ids and checks the
 * result in the document model, in the saved bytes and in the undo state. The picture tests write
 * a real file to the scratch folder, queue its path as the file dialog's answer and run the
 * command, so decoding and sizing take part as well. The fixture holds the view of the song opened
 * last, and OpenSong must come before PutCaret or a command. The last test opens a stored document
 * instead, because it needs a syllable that is already there. Comparing the document's bytes
 * before and after a step shows that nothing else in the saved form has changed.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/TextTarget.h"
#include "pages/content/TextItems.h"
#include "support/ObjectStorageFixtures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

using namespace edit_fixtures;

constexpr int kVoice = 0;
constexpr int kLute = 1;
// Hundredths of a millimetre in an inch: a picture's size at its resolution.
constexpr int kInch = 2540;

// view is null until OpenSong, or the test itself, opens a document, and each new opening replaces
// it. An item pointer taken from one song is not to be used after the next OpenSong.
struct StaffPictures : EditingFixture {
    CVelmaroView* view = nullptr;

    // A lute song whose first system is indented, so that its staves take pictures.
    void OpenSong()
    {
        // Two tests call OpenSong once per table row, so the frames of the row before are dropped
        // first.
        frames.clear();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LuteSong());
        sections.back()->firstSystemIndent = 200;
        view = Open(LaidOutDocument(std::move(sections)));
        // With the flag cleared here, a later IsModified can only come from what the test did.
        Doc().SetModifiedFlag(false);
    }
    CPiece& Song() { return Doc().GetSection(0); }
    // A picture file of a size and a resolution (0: the file names none).
    QString PictureFile(const QString& name, const char* format, QSize pixels, int dotsPerMetre)
    {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // At 0 the image keeps QImage's own default resolution. The size test passes 0 for ppm, a
        // format with no field for a resolution, so the reader has to fall back on its default.
        if (dotsPerMetre > 0) {
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
        }
        const QString path = scratch.Folder() + u'/' + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // The path must be queued before the command runs, since the command asks for it. The result
    // says that the command was handled, not that a picture was added: a file that is no picture
    // gives true as well. With no answer queued the dialog counts as cancelled.
    bool AddPicture(const QString& path)
    {
        dialogs->staffPictureFile.answers.push_back(path);
        return Run(view, ID_EDIT_ADD_STAFF_PICTURE);
    }
};

TEST_F(StaffPictures, PicturesKeepTheirSizeThroughSaveAndReopen)
{
    struct Case {
        const char* format;
        QSize pixels;
        int dotsPerMetre;
        QSize hundredths;
    };
    // The size is pixels divided by resolution: 200 pixels at 7874 per metre are 0.0254 m, or 2540
    // hundredths of a millimetre, and 100 pixels high gives 1270. The three rows differ in pixels
    // and resolution but must end at the same size.
    const Case cases[] = {
        {"png", {200, 100}, 7874, {kInch, kInch / 2}},  // 200 dots per inch
        {"jpg", {100, 50}, 3937, {kInch, kInch / 2}},   // 100 dots per inch
        {"ppm", {96, 48}, 0, {kInch, kInch / 2}},       // no resolution: 96 dots per inch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        OpenSong();
        PutCaret(view, kLute, 0, 0);
        ASSERT_TRUE(AddPicture(PictureFile(QStringLiteral("picture.") + c.format, c.format, c.pixels, c.dotsPerMetre)));
        CVelmaroCntrItem* item = view->StaffPicture(kLute);
        ASSERT_NE(item, nullptr);
        // The picture is tied to a staff line by section index and staff number, here section 0
        // and the lute. The reopened item is asked for the same pair through IsOnStaffLine.
        EXPECT_EQ(item->textTarget, TextTargetStaffLine);
        EXPECT_EQ(item->index, 0);
        EXPECT_EQ(item->position, kLute);
        EXPECT_EQ(QSize(item->width, item->height), c.hundredths);
        EXPECT_TRUE(Song().Staff(kLute).name.isEmpty()) << "the picture takes the name's place";
        EXPECT_EQ(Song().Staff(kVoice).name, QStringLiteral("Cantus"));
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_STAFF_PICTURE)) << "one picture a staff";
        EXPECT_TRUE(Enabled(view, ID_EDIT_DELETE_STAFF_PICTURE));

        const QString path = scratch.Folder() + QStringLiteral("/song.qv3");
        ASSERT_TRUE(Doc().OnSaveDocument(path));
        // A second document reads the file, so the values compared come from disk and not from the
        // memory of the one that saved it.
        CVelmaroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        ASSERT_EQ(reopened.Items().size(), 1u);
        const CVelmaroCntrItem& kept = *reopened.Items().front();
        EXPECT_TRUE(kept.IsOnStaffLine(0, kLute));
        EXPECT_EQ(QSize(kept.width, kept.height), c.hundredths);
        // Size on paper and pixel count are kept apart, so the stored data must still decode to
        // the original pixels. Only dimensions are compared, as jpg does not keep exact colours.
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(kept.PictureData()));
        EXPECT_EQ(picture.size(), c.pixels);
    }
}

// Metafiles and drawings are offered by the file box and taken at the size they name; a metafile
// is drawn from its records.
TEST_F(StaffPictures, MetafilesAndDrawingsBecomePicturesOfTheirOwnSize)
{
    using namespace ObjectStorageFixtures;
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize hundredths;
        bool metafile;
    };
    // The svg row counts 96 units to the inch: 96 by 48 becomes 2540 by 1270. The emf row expects
    // 1000 by 500, so a fixed one-inch size would not pass.
    const Case cases[] = {
        {"picture.wmf", PlaceableSmallWmf(), {kInch, kInch / 2}, true},
        {"picture.emf", SmallEmf(), {1000, 500}, true},
        {"picture.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='48'><rect width='96' height='48'/></svg>",
         {kInch, kInch / 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSong();
        PutCaret(view, kLute, 0, 0);
        const QString path = scratch.Folder() + u'/' + QString::fromLatin1(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the buffered bytes; the command opens the file by its path and could
        // otherwise find it incomplete.
        file.close();
        ASSERT_TRUE(AddPicture(path));
        const CVelmaroCntrItem* item = view->StaffPicture(kLute);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(QSize(item->width, item->height), c.hundredths);
        EXPECT_EQ(ItemPicture(*item).IsMetafile(), c.metafile);
        EXPECT_FALSE(QImage::fromData(item->PictureData()).isNull()) << "a bitmap for readers without the source";
    }
}

// The name ends in .jpg but the content is plain text, so the refusal has to come from decoding
// and not from the extension. A failed command must leave the bytes, the modified flag and the
// undo list as they were.
TEST_F(StaffPictures, AFileThatIsNoPictureChangesNothing)
{
    OpenSong();
    PutCaret(view, kLute, 0, 0);
    const QString path = scratch.Folder() + QStringLiteral("/notes.jpg");
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a lute song, not a picture");
    text.close();
    const QByteArray before = Bytes(Doc());

    EXPECT_TRUE(AddPicture(path));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Can not embed this file"));
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Bytes(Doc()), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 0);
    // The counter must be back at 0 on the error path too, not only after a successful insertion.
    EXPECT_EQ(view->LayoutBusy, 0);

    EXPECT_TRUE(Run(view, ID_EDIT_ADD_STAFF_PICTURE)) << "Cancel in the file dialog";
    EXPECT_EQ(Bytes(Doc()), before);
}

TEST_F(StaffPictures, EnablingAndUndo)
{
    OpenSong();
    PutCaret(view, kLute, 0, 0);
    EXPECT_TRUE(Enabled(view, ID_EDIT_ADD_STAFF_PICTURE));
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_STAFF_PICTURE));
    // The indent and the lock are set straight in the model, without an undo step, and both are
    // put back before the bytes are taken for comparison below.
    Song().firstSystemIndent = 0;
    EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_STAFF_PICTURE)) << "no indent, no room for a picture";
    Song().firstSystemIndent = 200;
    Doc().locked = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_STAFF_PICTURE));
    Doc().locked = 0;

    const QByteArray before = Bytes(Doc());
    ASSERT_TRUE(AddPicture(PictureFile(QStringLiteral("a.png"), "png", {8, 8}, 0)));
    // This state is the target twice: redoing the insertion and undoing the deletion must both
    // arrive at exactly these bytes.
    const QByteArray with = Bytes(Doc());
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), before) << "the picture goes, the name comes back";
    ASSERT_TRUE(Run(view, ID_EDIT_REDO));
    EXPECT_EQ(Bytes(Doc()), with);

    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_STAFF_PICTURE));
    EXPECT_EQ(view->StaffPicture(kLute), nullptr);
    EXPECT_TRUE(Enabled(view, ID_EDIT_ADD_STAFF_PICTURE));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), with);
}

TEST_F(StaffPictures, WhereLyricsCanBeEdited)
{
    OpenSong();
    struct Case {
        const char* what;
        int staff, measure, column;
        std::function<void(StaffPictures&)> change;
        bool enabled;
    };
    // The rows share one song and their changes add up, so their order matters. Column 0 is
    // blanked and column 1 hidden on the way, which is why later rows use column 2. The locked row
    // stands last because nothing unlocks the document again.
    const Case cases[] = {
        {"a note of the voice", kVoice, 1, 0, [](StaffPictures&) {}, true},
        {"the lute", kLute, 1, 0, [](StaffPictures&) {}, false},
        {"a rest", kVoice, 0, 0, [](StaffPictures&) {}, false},
        {"past the last column", kVoice, 1, 3, [](StaffPictures&) {}, false},
        {"a column without notes", kVoice, 1, 0,
         [](StaffPictures& t) { t.Song().BarAt(kVoice, 0, 1).SetColumn(0, BarColumn::BlankStaff()); }, false},
        {"a hidden note", kVoice, 1, 1,
         [](StaffPictures& t) { t.Song().BarAt(kVoice, 0, 1).SetNoteFlags(1, 0, NoteFlags::HiddenRhythmNote); },
         false},
        {"a continuo staff", kVoice, 1, 2, [](StaffPictures& t) { t.Song().Staff(kVoice).type = 0x10; }, false},
        {"a second layer", kVoice, 1, 2,
         [](StaffPictures& t) {
             // The row before left the type at 0x10, which alone disables the command. Setting it
             // to 0 leaves the second layer as the only reason for the refusal, and the next row
             // confirms this: back on layer 0, the same column is enabled.
             t.Song().Staff(kVoice).type = 0;
             t.Song().SelectStaff(kVoice);
             t.Song().AddLayer();
         },
         false},
        {"the first layer again", kVoice, 1, 2, [](StaffPictures& t) { t.Song().SelectLayer(0); }, true},
        {"a locked document", kVoice, 1, 2, [](StaffPictures& t) { t.Doc().locked = 1; }, false},
    };
    for (const Case& c : cases) {
        // The change comes before the caret is placed, so the caret lands in the song as the row
        // describes it.
        c.change(*this);
        PutCaret(view, c.staff, c.measure, c.column);
        EXPECT_EQ(Enabled(view, ID_EDIT_LYRICS), c.enabled) << c.what;
    }
}

// The command is a toggle: the first run opens the editor, the second closes it, and the check
// mark follows.
TEST_F(StaffPictures, EditLyricsOpensAndClosesTheEditor)
{
    OpenSong();
    PutCaret(view, kVoice, 1, 1);
    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    ASSERT_FALSE(view->LyricsEditor.isNull());
    EXPECT_EQ(view->LyricsEditor->parentWidget(), view->viewport());
    CommandUpdate update(ID_EDIT_LYRICS);
    view->OnUpdateCmdUI(update);
    EXPECT_EQ(update.Checked(), std::optional<bool>(true));
    EXPECT_FALSE(Enabled(view, ID_VIEW_NEXT_STAFF)) << "the caret stays on the lyrics' staff";
    // What is typed becomes the caret note's syllable at once.
    view->LyricsEditor->selectAll();
    // The selection makes the insertion replace what the editor held, so the column must read
    // exactly "dear".
    view->LyricsEditor->insertPlainText(QStringLiteral("dear"));
    EXPECT_EQ(Song().BarAt(kVoice, 0, 1).GetColumnText(1), QStringLiteral("dear"));
    EXPECT_TRUE(Doc().IsModified());

    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    EXPECT_TRUE(view->LyricsEditor.isNull());
    CommandUpdate closed(ID_EDIT_LYRICS);
    view->OnUpdateCmdUI(closed);
    EXPECT_EQ(closed.Checked(), std::optional<bool>(false));
}

// The editor opens on the syllable the column holds and takes the keyboard: opened and closed
// untouched it stores nothing, and what the keys type into it is one undo step.
TEST_F(StaffPictures, TheLyricsEditorKeepsTheSyllableAndTypedLyricsAreOneStep)
{
    auto song = std::make_unique<CVelmaroDoc>();
    ASSERT_TRUE(song->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")));
    song->SetModifiedFlag(false);
    view = Open(std::move(song));
    // Qt gives keyboard focus only within the active window; without this call the focusWidget
    // checks below could not hold.
    QApplication::setActiveWindow(view);
    constexpr int kCantus = 1;
    // Reads the column through the document on each call instead of keeping a reference, so it
    // stays right after undo and redo.
    const auto syllable = [&] { return Doc().GetSection(0).BarAt(kCantus, 0, 0).GetColumnText(0); };
    ASSERT_EQ(syllable(), QStringLiteral("Ky-"));
    ASSERT_TRUE(view->PlaceCaret(kCantus, 0, 0, 0));
    const QByteArray before = Bytes(Doc());

    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    // Lets pending show and focus events arrive before the focus is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(view->LyricsEditor.isNull());
    EXPECT_EQ(view->LyricsEditor->toPlainText(), QStringLiteral("Ky-"));
    EXPECT_EQ(QApplication::focusWidget(), view->LyricsEditor.data());
    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    EXPECT_EQ(syllable(), QStringLiteral("Ky-"));
    EXPECT_EQ(Bytes(Doc()), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));

    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    QCoreApplication::processEvents();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_EQ(typing, view->LyricsEditor.data());
    // The cursor goes to the end explicitly, so that "rie" is added after "Ky-" and gives "Ky-rie"
    // wherever the editor first puts it.
    view->LyricsEditor->moveCursor(QTextCursor::End);
    // Real key events are sent here, unlike the direct insertion in the test above, so three
    // separate edits reach the document and have to be merged into one undo step.
    QTest::keyClicks(typing, QStringLiteral("rie"));
    EXPECT_EQ(syllable(), QStringLiteral("Ky-rie"));
    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 1) << "three keys, one step";

    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(syllable(), QStringLiteral("Ky-"));
    // Undo brings back the unmodified state along with the syllable, since the document is again
    // as it was opened.
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(Run(view, ID_EDIT_REDO));
    EXPECT_EQ(syllable(), QStringLiteral("Ky-rie"));
}

} // namespace
