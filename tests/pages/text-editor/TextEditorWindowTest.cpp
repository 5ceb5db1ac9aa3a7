// The text editor window: loading and storing its text, its geometry over the printed page, the
// check boxes, and a set-up that fails.
#include "pages/TextEditorFixture.h"

#include "pages/text-editor/CPreface.h"
#include "pages/text-editor/CToc.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/strings/RtfReader.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "support/WindowClosings.h"

#include <QCheckBox>
#include <QPointer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <QSizeGrip>
#include <QTest>

#include <functional>

namespace {

// Every format the commands set, written by hand in the stored texts' form: character styles,
// the six underline kinds besides the single one, super- and subscript, colours, a face and a
// size; the four alignments, both wider line spacings, and lists of every kind and punctuation.
const char kEveryFormat[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs24 plain \\b bold\\b0  \\i italic\\i0  \\ul single\\ulnone  \\uld dotted\\ulnone "
    " \\uldash dash\\ulnone  \\uldashd dashdot\\ulnone  \\uldashdd dashdotdot\\ulnone  \\ulwave wave\\ulnone "
    " \\ulth thick\\ulnone  \\super up\\nosupersub  \\sub down\\nosupersub  \\cf1 red\\cf0  \\highlight2 blue"
    "\\highlight0  \\f1\\fs36 large\\f0\\fs24\\par\r\n"
    "\\pard\\qc centred\\par\r\n"
    "\\pard\\qr right\\par\r\n"
    "\\pard\\qj justified\\par\r\n"
    "\\pard\\sl360\\slmult1 one and a half\\par\r\n"
    "\\pard\\sl480\\slmult1 double\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb \\'b7}}\\li360 bullet\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta )}}\\li360 number\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart0\\pnlcltr{\\pntxtb (}{\\pntxta )}}\\li360 letter\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart0\\pnucltr{\\pntxta .}}\\li360 capital\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pnlcrm}\\li360 numeral\\par\r\n"
    "\\pard{\\*\\pn\\pnlvlcont\\pnindent0\\pnstart1\\pnucrm}\\li360 no number\\par\r\n}";

using EditorWindow = TextEditorFixture;

// Each text is opened twice on the same string: first closed untouched, which must leave the
// string byte for byte as it was, then edited, which must turn it into RTF whatever it was before.
// Only the untouched round runs for the empty text.
TEST_F(EditorWindow, OnlyExactlyTheRtfPrefixMakesRichText)
{
    struct Case {
        const char* text;
        bool rtf;
        const char* shown;
    };
    // The match is by exact characters: a capital RTF, a leading blank and a missing 1 each make
    // the whole string, braces included, show as plain text. The line break case shows CR LF
    // becoming a single newline in the control.
    const Case cases[] = {
        {"{\\rtf1 abc}", true, "abc"},
        {"{\\RTF1 abc}", false, "{\\RTF1 abc}"},
        {" {\\rtf1 abc}", false, " {\\rtf1 abc}"},
        {"{\\rtf abc}", false, "{\\rtf abc}"},
        {"two\r\nlines", false, "two\nlines"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRichText(QString::fromLatin1(c.text)), c.rtf) << c.text;
        // The editor works on this very string and Close stores into it, so it has to outlive the
        // editor.
        QString text = QString::fromLatin1(c.text);
        CText* editor = Open(TextTargetCoverPage, text);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromLatin1(c.shown)) << c.text;
        Close(editor);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << "a text closed without a change stays as it was";
        if (!*c.text)
            continue;
        editor = Open(TextTargetCoverPage, text);
        ASSERT_NE(editor, nullptr);
        // Where the caret stands doesn't matter here; one typed character is enough to make the
        // text count as changed.
        QTest::keyClicks(&editor->RichEdit(), QStringLiteral("!"));
        Close(editor);
        EXPECT_TRUE(IsRichText(text)) << "an edited text is stored as RTF: " << c.text;
    }
}

// The caret to the end of the text, where typing goes on in the last character's format.
void TypeAtEnd(CText* editor, const QString& typed)
{
    // textCursor() hands out a copy, so moving it has no effect on the control until setTextCursor
    // puts it back. With an empty `typed` the function just moves the caret and changes no text.
    QTextCursor cursor = editor->RichEdit().textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->RichEdit().setTextCursor(cursor);
    QTest::keyClicks(&editor->RichEdit(), typed);
}

TEST_F(EditorWindow, ATextEditedAndClosedKeepsEveryFormatByEscAndByTheCloseBox)
{
    // The "no number" paragraph is the last one in the fixture, so an exclamation mark typed at
    // the end of the text belongs there. The expectation is made by the same insertion in the
    // hand-written RTF. It also relies on the closing \par not opening another, empty paragraph,
    // where the typed character would land instead.
    const QString fixture = QString::fromLatin1(kEveryFormat);
    QString edited = fixture;
    edited.replace(QStringLiteral("no number\\par"), QStringLiteral("no number!\\par"));
    const std::string expected = DescribeRtf(edited);
    // These two guard the expectation itself. If DescribeRtf left out the underline kinds, or the
    // replacement above found no match and changed nothing, the comparisons below could pass
    // without proving anything.
    ASSERT_NE(expected.find("ul9"), std::string::npos) << expected;
    ASSERT_NE(expected.find("no number!"), std::string::npos) << expected;

    doc->coverText = fixture;
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    TypeAtEnd(editor, QStringLiteral("!"));
    QTest::keyClick(&editor->RichEdit(), Qt::Key_Escape);
    // A window deleted through deleteLater goes when its DeferredDelete event is delivered. No
    // event loop runs here, so the event is delivered by hand before the results are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->closed, 1) << "Esc closes the editor";
    // The stored text is compared with the hand-written one by description, as the same formats
    // can be spelled differently in RTF. The second round can compare strings exactly, since both
    // sides then come from the editor.
    const QString byEsc = doc->coverText;
    EXPECT_EQ(DescribeRtf(byEsc), expected);
    EXPECT_TRUE(doc->IsModified());

    // Starting from the fixture again matters: going on from the text stored by Esc would add a
    // second exclamation mark.
    doc->coverText = fixture;
    editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    TypeAtEnd(editor, QStringLiteral("!"));
    Close(editor);
    EXPECT_EQ(doc->coverText, byEsc) << "the close box stores what Esc stores";
}

TEST_F(EditorWindow, ATextClosedWithoutAChangeStaysAsStoredAndTheDocumentUnmodified)
{
    const QString fixture = QString::fromLatin1(kEveryFormat);
    for (const WindowClosing& closing : WindowClosings()) {
        doc->coverText = fixture;
        // The flag is cleared for each way of closing, so a modification left by one round can't
        // be blamed on the next.
        doc->SetModifiedFlag(false);
        CText* editor = Open(TextTargetCoverPage, doc->coverText);
        ASSERT_NE(editor, nullptr);
        // Looked at and moved through, nothing typed.
        Select(editor, 3, 20);
        TypeAtEnd(editor, QString());
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // closing, when the plain pointer would dangle.
        QPointer<CText> alive(editor);
        closing.close(*editor, editor->RichEdit());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << closing.how;
        EXPECT_EQ(doc->coverText, fixture) << closing.how;
        EXPECT_FALSE(doc->IsModified()) << closing.how;
    }
    // The count runs over the whole loop, one for each entry of WindowClosings(). A further way of
    // closing added there has to raise this number.
    EXPECT_EQ(host->closed, 3);
}

TEST_F(EditorWindow, PlainTextTakesTheLyricsFontAndAnEmptyTextStaysEmpty)
{
    // The face name is one that no machine is expected to have, so the editor must pick another.
    // The test reads the chosen face from the default format instead of naming it, and compares
    // the stored text with that.
    doc->lyricsFont.SetFaceName(QStringLiteral("No Such Face"));
    doc->lyricsFont.size = 14;
    QString text = QStringLiteral("Flow my tears");
    CText* editor = Open(TextTargetCoverPage, text);
    ASSERT_NE(editor, nullptr);
    const RichTextFormats::FontFace face = RichTextFormats::FontFaceOf(editor->DefaultFormat());
    EXPECT_NE(face.family, QStringLiteral("No Such Face")) << "a face that is not installed falls back";
    EXPECT_FALSE(face.family.isEmpty());
    Select(editor, 0, 4);
    // Heights are in twips, twenty to the point: 14 points make 280. The size must survive
    // although the face had to be replaced.
    EXPECT_EQ(ReadSelectionFormat(editor->RichEdit().textCursor()).heightTwips, 14 * 20);
    TypeAtEnd(editor, QStringLiteral("!"));
    Close(editor);
    // The quoted run holds both the old words and the typed mark, followed by the face. Had the
    // mark taken another format, it would stand in a run of its own and the search would fail.
    EXPECT_NE(DescribeRtf(text).find("'Flow my tears!' " + face.family.toStdString()), std::string::npos)
        << DescribeRtf(text);

    // Opening and closing an empty text must not leave an RTF frame without words in it, which
    // would no longer count as empty.
    QString empty;
    editor = Open(TextTargetCoverPage, empty);
    ASSERT_NE(editor, nullptr);
    Close(editor);
    EXPECT_TRUE(empty.isEmpty());
}

// Enter, in every editor, starts the new paragraph in the format of the one it splits: at the end
// of a line, again on the empty paragraph that made, and inside a line; a style switched off at
// the caret just before Enter stays off. The lyrics font, which a plain text takes, is another
// face and size, so that a format lost shows.
TEST_F(EditorWindow, EnterGoesOnInTheFormatOfTheParagraphItSplitsInEveryEditor)
{
    // The expectations below name this face for the text's paragraphs, so it has to differ from
    // the Arial of the lyrics font; otherwise a lost face would go unseen.
    const QString serif = CText::kFallbackFace;
    doc->lyricsFont.SetFaceName(QStringLiteral("Arial"));
    doc->lyricsFont.size = 11;
    // \fs counts half points, so \fs24 is 12 points or 240 twips, against 220 for the lyrics
    // font's 11 points. The first paragraph is centred and the second left, so the alignment too
    // tells which paragraph a new one took its format from.
    const QString text = QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard\\qc\\f0\\fs24 "
                                        "Lachrimae\\par\\pard\\ql\\f0\\fs24 Pavan\\par}");
    doc->toc.generate = 1;
    doc->prefaceChapters = {text};
    doc->prefaceTitles = {QStringLiteral("One")};
    doc->postscriptChapters = {text};
    doc->postscriptTitles = {QStringLiteral("One")};
    // Each opener is a function so that its editor is created in its own turn, after the one
    // before is closed and deleted. In the first three, the assignment yields the document's own
    // string, so the editor is bound to that field and not to the local `text`.
    const struct {
        const char* name;
        std::function<CText*()> open;
    } editors[] = {
        {"cover page", [&] { return Open(TextTargetCoverPage, doc->coverText = text); }},
        {"text at beginning", [&] { return Open(TextTargetSectionBeginning, doc->GetSection(0).textAtBeginning = text); }},
        {"text at end", [&] { return Open(TextTargetSectionEnd, doc->GetSection(0).textAtEnd = text); }},
        {"preface",
         [&] {
             auto* chapters = new CPreface(*host, QStringLiteral("Preface"), TextTargetPrefaceChapter,
                                           doc->prefaceChapters, doc->prefaceTitles);
             // Creation has two steps, the constructor and then Create. A failed Create becomes a
             // null pointer, which the assertion in the loop reports with the editor's name.
             return chapters->Create() ? chapters : nullptr;
         }},
        {"postscript",
         [&] {
             auto* chapters = new CPreface(*host, QStringLiteral("Postscript"), TextTargetPostscriptChapter,
                                           doc->postscriptChapters, doc->postscriptTitles);
             return chapters->Create() ? chapters : nullptr;
         }},
        {"table of contents",
         [&] {
             // The header goes into the document before the window is made, because the
             // constructor gets no text from here.
             doc->contentsHeader = text;
             auto* contents = new CToc(*host, QStringLiteral("Table of Contents"));
             return contents->Create() ? contents : nullptr;
         }},
    };
    for (const auto& entry : editors) {
        CText* editor = entry.open();
        ASSERT_NE(editor, nullptr) << entry.name;
        RichEditControl& edit = editor->RichEdit();
        // Selects one whole block and sums it up as text, face, height and alignment in a single
        // string. The block is looked up by number at every call, because each Enter shifts the
        // numbers. An empty block gives an empty selection, and its description then starts with
        // the blank that follows the text.
        const auto paragraph = [&](int block) {
            const QTextBlock at = edit.document()->findBlockByNumber(block);
            QTextCursor cursor(at);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            const SelectionFormat format = ReadSelectionFormat(cursor);
            return at.text().toStdString() + " " + format.face.family.toStdString() + " "
                   + std::to_string(format.heightTwips) + " align" + std::to_string(int(format.alignment));
        };
        // This begins with a blank so that it can follow a paragraph's text, and also stand alone
        // as the description of an empty paragraph.
        const std::string centred = " " + serif.toStdString() + " 240 align" + std::to_string(int(Qt::AlignHCenter));
        // The steps build five blocks. Enter after the nine letters of "Lachrimae" makes an empty
        // block, the keypad's Enter makes another, and "x" goes into that one. Splitting the first
        // word last pushes the rest down by one: "Lach", "rimae", empty, "x", "Pavan".
        Select(editor, 9, 9);  // after "Lachrimae"
        QTest::keyClick(&edit, Qt::Key_Return);
        // The keypad's Enter arrives as a different key code from Return, so both have to lead to
        // the same handling.
        QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(&edit, QStringLiteral("x"));
        Select(editor, 4, 4);  // inside "Lachrimae"
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(paragraph(0), "Lach" + centred) << entry.name;
        EXPECT_EQ(paragraph(1), "rimae" + centred) << entry.name;
        EXPECT_EQ(paragraph(2), centred) << entry.name << ": the empty paragraph";
        EXPECT_EQ(paragraph(3), "x" + centred) << entry.name << ": typed after Enter on an empty paragraph";
        // The paragraph that was not split must keep its own left alignment, which shows that the
        // centring did not spread.
        EXPECT_EQ(paragraph(4), "Pavan " + serif.toStdString() + " 240 align" + std::to_string(int(Qt::AlignLeft)))
            << entry.name;

        // Bold switched on by its button for "H2" and off again just before Enter stays off.
        QWidget* bold = editor->FormatBar().widgetForAction(editor->FormatBar().Action(ID_TEXT_BOLD));
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::mouseClick(bold, Qt::LeftButton);
        QTest::keyClicks(&edit, QStringLiteral("H2"));
        // Nothing is typed between this click and Enter, so the last character, "2", is still bold
        // while the caret is not. A new paragraph that took its format from that character would
        // make "para" bold.
        QTest::mouseClick(bold, Qt::LeftButton);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("para"));
        const auto bolded = [&](int block) {
            const QTextBlock at = edit.document()->findBlockByNumber(block);
            QTextCursor cursor(at);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            return at.text().toStdString() + (ReadSelectionFormat(cursor).bold ? " bold" : "");
        };
        // Blocks 0 to 4 come from the steps above; Enter at the end of "Pavan" opens block 5 and
        // the next Enter block 6.
        EXPECT_EQ(bolded(5), "H2 bold") << entry.name;
        EXPECT_EQ(bolded(6), "para") << entry.name;
        // Closing and then delivering the deletion clears this editor away before the next one
        // opens on the same host and document.
        editor->CloseNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorWindow, LinesWrapBetweenTheMarginsOfThePrintedPage)
{
    struct Case {
        int left;
        int right;
        int expectedLeft;
        int expectedRight;
    };
    // The printer cannot print 80 pixels on the left and 80 on the right (4960 - 4800 - 80).
    const Case cases[] = {
        {0, 0, 80, 80},    {-1, -1, 80, 80}, {200, 0, 472, 80}, // 20 mm = 472 pixels at 600 dpi wins over the strip
        {0, 300, 80, 709}, {2, 1, 80, 80},                      // a margin within the strip changes nothing
    };
    // Margins are given in tenths of a millimetre and the larger of margin and unprintable strip
    // counts. A margin of 300 is 30 mm, 30 / 25.4 * 600 = 708.7, rounded to 709; a margin of 2 is
    // about 5 pixels and loses to the strip's 80. A negative margin gives the strip as well.
    for (const Case& c : cases) {
        const std::optional<TextEditorPage> page = TextEditorPageOf(TestPrinter(), c.left, c.right);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->left, c.expectedLeft) << c.left;
        EXPECT_EQ(page->right, c.expectedRight) << c.right;
        // Pixels at 600 dots per inch become twips at 1440 to the inch in whole numbers: without
        // margins 4800 * 1440 / 600 = 11520, and with 709 on the right 4171 pixels give 10010, the
        // fraction dropped.
        EXPECT_EQ(page->LineWidthTwips(), (4960 - c.expectedLeft - c.expectedRight) * 1440 / 600);
    }
    // A resolution of zero can't be used as a divisor, so the result is an empty optional and not
    // a page with meaningless widths.
    DeviceInfo broken = TestPrinter();
    broken.dpiX = 0;
    EXPECT_FALSE(TextEditorPageOf(broken, 0, 0));

    doc->leftMargin = 0;
    doc->rightMargin = 300;
    // Forty repeats in a single paragraph give 1280 characters, enough to need several lines at
    // this width.
    QString text = QStringLiteral("{\\rtf1 ") + QStringLiteral("Now, oh now, I needs must part. ").repeated(40)
                   + QStringLiteral("}");
    CText* editor = Open(TextTargetSectionEnd, text);
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    // Painting the viewport forces the pending layout, without which the line count and widths
    // read below might not be there yet.
    editor->RichEdit().viewport()->grab();
    const double screen = editor->RichEdit().logicalDpiX();
    const TextEditorScreenPage expected = OnScreen(*TextEditorPageOf(TestPrinter(), 0, 300), screen);
    EXPECT_EQ(editor->RichEdit().lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(editor->RichEdit().lineWrapColumnOrWidth(), expected.lineWidth);
    // Works the width out a second time without OnScreen, so that the two check each other. At 96
    // dots per inch, 4171 * 96 / 600 = 667.4 gives 667 pixels.
    EXPECT_EQ(expected.lineWidth, qRound((4960 - 80 - 709) * screen / 600.0));
    // The left margin is a gap between the control's frame and its viewport. It is not part of the
    // document, so the text itself starts at the viewport's edge.
    const QRect viewport = editor->RichEdit().viewport()->geometry();
    EXPECT_EQ(viewport.left() - editor->RichEdit().contentsRect().left(), expected.left) << "the left margin shows";
    // The layout belongs to the document, so this pointer must not be used after the editor is
    // closed.
    const QTextLayout* lines = editor->RichEdit().document()->begin().layout();
    EXPECT_GT(lines->lineCount(), 3);
    for (int i = 0; i < lines->lineCount(); ++i)
        EXPECT_LE(lines->lineAt(i).naturalTextWidth(), expected.lineWidth) << "line " << i;
    Close(editor);
}

// A printer of 600 dots per inch whose paper is `width` x `height` millimetres, with the test
// printer's unprintable strips.
DeviceInfo PrinterOfPaper(int width, int height)
{
    DeviceInfo printer = TestPrinter();
    // The paper's size is rounded to whole printer pixels: 210 mm gives 210 * 600 / 25.4 = 4960.6,
    // so 4961.
    const QSize physical(int(std::lround(width * 600 / 25.4)), int(std::lround(height * 600 / 25.4)));
    // Adding the difference keeps the unprintable strips as wide as they were. It has to come
    // before the next line, which overwrites the old physical size that the difference needs.
    printer.pixels += physical - printer.physicalPixels;
    printer.physicalPixels = physical;
    return printer;
}

TEST_F(EditorWindow, TheEditorFitsTheScreenWhateverThePaperAndItsTextScrollsSideways)
{
    const QRect screen = host->window.screen()->availableGeometry();
    const struct {
        const char* paper;
        DeviceInfo printer;
    } papers[] = {
        {"A6", PrinterOfPaper(105, 148)},
        {"A4", PrinterOfPaper(210, 297)},
        {"A3 landscape", PrinterOfPaper(420, 297)},
    };
    for (const auto& paper : papers) {
        // The printer is replaced before the editor opens, since the page's geometry is taken from
        // it, and after the previous editor has been closed.
        host->printer = std::make_unique<InformationContext>(paper.printer);
        QString text = QStringLiteral("Flow my tears");
        CText* editor = Open(TextTargetCoverPage, text);
        ASSERT_NE(editor, nullptr) << paper.paper;
        const TextEditorScreenPage page = editor->ScreenPage();
        EXPECT_TRUE(screen.contains(editor->frameGeometry())) << paper.paper;
        // The text area scrolls over the page's whole line; the ruler's page goes with it.
        QScrollBar* sideways = editor->RichEdit().horizontalScrollBar();
        // A scroll bar's maximum plus the visible width is the whole width that can be reached, so
        // this asks that the end of the line can be scrolled into view. It holds as well where the
        // page fits and the maximum is 0.
        EXPECT_GE(sideways->maximum() + editor->RichEdit().viewport()->width(), page.lineWidth) << paper.paper;
        sideways->setValue(sideways->maximum());
        CRulerBar& ruler = editor->Ruler();
        EXPECT_EQ(ruler.Origin(), ruler.LeftBorder() - sideways->maximum()) << paper.paper;
        const QWidget* viewport = editor->RichEdit().viewport();
        // The line's end in the viewport is its width less the scrolled distance. It is mapped
        // into the editor's coordinates, because the ruler is another child widget with an origin
        // of its own.
        const int textEnd = viewport->mapTo(editor, QPoint(page.lineWidth - sideways->value(), 0)).x();
        EXPECT_LE(textEnd, viewport->mapTo(editor, QPoint(viewport->width(), 0)).x()) << paper.paper;
        // The marker's position is in twips, 1440 to the inch, and becomes screen pixels through
        // the ruler's own resolution.
        const int rightMargin = MulDiv(ruler.RightIndentMarker().Position(), ruler.PixelsPerInch(), 1440);
        // The ruler's page is two pixels narrower than the page on the screen, and rounded.
        EXPECT_NEAR(ruler.mapTo(editor, QPoint(ruler.Origin() + rightMargin, 0)).x(), textEnd, 3)
            << paper.paper << ": the ruler's right margin over the text's end";

        // Never wider than the page, never lower than 200 pixels.
        const int width = editor->width();
        // Asks for more than the maximum width and less than the minimum height in one call; Qt
        // holds a resize within a widget's limits, so both bounds show at once.
        editor->resize(editor->maximumWidth() + 150, 40);
        EXPECT_EQ(editor->width(), editor->maximumWidth()) << paper.paper;
        EXPECT_EQ(editor->height(), kMinEditorHeight) << paper.paper;
        EXPECT_GE(editor->maximumWidth(), width);
        Close(editor);
    }
    QString text;
    CText* editor = Open(TextTargetCoverPage, text);
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(editor->WidthScale(), 0.0f);
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal) << "the single-text form holds the main window";
    EXPECT_NE(editor->findChild<QSizeGrip*>(), nullptr);
    Close(editor);

    editor = Open(TextTargetPrefaceChapter, doc->prefaceChapters[0], CText::Form::Template);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowModality(), Qt::NonModal) << "the template form leaves the main window free";
    Close(editor);
}

// An editor of a page wider than the screen opens at the page's left edge with its scroll bar at
// the left; dragging the bar's thumb to the right shows the page further right, and the ruler
// goes along: in the single-text form and in the chapters' form alike.
TEST_F(EditorWindow, AWidePageOpensAtItsLeftEdgeAndTheScrollBarShowsWhereTheViewIs)
{
    host->printer = std::make_unique<InformationContext>(PrinterOfPaper(420, 297));
    const struct {
        const char* name;
        int kind;
        CText::Form form;
    } editors[] = {{"cover page", TextTargetCoverPage, CText::Form::SingleText},
                   {"preface", TextTargetPrefaceChapter, CText::Form::Template}};
    for (const auto& e : editors) {
        QString text = QStringLiteral("{\\rtf1 Il primo libro de intavolatura di liuto\\par}");
        // The template form edits a chapter kept in the document, the cover page the local string.
        // The reference lets one loop body serve both, and either string outlives its editor.
        QString& stored = e.kind == TextTargetPrefaceChapter ? doc->prefaceChapters[0] : text;
        stored = text;
        CText* editor = Open(e.kind, stored, e.form);
        ASSERT_NE(editor, nullptr) << e.name;
        QCoreApplication::processEvents();
        QTextEdit& edit = editor->RichEdit();
        QScrollBar* sideways = edit.horizontalScrollBar();
        ASSERT_GT(sideways->maximum(), sideways->minimum()) << e.name << ": the page is wider than the screen";
        // The page's left edge is where the text starts: the caret at its start stands there.
        const auto textStart = [&] { return edit.cursorRect(QTextCursor(edit.document())).left(); };
        EXPECT_EQ(sideways->value(), sideways->minimum()) << e.name;
        EXPECT_LE(std::abs(textStart()), 2) << e.name << ": the view shows the page's left edge";
        EXPECT_EQ(editor->Ruler().Origin(), editor->Ruler().LeftBorder()) << e.name;

        // The thumb dragged to the right with the mouse.
        QStyleOptionSlider option;
        option.initFrom(sideways);
        option.orientation = Qt::Horizontal;
        option.minimum = sideways->minimum();
        option.maximum = sideways->maximum();
        option.sliderPosition = option.sliderValue = sideways->value();
        option.pageStep = sideways->pageStep();
        const QRect thumb =
            sideways->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, sideways);
        ASSERT_TRUE(thumb.isValid()) << e.name;
        const QPoint from = thumb.center();
        const QPoint to = from + QPoint(sideways->width() / 4, 0);
        QTest::mousePress(sideways, Qt::LeftButton, {}, from);
        // QScrollBar follows a move while the event says that the left button is held. The event
        // therefore names no button as changed but lists the left one among those pressed.
        QMouseEvent drag(QEvent::MouseMove, QPointF(to), QPointF(sideways->mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sideways, &drag);
        QTest::mouseRelease(sideways, Qt::LeftButton, {}, to);
        EXPECT_GT(sideways->value(), sideways->minimum()) << e.name;
        // The bar, the text and the ruler must agree to the pixel: with the bar at 120, the text
        // starts at -120 and the ruler's origin lies 120 left of its border.
        EXPECT_EQ(textStart(), -sideways->value()) << e.name << ": the view moved as far as the bar";
        EXPECT_EQ(editor->Ruler().Origin(), editor->Ruler().LeftBorder() - sideways->value()) << e.name;
        Close(editor);
    }
}

TEST_F(EditorWindow, TheCheckBoxesWriteAtOnce)
{
    doc->blankPageAfterCover = 1;
    CText* cover = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(cover, nullptr);
    // Without a name, findChild returns the first check box it meets, so this relies on the editor
    // having a single one.
    auto* blank = cover->findChild<QCheckBox*>();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->text(), QStringLiteral("Add a &blank page after the cover page"));
    EXPECT_TRUE(blank->isChecked());
    blank->click();
    // Read while the editor is still open: the box writes straight into the document and does not
    // wait for the text to be stored.
    EXPECT_EQ(doc->blankPageAfterCover, 0) << "before the editor closes";
    Close(cover);

    // The second section is chosen so that a write to the wrong one shows: section 1 must change
    // and section 0 stay at 0. The host has to know the section before the editor opens.
    host->section = 1;
    CText* beginning = Open(TextTargetSectionBeginning, doc->GetSection(1).textAtBeginning);
    ASSERT_NE(beginning, nullptr);
    auto* pageBreak = beginning->findChild<QCheckBox*>();
    ASSERT_NE(pageBreak, nullptr);
    EXPECT_EQ(pageBreak->text(), QStringLiteral("Add a &page break after the text"));
    pageBreak->click();
    EXPECT_EQ(doc->GetSection(1).breakAfterBeginningText, 1);
    EXPECT_EQ(doc->GetSection(0).breakAfterBeginningText, 0);
    Close(beginning);
    EXPECT_EQ(host->lastClosedSection, 1) << "the page of the edited section shows";

    CText* end = Open(TextTargetSectionEnd, doc->GetSection(1).textAtEnd);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->findChild<QCheckBox*>(), nullptr);
    Close(end);
}

TEST_F(EditorWindow, ASetUpThatFailsStoresNothingAndSaysSo)
{
    const QString stored = QStringLiteral("{\\rtf1 kept}");
    struct Case {
        const char* what;
        bool barFails;
        bool printer;
    };
    // Each case breaks one thing and leaves the other working, so that neither failure can hide
    // behind the other.
    const Case cases[] = {{"no format bar", true, true}, {"no printer", false, false}};
    for (const Case& c : cases) {
        doc->coverText = stored;
        doc->SetModifiedFlag(false);
        host->printerAvailable = c.printer;
        messages->messages.clear();
        // The host's count goes on over both cases, so it is compared with its value just before
        // the opening.
        const int failed = host->failed;
        CText* editor = Open(TextTargetCoverPage, doc->coverText, CText::Form::SingleText, c.barFails);
        // Delivers any pending deletion of the half-built window first, so that a text stored
        // while it is destroyed would be caught by the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(editor, nullptr) << c.what;
        EXPECT_EQ(host->failed, failed + 1) << c.what;
        // A failed set-up is reported as a failure and not as a closing as well; the host must
        // hear of it once.
        EXPECT_EQ(host->closed, 0) << c.what;
        // An assertion that stops the test, because the next line reads the first message and
        // there has to be one.
        ASSERT_EQ(messages->messages.size(), 1u) << c.what;
        EXPECT_EQ(messages->messages[0].text, LoadString(IDS_COMMAND_FAILED));
        EXPECT_EQ(doc->coverText, stored) << c.what;
        EXPECT_FALSE(doc->IsModified()) << c.what;
        EXPECT_TRUE(doc->GetItems().empty());
    }
}

} // namespace
