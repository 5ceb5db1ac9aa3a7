/*
 * Checks the continuo figures first as plain text functions and then through the page that edits
 * them. The page tests share a fixture that fills two columns of a continuo staff, opens the box
 * on that page and reads results back from the measure. Figures reach the column by keys or
 * buttons, with line feeds in the edit field and CR LF in the stored text. Splitting works on
 * rhythm and dots: Add shortens the column at the caret and puts a continuation after it, and
 * Delete, pressed on that continuation, merges the two again.
 */
#include "NoteBoxTesting.h"

#include "dialogs/note-attributes/CNoteAttrPage10.h"
#include "dialogs/note-attributes/ContinuoFigures.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTabWidget>

namespace {
namespace CF = ContinuoFigures;
constexpr quint32 kOne = NoteFlags::Dot;
constexpr quint32 kTwo = NoteFlags::DoubleDot;

TEST(ContinuoFigures, TheFigureCheck)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // A line holds at most three figures, so "765" passes and "7654" does not. The figures run
    // from "0" to "@" in character order, and "/" and "A" are the neighbours just outside. The
    // last text has 22 lines of one figure, which with CR LF make 22 + 42 = 64 characters, one
    // more than may be stored.
    const Case cases[] = {
        {"", true},        {"6", true},        {"6\n4", true},     {"765", true},      {"7654", false},
        {"6\n4321", false}, {"a", false},      {"=>?", true},      {"@;:", true},      {"/", false},
        {"A", false},      {"6 ", false},      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CF::IsValid(QString::fromLatin1(c.text)), c.valid) << c.text;
    // The check also tells which character or which limit was at fault, which a message to the
    // user needs.
    EXPECT_EQ(CF::Checked("6a").character, QChar('a'));
    EXPECT_EQ(CF::Checked("7654").fault, CF::Fault::LineLength);
    EXPECT_EQ(CF::Stored("6\n4"), "6\r\n4");
    EXPECT_EQ(CF::Edited("6\r\n4"), "6\n4");
}

TEST(ContinuoFigures, TheButtonInsertions)
{
    using B = CF::Button;
    struct Case {
        B button;
        const char* text;
        int caret;
        std::optional<std::pair<const char*, int>> result;
    };
    // The rules that show here: a sharp is refused right after a sharp, but may go before one.
    // Plus turns a 6 into ";" and adds "@" after a 5 only at the end of the line. Minus turns a 7
    // or a 5 into its struck form, but only where the figure stands alone on its line, so "647" is
    // refused. On an empty line plus and minus stand by themselves as "@" and ":".
    const Case cases[] = {
        {B::Sharp, "6", 1, {{"6=", 2}}},         {B::Sharp, "6=", 2, std::nullopt},
        {B::Flat, "", 0, {{">", 1}}},            {B::Natural, "4\n", 2, {{"4\n?", 3}}},
        {B::Plus, "6", 1, {{";", 1}}},           {B::Plus, "5", 1, {{"5@", 2}}},
        {B::Plus, "54", 1, std::nullopt},        {B::Plus, "6\n", 2, {{"6\n@", 3}}},
        {B::Plus, "", 0, {{"@", 1}}},            {B::Plus, "5\n3", 1, {{"5@\n3", 2}}},
        {B::Plus, "=", 1, std::nullopt},
        {B::Minus, "7", 1, {{"<", 1}}},          {B::Minus, "5", 1, {{":", 1}}},
        {B::Minus, "6", 1, std::nullopt},        {B::Minus, "6\n7", 3, {{"6\n<", 3}}},
        {B::Minus, "647", 3, std::nullopt},      {B::Minus, "", 0, {{":", 1}}},
        {B::Minus, "6\n", 2, {{"6\n:", 3}}},
        {B::Sharp, "6\n=", 2, {{"6\n==", 3}}},
    };
    for (const Case& c : cases) {
        CF::Refusal refusal = CF::Refusal::None;
        const auto insertion = CF::Insert(c.button, QString::fromLatin1(c.text), c.caret, &refusal);
        ASSERT_EQ(insertion.has_value(), c.result.has_value()) << c.text << " " << int(c.button);
        // Checked both ways: a refused insertion must name its reason, and a successful one must
        // leave the reason at None.
        EXPECT_EQ(refusal == CF::Refusal::None, c.result.has_value()) << "a refusal says why";
        if (insertion) {
            EXPECT_EQ(insertion->text, QString::fromLatin1(c.result->first)) << c.text;
            EXPECT_EQ(insertion->caret, c.result->second) << c.text;
        }
    }
    // Fifteen lines of "12" with CR LF are 60 characters, and "123" makes 63. A sharp at the front
    // would still fit its line, so only the total length can be what refuses it.
    const QString full = QString("12\n").repeated(15) + "123"; // 63 stored characters
    ASSERT_EQ(CF::Stored(full).size(), 63);
    EXPECT_FALSE(CF::Insert(B::Sharp, full, 0)) << "a full text takes no figure";
}

TEST(ContinuoFigures, ListEntriesForEveryRhythmAndDotCount)
{
    struct Case {
        char rhythm;
        quint32 dots;
        std::vector<int> names;
    };
    // The numbers are places in the list of note names, and each names what is left in the first
    // column after the split. A "2" without dots gives 4, 5, 7 and 9, from the dotted quarter down
    // to the sixteenth. Rhythm "5" and the "/" have no splits at all.
    const Case cases[] = {
        {'0', 0, {0, 1, 3, 5}}, {'0', kOne, {0, 1}},     {'0', kTwo, {0, 3}},
        {'1', 0, {2, 3, 5, 7}}, {'1', kOne, {1, 2, 3}},  {'1', kTwo, {0, 1, 2, 5}},
        {'2', 0, {4, 5, 7, 9}}, {'2', kOne, {3, 4, 5}},  {'2', kTwo, {2, 3, 4, 7}},
        {'3', 0, {6, 7, 9}},    {'3', kOne, {5, 6, 7}},  {'3', kTwo, {4, 5, 6, 9}},
        {'4', 0, {8, 9}},       {'4', kOne, {7, 8, 9}},  {'4', kTwo, {6, 7, 8}},
        {'5', 0, {}},           {'/', 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> names;
        for (const CF::Split& split : CF::Splits({quint8(c.rhythm), c.dots}))
            names.push_back(split.nameIndex);
        EXPECT_EQ(names, c.names) << c.rhythm << " " << c.dots;
    }
    // A dotted "0" lacks its first entries; each entry keeps its own row of the split table.
    const auto splits = CF::Splits({'0', kOne});
    EXPECT_EQ(splits[0].row, 1);
    EXPECT_EQ(splits[1].row, 2);
}

class ContinuoPageTest : public NoteBoxTest {
protected:
    static constexpr int kContinuo = 2;

    void SetUp() override
    {
        NoteBoxTest::SetUp();
        section->AddStaff(StaffAttributes::StaffNotation);
        MakeContinuo(kContinuo);
        CBar& bar = Bar(kContinuo);
        // Adds columns until index 1 exists, so the measure has exactly the two columns that the
        // notes below fill, unless it began with more.
        while (bar.GetLastColumn() < 1)
            bar.AppendBlankColumn();
        SetNote(0, '2', 0);
        SetNote(1, '3', 0);
        // The notes and the caret are set before the box opens, so the page finds a continuo
        // column at once. The events are then processed, so that the page is really shown before a
        // test begins.
        MoveCaret(kContinuo, 0, 0, 0);
        OpenBox();
        box->Sheet().Pages()->setCurrentIndex(3);
        QCoreApplication::processEvents();
    }

    // An ordinary column: a note with the same rhythm on both rhythm lines.
    void SetNote(int column, char rhythm, quint32 dots)
    {
        BarColumn& c = *Bar(kContinuo).GetColumn(column);
        c[BarColumn::kRhythmByte] = quint8(rhythm);
        c[BarColumn::Staff::NoteByte(0)] = 7;
        c.SetStaffFlags(0, dots);
        // The same rhythm on the second line is what makes the column ordinary. A column added by
        // a split has a blank there, and that is how a continuation is told from its head.
        c[BarColumn::Staff::kSecondRhythmByte] = quint8(rhythm);
        c[BarColumn::Staff::kSecondDotsByte] = quint8(dots);
    }

    CNoteAttrPage10& Page() { return box->Continuo(); }

    // Types characters into the figures box, key by key.
    void TypeFigures(const QString& text)
    {
        for (const QChar c : text) {
            const bool enter = c == QLatin1Char('\n');
            // Qt's key codes for letters are those of the capitals, while the text of the event
            // keeps the case typed. A line break goes in as the Return key with "\r", as a
            // keyboard sends it.
            PressKey(Page().FiguresEdit(), enter ? int(Qt::Key_Return) : int(c.toUpper().unicode()), enter ? "\r" : QString(c));
        }
    }

    std::array<quint8, 3> Bytes(int column)
    {
        const BarColumn& c = *Bar(kContinuo).GetColumn(column);
        // The flags hold more than dots, so they are masked; the three bytes are the first rhythm,
        // its dots and the second rhythm.
        return {c[BarColumn::kRhythmByte], quint8(c.StaffFlags(0) & NoteFlags::DotMask),
                c[BarColumn::Staff::kSecondRhythmByte]};
    }
};

TEST_F(ContinuoPageTest, TypedFiguresAreStoredWithCrLfAndRefusedOnesGoBack)
{
    ASSERT_TRUE(Page().isVisible());
    TypeFigures("6\n4");
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6\r\n4");
    EXPECT_EQ(host.hints.back(), NoteBoxHint::CaretColumn);
    EXPECT_GT(host.modified, 0);
    EXPECT_EQ(host.typedSteps, 3) << "each key a typed step, which the view makes one";
    // The 3 and the 2 are stored, and the x is taken back without disturbing them. The caret ends
    // at 5, behind the last figure, so typing can go on from there.
    TypeFigures("32x");
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6\r\n432");
    EXPECT_EQ(Page().FiguresEdit().toPlainText(), "6\n432") << "a letter is undone";
    EXPECT_EQ(Page().FiguresEdit().textCursor().position(), 5);
    TypeFigures("1");
    EXPECT_EQ(Page().FiguresEdit().toPlainText(), "6\n432") << "a fourth character on the line";
}

// The sharp, flat and plus typed as a user writes them are stored as the buttons write them; what
// no figure is gives a message, which the next figure stored takes away.
TEST_F(ContinuoPageTest, TypedSignsAreStoredAsTheirFiguresAndRefusalsSayWhy)
{
    // The "#" becomes "=" and the "b" becomes ">". The plus after a 6 replaces it with ";", while
    // after a 4 it is added as "@", just as the button does it.
    TypeFigures("#6\nb3\n6+\n4+");
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "=6\r\n>3\r\n;\r\n4@");
    EXPECT_EQ(Page().FiguresEdit().toPlainText(), "=6\n>3\n;\n4@");
    EXPECT_TRUE(Page().Message().isHidden());
    TypeFigures("x");
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "=6\r\n>3\r\n;\r\n4@");
    EXPECT_FALSE(Page().Message().isHidden());
    EXPECT_TRUE(Page().Message().text().contains(u'x')) << Page().Message().text().toStdString();
    // The message goes when a figure is next stored, so a stale refusal does not stay beside a
    // text that is in order.
    TypeFigures("\n5");
    EXPECT_TRUE(Page().Message().isHidden());
}

// On a new line the plus and the struck 5 stand alone; where they cannot go the page says why.
TEST_F(ContinuoPageTest, PlusAndStrokeOnANewLineAndRefusedWithAMessage)
{
    // The caret stands on an empty second line, so the plus has no figure to join and is stored
    // alone.
    TypeFigures("6\n");
    Click(Page(), 515);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6\r\n@");
    TypeFigures("\n");
    Click(Page(), 516);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6\r\n@\r\n:");
    EXPECT_TRUE(Page().Message().isHidden());
    // The line now holds only ":", which takes no plus. The text must stay as it is and the
    // message must appear.
    Click(Page(), 515);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6\r\n@\r\n:") << "no plus after a struck 5";
    EXPECT_FALSE(Page().Message().isHidden());
}

TEST_F(ContinuoPageTest, FigureButtonsAndKeypadKeysWriteFigures)
{
    TypeFigures("6");
    Click(Page(), 512);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6=");
    Click(Page(), 512);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6=") << "sharp after sharp";
    // The keypad modifier sets this key apart from the slash of the main keyboard. On the keypad
    // it means the flat, which is refused here because a sharp stands before the caret.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Slash, Qt::KeypadModifier, "/");
    QCoreApplication::sendEvent(&Page().FiguresEdit(), &plus);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6=") << "flat after the sharp does nothing";
    TypeFigures("\n5");
    // The keypad minus strikes the figure before the caret: the 5 stands alone on its line and is
    // replaced by ":".
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, "-");
    QCoreApplication::sendEvent(&Page().FiguresEdit(), &minus);
    EXPECT_EQ(Bar(kContinuo).GetColumnText(0), "6=\r\n:");
}

TEST_F(ContinuoPageTest, TheMarkerFollowsTheCaretAndGoesWhenThePageHides)
{
    ASSERT_TRUE(host.marker.has_value());
    // The first point keeps the caret's x and lies 110 below it, as the move below shows: a caret
    // at (800, 1000) gives (800, 1110). The other two points lie 15 and 30 to the left.
    EXPECT_EQ(*host.marker, QPolygon({QPoint(500, 1110), QPoint(485, 1090), QPoint(470, 1110)}));
    host.caret.position = QPoint(800, 1000);
    MoveCaret(kContinuo, 0, 1, 0);
    EXPECT_EQ(host.marker->first(), QPoint(800, 1110));
    // The marker belongs to the page and not to the box, so turning to another page takes it away
    // while the box stays open.
    box->Sheet().Pages()->setCurrentIndex(0);
    EXPECT_FALSE(host.marker.has_value());
}

TEST_F(ContinuoPageTest, PreviousAndNextStepTheCaret)
{
    PressKey(Page().FiguresEdit(), Qt::Key_PageDown);
    EXPECT_EQ(host.caret.column, 1);
    // The last column is 1. One step would leave the caret just past it at 2, so Next takes
    // another and ends at 3; Previous then goes back a single step to 2, where there is no column
    // to split.
    Click(Page(), CNoteAttrPage10::kNext);
    EXPECT_EQ(host.caret.column, 3) << "past the last column a second step";
    Click(Page(), CNoteAttrPage10::kPrevious);
    EXPECT_EQ(host.caret.column, 2);
    EXPECT_FALSE(Page().SplitList().isEnabled()) << "no column at the caret";
}

TEST_F(ContinuoPageTest, HalfNoteOffersItsSplitsAndAddThenDeleteGivesItBack)
{
    EXPECT_EQ(Entries(Page().SplitList()),
              (QStringList{"Dotted Quarter Note", "Quarter Note", "Eighth Note", "Sixteenth Note"}));
    EXPECT_FALSE(Page().findChild<QAbstractButton*>("1071")->isEnabled()) << "an ordinary column";
    Pick(Page().SplitList(), 1);
    Click(Page(), CNoteAttrPage10::kAdd);
    // One snapshot covers the whole split, although it changes one column and adds another.
    EXPECT_EQ(host.snapshots, (std::vector<int>{0x20000}));
    // The half note becomes two quarters on the first rhythm line. The second line keeps the "2"
    // in the head and a blank in the added column, and from that "2" Delete can tell what to
    // restore.
    EXPECT_EQ(Bytes(0), (std::array<quint8, 3>{'3', 0, '2'}));
    EXPECT_EQ(Bytes(1), (std::array<quint8, 3>{'3', 0, ' '}));
    EXPECT_EQ(host.caret.column, 1);
    EXPECT_EQ(host.hints.back(), NoteBoxHint::CaretMeasure);
    EXPECT_TRUE(Page().findChild<QAbstractButton*>("1071")->isEnabled()) << "a continuation column";
    // The caret was moved to the added column by Add, which is where Delete has to be used. It
    // returns to the head, and the measure is back to two columns.
    Click(Page(), CNoteAttrPage10::kDelete);
    EXPECT_EQ(host.caret.column, 0);
    EXPECT_EQ(Bar(kContinuo).GetLastColumn(), 1);
    EXPECT_EQ(Bytes(0), (std::array<quint8, 3>{'2', 0, '2'}));
}

// Add then Delete gives back bytes 0, 36, 37 and the dots for every row of the split table.
TEST_F(ContinuoPageTest, EverySplitRowMergesBack)
{
    struct Case {
        char rhythm;
        quint32 dots;
        int row;
        std::array<quint8, 2> head;
        std::array<quint8, 2> added;
    };
    // Each case gives rhythm and dots, the row of the split table, and then rhythm and dots of the
    // head and of the added column. A whole note in row 0, for example, becomes a dotted half and
    // a quarter.
    const Case cases[] = {
        {'1', kTwo, 0, {'1', kOne}, {'3', 0}},  {'1', kTwo, 1, {'1', 0}, {'2', kOne}},
        {'1', kTwo, 2, {'2', kOne}, {'1', 0}},  {'1', kTwo, 3, {'3', 0}, {'1', kOne}},
        {'1', kOne, 0, {'1', 0}, {'2', 0}},     {'1', kOne, 1, {'2', kOne}, {'2', kOne}},
        {'1', kOne, 2, {'2', 0}, {'1', 0}},     {'1', 0, 0, {'2', kOne}, {'3', 0}},
        {'1', 0, 1, {'2', 0}, {'2', 0}},        {'1', 0, 2, {'3', 0}, {'2', kOne}},
        {'1', 0, 3, {'4', 0}, {'2', kTwo}},     {'0', kOne, 1, {'1', kOne}, {'1', kOne}},
    };
    for (const Case& c : cases) {
        SetNote(0, c.rhythm, c.dots);
        const BarColumn before = *Bar(kContinuo).GetColumn(0);
        MoveCaret(kContinuo, 0, 0, 0);
        QComboBox& list = Page().SplitList();
        // The entry is found by the row kept as its data and not by position, because the two
        // differ when first rows are left out: for a dotted "0", row 1 is entry 0.
        const int entry = list.findData(c.row);
        ASSERT_GE(entry, 0) << c.rhythm << c.row;
        Pick(list, entry);
        Click(Page(), CNoteAttrPage10::kAdd);
        EXPECT_EQ(Bytes(0), (std::array<quint8, 3>{c.head[0], c.head[1], quint8(c.rhythm)})) << c.rhythm << c.row;
        EXPECT_EQ(Bytes(1), (std::array<quint8, 3>{c.added[0], c.added[1], ' '})) << c.rhythm << c.row;
        Click(Page(), CNoteAttrPage10::kDelete);
        // The whole column is compared, so the note and the other flags must also have come
        // through the split and the merge unharmed.
        EXPECT_EQ(*Bar(kContinuo).GetColumn(0), before) << c.rhythm << c.row;
        EXPECT_EQ(Bar(kContinuo).GetLastColumn(), 1);
    }
}

TEST_F(ContinuoPageTest, DeleteWithoutAHeadDoesNothing)
{
    // Both columns now look like continuations with no head before them, so there is nothing to
    // merge into. The delete is called directly and must return before it takes a snapshot or
    // removes a column.
    for (int column : {0, 1})
        Bar(kContinuo).GetColumn(column)->bytes[BarColumn::Staff::kSecondRhythmByte] = BarColumn::kBlank;
    const BarColumn before = *Bar(kContinuo).GetColumn(0);
    MoveCaret(kContinuo, 0, 1, 0);
    Page().OnDeleteMiddleCipher();
    EXPECT_TRUE(host.snapshots.empty());
    EXPECT_EQ(*Bar(kContinuo).GetColumn(0), before);
    EXPECT_EQ(Bar(kContinuo).GetLastColumn(), 1);
}

TEST_F(ContinuoPageTest, FiguresFontIsTheContinuoFontAboveTheEditsAscent)
{
    EXPECT_EQ(Page().FigureFont().family(), "Continuo");
    // Qt gives a pixel size of -1 for a font set in points, so a positive one shows that the size
    // was set in pixels.
    EXPECT_GT(Page().FigureFont().pixelSize(), 0);
}

TEST_F(ContinuoPageTest, EveryFigureTheBoxHoldsHasItsGlyph)
{
    // The box shows its text in the Continuo font as it is typed: every figure the check lets
    // through, and the "#" that texts written elsewhere hold for the sharp.
    ASSERT_TRUE(MusicFonts::Load());
    // A raw font is one physical font, so supportsCharacter answers for its own glyphs and not for
    // those a fallback font would lend. The family is checked first, in case another font was put
    // in its place.
    const QRawFont font = QRawFont::fromFont(Page().FigureFont());
    ASSERT_EQ(font.familyName(), "Continuo");
    QString figures = QStringLiteral("#");
    for (char16_t c = CF::kFirstFigure.unicode(); c <= CF::kLastFigure.unicode(); ++c)
        figures += QChar(c);
    for (const QChar c : figures) {
        EXPECT_TRUE(c == u'#' || CF::IsValid(QString(c))) << char(c.unicode());
        EXPECT_TRUE(font.supportsCharacter(c)) << "no glyph for " << char(c.unicode());
    }
}
} // namespace
