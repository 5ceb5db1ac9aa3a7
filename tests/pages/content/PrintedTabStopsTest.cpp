// Tab stops in the document's texts: the text after a tab stands at the stop the ruler shows,
// counted from where the indents are counted, in the text editor and on the printed page of every
// paper; where a paragraph sets no stop, at the default stops every half inch.
#include "pages/PageFixtures.h"
#include "pages/TextEditorFixture.h"

#include "pages/content/DocumentPageContent.h"
#include "platform/services/PrinterSettings.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// A preface chapter of tab stops: two rows of a table at a stop 6 cm in, a row under a left indent
// of 2.07 cm at a stop 5.07 cm in, a first line indented further with two stops, and default
// stops from an indent between two of them and from none.
const char kChapter[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}\\viewkind4\\uc1"
                        "\\pard\\tx3408\\f0\\fs24 Piece\\tab Page\\par "
                        "\\pard\\tx3408 Recercar\\tab 3\\par "
                        "\\pard\\li1174\\tx2874 Source\\tab Year\\par "
                        "\\pard\\li1174\\fi567\\tx2874\\tx5000 Mottetto\\tab 1562\\tab 8\\par "
                        "\\pard\\li1000 A\\tab stop\\par "
                        "\\pard B\\tab 4\\par }";

// The word after a tab, and the stop it stands at: twips from the paragraph's zero.
struct AfterTab {
    int paragraph;
    const char* word;
    int twips;
};
const AfterTab kAfterTabs[] = {
    {0, "Page", 3408}, {1, "3", 3408}, {2, "Year", 2874}, {3, "1562", 2874},
    {3, "8", 5000},    {4, "stop", 1440}, {5, "4", 720},
};

constexpr double kMillimetresPerInch = 25.4;
constexpr double kTolerance = 0.5;

double TwipsToMillimetres(int twips) { return twips * kMillimetresPerInch / RichTextFormats::kTwipsPerInch; }

struct Paper {
    const char* name;
    qint16 width;
    qint16 length;
    int orientation;
};
const Paper kPapers[] = {{"A5", 1480, 2100, 0}, {"A4", 2100, 2970, 0}, {"A3 landscape", 2970, 4200, 1}};

struct PrintedTabStops : TextEditorFixture {
    PrintedTabStops()
    {
        doc = page_test::MakeDocument();
        page_test::AddSection(*doc, u"T", 2);
        doc->prefaceChapters = {QString::fromLatin1(kChapter)};
        doc->prefaceTitles = {QString()};
        host = std::make_unique<FakeTextHost>(*doc);
    }

    // Where the word after a tab begins in the editor, millimetres from the text's left edge.
    static double InEditor(CText& editor, const AfterTab& tab)
    {
        const QTextBlock block = editor.RichEdit().document()->findBlockByNumber(tab.paragraph);
        const int at = int(block.text().indexOf(QString::fromLatin1(tab.word)));
        const QTextLine line = block.layout()->lineForTextPosition(at);
        EXPECT_EQ(line.lineNumber(), 0) << tab.word << ": the paragraph takes one line";
        const double x = block.layout()->position().x() + line.cursorToX(at);
        return x * kMillimetresPerInch / editor.RichEdit().logicalDpiX();
    }

    // Where the ink of the word after a tab begins on the printed page, millimetres from the left
    // edge of the text's box.
    static double Printed(const DcCall& range, const AfterTab& tab)
    {
        const QString paragraph = range.document->findBlockByNumber(tab.paragraph).text();
        for (const DrawnTextLine& line : range.lines) {
            if (line.text != paragraph)
                continue;
            const int at = int(line.text.indexOf(QString::fromLatin1(tab.word)));
            // A glyph of ink for each character before it but the blanks and the tabs.
            const qsizetype glyph = at - line.text.left(at).count(QRegularExpression(QStringLiteral("\\s")));
            EXPECT_LT(glyph, qsizetype(line.glyphs.size())) << tab.word;
            if (glyph >= qsizetype(line.glyphs.size()))
                return -1;
            return (line.glyphs[size_t(glyph)].left - range.args[0]) * kMillimetresPerInch / 1000;
        }
        ADD_FAILURE() << tab.word << ": its paragraph is not printed on one line";
        return -1;
    }
};

TEST_F(PrintedTabStops, TextAfterATabStandsAtItsStopInTheEditorAndOnEveryPaper)
{
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (const Paper& paper : kPapers) {
        doc->paperSize = PaperCode::kUserDefined;
        doc->paperWidth = paper.width;
        doc->paperLength = paper.length;
        doc->orientation = paper.orientation;
        DocumentPageContent content(*doc);
        PageEngine engine(*doc, content);
        ASSERT_GT(engine.Repaginate(), 1) << paper.name;
        const std::vector<DcCall> ranges = page_test::RecordPage(engine, 1)->CallsOf(DcOp::DrawTextRange);
        ASSERT_EQ(ranges.size(), 1u) << paper.name << ": the chapter on the first page";

        host->printer = std::make_unique<InformationContext>(engine.PrinterDevice());
        CText* editor = Open(TextTargetPrefaceChapter, doc->prefaceChapters[0], CText::Form::Template);
        ASSERT_NE(editor, nullptr) << paper.name;
        for (const AfterTab& tab : kAfterTabs) {
            const double stop = TwipsToMillimetres(tab.twips);
            const double shown = InEditor(*editor, tab);
            const double printed = Printed(ranges[0], tab);
            EXPECT_NEAR(shown, stop, kTolerance) << paper.name << ", " << tab.word << " in the editor";
            EXPECT_NEAR(printed, shown, kTolerance) << paper.name << ", " << tab.word << " printed";
        }
        Close(editor);
    }
}

} // namespace
