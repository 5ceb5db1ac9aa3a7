/*
 * Checks how a bar draws its texts and footnote marks, by recording the device context calls and
 * comparing positions, fonts, alignments and clip changes with values worked out here. The text
 * fixture fills a tablature bar of two columns and draws it at a fixed point; the footnote fixture
 * builds on it and adds the running number, height and list that successive draws carry on. Many
 * tests clear the recorded calls before a draw, so that the checks read that draw alone.
 * Coordinates are thousandths of an inch with y growing upwards, which is why the line pitch is
 * negative.
 */
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarTextDrawing.h"

#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

constexpr int kX = 2000;
constexpr int kY = -3000;
constexpr int kTabPitch = -116;
constexpr int kSpacingUnit = 200;
constexpr quint16 kTwelvePoints = 12;
// The alignment code sits in the high byte of a text's size, above the points in the low byte: 12
// with kRight is 0x20C, 12 points right-aligned. A plain size has code 0, which centres.
constexpr quint16 kLeft = 1 << 8;
constexpr quint16 kRight = 2 << 8;

// One thousandth of an inch is 0.254 tenths of a millimetre. The cast cuts toward zero, so 100 at
// scale 1.5 gives 590 and -50 at scale 2 gives -393.
int Units(int tenthsOfMillimetre, float scale)
{
    return int(tenthsOfMillimetre / 0.254 * scale);
}

BarText Text(const QString& text, qint16 x = 0, qint16 y = 0, quint16 size = kTwelvePoints)
{
    BarText t;
    t.text = text;
    t.x = x;
    t.y = y;
    t.size = size;
    return t;
}

class BarTextTest : public ::testing::Test {
protected:
    BarTextTest() : bar(BarLayout::Tablature)
    {
        bar.AppendBlankColumn();
        bar.AppendBlankColumn();
        // With 200 units to the spacing unit the columns are 200 and 300 wide. The different
        // widths show which columns an attached text has been moved past.
        bar.SetColumnSpacing(1.0f, 0);
        bar.SetColumnSpacing(1.5f, 1);
        bar.SetStartSpace(-1.4f, 1);
        params.spacingUnit = kSpacingUnit;
        params.tabPitch = kTabPitch;
        defaultFont = LogFont{.weight = 400, .faceName = u"Times New Roman"_s};
        dc.SetMapMode(MapMode::HiEnglish);
    }

    void Draw(const BarTextScale& scale = {}, int x = kX)
    {
        bar.DrawTexts(dc, params, x, kY, scale, defaultFont);
    }
    // Replaces the bar's texts, so a test can call it once per case.
    void SetTexts(std::initializer_list<BarText> texts)
    {
        bar.Texts().clear();
        for (const BarText& t : texts)
            bar.Texts().push_back(t);
    }
    // The height is negative and is cut to an integer only after scaling: 12 points give -166, and
    // 10 points at scale 1.25 give -173.
    LogFont DefaultAt(int points, float scale = 1.0f) const
    {
        LogFont font = defaultFont;
        font.height = int(float(points) * 1000.0f / -72.0f * scale);
        return font;
    }
    int StartSpace() const { return int(bar.GetStartSpace(float(kTabPitch))); }

    CBar bar;
    BarDrawParams params;
    LogFont defaultFont;
    RecordingDeviceContext dc;
};

TEST_F(BarTextTest, LinesSplitAtRunsOfLineBreaksAndStackUpwardsFromTheAnchor)
{
    // Both inputs hold just the lines A and B. A run of breaks counts as one in either order of
    // its characters, and breaks at the beginning or end add no line.
    for (const QString& text : {u"A\r\n\r\nB"_s, u"\r\nA\n\rB\r\n"_s}) {
        SetTexts({Text(text)});
        dc.Clear();
        Draw();
        const std::vector<DrawnText> drawn = dc.Texts();
        ASSERT_EQ(drawn.size(), 2u);
        const int lineHeight = Font(DefaultAt(12)).Extent(u"A").cy;
        // The last line is drawn first, at the anchor, and the earlier ones go above it, so index
        // 0 is B and A has the greater y.
        EXPECT_EQ(drawn[0].text, u"B"_s);
        EXPECT_EQ(drawn[0].at, QPoint(kX, kY));
        EXPECT_EQ(drawn[1].text, u"A"_s);
        EXPECT_EQ(drawn[1].at, QPoint(kX, kY + lineHeight)) << "the blank line takes no room";
        EXPECT_EQ(drawn[0].font, DefaultAt(12));
        EXPECT_EQ(drawn[0].align, kGlyphAlign);
    }
}

TEST_F(BarTextTest, TextsWithoutLinesAndMalformedAttachedTextsDrawNothing)
{
    // Character 1 opens an attached text and the character after it names the column. These cases
    // lack the column, lack a text after it, or have nothing but line breaks.
    const BarText nothing[] = {Text(u""_s), Text(u"\r\n\r\n"_s), Text(u"\x01"_s), Text(u"\x01\x03"_s),
                               Text(u"\x01\x03\r\n"_s)};
    for (const BarText& text : nothing) {
        SetTexts({text});
        dc.Clear();
        Draw();
        EXPECT_TRUE(dc.CallsOf(DcOp::TextOut).empty()) << text.text.size();
        EXPECT_TRUE(dc.CallsOf(DcOp::SelectFont).empty()) << "no font is made";
    }
    SetTexts({});
    dc.Clear();
    Draw();
    EXPECT_TRUE(dc.Calls().empty()) << "a bar without texts leaves the device context alone";
}

TEST_F(BarTextTest, PositionsScaleAndAttachedTextsCountFromTheirColumn)
{
    // The first two factors scale a text's own offset in x and y, the third its font. Start space
    // and column widths are added unscaled, as the expected values show.
    const BarTextScale scale{1.5f, 2.0f, 1.0f};
    const int dx = Units(100, 1.5f);
    const int dy = Units(-50, 2.0f);
    const int column0 = int(1.0f * kSpacingUnit);
    const int column1 = int(1.5f * kSpacingUnit);
    struct Case {
        const char* name;
        QString text;
        int x;
    };
    // The column byte counts from 1, so 2 lies past the first column, 200 units on. A byte beyond
    // the two columns stops after both, 500 units on; that covers 4 as well as the euro sign,
    // which is 0x80 in Windows-1252. Byte 0 is taken like 1.
    const Case cases[] = {
        {"free text", u"T"_s, kX + dx},
        {"attached to the first column", u"\x01\x01T"_s, kX + StartSpace() + dx},
        {"attached to the second column", u"\x01\x02T"_s, kX + StartSpace() + dx + column0},
        {"attached beyond the last column", u"\x01\x04T"_s, kX + StartSpace() + dx + column0 + column1},
        {"a column byte of the code page's upper half", u"\x01\u20ACT"_s, kX + StartSpace() + dx + column0 + column1},
        {"column byte 0", QString(QChar(1)) + QChar(0) + u"T"_s, kX + StartSpace() + dx},
    };
    for (const Case& c : cases) {
        SetTexts({Text(c.text, 100, -50)});
        dc.Clear();
        Draw(scale);
        ASSERT_EQ(dc.Texts().size(), 1u) << c.name;
        EXPECT_EQ(dc.Texts()[0].text, u"T"_s) << c.name;
        EXPECT_EQ(dc.Texts()[0].at, QPoint(c.x, kY + dy)) << c.name;
    }
}

TEST_F(BarTextTest, EachTextInItsOwnFontAndAFacelessOneInTheDefault)
{
    BarText own = Text(u"own"_s, 0, 0, 10);
    // The face name is cut to 31 characters, the room a LOGFONT has before the terminating null.
    // Of the character set 0x1A2 only the low byte 0xA2 is kept, and style 0x201 turns on both
    // italic and underline.
    own.face = u"Courier New with a face name far too long"_s;
    own.weight = 700;
    own.charSet = 0x1A2;
    own.style = 0x201;
    SetTexts({own, Text(u"default"_s, 0, 0, 9)});
    Draw({1.0f, 1.0f, 1.25f});
    const std::vector<DrawnText> drawn = dc.Texts();
    ASSERT_EQ(drawn.size(), 2u);
    LogFont expected = DefaultAt(10, 1.25f);
    expected.faceName = own.face.left(31);
    expected.weight = 700;
    expected.charSet = 0xA2;
    expected.italic = true;
    expected.underline = true;
    EXPECT_EQ(drawn[0].font, expected);
    EXPECT_EQ(drawn[1].font, DefaultAt(9, 1.25f)) << "not the previous text's font";
}

TEST_F(BarTextTest, TextsAreCutAtTheLineLimitButNotInTheirLines)
{
    // Of the 300 lines the first 256, "0" to "255", are kept and the rest dropped. Since drawing
    // starts with the last kept line, "255" comes out first and "0" last.
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QString::number(i);
    SetTexts({Text(lines.join(u"\r\n"_s))});
    Draw();
    const std::vector<DrawnText> drawn = dc.Texts();
    ASSERT_EQ(drawn.size(), 256u);
    EXPECT_EQ(drawn.front().text, u"255"_s);
    EXPECT_EQ(drawn.back().text, u"0"_s);

    // The limit is on the number of lines, not on their length: 3000 characters come through
    // whole, and of the attached text only the two leading characters that name the column are
    // missing.
    SetTexts({Text(QString(3000, u'x')), Text(u"\x01\x01"_s + QString(3000, u'y'))});
    dc.Clear();
    Draw();
    ASSERT_EQ(dc.Texts().size(), 2u);
    EXPECT_EQ(dc.Texts()[0].text, QString(3000, u'x'));
    EXPECT_EQ(dc.Texts()[1].text, QString(3000, u'y'));
}

TEST_F(BarTextTest, TextsReachingPastTheClipBoxWidenTheClipRegion)
{
    dc.IntersectClipRect(1000, 0, 4000, -6000);
    const DcRect clip = dc.GetClipBox();
    ASSERT_EQ(clip.left, 1000);
    ASSERT_EQ(clip.right, 4000);
    const std::optional<QRegion> entryClip = dc.GetClipRgn();
    const QString wide(200, u'W');
    // The cases depend on these measured widths. A narrow text sticks out because its anchor is at
    // most 100 units from the edge it crosses, while the wide one has to exceed the whole box,
    // 3000 units, which the assertion makes sure of.
    const int narrowWidth = Font(DefaultAt(12)).Extent(u"narrow").cx;
    const int wideWidth = Font(DefaultAt(12)).Extent(wide).cx;
    ASSERT_GT(wideWidth, 3000);
    struct Case {
        const char* name;
        QString text;
        quint16 align;
        int x;
        int shift;  // 0: no clip change
        int textAlign;
    };
    // A right-aligned text at 1100 begins its own width further left, before the box edge at 1000,
    // so the clip region is widened. A text wider than the box leaves the region alone. The check
    // uses shift only to tell zero from non-zero.
    const Case cases[] = {
        {"right-aligned, sticking out left", u"narrow"_s, kRight, 1100, 1100 - narrowWidth - 1000,
         TextAlign::Baseline | TextAlign::Right},
        {"right-aligned, wider than the box", wide, kRight, 1100, 0, TextAlign::Baseline | TextAlign::Right},
        {"left-aligned, sticking out right", u"narrow"_s, kLeft, 3900, 3900 + narrowWidth - 4000,
         TextAlign::Baseline | TextAlign::Left},
        {"left-aligned inside", u"narrow"_s, kLeft, 2000, 0, TextAlign::Baseline | TextAlign::Left},
        {"centred, sticking out left", u"narrow"_s, 0, 1010, 1010 - narrowWidth / 2 - 1000, kGlyphAlign},
        {"centred, sticking out right", u"narrow"_s, 0, 3990, 3990 + narrowWidth / 2 - 4000, kGlyphAlign},
        {"centred, wider than the box", wide, 0, 1100, 0, kGlyphAlign},
        {"alignment code 3 keeps the alignment in force", u"narrow"_s, 3 << 8, 1010, 0,
         TextAlign::Top | TextAlign::Left},
    };
    // Differs from the baseline alignments that codes 0 to 2 select, so the case with code 3 can
    // show that it draws with what was in force. It also has to be back after each draw.
    dc.SetTextAlign(TextAlign::Top | TextAlign::Left);
    for (const Case& c : cases) {
        SetTexts({Text(c.text, 0, 0, kTwelvePoints | c.align)});
        // Drops the recorded calls but leaves the clip region and the alignment, which the
        // comparisons with the entry state rely on.
        dc.Clear();
        Draw({}, c.x);
        // Widened for the text, and put back.
        EXPECT_EQ(dc.CallsOf(DcOp::SelectClipRgn).size(), c.shift == 0 ? 0u : 2u) << c.name;
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_EQ(dc.Texts()[0].align, c.textAlign) << c.name;
        EXPECT_EQ(dc.GetTextAlign(), TextAlign::Top | TextAlign::Left) << c.name;
        EXPECT_EQ(dc.GetClipRgn(), entryClip) << c.name;
    }
}

// On a line of texts, a centred or right-aligned text that would reach left of the line or over a
// text drawn before it at its height starts right of them, left-aligned; any other stays as its
// alignment puts it.
TEST_F(BarTextTest, OnALineATextStartsInsideItAndClearOfTheTextsBefore)
{
    const Font font(DefaultAt(12));
    const int earlierRight = kX + font.Extent(u"Allegro").cx;
    const int gap = font.Extent(u" ").cx;
    // Far enough to the left that the line's beginning plays no part in the cases of the table,
    // only in the long text at the end.
    const int lineLeft = kX - 5000;
    const QString wide(40, u'x');
    // Centred there, the wide text begins just before the earlier one ends.
    const int overlapping = earlierRight - 100 + font.Extent(wide).cx / 2;
    // Right-aligned there, the narrow text begins 100 units before the earlier one ends. A text
    // moved clear is expected one space's width after that end. In the case drawn higher, 300
    // tenths of a millimetre are 1181 units, well above the earlier text, so nothing moves.
    const int narrowRight = earlierRight - 100 + font.Extent(u"narrow").cx;
    struct Case {
        const char* name;
        QString text;
        quint16 align;
        qint16 y;
        int anchor;     // the bar's x
        int x;          // where it is drawn
        int textAlign;  // and by what alignment
    } const cases[] = {
        {"centred, clear of the text before", u"Fine"_s, 0, 0, kX + 3000, kX + 3000, kGlyphAlign},
        {"centred over the text before", wide, 0, 0, overlapping, earlierRight + gap,
         TextAlign::Baseline | TextAlign::Left},
        {"centred over it but higher", wide, 0, 300, overlapping, overlapping, kGlyphAlign},
        {"right-aligned over it", u"narrow"_s, kRight, 0, narrowRight, earlierRight + gap,
         TextAlign::Baseline | TextAlign::Left},
        {"left-aligned over it", wide, kLeft, 0, kX + 300, kX + 300, TextAlign::Baseline | TextAlign::Left},
    };
    for (const Case& c : cases) {
        // Both draws of a case must get the same line: the first enters "Allegro" in it and the
        // second looks there for what to keep clear of. Clearing the device context in between
        // therefore loses nothing but the recorded calls. A new line per case keeps the cases
        // apart.
        BarTextLine line;
        line.left = lineLeft;
        SetTexts({Text(u"Allegro"_s, 0, 0, kTwelvePoints | kLeft)});
        bar.DrawTexts(dc, params, kX, kY, {}, defaultFont, &line);
        SetTexts({Text(c.text, 0, c.y, quint16(kTwelvePoints | c.align))});
        dc.Clear();
        bar.DrawTexts(dc, params, c.anchor, kY, {}, defaultFont, &line);
        ASSERT_EQ(dc.Texts().size(), 1u) << c.name;
        EXPECT_EQ(dc.Texts()[0].at.x(), c.x) << c.name;
        EXPECT_EQ(dc.Texts()[0].align, c.textAlign) << c.name;
        EXPECT_EQ(line.drawn.size(), 2u) << c.name;
    }
    // A long text centred near the line's beginning starts there.
    BarTextLine line;
    line.left = lineLeft;
    // Centred on kX the text would begin half its width to the left. That has to be more than 5000
    // units for the line's beginning to hold it back.
    SetTexts({Text(QString(600, u'x'))});
    dc.Clear();
    bar.DrawTexts(dc, params, kX, kY, {}, defaultFont, &line);
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].at.x(), lineLeft);
}

// A line with an end (a printed system inside its margins): a text stays between its beginning and
// its end whatever its alignment, at the height the line gives it.
TEST_F(BarTextTest, StandsInsideItsLine)
{
    const Font font(DefaultAt(12));
    const int width = font.Extent(u"Lent et doux").cx;
    const int left = kX;
    // Four text widths of room, so no case runs into both ends at once.
    const int right = kX + 4 * width;
    // Centred on the right end, the text would run half its width past it and is pulled back to
    // end there. Right-aligned 10 units inside the end it already fits and stays where it is.
    struct Case {
        const char* name;
        quint16 align;
        int anchor;
        int textLeft;  // where its ink box begins
    } const cases[] = {
        {"centred before the line", 0, left, left},
        {"left-aligned before the line", kLeft, left - 100, left},
        {"right-aligned before the line", kRight, left + 10, left},
        {"centred past its end", 0, right, right - width},
        {"left-aligned past its end", kLeft, right - width / 2, right - width},
        {"right-aligned on the line", kRight, right - 10, right - 10 - width},
    };
    for (const Case& c : cases) {
        BarTextLine line;
        line.left = left;
        line.right = right;
        // Takes the place of the text's own y, which is 0 here, so the height checked below can
        // come only from this function.
        line.height = [](const BarText&) { return 100; };
        SetTexts({Text(u"Lent et doux"_s, 0, 0, quint16(kTwelvePoints | c.align))});
        dc.Clear();
        bar.DrawTexts(dc, params, c.anchor, kY, {}, defaultFont, &line);
        ASSERT_EQ(dc.Texts().size(), 1u) << c.name;
        const DrawnText drawn = dc.Texts()[0];
        // A text that is moved may be drawn with another alignment than it asked for, so its left
        // edge is worked out from the alignment recorded. The tolerance of one unit allows for the
        // halved width.
        const int align = drawn.align & TextAlign::HorizontalMask;
        const int start = align == TextAlign::Right    ? drawn.at.x() - width
                          : align == TextAlign::Center ? drawn.at.x() - width / 2
                                                       : drawn.at.x();
        EXPECT_NEAR(start, c.textLeft, 1) << c.name;
        EXPECT_EQ(drawn.at.y(), kY + BarTextUnits(100, 1.0f)) << c.name << ": at the line's height";
    }
}

TEST_F(BarTextTest, LeavesTheEntryFontAndAlignment)
{
    const Font entry(LogFont{.height = -90, .faceName = u"DejaVu Sans"_s});
    dc.SelectFont(entry);
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Right);
    // The second text's size holds only an alignment code, with 0 points in the low byte, so the
    // two texts ask for different fonts and alignments before the entry state has to return.
    SetTexts({Text(u"one"_s), Text(u"two"_s, 0, 0, kRight)});
    Draw();
    // The very font object selected before has to come back, not just one with an equal
    // description.
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(entry));
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Bottom | TextAlign::Right);
}

class FootnoteTest : public BarTextTest {
protected:
    // Adds to the bar's footnotes without clearing them, unlike SetTexts. A second call in the
    // same test leaves the earlier notes in front of the new ones.
    void SetFootnotes(std::initializer_list<BarFootnote> notes)
    {
        for (const BarFootnote& n : notes)
            bar.Footnotes().push_back(n);
    }
    // Passes the fixture's number, height and lines on, so a second call within a test goes on
    // from where the first left them.
    void DrawMarks(FootnoteListMode mode, bool letters = false, bool layoutOnly = false, bool drawMarks = true)
    {
        FootnoteMarkCall call{.x = kX, .y = kY, .scale = {1.5f, 2.0f, 1.0f}, .drawMarks = drawMarks, .listMode = mode,
                              .letters = letters, .notesFontSize = 10, .defaultFont = defaultFont,
                              .layoutOnly = layoutOnly};
        bar.DrawFootnoteMarks(dc, call, number, &height, &lines);
    }
    // The size is rounded to whole units before the factor is applied: MulDiv gives 139 for 10
    // points, and -0.9 times that is cut to -125. DefaultAt cuts where this rounds, and has -138
    // for the same 10 points.
    LogFont MarkFont() const
    {
        LogFont font = defaultFont;
        font.height = int(MulDiv(10, 1000, 72) * -0.9);
        return font;
    }
    // Measures on a context of its own, so the one under test records no call and keeps its font.
    int LineHeight(const QString& line) const
    {
        RecordingDeviceContext measure;
        measure.SetMapMode(MapMode::HiEnglish);
        measure.SelectFont(Font(MarkFont()));
        DcRect rect;
        return measure.DrawText(line, rect, 0xF00);
    }

    int number = 3;
    int height = 10000;
    QStringList lines;
};

TEST_F(FootnoteTest, MarksAreNumberedAndDrawnAtTheirPlaces)
{
    // The offsets scale like those of texts: 40 at 1.5 is 236 units to the right, -20 at 2 is 157
    // units down. Numbering begins at the fixture's 3 and leaves 5, the number for the next mark.
    SetFootnotes({{u"first"_s, 40, -20}, {u"second"_s, -10, 30}});
    DrawMarks(FootnoteListMode::MarksOnly);
    const std::vector<DrawnText> marks = dc.Texts();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, u"3)"_s);
    EXPECT_EQ(marks[0].at, QPoint(kX + Units(40, 1.5f), kY + Units(-20, 2.0f)));
    EXPECT_EQ(marks[1].text, u"4)"_s);
    EXPECT_EQ(marks[0].font, MarkFont());
    EXPECT_EQ(marks[0].align, TextAlign::Baseline | TextAlign::Left);
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(height, 10000);
}

TEST_F(FootnoteTest, LettersAndNoteLines)
{
    number = 1;
    // The limit of 1024 applies to the note's own text; the label "b) " comes on top, so the
    // listed line has 1027 characters.
    SetFootnotes({{u"first"_s, 0, 0}, {QString(2000, u'n'), 0, 0}});
    DrawMarks(FootnoteListMode::Append, true);
    EXPECT_EQ(dc.Texts()[0].text, u"a)"_s);
    EXPECT_EQ(dc.Texts()[1].text, u"b)"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"a) first"_s);
    EXPECT_EQ(lines[1], u"b) "_s + QString(1024, u'n')) << "cut at the limit";
    EXPECT_EQ(height, 10000) << "the list mode without measuring";
}

TEST_F(FootnoteTest, MeasuringModeLowersTheRunningHeight)
{
    SetFootnotes({{u"alone"_s, 0, 0}});
    DrawMarks(FootnoteListMode::AppendAndMeasure);
    const int alone = LineHeight(u"3) alone"_s);
    ASSERT_GT(alone, 0);
    EXPECT_EQ(height, 10000 - 2 * alone) << "a single footnote counts twice";

    height = 10000;
    // The bar still holds "alone", so this draw numbers two notes, 4 and 5, and with two of them
    // neither height counts double. The height was reset above but the list was not, hence three
    // lines at the end.
    SetFootnotes({{u"second\r\nof two lines"_s, 0, 0}});
    DrawMarks(FootnoteListMode::AppendAndMeasure);
    EXPECT_EQ(height, 10000 - LineHeight(u"4) alone"_s) - LineHeight(u"5) second\r\nof two lines"_s));
    EXPECT_EQ(lines, QStringList({u"3) alone"_s, u"4) alone"_s, u"5) second\r\nof two lines"_s}));
}

TEST_F(FootnoteTest, LayoutOnlyAndHiddenMarksStillCountAndList)
{
    SetFootnotes({{u"one"_s, 0, 0}});
    dc.Clear();
    // Layout only wins over the measuring mode: the note is numbered and listed, but the height
    // stays at 10000.
    DrawMarks(FootnoteListMode::AppendAndMeasure, false, true);
    EXPECT_TRUE(dc.Calls().empty()) << "nothing drawn, no font made, nothing measured";
    EXPECT_EQ(number, 4);
    EXPECT_EQ(lines, QStringList({u"3) one"_s}));
    EXPECT_EQ(height, 10000);

    DrawMarks(FootnoteListMode::Append, false, false, false);
    EXPECT_TRUE(dc.Texts().empty());
    EXPECT_EQ(number, 5);
    EXPECT_EQ(lines.size(), 2);

    // Both pointers may be null even in the mode that lists and measures; the number still moves
    // on.
    const FootnoteMarkCall listOnly{.listMode = FootnoteListMode::AppendAndMeasure, .notesFontSize = 10};
    bar.DrawFootnoteMarks(dc, listOnly, number, nullptr, nullptr);
    EXPECT_EQ(number, 6) << "a caller without a list or height";
}

TEST_F(FootnoteTest, AMarkLeftOfTheClipBoxIsNotCut)
{
    dc.IntersectClipRect(1000, 0, 4000, -6000);
    const std::optional<QRegion> entryClip = dc.GetClipRgn();
    const Font entry(LogFont{.height = -90, .faceName = u"DejaVu Sans"_s});
    dc.SelectFont(entry);
    // At scale 1.5 the first mark lands 1181 units left of kX, at 819, outside the box that begins
    // at 1000. The second stands at 2000, inside it, so the two clip calls belong to the first
    // mark alone.
    SetFootnotes({{u"left"_s, -200, 0}, {u"inside"_s, 0, 0}});
    DrawMarks(FootnoteListMode::MarksOnly);
    const int x = kX + Units(-200, 1.5f);
    ASSERT_LT(x, 1000);
    EXPECT_EQ(dc.CallsOf(DcOp::SelectClipRgn).size(), 2u) << "widened for the left mark, and put back";
    EXPECT_EQ(dc.GetClipRgn(), entryClip);
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(entry));
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top);
}

} // namespace
