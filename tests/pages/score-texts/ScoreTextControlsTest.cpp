// The rich-text windows on the score: the lyrics editor storing into the caret's column, the
// keyboard selection of the lyrics and staff names, the staff picture's resizing rule, and the
// windows' see-through look without the focus.
#include "pages/TextEditorFixture.h"

#include "model/bars/Bar.h"
#include "model/document/DocumentFont.h"
#include "pages/score-texts/CMyEdit.h"
#include "pages/score-texts/CMyEdit2.h"
#include "pages/score-texts/CMyEdit3.h"
#include "pages/score-texts/KeyboardSelection.h"
#include "pages/score-texts/ScoreTextHost.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Plays the view around the rich-text windows: it supplies the caret's bar and column, fonts,
// colour and scale from fields that a test sets, and counts the calls by which a window reports
// its changes. It owns neither the bar nor the document; the test keeps them alive.
class FakeScoreHost : public ScoreTextHost {
public:
    // May be null, which stands for a caret without a measure.
    CBar* CaretBar() override { return bar; }
    int CaretColumn() const override { return column; }
    void FormatCaretMeasure() override { ++formatted; }
    // Runs the change at once, inside the call. The window's store happens in that function, so a
    // host that did not call it would leave the column's text as it was.
    void RunTypedChange(const QObject* field, const std::function<void()>& change) override
    {
        typedFields.push_back(field);
        change();
    }
    void UpdateCaretMeasure() override { ++caretMeasureUpdates; }
    const DocumentFont& LyricsFont() const override { return font; }
    int LyricsFontPixels() override { return 16; }
    QColor BackgroundColour() const override { return QColor(250, 240, 220); }
    StaffPictureScale PictureScale() const override { return scale; }
    // Without a document no item is found, so tests of the lyrics alone need not set one.
    CVelmaroCntrItem* Item(quint64 itemId) override { return doc ? doc->LookupItem(itemId) : nullptr; }
    void UpdateAllViews() override { ++fullUpdates; }
    void SetModified() override { ++modified; }

    CBar* bar = nullptr;
    int column = 0;
    DocumentFont font;
    StaffPictureScale scale;
    CVelmaroDoc* doc = nullptr;
    int formatted = 0;
    int caretMeasureUpdates = 0;
    int fullUpdates = 0;
    int modified = 0;
    // The window of each typed change, in order.
    std::vector<const QObject*> typedFields;
};

// A staff-notation bar of three columns.
std::unique_ptr<CBar> StaffBar()
{
    auto bar = std::make_unique<CBar>(1);
    for (int i = 0; i < 3; ++i)
        bar->AppendBlankColumn();
    return bar;
}

void Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&window, Qt::Key(key), modifiers);
}

// One edge of the selection stays at the anchor and the other moves by one. An empty selection
// sets the anchor anew at the caret, whatever old value it held: the first case starts with 9 and
// ends with 1.
TEST(KeyboardSelection, ShiftArrowsGrowAndShrinkTheSelectionAwayFromTheAnchor)
{
    struct Case {
        const char* name;
        TextSelection from;
        int anchor;
        bool right;
        TextSelection to;
        int anchorAfter;
    };
    // The last argument of ShiftSelection below is the text's length, 3. An edge moving right
    // stops there, so 2 to 3 stays as it is; with the anchor at the end it is the start that
    // moves, as from 1 to 2 in the fifth case.
    const Case cases[] = {
        {"caret after a, right", {1, 1}, 9, true, {1, 2}, 1},
        {"again right", {1, 2}, 1, true, {1, 3}, 1},
        {"then left", {1, 3}, 1, false, {1, 2}, 1},
        {"left of an anchor at the end", {2, 5}, 5, false, {1, 5}, 5},
        {"right of an anchor at the end", {1, 5}, 5, true, {2, 5}, 5},
        {"left at the start", {0, 0}, 3, false, {0, 0}, 0},
        {"right at the end of the text", {3, 3}, 0, true, {3, 3}, 3},
        {"right to the end", {2, 3}, 2, true, {2, 3}, 2},
    };
    for (const Case& c : cases) {
        // A copy, because ShiftSelection writes the new anchor back through its argument.
        int anchor = c.anchor;
        EXPECT_EQ(ShiftSelection(c.from, anchor, c.right, 3), c.to) << c.name;
        EXPECT_EQ(anchor, c.anchorAfter) << c.name;
    }
}

TEST(LyricsEditor, ShiftSelectsInTheTextAndCtrlKeysUseTheClipboard)
{
    FakeScoreHost host;
    CMyEdit lyrics(host, nullptr);
    lyrics.setPlainText(QStringLiteral("abc"));
    QTextCursor caret = lyrics.textCursor();
    // The caret stands after the "a", so that there is room on both sides and the selection can
    // run up to the end.
    caret.setPosition(1);
    lyrics.setTextCursor(caret);
    Key(lyrics, Qt::Key_Right, Qt::ShiftModifier);
    Key(lyrics, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(lyrics.textCursor().selectedText(), QStringLiteral("bc"));
    Key(lyrics, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(lyrics.textCursor().selectedText(), QStringLiteral("b"));
    Key(lyrics, Qt::Key_Right, Qt::ShiftModifier);
    // The second press finds the selection at the end already and must leave it alone; it must not
    // drop it or move the anchor.
    Key(lyrics, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(lyrics.textCursor().selectedText(), QStringLiteral("bc")) << "Shift+Right stops at the end of the text";

    const QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // The result says that the key was not used up, yet the copy has been made: the paste below
    // finds "bc" on the clipboard.
    EXPECT_FALSE(lyrics.PreTranslateKey(copy)) << "the key goes on to the view";
    // Moves the caret to the end and gives up the selection, so that the paste adds to the text
    // instead of replacing "bc".
    Key(lyrics, Qt::Key_End);
    const QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    lyrics.PreTranslateKey(paste);
    EXPECT_EQ(lyrics.toPlainText(), QStringLiteral("abcbc"));
    // This time the key arrives as a real press. If both the editor's own handling and that of the
    // base class pasted, the text would grow by "bcbc".
    Key(lyrics, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lyrics.toPlainText(), QStringLiteral("abcbcbc")) << "one paste a key";
}

TEST(LyricsEditor, TypingStoresTheCaretColumnsTextAndRedrawsItsMeasure)
{
    FakeScoreHost host;
    // The font is set before the editor is made, because the checks right after its construction
    // expect it there.
    host.font.SetFaceName(QStringLiteral("Liberation Serif"));
    host.font.italic = 1;
    std::unique_ptr<CBar> bar = StaffBar();
    host.bar = bar.get();
    host.column = 1;
    CMyEdit lyrics(host, nullptr);
    EXPECT_TRUE(lyrics.font().italic()) << "the lyrics font";
    EXPECT_EQ(lyrics.palette().color(QPalette::Base), QColor(250, 240, 220));

    // One insertion leads to one store: the text goes to column 1, the measure is laid out and
    // redrawn once, and the document is marked as modified once.
    lyrics.insertPlainText(QStringLiteral("la"));
    EXPECT_EQ(bar->GetColumnText(1), QStringLiteral("la"));
    EXPECT_EQ(bar->GetColumnText(0), QString());
    EXPECT_EQ(host.formatted, 1) << "one measure laid out again";
    EXPECT_EQ(host.caretMeasureUpdates, 1);
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(host.typedFields, std::vector<const QObject*>{&lyrics}) << "a typed change of the editor";

    // A change of the format alone leaves the text as the column holds it: nothing is stored.
    lyrics.setAlignment(Qt::AlignRight);
    lyrics.setPlainText(QStringLiteral("la"));
    EXPECT_EQ(host.formatted, 1);
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(host.typedFields.size(), 1u);

    // Between these two calls the editor's text can be replaced by what is drawn without being
    // taken for typing. The column still holds "la" afterwards, so resuming does not catch up on
    // the store either.
    lyrics.SuspendTextSync();
    lyrics.setPlainText(QStringLiteral("drawn"));
    lyrics.ResumeTextSync();
    EXPECT_EQ(bar->GetColumnText(1), QStringLiteral("la")) << "nothing is stored while suspended";
    EXPECT_EQ(host.modified, 1);

    // The bar has the columns 0 to 2, so 3 is just past the end. The check of the sizes below
    // makes sure that the store did not add a text for a column that is not there.
    host.column = 3;
    lyrics.insertPlainText(QStringLiteral("x"));
    EXPECT_EQ(host.modified, 1) << "a caret column outside the measure stores nothing";
    EXPECT_EQ(bar->ColumnTexts().size(), bar->GetColumnCount());

    // The measure was replaced (an undo): the new one is written, the old one never.
    std::unique_ptr<CBar> replaced = StaffBar();
    // The host now answers with another bar. An editor that remembered the first one would write
    // into a measure that is no longer the caret's.
    host.bar = replaced.get();
    host.column = 0;
    lyrics.setPlainText(QStringLiteral("mi"));
    EXPECT_EQ(replaced->GetColumnText(0), QStringLiteral("mi"));
    EXPECT_EQ(bar->GetColumnText(0), QString());
    // Kept as it stands and compared after the next change; how many stores the replaced text took
    // is left open.
    const int modified = host.modified;
    EXPECT_GT(modified, 1);
    host.bar = nullptr;
    lyrics.setPlainText(QStringLiteral("gone"));
    EXPECT_EQ(host.modified, modified) << "no measure at the caret stores nothing";
}

TEST(StaffName, ItsOwnSelectionAnchorAndSeeThroughWithoutFocus)
{
    QWidget page;
    // Allocated without an owner here because the page, as their parent, deletes both.
    auto* name = new CMyEdit3(Qt::yellow, &page);
    auto* other = new CMyEdit3(Qt::yellow, &page);
    page.show();
    page.activateWindow();
    // A window gets the keyboard focus only while its top-level window is active, so the focus
    // checks below would mean nothing without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    name->setPlainText(QStringLiteral("Lute"));
    // The focus goes to the other window first, so that the name is seen in the state without it.
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(name->IsTransparent());
    name->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(name->hasFocus());
    EXPECT_FALSE(name->IsTransparent());
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(Qt::yellow));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(name->IsTransparent());
    QTextCursor caret = name->textCursor();
    // The caret stands at the end of "Lute", and the anchor stays there: two steps left select
    // "te", and one step right takes back the start, which leaves "e".
    caret.setPosition(4);
    name->setTextCursor(caret);
    Key(*name, Qt::Key_Left, Qt::ShiftModifier);
    Key(*name, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(name->textCursor().selectedText(), QStringLiteral("te"));
    Key(*name, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(name->textCursor().selectedText(), QStringLiteral("e"));
}

// The lines of a window's text as its layout breaks them.
QStringList LaidOutLines(QTextEdit& window)
{
    QStringList lines;
    // Goes through the paragraphs one by one, since each has a layout of its own and a line's
    // start counts from the beginning of its paragraph.
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A paragraph without a layout adds no lines.
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

// Names in windows over indents of 1.5 and 2.5 cm at the edit window's zooms and in page mode:
// each name breaks between words only, a word longer than the window makes the name smaller, and
// every line stands whole in the window, also after the name grows by typing.
TEST(StaffName, BreaksBetweenWordsAndShowsEveryLineWhole)
{
    struct Place {
        QSize window;
        double points;
    };
    // Window sizes in pixels with the font's size in points; the narrow ones are there to force
    // both breaks and a smaller font.
    const Place places[] = {{{52, 118}, 14}, {{52, 70}, 14}, {{90, 60}, 14}, {{30, 40}, 9}, {{160, 200}, 28}};
    for (const QString& name : {QStringLiteral("Luth \u00e0 10 ch\u0153urs"), QStringLiteral("Cantus \u2013 \u00e9"),
                                QStringLiteral("Contratenor")}) {
        for (const Place& place : places) {
            QWidget page;
            auto* window = new CMyEdit3(Qt::yellow, &page);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPointSizeF(place.points);
            window->setPlainText(name);
            window->SetNameFont(font);
            window->setGeometry(QRect(QPoint(0, 0), place.window));
            page.show();
            QCoreApplication::processEvents();
            const std::string shown = name.toStdString() + " in " + std::to_string(place.window.width()) + " x "
                                      + std::to_string(place.window.height());
            // The text must stay as it was given: fitting may change the font and the breaks of
            // the layout, but must not put line breaks into the name.
            EXPECT_EQ(window->toPlainText(), name) << shown;
            const QStringList lines = LaidOutLines(*window);
            // Put together again the lines give the whole name, so no character is lost or shown
            // twice at a break.
            EXPECT_EQ(lines.join(QString()), name) << shown;
            // Looks at each line but the last, which has no break after it. A line that ends in a
            // space was broken between words; any other ending would be a split word.
            for (qsizetype i = 1; i < lines.size(); ++i)
                EXPECT_TRUE(lines[i - 1].endsWith(u' ')) << shown << ": \"" << lines[i - 1].toStdString() << "\" / \""
                                                        << lines[i].toStdString() << "\"";
            // A reference to the live document, so the same name gives the new size after the
            // typing below.
            const QTextDocument& text = *window->document();
            EXPECT_LE(text.idealWidth(), window->viewport()->width()) << shown;
            EXPECT_LE(text.size().height(), window->viewport()->height()) << shown;

            window->moveCursor(QTextCursor::End);
            // Adds a word longer than those already there, so that a font size that fitted before
            // has to be worked out again.
            window->insertPlainText(QStringLiteral(" Ventiquattresimo"));
            QCoreApplication::processEvents();
            EXPECT_LE(text.idealWidth(), window->viewport()->width()) << shown << ", typed";
            EXPECT_LE(text.size().height(), window->viewport()->height()) << shown << ", typed";
        }
    }
}

TEST(StaffPicture, TheItemTakesAChangeOfMoreThanTwoUnits)
{
    // The edit zoom is the font height over the tablature size, 24 / 12 = 2. A height of 50 pixels
    // is 1270 hundredths on the screen and so 635 in the item.
    StaffPictureScale scroll;
    scroll.tablatureSize = 12;
    scroll.lastFontHeight = 24;
    scroll.dpiX = 100;
    scroll.dpiY = 100;
    // 100 pixels at 100 dpi are 2540 hundredths on the screen, 1270 at the edit zoom of 2.
    EXPECT_EQ(StaffPictureItemSize({100, 50}, scroll), QSize(1270, 635));
    StaffPictureScale page = scroll;
    page.pageMode = true;
    // In page mode the drawing scale takes the place of the edit zoom: 2540 / 0.5 = 5080 and 1270
    // / 0.5 = 2540, although the font height and tablature size are still set.
    page.pageScale = 0.5;
    EXPECT_EQ(StaffPictureItemSize({100, 50}, page), QSize(5080, 2540));

    // Each of these scales has a 0 where the size would be divided by it or come out as nothing.
    // The answer is then no size at all, so that an item is not given a useless one.
    struct Unknown {
        const char* name;
        StaffPictureScale scale;
    };
    StaffPictureScale noFont = scroll;
    noFont.lastFontHeight = 0;
    StaffPictureScale noTablature = scroll;
    noTablature.tablatureSize = 0;
    StaffPictureScale noPageScale = page;
    noPageScale.pageScale = 0;
    StaffPictureScale noDpi = scroll;
    noDpi.dpiY = 0;
    for (const Unknown& u : {Unknown{"font height 0", noFont}, Unknown{"tablature size 0", noTablature},
                             Unknown{"drawing scale 0", noPageScale}, Unknown{"resolution 0", noDpi}})
        EXPECT_FALSE(StaffPictureItemSize({100, 50}, u.scale)) << u.name;

    struct Change {
        QSize after;
        bool taken;
    };
    // Either side is enough, in either direction: 1003 and 497 are three units off and are taken,
    // while 1002 x 502 and 998 x 498 are two off on both sides and are not. Small differences from
    // rounding pixels thus leave the item alone.
    for (const Change& c : {Change{{1001, 500}, false}, Change{{1002, 502}, false}, Change{{1003, 500}, true},
                            Change{{1000, 497}, true}, Change{{998, 498}, false}})
        EXPECT_EQ(StaffPictureSizeChanged({1000, 500}, c.after), c.taken) << c.after.width() << "x" << c.after.height();
}

TEST(StaffPicture, DraggingTheCornerResizesThePictureAndItsItem)
{
    ScratchProfile scratch;
    CVelmaroDoc doc;
    CVelmaroCntrItem* item = doc.CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture({40, 20}, Qt::red)));
    // The item starts at the size that matches its picture: 40 pixels at 96 dpi are 40 x 2540 / 96
    // = 1058 hundredths, and 20 pixels are 529.
    item->width = 1058;
    item->height = 529;
    FakeScoreHost host;
    host.doc = &doc;
    host.scale.tablatureSize = 12;
    // Equal to the tablature size, so the zoom is 1 and the expected sizes depend on the
    // resolution alone.
    host.scale.lastFontHeight = 12;
    host.scale.dpiX = 96;
    host.scale.dpiY = 96;

    QWidget view;
    auto* picture = new CMyEdit2(host, item->Id(), QImage::fromData(PngPicture({40, 20}, Qt::red)), {40, 20}, Qt::white, &view);
    EXPECT_TRUE(picture->IsTransparent());
    // The window is larger than the picture, which leaves room to drag the corner outwards inside
    // it.
    picture->setGeometry(0, 0, 200, 100);
    view.resize(300, 200);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_EQ(picture->PictureSize(), QSize(40, 20));

    Key(*picture, Qt::Key_A);
    // The picture itself counts as one character of the text, so a size of 1 means that the typed
    // letter was not added.
    EXPECT_EQ(picture->toPlainText().size(), 1) << "nothing can be typed";

    const QPoint corner = picture->PictureCorner();
    QTest::mousePress(picture->viewport(), Qt::LeftButton, Qt::NoModifier, corner);
    // A move to the same spot while the button is down: the drag has begun, but without a
    // difference nothing may be marked as modified.
    QTest::mouseMove(picture->viewport(), corner + QPoint(0, 0));
    EXPECT_EQ(host.modified, 0) << "no change";
    QTest::mouseMove(picture->viewport(), corner + QPoint(20, 10));
    QTest::mouseRelease(picture->viewport(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(20, 10));
    EXPECT_EQ(picture->PictureSize(), QSize(60, 30));
    EXPECT_FALSE(picture->IsTransparent()) << "the window has the focus";
    // 60 pixels at 96 dpi are 60 x 2540 / 96 = 1587.5, rounded up to 1588, and 30 pixels are
    // 793.75, rounded to 794.
    EXPECT_EQ(item->width, 1588);
    EXPECT_EQ(item->height, 794);
    // At least one, since the number of mouse moves that report a change during the drag is not
    // part of the rule.
    EXPECT_GE(host.modified, 1);
    EXPECT_GE(host.fullUpdates, 1);
}

} // namespace
