// Pictures that stand for files outside the document: a linked picture following its file while
// the text is open and when the document is read again, a missing file keeping the last picture
// and said once, the link commands of Object Properties, Edit opening a picture in the desktop's
// program (a fake here) and taking the saved file back, pictures shown as icons, SVG and PDF
// pasted, and objects of other programs drawn from their storages and saved as they were.
#include "pages/TextEditorFixture.h"

#include "model/DocumentBytes.h"

#include "pages/content/TextItems.h"
#include "pages/text-editor/ObjectLinks.h"
#include "pages/text-editor/RichEditControl.h"
#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/DesktopOpener.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/rich-text/TextObjects.h"
#include "support/ButtonByText.h"
#include "support/ModalRuns.h"
#include "support/ObjectStorageFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace {

using Command = TextEditorDialogs::LinkCommand;
using Answer = ScriptedTextEditorDialogs::PropertiesAnswer;

// A document as its file holds it once read: reading settles what a first layout would settle.
QByteArray StoredAsRead(CVelmaroDoc& doc)
{
    CVelmaroDoc read;
    LoadDocument(StoreDocument(doc), read);
    return StoreDocument(read);
}

// Records what Edit hands to the desktop, and opens nothing.
class FakeOpener : public DesktopOpener {
public:
    bool Open(const QString& path) override
    {
        opened.append(path);
        return works;
    }
    QStringList opened;
    bool works = true;
};


QColor CentreOf(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

struct LinkedPictures : TextEditorFixture {
    LinkedPictures() { previousOpener = DesktopOpener::Install(std::unique_ptr<DesktopOpener>(opener)); }
    ~LinkedPictures() override { DesktopOpener::Install(std::move(previousOpener)); }

    CVelmaroCntrItem* OnlyItem()
    {
        const auto& items = doc->GetItems();
        return items.size() == 1 ? items[0].get() : nullptr;
    }
    // The picture the open editor shows for its one object.
    ObjectPicture Shown() const
    {
        const std::vector<TextObjects::PlacedItem> placed = TextObjects::PlacedItems(*editor->RichEdit().document());
        return placed.size() == 1 ? TextObjects::ItemPicture(placed[0].format) : ObjectPicture();
    }
    // Opens the cover page's editor with a picture file inserted at its start, selected.
    void InsertInto(const QString& path, bool link, bool asIcon = false)
    {
        editor = Open(TextTargetCoverPage, doc->coverText);
        ASSERT_NE(editor, nullptr);
        dialogs->InsertFile(path, link, asIcon);
        editor->OnCmdMsg(ID_OLE_INSERT_NEW);
        ASSERT_NE(OnlyItem(), nullptr);
    }
    bool WaitForColour(QColor colour)
    {
        return QTest::qWaitFor([&] { return OnlyItem() && CentreOf(QImage::fromData(OnlyItem()->PictureData())) == colour; },
                               5000);
    }

    FakeOpener* opener = new FakeOpener;
    std::unique_ptr<DesktopOpener> previousOpener;
    CText* editor = nullptr;
};

TEST_F(LinkedPictures, ALinkedPictureFollowsItsFileAndAMissingFileKeepsTheLastPicture)
{
    const QString path = WritePicture(QStringLiteral("lute.png"), {20, 10}, Qt::red);
    InsertInto(path, true);
    CVelmaroCntrItem* item = OnlyItem();
    EXPECT_TRUE(item->IsLinked());
    EXPECT_EQ(item->Source().value_or(PictureSource()).link, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::red));
    doc->SetModifiedFlag(false);

    WritePicture(QStringLiteral("lute.png"), {40, 20}, Qt::blue);
    ASSERT_TRUE(WaitForColour(Qt::blue)) << "the picture follows its file while the text is open";
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::blue)) << "the editor shows it at once";
    EXPECT_EQ(TextObjects::SizeInTwips(TextObjects::PlacedItems(*editor->RichEdit().document())[0].format),
              QSize(40 * 15, 20 * 15))
        << "at its new own size, at the same scale";
    EXPECT_TRUE(doc->IsModified());

    messages->messages.clear();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->messages.empty(); }, 5000));
    EXPECT_EQ(messages->messages[0].text, LoadString(IDS_LINK_MISSING).arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(CentreOf(QImage::fromData(OnlyItem()->PictureData())), QColor(Qt::blue)) << "the last picture stays";
    ObjectLinks::For(*doc)->Refresh();
    EXPECT_EQ(messages->messages.size(), 1u) << "said once";
    Close(editor);
}

// Other programs write a linked file in the ways they do: rewritten in place (truncated, then
// written piece by piece, as a copy over it does), written to a temporary file renamed over it, or
// moved away and written anew (as editors save). Each time the picture is read once the file is
// whole and nothing is said; only a file that stays missing is said missing, once, and it is
// followed again when it comes back.
TEST_F(LinkedPictures, AFileRewrittenOrReplacedIsReadWholeAndOnlyAMissingOneIsSaid)
{
    const QString path = WritePicture(QStringLiteral("lute.png"), {20, 10}, Qt::red);
    InsertInto(path, true);
    messages->messages.clear();
    const auto writeAt = [](const QString& at, QColor colour) {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PngPicture({20, 10}, colour));
    };
    const struct {
        const char* name;
        QColor colour;
        std::function<void()> write;
    } ways[] = {
        {"in place", Qt::blue,
         [&] {
             const QByteArray png = PngPicture({20, 10}, Qt::blue);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             ASSERT_TRUE(file.flush());
             for (qsizetype at = 0; at < png.size(); at += png.size() / 3 + 1) {
                 QTest::qWait(ObjectLinks::kSettleMilliseconds / 3);
                 file.write(png.mid(at, png.size() / 3 + 1));
                 ASSERT_TRUE(file.flush());
             }
         }},
        {"through a temporary file", Qt::green,
         [&] {
             writeAt(path + QStringLiteral(".tmp"), Qt::green);
             ASSERT_EQ(std::rename(QFile::encodeName(path + QStringLiteral(".tmp")).constData(),
                                   QFile::encodeName(path).constData()),
                       0);
         }},
        {"moved away and written anew", Qt::magenta,
         [&] {
             ASSERT_TRUE(QFile::rename(path, path + u'~'));
             QTest::qWait(ObjectLinks::kSettleMilliseconds);
             writeAt(path, Qt::magenta);
             QFile::remove(path + u'~');
         }},
    };
    for (const auto& way : ways) {
        way.write();
        EXPECT_TRUE(WaitForColour(way.colour)) << way.name;
        EXPECT_EQ(CentreOf(Shown().Image()), way.colour) << way.name;
    }
    QTest::qWait(ObjectLinks::kSettleMilliseconds * (ObjectLinks::kMissingWaits + 2));
    EXPECT_TRUE(messages->messages.empty()) << messages->messages.front().text.toStdString();

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->messages.empty(); }, 5000));
    EXPECT_EQ(messages->messages[0].text, LoadString(IDS_LINK_MISSING).arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(CentreOf(QImage::fromData(OnlyItem()->PictureData())), QColor(Qt::magenta)) << "the last picture stays";

    writeAt(path, Qt::cyan);
    EXPECT_TRUE(WaitForColour(Qt::cyan)) << "followed again once it is back";
    EXPECT_EQ(messages->messages.size(), 1u) << "said once";
    Close(editor);
}

TEST_F(LinkedPictures, ADocumentWithALinkedPictureIsReadBackAndFollowsTheFileAsItOpens)
{
    const QString path = WritePicture(QStringLiteral("tuning.png"), {16, 16}, Qt::green);
    InsertInto(path, true);
    Close(editor);
    const QByteArray stored = StoredAsRead(*doc);

    CVelmaroDoc read;
    LoadDocument(stored, read);
    ASSERT_EQ(read.Items().size(), 1u);
    const CVelmaroCntrItem& item = *read.Items()[0];
    EXPECT_TRUE(item.IsLinked());
    EXPECT_EQ(item.Source().value_or(PictureSource()).link, QFileInfo(path).absoluteFilePath());
    // A reader that knows nothing of links: the framework's fields (this program's kind, the
    // content aspect, the moniker flag), then a PNG file that shows the last picture.
    const QByteArray data = item.ObjectData();
    EXPECT_EQ(data.left(4), QByteArray("VPIC"));
    EXPECT_EQ(qFromLittleEndian<quint16>(data.constData() + 8), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(data.constData() + 10), 1);
    EXPECT_EQ(CentreOf(QImage::fromData(data.mid(16))), QColor(Qt::green));
    EXPECT_EQ(StoreDocument(read), stored);

    // The file changed while the document was closed: opening brings the picture up to date.
    QTest::qWait(20);
    WritePicture(QStringLiteral("tuning.png"), {16, 16}, Qt::magenta);
    ObjectLinks::For(read)->Refresh();
    EXPECT_EQ(CentreOf(QImage::fromData(read.Items()[0]->PictureData())), QColor(Qt::magenta));

    // Gone when the document is opened: the picture stays, and the user hears of it once.
    CVelmaroDoc again;
    LoadDocument(stored, again);
    ASSERT_TRUE(QFile::remove(path));
    messages->messages.clear();
    // The links live as long as the document's windows hold them.
    const std::shared_ptr<ObjectLinks> links = ObjectLinks::For(again);
    links->Refresh();
    links->Refresh();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(CentreOf(QImage::fromData(again.Items()[0]->PictureData())), QColor(Qt::green));
}

TEST_F(LinkedPictures, TheLinkCommandsOfObjectProperties)
{
    const QString path = WritePicture(QStringLiteral("first.png"), {20, 20}, Qt::red);
    const QString other = WritePicture(QStringLiteral("second.png"), {20, 20}, Qt::cyan);
    InsertInto(path, true);

    // Changed while no event tells the watcher: Update Now reads it.
    WritePicture(QStringLiteral("first.png"), {20, 20}, Qt::yellow);
    dialogs->objectProperties.push_back(Answer{std::nullopt, std::nullopt, Command::None, QString(), true});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_EQ(dialogs->properties.linkSource, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::yellow)) << "update now";

    dialogs->objectProperties.push_back(Answer{std::nullopt, std::nullopt, Command::ChangeSource, other});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::cyan)) << "change source";
    EXPECT_EQ(OnlyItem()->Source().value_or(PictureSource()).link, QFileInfo(other).absoluteFilePath());

    dialogs->objectProperties.push_back(Answer{std::nullopt, std::nullopt, Command::BreakLink, QString()});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_FALSE(OnlyItem()->IsLinked()) << "break link";
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::cyan)) << "the picture stays";
    WritePicture(QStringLiteral("second.png"), {20, 20}, Qt::black);
    QTest::qWait(200);
    EXPECT_EQ(CentreOf(QImage::fromData(OnlyItem()->PictureData())), QColor(Qt::cyan)) << "no longer follows";

    // Shown as an icon with the file's name, and back.
    dialogs->objectProperties.push_back(Answer{std::nullopt, true, Command::None, QString()});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_EQ(OnlyItem()->DrawAspect(), CVelmaroCntrItem::kIconAspect);
    EXPECT_NE(QImage::fromData(OnlyItem()->PictureData()).size(), QSize(20, 20)) << "the icon's picture";
    dialogs->objectProperties.push_back(Answer{std::nullopt, false, Command::None, QString()});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_EQ(OnlyItem()->DrawAspect(), CVelmaroCntrItem::kContentAspect);
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::cyan)) << "the content again";
    Close(editor);
}

// In the program's own Object Properties box: Update Now reads the file and the box stays open.
TEST_F(LinkedPictures, UpdateNowUpdatesThePictureAndTheBoxStaysOpen)
{
    const QString path = WritePicture(QStringLiteral("first.png"), {20, 20}, Qt::red);
    InsertInto(path, true);
    WritePicture(QStringLiteral("first.png"), {20, 20}, Qt::yellow);
    std::unique_ptr<TextEditorDialogs> scripted = TextEditorDialogs::Install(nullptr);

    bool openAfterUpdate = false;
    QColor shownAfterUpdate;
    WhenModal<QDialog>([&](QDialog& box) {
        QPushButton* update = ButtonByText(box, QStringLiteral("&Update Now"));
        ASSERT_NE(update, nullptr);
        QTest::mouseClick(update, Qt::LeftButton);
        openAfterUpdate = box.isVisible();
        shownAfterUpdate = CentreOf(Shown().Image());
        box.reject();
    });
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    TextEditorDialogs::Install(std::move(scripted));
    EXPECT_TRUE(openAfterUpdate);
    EXPECT_EQ(shownAfterUpdate, QColor(Qt::yellow)) << "updated while the box is open";
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::yellow)) << "Cancel keeps what Update Now did";
    EXPECT_TRUE(messages->messages.empty());
    Close(editor);
}

TEST_F(LinkedPictures, EditOpensThePictureInTheDesktopsProgramAndTakesTheSavedFileBack)
{
    const QString path = WritePicture(QStringLiteral("rose.png"), {30, 30}, Qt::red);
    InsertInto(path, false);
    CommandUpdate update(ID_OLE_EDIT_OBJECT);
    ASSERT_TRUE(editor->OnUpdateCmdUI(update));
    EXPECT_TRUE(update.IsEnabled());
    editor->OnCmdMsg(ID_OLE_EDIT_OBJECT);
    ASSERT_EQ(opener->opened.size(), 1);
    const QString edited = opener->opened[0];
    EXPECT_EQ(QFileInfo(edited).fileName(), QStringLiteral("rose.png"));
    EXPECT_NE(QFileInfo(edited).absoluteFilePath(), QFileInfo(path).absoluteFilePath()) << "an embedded picture's own file";
    EXPECT_EQ(CentreOf(QImage(edited)), QColor(Qt::red));

    // The other program saves: the picture comes back into the text.
    QFile file(edited);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PngPicture({30, 30}, Qt::darkGreen));
    file.close();
    ASSERT_TRUE(WaitForColour(Qt::darkGreen));
    EXPECT_EQ(CentreOf(Shown().Image()), QColor(Qt::darkGreen));
    EXPECT_FALSE(OnlyItem()->IsLinked());

    opener->works = false;
    messages->messages.clear();
    editor->OnCmdMsg(ID_OLE_EDIT_OBJECT);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, LoadString(IDS_CANNOT_EDIT_PICTURE));
    Close(editor);

    // A linked picture opens its file itself.
    doc->coverText.clear();
    doc->DeleteItem(doc->Items()[0].get());
    opener->works = true;
    opener->opened.clear();
    InsertInto(path, true);
    editor->OnCmdMsg(ID_OLE_EDIT_OBJECT);
    EXPECT_EQ(opener->opened, QStringList{QFileInfo(path).absoluteFilePath()});
    Close(editor);
}

// Through the window system's mouse events, as in a word processor: a click on a picture selects
// it as one character (so that its commands and the right-click menu work on it), a click beside
// it puts the caret there, a double click opens it for editing.
TEST_F(LinkedPictures, AClickSelectsAPictureAndADoubleClickOpensIt)
{
    doc->coverText = QStringLiteral("Lute book");
    const QString path = WritePicture(QStringLiteral("rose.png"), {40, 30}, Qt::red);
    editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    Select(editor, 4, 4);
    dialogs->InsertFile(path);
    editor->OnCmdMsg(ID_OLE_INSERT_NEW);
    RichEditControl& edit = editor->RichEdit();
    ASSERT_EQ(edit.document()->characterAt(4), QChar(QChar::ObjectReplacementCharacter));
    const auto caretAt = [&](int position) {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        return edit.cursorRect(cursor);
    };
    const QRect before = caretAt(4);
    const QRect after = caretAt(5);
    const QPoint onPicture((before.left() + after.left()) / 2, before.center().y());
    const QPoint rightHalf(after.left() - 2, before.center().y());
    const QPoint onText(caretAt(1).left(), caretAt(1).center().y());
    const auto selection = [&] {
        const QTextCursor cursor = edit.textCursor();
        return std::make_pair(cursor.selectionStart(), cursor.selectionEnd());
    };
    const auto enabled = [&](int command) {
        CommandUpdate update(command);
        EXPECT_TRUE(editor->OnUpdateCmdUI(update));
        return update.IsEnabled();
    };

    for (const QPoint at : {onPicture, rightHalf}) {
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
        EXPECT_EQ(selection(), std::make_pair(1, 1)) << "a click on the text puts the caret there";
        EXPECT_FALSE(enabled(ID_OLE_EDIT_PROPERTIES));
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(selection(), std::make_pair(4, 5)) << "the picture, one character";
        EXPECT_TRUE(enabled(ID_OLE_EDIT_PROPERTIES));
        EXPECT_TRUE(enabled(ID_OLE_EDIT_OBJECT));
    }
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    QTest::mousePress(edit.viewport(), Qt::RightButton, Qt::NoModifier, onPicture);
    EXPECT_EQ(selection(), std::make_pair(4, 5)) << "the right button selects it for its menu";
    QTest::mouseRelease(edit.viewport(), Qt::RightButton, Qt::NoModifier, onPicture);
    const std::unique_ptr<QMenu> menu(editor->MakeContextMenu());
    for (QAction* action : menu->actions()) {
        EXPECT_TRUE(action->isSeparator() || action->isEnabled()) << action->text().toStdString();
    }

    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    ASSERT_TRUE(opener->opened.isEmpty());
    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, onPicture);
    EXPECT_EQ(selection(), std::make_pair(4, 5));
    ASSERT_EQ(opener->opened.size(), 1) << "opened for editing";
    EXPECT_EQ(QFileInfo(opener->opened[0]).fileName(), QStringLiteral("rose.png"));
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf16(u"Lute\uFFFC book")) << "nothing else happened to the text";
    Close(editor);
}

// Dropped through the window system's events: Ctrl+Shift links the dropped file, Ctrl embeds it.
TEST_F(LinkedPictures, CtrlShiftOnADropLinksThePictureToItsFile)
{
    const QString path = WritePicture(QStringLiteral("drop.png"), {10, 10}, Qt::red);
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool linked;
    };
    const Case cases[] = {{Qt::ControlModifier | Qt::ShiftModifier, true}, {Qt::ControlModifier, false}};
    for (const Case& c : cases) {
        doc->coverText.clear();
        editor = Open(TextTargetCoverPage, doc->coverText);
        ASSERT_NE(editor, nullptr);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QWidget* viewport = editor->RichEdit().viewport();
        QDragEnterEvent enter(QPoint(5, 5), actions, &data, Qt::NoButton, c.modifiers);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(5, 5), actions, &data, Qt::NoButton, c.modifiers);
        QCoreApplication::sendEvent(viewport, &drop);
        ASSERT_NE(OnlyItem(), nullptr) << int(c.modifiers);
        EXPECT_EQ(OnlyItem()->IsLinked(), c.linked) << int(c.modifiers);
        Close(editor);
        doc->DeleteItem(OnlyItem());
    }
}

TEST_F(LinkedPictures, PasteSpecialTakesSvgAndPdfAsPictures)
{
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><rect width='30' height='20' fill='red'/></svg>";
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(2, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::blue);
    }
    struct Case {
        const char* name;
        const char* type;
        QByteArray data;
        int textId;
        // The entry of Paste Special: a drawing is offered as a bitmap first.
        int entry;
        QSize hundredths;
        QColor colour;
    };
    const Case cases[] = {
        {"svg", TextClipboard::kSvgMimeType, svg, IDS_PASTE_SVG, 1, {30 * 2540 / 96, 20 * 2540 / 96}, Qt::red},
        {"pdf", TextClipboard::kPdfMimeType, pdf, IDS_PASTE_PDF, 0, {2 * 2540, 2540}, Qt::blue},
    };
    for (const Case& c : cases) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(c.type), c.data);
        QApplication::clipboard()->setMimeData(data);
        editor = Open(TextTargetCoverPage, doc->coverText);
        ASSERT_NE(editor, nullptr);
        dialogs->pasteSpecial.push_back(c.entry);
        editor->OnCmdMsg(ID_EDIT_PASTE_SPECIAL);
        ASSERT_GT(dialogs->pasteSpecialEntries.size(), c.entry) << c.name;
        EXPECT_EQ(dialogs->pasteSpecialEntries[c.entry], LoadString(c.textId)) << c.name;
        Close(editor);
        CVelmaroCntrItem* item = OnlyItem();
        ASSERT_NE(item, nullptr) << c.name << ": " << dialogs->pasteSpecialEntries.join(u',').toStdString();
        EXPECT_NEAR(item->width, c.hundredths.width(), 2) << c.name;
        EXPECT_NEAR(item->height, c.hundredths.height(), 2) << c.name;
        EXPECT_EQ(CentreOf(QImage::fromData(item->PictureData())), c.colour) << c.name;
        EXPECT_EQ(item->Source().value_or(PictureSource()).data, c.data) << c.name << ": the source is kept";
        doc->DeleteItem(item);
        doc->coverText.clear();
    }
    QApplication::clipboard()->clear();
}

// An object of another program: drawn from the picture its storage keeps, saved as it was read.
TEST_F(LinkedPictures, AnotherProgramsObjectIsDrawnFromItsStorageAndSavedAsItWas)
{
    using namespace ObjectStorageFixtures;
    const QByteArray bitmap = FrameworkObjectData(
        CompoundFile({{kCompObj, CompObjStream("Paintbrush Picture")},
                      {kPresentation0, PresentationStream(8, 1, {1000, 500}, SmallDib())}}));
    const QByteArray metafile = FrameworkObjectData(
        CompoundFile({{kCompObj, CompObjStream("Drawing")}, {kPresentation0, PresentationStream(3, 1, {1000, 500}, SmallWmf())}}));
    for (const QByteArray& data : {bitmap, metafile}) {
        CVelmaroCntrItem* item = doc->CreateClientItem(data);
        item->textTarget = TextTargetCoverPage;
    }
    const QByteArray stored = StoredAsRead(*doc);
    CVelmaroDoc read;
    LoadDocument(stored, read);
    ASSERT_EQ(read.Items().size(), 2u);

    RecordingDeviceContext dc;
    ItemPicture(*read.Items()[0]).Draw(dc, {0, 0, 200, 100});
    ASSERT_EQ(dc.CallsOf(DcOp::StretchPicture).size(), 1u);
    EXPECT_EQ(dc.CallsOf(DcOp::StretchPicture)[0].args, (std::vector<int>{0, 0, 200, 100, 2, 2}));
    dc.Clear();
    ItemPicture(*read.Items()[1]).Draw(dc, {0, 0, 200, 100});
    ASSERT_EQ(dc.CallsOf(DcOp::Polygon).size(), 1u);
    EXPECT_EQ(dc.CallsOf(DcOp::Polygon)[0].args, (std::vector<int>{20, 20, 180, 20, 180, 80, 20, 80}));
    // Stored without a size, an object takes its picture's.
    EXPECT_EQ(TextObjects::SizeInTwips(TextItemFormat(*read.Items()[1])), TextObjects::TwipsFromHundredths({1000, 500}));

    EXPECT_EQ(read.Items()[0]->ObjectData(), bitmap);
    EXPECT_EQ(read.Items()[1]->ObjectData(), metafile);
    EXPECT_EQ(StoreDocument(read), stored) << "saved byte for byte";
}

} // namespace
