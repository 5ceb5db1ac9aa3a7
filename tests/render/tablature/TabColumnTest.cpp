/*
 * Draws single tablature columns into a recording device context and compares the texts, lines,
 * places, fonts and pens recorded there with expected values. The usual path of a test is to set
 * the drawing parameters, write a rhythm value and notes into a column, clear the recorder, draw,
 * and read the recorder back. Tests of clearance turn the recorded texts and lines into boxes and
 * load the music fonts first. Bar, parameters and recorder belong to one fixture, so a loop over
 * cases has to wipe what the case before left in them. Two tests also paint picture sheets for
 * people to look at.
 */
#include "render/ArtefactSheet.h"
#include "render/DrawnInk.h"
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MessageService.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/tablature/GermanTabSigns.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/GlyphCoverage.h"
#include "render/tablature/TabGlyphs.h"
#include "render/TestDrawParams.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>

// GoogleTest looks PrintTo up through the type of its argument, so it has to stand in the
// namespace of QString, the global one; inside the unnamed namespace below it would not be found.
// With it a failed comparison shows the text in quotes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
using namespace NoteFlags;
using namespace Qt::StringLiterals;
using Tab = BarColumn::Tab;

// Expected places are worked out from this origin. The y axis points up and kPitch is negative, so
// adding pitches to a y goes down the page, and adding a positive multiple of kPitch to an x goes
// left.
constexpr int kX = 3000;
constexpr int kY = -2000;
constexpr int kPitch = TestDraw::kPitch;
// A fifth of a pitch above the top staff line, which lies at kY: -0.2 times a negative pitch is
// positive, and positive is up. The offset is cut to int here, before Baseline adds its own part,
// and the exact comparisons depend on that order.
constexpr int kY0 = kY + int(-0.2 * kPitch);
constexpr int kItalian = TabFormat::Italian;
constexpr int kFrench = TabFormat::French;
constexpr int kSpanish = TabFormat::Spanish;
constexpr int kNeapolitan = TabFormat::Neapolitan;
constexpr int kGerman = TabFormat::German;
// These two differ from each other and from the text and pen colours the tests set themselves, so
// a recorded colour tells which source it came from.
constexpr ColorRef kTabColour = Rgb(0, 0, 200);
constexpr ColorRef kLineColour = Rgb(0, 90, 0);

int Baseline(int line)
{
    return int(kY0 + (line - 1.5) * kPitch);
}

// Where a right-hand mark is drawn for a note whose baseline is y: its middle `under` pitches
// under it, in the music font made larger.
int RightHandY(int y, double under, const BarDrawParams& params)
{
    // The enlarged height, the distance in pitches and the drop of the glyph are each cut to int
    // separately. The tests compare whole points, so joining these terms into one expression could
    // move the result by a unit.
    const int height = int(TabGlyphs::kRightHandScale * params.musicFont.Description().height);
    return y + int(under * kPitch) + int(TabGlyphs::kRightHandGlyphDrop * -height);
}

// A drawn text as tests spell it: printable ASCII as itself, other codes as <code>.
QString Spelled(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        // The lower bound leaves out the space, which comes out as <32>. That keeps a drawn space
        // apart from the spaces Drawn() puts between texts. Code 161, for example, is spelled
        // <161>, so the tables can stay plain ASCII.
        const int code = c.unicode();
        out += code > 32 && code < 127 ? QString(c) : u"<%1>"_s.arg(code);
    }
    return out;
}

// Holds what a drawing needs: a bar with blank columns, the parameters, the tablature font and the
// recorder. GoogleTest builds a new fixture for each test but not for each case of a loop, so
// changes to the parameters and notes last until the test ends or sets them again.
class TabColumnTest : public ::testing::Test {
protected:
    TabColumnTest() : bar(BarLayout::Tablature), params(TestDraw::TabParams())
    {
        for (int i = 0; i < 4; ++i)
            bar.AppendBlankColumn();
        bar.SetCurrentColumn(0);
        params.tabColour = kTabColour;
        params.penColour = kLineColour;
        dc.SetMapMode(MapMode::HiEnglish);
        // The face is already the one in params; the call is needed for its other effects,
        // building tabFont and selecting it in dc. It comes after the map mode is set and before
        // any test draws.
        UseTabFace(params.tabFace);
    }

    void UseTabFace(const QString& face)
    {
        // Three places hold the face and have to agree: the name in params, the Font object and
        // the font selected in dc. Tests compare recorded fonts with tabFont and params.tabFace,
        // so a test that changes face calls this and does not assign params.tabFace alone.
        params.tabFace = face;
        tabFont = Font(params.MusicFontDescription(face, params.tabFontHeight));
        dc.SelectFont(tabFont);
    }

    BarColumn& Column(int index) { return *bar.GetColumn(index); }
    // A note on a screen line of the format, stored as that format stores it.
    void Put(int format, int line, int stored, quint32 flags = 0, int column = 0)
    {
        int position = TabFormat::EntryPosition(format, line);
        if (TabFormat::IsGerman(format)) {
            // German notes keep their course; their ordinal is the screen line.
            position = stored >> 8;
            flags |= quint32(line) << OrdinalShift;
            stored &= 0xFF;
        }
        // Overwrites character and flags of this one position and leaves the others alone. Notes
        // of an earlier case on other positions stay until the column is blanked. A stored ' '
        // puts a blank.
        Column(column)[position] = quint8(stored);
        Column(column).SetTabFlags(position, flags);
    }
    void Rhythm(int value, quint32 flags, int column = 0)
    {
        // Position 0 of a column is the rhythm position. Its flags are a separate reading of the
        // same bits: 0x400 is an ornament on a note but a sign of its own here.
        Column(column)[0] = quint8(value);
        Column(column).SetTabFlags(0, flags);
    }
    void Draw(int column = 0)
    {
        // The column index chooses what is drawn, not where: each column lands at kX, kY. Tests
        // that need two columns side by side call DrawTabColumn with their own x. The recorder is
        // not cleared here, so a second drawing adds to the first.
        bar.SetCurrentColumn(column);
        bar.DrawTabColumn(dc, params, kX, kY);
    }

    QString Drawn() const
    {
        // Texts are joined in drawing order, so the expected strings also fix that order. A text
        // drawn in one call stays together: "10" is one text, while "1 0" would be two.
        QStringList parts;
        for (const DrawnText& t : dc.Texts())
            parts << Spelled(t.text);
        return parts.join(u' ');
    }
    std::vector<DrawnText> TextsIn(const QString& face) const
    {
        std::vector<DrawnText> out;
        for (const DrawnText& t : dc.Texts()) {
            if (t.font.faceName == face)
                out.push_back(t);
        }
        return out;
    }

    // The order of these members matters on destruction, which runs backwards: the recorder goes
    // first, before the font that was selected into it.
    CBar bar;
    BarDrawParams params;
    Font tabFont;
    RecordingDeviceContext dc;
};

// ---- Course characters of every format ----

struct CourseCase {
    const char* name;
    int format;
    int stored;               // German: course position << 8 | fret digit
    quint32 flags;
    const char* expected;     // every text drawn, spelled
    bool lute = false;
    const char* face = "Velmaro Lumastrel";
    int alternative = 0;      // one of the document's flags 1 to 7
};

constexpr int kBracket = OrnamentBracket;
// Packs a course position and a fret for Put, which takes them apart again. GermanNote(7, 0) is 7
// in the high byte and '0' in the low one. Fret 10 gives ':', the character after '9', and fret 12
// gives '<'.
constexpr int GermanNote(int position, int fret) { return position << 8 | ('0' + fret); }

// Frets above 9 are stored as the characters after '9': ':' is 10, ';' is 11, '<' is 12 and 'C' is
// 19. French letters pass over j, so fret 9 is k. Neapolitan adds one before writing, so ';'
// becomes 12 and is drawn as the single glyph '<'. German strokes are lines, not texts, and so do
// not appear in the expected strings.
const CourseCase kCourseCases[] = {
    {"French open course", kFrench, '0', 0, "a"},
    {"French fret 9 skips j", kFrench, '9', 0, "k"},
    {"French fret 10", kFrench, ':', 0, "l"},
    {"French bracket", kFrench, '2', kBracket, "c [ ]"},
    {"French alternative b", kFrench, '1', 0, "<161>", false, "Velmaro Lumastrel", 1},
    {"French alternative d", kFrench, '3', 0, "<164>", false, "Velmaro Lumastrel", 3},
    {"French second alternative d", kFrench, '3', 0, "<163>", false, "Velmaro Lumastrel", 4},
    {"French alternative h", kFrench, '7', 0, "<166>", false, "Velmaro Lumastrel", 7},
    {"no alternative in another face", kFrench, '1', 0, "b", false, "Velmaro Tobri", 1},
    {"Italian fret 10 as a number", kItalian, ':', 0, "10"},
    {"Italian fret 19 as a number", kItalian, 'C', 0, "19"},
    {"Italian fret 10, standard lute face", kItalian, ':', 0, ":", true},
    {"Italian fret 11, standard lute face, one dash", kItalian, ';', 0, ": -", true},
    {"Italian fret 12, standard lute face, two dashes", kItalian, '<', 0, ": - -", true},
    {"Italian fret 11, another lute face", kItalian, ';', 0, ";", true, "Velmaro Tobri"},
    {"Italian bracketed fret 10", kItalian, ':', kBracket, "10 [ ]"},
    {"Italian bracketed single glyph", kItalian, ':', kBracket, ": [ ]", true},
    {"Italian bracketed fret 5", kItalian, '5', kBracket, "5 [ ]"},
    {"Spanish fret 12, no dashes without the single glyph", kSpanish, '<', 0, "12"},
    {"Spanish bracketed dead note", kSpanish, 'X', kBracket, "X [ ]"},
    {"Spanish other characters stay unbracketed", kSpanish, 'x', kBracket, "x"},
    {"Neapolitan counts from 1", kNeapolitan, '0', 0, "1"},
    {"Neapolitan fret 9 is 10", kNeapolitan, '9', 0, "10"},
    {"Neapolitan fret 12 is 13", kNeapolitan, '<', 0, "13", true},
    {"Neapolitan fret 11 is the single glyph 12", kNeapolitan, ';', 0, "<", true, "Velmaro Tobri"},
    {"German first course", kGerman, GermanNote(2, 1), 0, "e"},
    {"German code 155 is a stroked e", kGerman, GermanNote(2, 6), 0, "e"},
    {"German code 207 in variant 0 is a stroked 1", kGerman, GermanNote(7, 0), 0, "1"},
    {"German variant 1 sixth course", kGerman + 8, GermanNote(7, 0), 0, "A"},
    {"German bracket", kGerman, GermanNote(3, 2), kBracket, "i [ ]"},
};

TEST_F(TabColumnTest, CourseCharactersOfEveryFormat)
{
    for (const CourseCase& c : kCourseCases) {
        SCOPED_TRACE(c.name);
        // The whole column goes back to blank because the cases share it. A German note left at
        // its course position would otherwise be drawn along with the next case.
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        params.tabFormat = c.format;
        params.luteTabFont = c.lute;
        params.alternativeLetters = {};
        // The list is cleared for each case just above, so at most one letter is switched on. The
        // table counts from 1 and the array from 0: alternative 3 sets index 2.
        if (c.alternative)
            params.alternativeLetters[size_t(c.alternative - 1)] = true;
        UseTabFace(QString::fromLatin1(c.face));
        Put(c.format, 3, c.stored, c.flags);
        dc.Clear();
        Draw();
        EXPECT_EQ(Drawn(), QString::fromLatin1(c.expected));
        const std::vector<DrawnText> texts = dc.Texts();
        ASSERT_FALSE(texts.empty());
        const bool numbers = c.format == kItalian || c.format == kSpanish || c.format == kNeapolitan;
        // The first text is the note's own character; brackets and dashes follow it. Numbers stand
        // a tenth of a pitch lower than letters on the same line, and the sum is cut to int only
        // once.
        EXPECT_EQ(texts.front().at, QPoint(kX, numbers ? int(Baseline(3) + 0.1 * kPitch) : Baseline(3)));
        EXPECT_EQ(texts.front().font, tabFont.Description()) << "characters come from the tablature font";
    }
}

// The standard face tells frets 11 and 12 by dashes over the number: in every numbered format, with
// or without a number on the line above, the dashes stand clear of both numbers, nearer their own.
TEST_F(TabColumnTest, StandardFaceDashesStandClearBetweenTheFretAndTheLineAbove)
{
    ASSERT_TRUE(MusicFonts::Load());
    params.luteTabFont = true;
    // kPitch is negative, so its sign is turned to get a distance that can be compared with a gap.
    const double clearance = OrnamentPlace::kClearance * -kPitch;
    for (const int format : {kItalian, kSpanish, kNeapolitan}) {
        params.tabFormat = format;
        // Neapolitan tablature counts the frets from 1: its 11 and 12 are stored as 10 and 11.
        int dashed = 0;
        // Fret 10 is in the list for two reasons. In Italian and Spanish it must stay without
        // dashes, and in Neapolitan it is the one written as 11 and therefore dashed.
        for (const int fret : {int(TabGlyphs::kFirstTwoDigitFret), int(TabGlyphs::kFret11), int(TabGlyphs::kFret12)}) {
            for (const int above : {-1, int('0'), int('4'), int('8'), int(TabGlyphs::kFret12)}) {
                SCOPED_TRACE(QStringLiteral("format %1, fret %2 under %3").arg(format).arg(fret).arg(above).toStdString());
                bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
                Put(format, 3, fret);
                if (above >= 0)
                    Put(format, 2, above);
                dc.Clear();
                Draw();
                std::vector<QRectF> drawnDashes;
                QRectF own;
                QRectF upper;
                for (const DrawnText& t : dc.Texts()) {
                    const QRectF box = TextBox(t);
                    if (t.text == u"-"_s)
                        drawnDashes.push_back(box);
                    else if (std::abs(t.at.y() - Baseline(3)) < std::abs(t.at.y() - Baseline(2)))
                        own = box;
                    else if (upper.isEmpty())
                        upper = box;
                }
                // A 12 on the line above has dashes of its own, over it.
                std::vector<QRectF> dashes;
                for (const QRectF& dash : drawnDashes) {
                    // A dash belongs to the number whose centre is nearer in height. Without this
                    // split a fret 10 under a 12 would seem to have dashes, and the count at the
                    // end of the format would come out too high.
                    const double y = dash.center().y();
                    if (upper.isEmpty() || std::abs(y - own.center().y()) < std::abs(y - upper.center().y()))
                        dashes.push_back(dash);
                }
                if (dashes.empty())
                    continue;
                // Counted once for each drawing that has dashes of its own. Three frets under five
                // upper lines make 15 drawings, of which the two dashed frets give 10. The count
                // keeps the test from passing when no dashes are drawn at all.
                ++dashed;
                for (const QRectF& dash : dashes) {
                    EXPECT_GE(OrnamentPlace::Gap(dash, own), clearance) << "clear of its number";
                    EXPECT_LT(std::abs(dash.center().y() - Baseline(2)), std::abs(dash.center().y() - Baseline(4)))
                        << "over its number";
                    if (above >= 0) {
                        ASSERT_FALSE(upper.isEmpty());
                        EXPECT_GE(OrnamentPlace::Gap(dash, upper), clearance) << "clear of the number above";
                        EXPECT_LT(OrnamentPlace::Distance(dash, own), OrnamentPlace::Distance(dash, upper))
                            << "read with its own number";
                    }
                }
            }
        }
        EXPECT_EQ(dashed, 2 * 5) << "frets 11 and 12 under each line above";
    }
}

TEST_F(TabColumnTest, GermanNotesGetNoMarksOrOrnaments)
{
    params.tabFormat = kGerman;
    // The three bits set fingering marks and an ornament, 0x400 being the cross of the ornament
    // table. In German tablature the letter must still come out alone.
    Put(kGerman, 3, GermanNote(2, 1), 0x2 | 0x20 | 0x400);
    Draw();
    EXPECT_EQ(Drawn(), u"e"_s);
}

// A full chord on every course at one fret, in German rows: no letter, stroke or sign touches
// another, strokes stand over their letters, and the rhythm sign keeps clear of the first row.
TEST_F(TabColumnTest, GermanRowsOfAFullChordStandClearOfEachOther)
{
    ASSERT_TRUE(MusicFonts::Load());
    // German letters are stacked in rows with a pitch of their own. With the pitch of a staff the
    // gaps measured here would be those of another layout.
    params.linePitch = GermanTabLayout::RowPitch(kPitch);
    params.rhythmStyle = 3;
    for (const bool lute : {true, false}) {
        for (const QString& face : {u"Velmaro Lumastrel"_s, u"Velmaro Tobri"_s, u"Velmaro Quenzel"_s,
                                   u"Velmaro Morvale"_s}) {
            UseTabFace(face);
            params.luteTabFont = lute;
            for (const int variant : {0, 1, 2}) {
                params.tabFormat = TabFormat::GermanWithVariant(variant);
                // One cell of 600 units for each of the 13 frets. Columns are drawn at 300 + fret
                // * 600, so fret 0 stands at 300 and fret 12 at 7500, each in the middle of its
                // cell.
                ArtefactSheet sheet(13 * 600, 3200);
                sheet.dc().SelectFont(tabFont);
                for (int fret = 0; fret <= 12; ++fret) {
                    SCOPED_TRACE(QStringLiteral("%1, lute font %2, variant %3, fret %4")
                                     .arg(face).arg(lute).arg(variant).arg(fret).toStdString());
                    bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
                    Rhythm(4, 0);
                    // Courses 1 to 6 go to positions 2 to 7 and, with the same number, to rows 2
                    // to 7, so the chord fills the rows from top to bottom in course order.
                    for (int course = 1; course <= 6; ++course)
                        Put(params.tabFormat, course + 1, GermanNote(course + 1, fret));
                    dc.Clear();
                    Draw();
                    // The same column is drawn a second time, into the picture. Only the recorder
                    // is measured; the sheet is saved for one face with the lute font, though it
                    // is painted for each combination.
                    bar.DrawTabColumn(sheet.dc(), params, 300 + fret * 600, -500);
                    std::vector<std::pair<QRectF, QString>> boxes;
                    for (const DrawnText& t : dc.Texts())
                        boxes.emplace_back(TextBox(t), Spelled(t.text));
                    for (const DrawnLine& line : dc.Lines()) {
                        // The stroke of the first variant's open sixth course crosses its 1.
                        if (line.from.y() != line.to.y())
                            continue;
                        boxes.emplace_back(LineBox(line), u"stroke"_s);
                    }
                    // Strokes are recorded as lines, so they do not count here. A letter that went
                    // undrawn would leave fewer boxes and make the pair check below easier to
                    // pass.
                    EXPECT_EQ(dc.Texts().size(), 7u) << "six letters and the rhythm sign";
                    for (size_t i = 0; i < boxes.size(); ++i) {
                        // Starting j at i + 1 takes each pair once and never compares a box with
                        // itself.
                        for (size_t j = i + 1; j < boxes.size(); ++j)
                            EXPECT_FALSE(Touch(boxes[i].first, boxes[j].first))
                                << boxes[i].second.toStdString() << " and " << boxes[j].second.toStdString();
                    }
                }
                if (lute && face == u"Velmaro Lumastrel"_s)
                    sheet.Save(QStringLiteral("tablature/german-rows-variant-%1.png").arg(variant));
            }
        }
    }
}

// Every course and fret of the three German variants in a lute-tablature font, written from the
// German table by hand: the sign, then one "'" per stroke over it. The capitals A to I have codes of
// their own there, since the font's "A" to "J" are the French bass signs.
struct GermanRow {
    // The position holds the course, 2 to 7 for courses 1 to 6. The index into frets is the fret
    // itself, from 0 to 12.
    int position;
    int format;
    std::array<const char*, 13> frets;
};
// The nine codes 203 to 211 are the capitals A to I, and K follows because J is passed over. In
// the first variant the open sixth course is a stroked 1 and A comes at fret 1; in the second A is
// the open course; in the third five stroked digits come first and A stands at fret 5.
const GermanRow kGermanRows[] = {
    {2, kGerman, {"5", "e", "k", "p", "v", "9", "e'", "k'", "p'", "v'", "9'", "e''", "k''"}},
    {3, kGerman, {"4", "d", "i", "o", "t", "7", "d'", "i'", "o'", "t'", "7'", "d''", "i''"}},
    {4, kGerman, {"3", "c", "h", "n", "s", "z", "c'", "h'", "n'", "s'", "z'", "c''", "h''"}},
    {5, kGerman, {"2", "b", "g", "m", "r", "y", "b'", "g'", "m'", "r'", "y'", "b''", "g''"}},
    {6, kGerman, {"1", "a", "f", "l", "q", "x", "a'", "f'", "l'", "q'", "x'", "a''", "f''"}},
    {7, kGerman, {"1'", "<203>", "<204>", "<205>", "<206>", "<207>", "<208>", "<209>", "<210>", "<211>", "K", "L", "M"}},
    {7, kGerman + 8,
     {"<203>", "<204>", "<205>", "<206>", "<207>", "<208>", "<209>", "<210>", "<211>", "K", "L", "M", "N"}},
    {7, kGerman + 16,
     {"1'", "2'", "3'", "4'", "5'", "<203>", "<204>", "<205>", "<206>", "<207>", "<208>", "<209>", "<210>"}},
};

TEST_F(TabColumnTest, GermanSignsOfEveryCourseAndFretInEveryVariant)
{
    params.luteTabFont = true;
    for (const GermanRow& row : kGermanRows) {
        params.tabFormat = row.format;
        for (int fret = 0; fret <= 12; ++fret) {
            const QString expected = QString::fromLatin1(row.frets[size_t(fret)]);
            SCOPED_TRACE(QStringLiteral("format %1, position %2, fret %3").arg(row.format).arg(row.position).arg(fret).toStdString());
            bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
            // The row is always 4 while the course position changes. The place checked below
            // therefore comes from the ordinal in the flags and not from the course.
            Put(row.format, 4, GermanNote(row.position, fret));
            dc.Clear();
            Draw();
            const std::vector<DrawnText> texts = dc.Texts();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(Spelled(texts[0].text), QString(expected).remove(u'\''));
            EXPECT_EQ(texts[0].font, tabFont.Description());
            EXPECT_EQ(texts[0].at, QPoint(kX, Baseline(4)));
            // Each "'" in the table stands for one line, so "k''" means the text k and two lines.
            // The slanting stroke through the open sixth course's 1 counts as a line here too,
            // which is why that entry is written "1'".
            EXPECT_EQ(int(dc.Lines().size()), int(expected.count(u'\'')));
        }
    }
}

// Any sign of German tablature may stand in the row over any other, whatever their courses: the
// descenders of every sign of every variant and face keep a stroke's width clear of the strokes of
// every sign under it, with the letters of a lute-tablature font and without.
TEST_F(TabColumnTest, GermanDescendersStandClearOfTheStrokesOfTheRowBelow)
{
    ASSERT_TRUE(MusicFonts::Load());
    params.linePitch = GermanTabLayout::RowPitch(kPitch);
    // The font height is negative, so the sign is turned to get the em. The width is a share of
    // the em and grows with the letters, not with the row pitch.
    const double strokeWidth = GermanTabLayout::kStrokeWidth * -params.tabFontHeight;
    struct Drawn {
        QString sign;
        QRectF letter;
        std::vector<QRectF> strokes;
    };
    for (const QString& face : MusicFonts::TablatureFamilies()) {
        UseTabFace(face);
        for (const bool lute : {true, false}) {
            params.luteTabFont = lute;
            for (const int variant : {0, 1, 2}) {
                params.tabFormat = TabFormat::GermanWithVariant(variant);
                // Every sign drawn alone in the upper row and in the lower one.
                std::vector<Drawn> upper;
                std::vector<Drawn> lower;
                for (int course = 1; course <= 6; ++course) {
                    for (int fret = 0; fret <= GermanTabSigns::kLastFret; ++fret) {
                        for (auto [line, drawn] : {std::pair{3, &upper}, std::pair{4, &lower}}) {
                            bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
                            Put(params.tabFormat, line, GermanNote(course + 1, fret));
                            dc.Clear();
                            Draw();
                            ASSERT_EQ(dc.Texts().size(), 1u);
                            Drawn d{Spelled(dc.Texts()[0].text), TextBox(dc.Texts()[0]), {}};
                            for (const DrawnLine& stroke : dc.Lines()) {
                                // The stroke through the 1 of the open sixth course slants across it.
                                if (stroke.from.y() == stroke.to.y())
                                    d.strokes.push_back(LineBox(stroke));
                            }
                            drawn->push_back(d);
                        }
                    }
                }
                for (const Drawn& over : upper) {
                    for (const Drawn& under : lower) {
                        for (const QRectF& stroke : under.strokes) {
                            // One unit is allowed for rounding, since lines and texts are placed
                            // on whole units. The comparison covers pairs that share a course as
                            // well, because a row in German tablature is not tied to a course.
                            EXPECT_GE(OrnamentPlace::Gap(over.letter, stroke), strokeWidth - 1)
                                << face.toStdString() << (lute ? ", lute font" : "") << ", variant " << variant << ": "
                                << over.sign.toStdString() << " over " << under.sign.toStdString() << "'";
                        }
                    }
                }
            }
        }
    }
}

TEST_F(TabColumnTest, GermanCapitalsKeepTheirCodesInOtherFonts)
{
    params.tabFormat = kGerman + 8;
    params.luteTabFont = false;
    for (const auto& [fret, expected] : {std::pair{0, "A"}, {8, "I"}, {12, "N"}}) {
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        Put(params.tabFormat, 3, GermanNote(7, fret));
        dc.Clear();
        Draw();
        EXPECT_EQ(Drawn(), QString::fromLatin1(expected)) << fret;
    }
}

TEST_F(TabColumnTest, FrenchLettersJoinTheirNeighboursInLuteFaces)
{
    params.luteTabFont = true;
    UseTabFace(u"Velmaro Tobri"_s);
    struct Case {
        const char* name;
        int above;  // stored character on the line above, or blank
        int letter;
        int below;
        const char* expected;
    };
    // A letter takes another form depending on which neighbouring lines carry a note. The f has
    // one form between two notes and another with a note only below; the g between two notes takes
    // the form that joins below.
    const Case cases[] = {
        {"b under a note", '0', '1', ' ', "a <193>"},
        {"f between two notes", '0', '5', '0', "a <196> a"},
        {"f over a note", ' ', '5', '0', "<213> a"},
        {"g between two notes joins below", '0', '6', '0', "a <214> a"},
        {"h alone", ' ', '7', ' ', "h"},
    };
    for (const Case& c : cases) {
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        Put(kFrench, 3, c.above);
        Put(kFrench, 4, c.letter);
        Put(kFrench, 5, c.below);
        dc.Clear();
        Draw();
        EXPECT_EQ(Drawn(), QString::fromLatin1(c.expected)) << c.name;
    }
    // The first course has no course above it.
    bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
    Put(kFrench, 2, '1');
    dc.Clear();
    Draw();
    EXPECT_EQ(Drawn(), u"b"_s);
}

// ---- The rhythm position ----

TEST_F(TabColumnTest, InnerBarLineByStaffLineVariant)
{
    // Expected bar line and dots of one staff. Line and dots are measured in pitches from the top
    // staff line at kY, and the dots follow each other one pitch apart from firstDot on.
    struct Case {
        const char* name;
        int format;
        int variant;
        int lastLine;  // in line pitches below the top line
        int dots;
        double firstDot;
    };
    const Case cases[] = {
        {"six lines", kFrench, 0, 4, 3, 1.5},
        {"five lines", kFrench, 1, 3, 2, 1.5},
        {"four lines", kSpanish, 2, 2, 3, 0.5},
        {"German", kGerman, 0, 0, 2, 2.0},
        {"Italian six lines", kItalian, 0, 4, 3, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params.tabFormat = c.format;
        params.staffLineVariant = c.variant;
        Rhythm(BarColumn::kBlank, BarLineEnd);
        // The note is there to be left out: a column that holds a bar line draws the line and its
        // dots and no characters, which the count of texts below confirms.
        Put(c.format, 4, c.format == kGerman ? GermanNote(4, 1) : '1');
        dc.Clear();
        Draw();
        const Pen pen = Pen::Simple(PenStyle::Solid, int(-0.08 * kPitch), kLineColour);
        // German rows of letters: from a pitch over the first row to under the last.
        const DrawnLine line = c.format == kGerman
                                   ? DrawnLine{{kX, kY - kPitch}, {kX, kY + GermanTabLayout::BarLineReach(kPitch)}, pen}
                                   : DrawnLine{{kX, kY + kPitch}, {kX, kY + c.lastLine * kPitch}, pen};
        EXPECT_EQ(dc.Lines(), std::vector<DrawnLine>{line});
        const std::vector<DrawnText> dots = dc.Texts();
        ASSERT_EQ(int(dots.size()), c.dots) << "only the bar line and its dots";
        for (int i = 0; i < c.dots; ++i) {
            EXPECT_EQ(dots[size_t(i)].text, u"/"_s);
            // The dots stand 0.4 of a pitch left of the line. Only the first height is cut to int
            // and whole pitches are added to it, so on six lines the dots sit at 1.5, 2.5 and 3.5
            // pitches, in the spaces between the lines.
            EXPECT_EQ(dots[size_t(i)].at, QPoint(kX - int(-0.4 * kPitch), int(kY + c.firstDot * kPitch) + i * kPitch));
            EXPECT_EQ(dots[size_t(i)].font, params.musicFont.Description());
        }
    }
}

TEST_F(TabColumnTest, RepeatDotsStandOnTheSideOfTheirRepeat)
{
    Rhythm(BarColumn::kBlank, BarLineStart | BarLineEnd);
    Draw();
    const std::vector<DrawnText> dots = dc.Texts();
    // With both flags set the column draws two bar lines and two groups of three dots. The group
    // of the ending repeat comes first, so index 0 is in the left group and index 3 opens the
    // right one.
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_LT(dots[0].at.x(), kX) << "a repeat that ends: dots left of the line";
    EXPECT_GT(dots[3].at.x(), kX) << "a repeat that starts: dots right of the line";
    EXPECT_EQ(dc.Lines().size(), 2u);
}

TEST_F(TabColumnTest, LettersOnSpacesMoveLinesNotLetters)
{
    params.lettersOnSpaces = true;
    // About a third of a pitch downwards, as kPitch is negative. Bar line and dots move by it,
    // while the letter in the second half of the test keeps its usual baseline.
    const int s = int(0.35 * kPitch);
    Rhythm(BarColumn::kBlank, BarLineEnd);
    Draw();
    EXPECT_EQ(dc.Lines()[0].from, QPoint(kX, kY + s + kPitch));
    EXPECT_EQ(dc.Texts()[0].at.y(), s + int(kY + 1.5 * kPitch));

    // Takes the bar line away again. While it is set, the column would draw the line and its dots
    // in place of the note.
    Rhythm(BarColumn::kBlank, 0);
    Put(kFrench, 3, '0');
    dc.Clear();
    Draw();
    EXPECT_EQ(dc.Texts()[0].at.y(), Baseline(3));
}

// With the switch on, a fermata is lifted over the sign it shares the column with, by an amount
// that depends on the style and the value. With it off, a note's sign gives way to the fermata,
// while a rest is still drawn beside it.
TEST_F(TabColumnTest, FermataPlacementByStyleValueAndSwitch)
{
    struct Case {
        const char* name;
        int style;
        int value;
        quint32 flags;
        bool over;
        const char* expected;  // the glyphs in drawing order
        double k;              // fermata this many pitches above the sign's y; 0 at its own place
    };
    const Case cases[] = {
        {"half note, style 1", 1, 2, Fermata, true, "^ <193>", 2.8},
        {"quarter, style 7", 7, 3, Fermata, true, "<175> <248> <234>", 2.1},
        {"whole, style 7", 7, 1, Fermata, true, "<175> <232>", 0.8},
        {"quarter, style 8", 8, 3, Fermata, true, "^ <145> <163>", 2.3},
        {"whole, style 8", 8, 1, Fermata, true, "^ <161>", 1.3},
        {"rest of value 1 keeps its fermata in place", 1, 1, Fermata | Rest, true, "^ <176>", 0},
        {"rest of value 3 gets it above", 1, 3, Fermata | Rest, true, "^ <178>", 2.8},
        {"switch off: the fermata replaces the sign", 1, 2, Fermata, false, "^", 0},
        {"switch off: a rest gets both", 1, 3, Fermata | Rest, false, "^ <178>", 0},
        {"fermata on a blank sign", 1, BarColumn::kBlank, Fermata, true, "^", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params.rhythmStyle = c.style;
        params.fermataOverSign = c.over;
        Rhythm(c.value, c.flags);
        dc.Clear();
        Draw();
        EXPECT_EQ(Drawn(), QString::fromLatin1(c.expected));
        // The fermata stands at the sign's height over its own reference y.
        const double raise = c.style >= 6 ? 1.3 : 1.0;
        // Subtracting pitches goes up. A half note in style 1 lifts the fermata 2.8 pitches and
        // then the 1.0 of its own height, 3.8 in all; a whole note in style 8 gives 1.3 + 1.3 =
        // 2.6. The inner cut to int comes before the raise is taken off, and the exact point
        // depends on it.
        const int fermataY = int(int(kY - c.k * kPitch) - raise * kPitch);
        EXPECT_EQ(dc.Texts().front().at, QPoint(kX, fermataY));
    }
}

TEST_F(TabColumnTest, LoweredRhythmLineLeavesShortRestsInTheStaff)
{
    params.rhythmLineLowered = true;
    Rhythm(3, 0);
    Draw();
    // Lowering moves the reference one pitch down and the sign's own height takes it one pitch up
    // again. What remains is the last term, which is positive because both numbers in the division
    // are negative: roughly a quarter of a pitch above kY.
    EXPECT_EQ(dc.Texts()[0].at.y(), int((kY + kPitch) - 1.0 * kPitch) + int(kPitch / -3.8));
    Rhythm(2, Rest);
    dc.Clear();
    Draw();
    // The rest of value 2 stands three pitches under the top line, inside the staff.
    EXPECT_EQ(dc.Texts()[0].at.y(), kY + 3 * kPitch);
}

TEST_F(TabColumnTest, SignsOfTheRhythmPosition)
{
    const QString staffFace = u"Pelagrino"_s;
    struct Case {
        const char* name;
        int format;
        int rhythm;
        quint32 flags;
        bool bass;
        const char* sign;
        QPoint at;
        bool staffFont;
    };
    // On position 0 the bits 0x400, 0x800 and 0xC00 choose one of three signs; they are values of
    // one field, not separate switches. The first stands a pitch above the top line when there is
    // no rhythm sign. The others listed stand seven pitches below it, and the coda moves 200 units
    // left when a bass note is there.
    const Case cases[] = {
        {"signum without a sign stands above", kFrench, BarColumn::kBlank, 0x400, false, "K", {kX, kY - kPitch}, true},
        {"segno under a sign", kSpanish, 3, 0x800, false, "L", {kX, kY + 7 * kPitch}, true},
        {"coda moves left of a bass note", kSpanish, 3, 0xC00, true, "M", {kX - 200, kY + 7 * kPitch}, true},
        {"Italian marks stand below", kItalian, BarColumn::kBlank, 0x8000, false, "A", {kX, kY + 7 * kPitch}, true},
        {"Italian n mark", kItalian, 3, 0x10000, false, "@", {kX, kY + 7 * kPitch}, true},
        {"tr in the tablature font", kItalian, BarColumn::kBlank, 0x1000, false, "tr", {kX, kY + 7 * kPitch}, false},
        {"T", kSpanish, BarColumn::kBlank, 0x2000, false, "T", {kX, kY + 7 * kPitch}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        params.tabFormat = c.format;
        Rhythm(c.rhythm, c.flags);
        if (c.bass)
            Put(c.format, 8, '3');
        dc.Clear();
        Draw();
        // The sign is looked up by its text because the column may also draw a rhythm sign and a
        // bass. The flag is needed, since a sign that was not drawn would run no check inside the
        // loop.
        bool found = false;
        for (const DrawnText& t : dc.Texts()) {
            if (t.text != QString::fromLatin1(c.sign))
                continue;
            found = true;
            EXPECT_EQ(t.at, c.at);
            EXPECT_EQ(t.font.faceName, c.staffFont ? staffFace : params.tabFace);
        }
        EXPECT_TRUE(found);
    }
}

// ---- Ledger lines and bass courses ----

TEST_F(TabColumnTest, LedgerLinesForMissingLines)
{
    struct Case {
        const char* name;
        int format;
        int variant;
        int line;
        std::vector<int> ledgerYs;
        int textY;
    };
    // A ledger line for the top course lies 0.8 of a pitch above kY0. The offset is negative times
    // negative, so it goes up.
    const int top = int(kY0 + -0.8 * kPitch);
    const Case cases[] = {
        {"Italian five lines, top line", kItalian, 1, 2, {top}, int(Baseline(2) - kPitch + 0.1 * kPitch)},
        {"Italian five lines, second line", kItalian, 1, 3, {}, int(Baseline(3) - kPitch + 0.1 * kPitch)},
        {"Italian four lines", kItalian, 2, 3, {top}, int(Baseline(3) - 2 * kPitch + 0.1 * kPitch)},
        {"French five lines", kFrench, 1, 7, {kY + 5 * kPitch}, Baseline(7)},
        {"French four lines, sixth course", kFrench, 2, 7, {kY + 5 * kPitch, kY + 4 * kPitch}, Baseline(7)},
        {"French four lines, fifth course", kFrench, 2, 6, {kY + 4 * kPitch}, Baseline(6)},
        {"Spanish four lines, fifth course", kSpanish, 2, 6, {kY + 4 * kPitch}, int(Baseline(6) + 0.1 * kPitch)},
        {"six lines", kFrench, 0, 7, {}, Baseline(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        params.tabFormat = c.format;
        params.staffLineVariant = c.variant;
        Put(c.format, c.line, '1');
        dc.Clear();
        Draw();
        std::vector<int> ys;
        for (const DrawnLine& l : dc.Lines()) {
            EXPECT_EQ(l.from.y(), l.to.y());
            EXPECT_EQ(l.pen.color, kLineColour);
            ys.push_back(l.from.y());
        }
        // Comparing whole vectors fixes the number of ledger lines and their drawing order as well
        // as their heights.
        EXPECT_EQ(ys, c.ledgerYs);
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_EQ(dc.Texts()[0].at.y(), c.textY);
    }
    // A four-line Italian staff has no top line to draw on.
    bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
    params.tabFormat = kItalian;
    params.staffLineVariant = 2;
    Put(kItalian, 2, '1');
    dc.Clear();
    Draw();
    EXPECT_TRUE(dc.Texts().empty());
}

struct BassCase {
    const char* name;
    int format;
    int line;
    int stored;
    quint32 flags;
    const char* expected;
    // Counts only lines drawn as lines. A case whose lines come as a font glyph has 0 here and
    // shows the glyph in the expected text.
    int lines;  // short lines drawn
    bool lute = false;
};

// Moves the form into its field of the flags. Forms 1 to 3 stand for short lines over the bass and
// form 4 for a numbered course, whose stored digit then counts on from course 7.
constexpr quint32 Mark(int form) { return quint32(form) << BassFormShift; }

// With form 4 the course is 7 plus the digit: '3' is course 10 and '9' is course 16. French writes
// course 9 as a letter with two lines, and course 11 as the digit 4. Italian and Spanish stopped
// basses have one line more than their form, so no form gives one and form 1 gives two, whereas a
// French form 2 gives two.
const BassCase kBassCases[] = {
    // French stored bass characters: letters '0' + fret, capitals 0x10.., course digits 0..6, '0' 0xFF.
    {"French eighth course without a lute font", kFrench, 8, '0', Mark(1), "a", 1},
    {"French ninth course", kFrench, 8, '0', Mark(2), "a", 2},
    {"French numbered course 8 as a glyph", kFrench, 8, '1', Mark(4), "A", 0, true},
    {"French numbered course 9 as lines", kFrench, 8, '2', Mark(4), "a", 2},
    {"French numbered course 11", kFrench, 8, '4', Mark(4), "4", 0},
    {"French course digit open", kFrench, 8, '0', Mark(4), "a", 0},
    {"French bass lines as a glyph", kFrench, 8, '1', Mark(3) | BassGlyph, "J b", 0, true},
    {"French capitals as lute glyphs", kFrench, 8, 0x12, 0, "<226>", 0, true},
    {"French capitals without a lute font", kFrench, 8, 0x12, 0, "C", 0},
    {"French second bass row joins its b", kFrench, 9, '1', 0, "<193>", 0, true},
    {"French bracketed bass", kFrench, 8, '3', kBracket, "d [ ]", 0},
    {"Italian numbered course 7", kItalian, 1, '0', Mark(4), "7", 0},
    {"Italian numbered course 10 as a number", kItalian, 1, '3', Mark(4), "10", 0},
    {"Italian numbered course 10 as a glyph", kItalian, 1, '3', Mark(4), ":", 0, true},
    {"Italian open course with two lines is course 9", kItalian, 1, '0', Mark(2), "9", 0},
    {"Italian bracketed course 12", kItalian, 1, '5', Mark(4) | kBracket, "12 [ ]", 0},
    {"Italian stopped bass", kItalian, 1, '3', Mark(1), "3", 2},
    {"Italian plain bass", kItalian, 1, '3', 0, "3", 1},
    {"Spanish stopped bass", kSpanish, 8, '2', Mark(1), "2", 2},
    {"Spanish numbered course 16", kSpanish, 8, '9', Mark(4), "16", 0},
};

TEST_F(TabColumnTest, BassCoursesByFormatAndMark)
{
    for (const BassCase& c : kBassCases) {
        SCOPED_TRACE(c.name);
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        params.tabFormat = c.format;
        params.luteTabFont = c.lute;
        Put(c.format, c.line, c.stored, c.flags);
        dc.Clear();
        Draw();
        EXPECT_EQ(Drawn(), QString::fromLatin1(c.expected));
        EXPECT_EQ(int(dc.Lines().size()), c.lines);
    }
}

// Basses with one to three short lines over them, in columns as close as the measure layout sets
// them: the lines of one column stay apart from the other's, so that they can be counted.
TEST_F(TabColumnTest, BassLinesOfNeighbouringColumnsStayApart)
{
    // Columns stand at least a letter's reach to either side of each one apart (the measure layout).
    const int step = int(0.9 * -kPitch);
    struct Case {
        int format;
        int line;
        // Character and flags of the bass in the left column and in the right one.
        std::array<std::pair<int, quint32>, 2> basses;
    };
    const Case cases[] = {
        {kFrench, 8, {{{'0', Mark(2)}, {'0', Mark(3)}}}},
        {kFrench, 8, {{{'0', Mark(3)}, {'0', Mark(1)}}}},
        {kFrench, 8, {{{'2', Mark(4)}, {'3', Mark(4)}}}},
        {kItalian, 1, {{{'3', Mark(1)}, {'5', 0}}}},
        {kSpanish, 8, {{{'2', Mark(1)}, {'4', Mark(1)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        params.tabFormat = c.format;
        std::array<std::vector<QRectF>, 2> lines;
        for (size_t i = 0; i < 2; ++i) {
            // Each bass gets a column of its own and the recorder is cleared in between, so the
            // lines can be sorted by column. The second column is drawn one step to the right.
            bar.GetColumn(int(i))->bytes = BarColumn::BlankTab().bytes;
            Put(c.format, c.line, c.basses[i].first, c.basses[i].second, int(i));
            dc.Clear();
            bar.SetCurrentColumn(int(i));
            bar.DrawTabColumn(dc, params, kX + int(i) * step, kY);
            for (const DrawnLine& line : dc.Lines())
                lines[i].push_back(LineBox(line));
            ASSERT_FALSE(lines[i].empty());
        }
        // Both lists were checked to hold something, so this comparison cannot pass for want of
        // lines.
        for (const QRectF& left : lines[0]) {
            for (const QRectF& right : lines[1])
                EXPECT_FALSE(Touch(left, right));
        }
    }
}

// Stacked letters and their strokes: a French g over a note keeps its descender off the letter
// under it; a German stroke stands a stroke's width over the top of its letter.
TEST_F(TabColumnTest, StackedLettersAndStrokesKeepApart)
{
    ASSERT_TRUE(MusicFonts::Load());
    params.luteTabFont = true;
    for (const QString& face : MusicFonts::TablatureFamilies()) {
        SCOPED_TRACE(face.toStdString());
        UseTabFace(face);
        params.tabFormat = kFrench;
        // Letters of x-height under it; the tall ones rise to the course above in every face.
        for (const int under : {'0', '2', '4'}) {
            // The three characters give the letters a, c and e under the g of '6'. The rhythm
            // position is blank, so the two letters are the only texts and the upper line comes
            // first.
            bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
            Put(kFrench, 3, '6');
            Put(kFrench, 4, under);
            dc.Clear();
            Draw();
            const std::vector<DrawnText> texts = dc.Texts();
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_FALSE(Touch(TextBox(texts[0]), TextBox(texts[1]))) << "g over " << Spelled(texts[1].text).toStdString();
        }
        const double em = -params.tabFontHeight;
        const double strokeWidth = GermanTabLayout::kStrokeWidth * em;
        for (const int variant : {0, 1, 2}) {
            params.tabFormat = TabFormat::GermanWithVariant(variant);
            for (int course = 1; course <= 6; ++course) {
                // From fret 5 on, the signs begin to repeat with strokes over them. A fret that
                // has no stroke simply adds no comparison.
                for (int fret = 5; fret <= 12; ++fret) {
                    bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
                    Put(params.tabFormat, 3, GermanNote(course + 1, fret));
                    dc.Clear();
                    Draw();
                    ASSERT_EQ(dc.Texts().size(), 1u);
                    const QRectF letter = TextBox(dc.Texts()[0]);
                    for (const DrawnLine& line : dc.Lines()) {
                        // The stroke through the 1 of the open sixth course slants across it.
                        if (line.from.y() != line.to.y())
                            continue;
                        // A QRectF calls its smallest y top, and y points up here. So top() is the
                        // lower edge of the stroke and bottom() the upper edge of the letter, and
                        // their difference is the free space between the two.
                        EXPECT_GE(LineBox(line).top() - letter.bottom(), strokeWidth)
                            << "variant " << variant << ", course " << course << ", fret " << fret << ", "
                            << Spelled(dc.Texts()[0].text).toStdString();
                    }
                }
            }
        }
    }
}

TEST_F(TabColumnTest, FrenchBassLinesPushTheLetterDown)
{
    Put(kFrench, 8, '0', Mark(3));
    Draw();
    const int s = 0;
    // Starts 6.7 pitches under kY0. The lines lie 0.35 of a pitch above the running height, at
    // 6.35, 6.85 and 7.35 pitches, and each pushes it down by half a pitch, so the letter ends at
    // 8.2. The height stays a double and is cut to int only where it is compared.
    double yb = kY0 + 6.3 * kPitch + 0.4 * kPitch;
    const std::vector<DrawnLine> lines = dc.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[size_t(i)].from.y(), int(yb + s - 0.35 * kPitch)) << i;
        yb += 0.5 * kPitch;
    }
    EXPECT_EQ(dc.Texts()[0].at.y(), int(yb + s));
}

// ---- Colours and the device context ----

TEST_F(TabColumnTest, ColouredNotesAndSignsKeepTheCallersColourAfterwards)
{
    const ColorRef symbolColour = Rgb(120, 0, 0);
    // Text colour, pen and alignment get values unlike those the column drawing uses itself. If
    // the drawing left its own settings behind, the checks at the end would see the difference.
    dc.SetTextColor(symbolColour);
    const Pen entryPen = Pen::Simple(PenStyle::Dot, 3, Rgb(0, 128, 0));
    dc.SelectPen(entryPen);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    Rhythm(3, TabColour);
    Put(kFrench, 2, '0', TabColour);
    Put(kFrench, 3, '1');
    Put(kFrench, 8, '0', Mark(1) | TabColour);
    Draw();
    std::vector<ColorRef> colours;
    for (const DrawnText& t : dc.Texts())
        colours.push_back(t.color);
    EXPECT_EQ(colours, (std::vector<ColorRef>{kTabColour, kTabColour, symbolColour, kTabColour}));
    EXPECT_EQ(dc.GetTextColor(), symbolColour);
    // Asks for the same font object and not just an equal description, so the caller's own
    // selection has to be put back.
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(tabFont));
    EXPECT_EQ(dc.CurrentPen(), entryPen);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top);
    for (const DrawnText& t : dc.Texts())
        EXPECT_EQ(t.align, kGlyphAlign);
}

// ---- Fingerings and ornaments ----

// The mark is drawn under the note that stores it, and drawing leaves the column as it is: the
// document's mends, not the drawing, move a mark to the lowest note of its run.
TEST_F(TabColumnTest, RightHandMarkStandsUnderItsOwnNoteAndDrawingChangesNothing)
{
    Put(kFrench, 2, '0');
    Put(kFrench, 3, '0');
    Put(kFrench, 4, '2', 0x4);
    Put(kFrench, 6, '0', 0x8);
    // A copy, not a reference: it has to keep the state from before the drawing for the comparison
    // afterwards.
    const BarColumn before = *bar.GetColumn(0);
    Draw();
    EXPECT_EQ(*bar.GetColumn(0), before);
    std::vector<int> marks;
    for (const DrawnText& t : dc.Texts()) {
        if (t.text == u"R"_s || t.text == u"S"_s)
            marks.push_back(t.at.y());
    }
    EXPECT_EQ(marks, (std::vector<int>{RightHandY(Baseline(4), TabGlyphs::kRightHandUnder, params),
                                       RightHandY(Baseline(6), TabGlyphs::kRightHandUnder, params)}));
}

// One call of DrawFingerings and the single glyph it must draw. An empty glyph string says that
// nothing may be drawn.
struct OrnamentCase {
    const char* name;
    quint32 flags;
    int stored;        // the note's character, or blank
    const char* glyph;
    int dx;            // offsets from the note's place
    int dy;
};

// Offsets are multiples of a negative pitch: a positive factor goes left in dx and down in dy.
// Some are written as integer products such as kPitch * 3 / 10 and some as cut doubles, because
// the two can round differently. Bit 0x200 asks for the other side. The character matters too, as
// 0x2C00 and 0x5800 stand differently at '1' and at '2'.
const OrnamentCase kOrnamentCases[] = {
    {"sharp-like cross right of the note", 0x400, '1', "3", int(0.85 * kPitch), 0},
    {"on the other side", 0x400 | 0x200, '1', "3", int(-0.85 * kPitch), 0},
    {"at the place of a blank", 0x400, ' ', "3", 0, 0},
    {"comma, other side", 0x1000 | 0x200, '1', "9", int(1.3 * kPitch), 0},
    {"arc below", 0x1800, '1', "7", 0, 0},
    {"arc below, other form", 0x1800 | 0x200, '1', "_", int(-0.85 * kPitch), 0},
    {"caret on a blank", 0x2000, ' ', ";", int(0.7 * kPitch), int(-0.4 * kPitch)},
    {"tilde", 0x2800, '1', "=", 0, kPitch / 2},
    {"tilde after a tall letter", 0x2C00, '1', "=", 0, -kPitch},
    {"tilde after a short letter", 0x2C00, '2', "=", 0, -int(kPitch / 1.5)},
    {"slash between dots", 0x3000, '1', ">", 0, kPitch},
    {"double cross left", 0x3800, '1', "4", int(-0.85 * kPitch), 0},
    {"rising stroke, before the letter", 0x3C00, '1', "G", kPitch * 3 / 10, 0},
    {"rising stroke, other side", 0x3C00 | 0x200, '1', "<159>", kPitch * -3 / 10, 0},
    {"one dot", 0x4800, '1', "R", int(-0.75 * kPitch), -kPitch / 2},
    {"two dots, other side", 0x5800 | 0x200, '1', "S", int(-0.85 * kPitch), int(-0.5 * kPitch)},
    {"two dots over a letter of x-height", 0x5800, '2', "S", 0, kPitch * -133 / 100},
    {"comma beside the letter", 0x1000, '1', "9", kPitch * -20 / 100, 0},
    {"parenthesis before the letter", 0x1C00, '1', "8", kPitch * 15 / 100, 0},
    {"digits in dots", 0x6C00, '1', "E", -kPitch, 0},
    {"nothing for 0x6000", 0x6000, '1', "", 0, 0},
    {"nothing for 0x7C00", 0x7C00, '1', "", 0, 0},
};

TEST_F(TabColumnTest, OrnamentsStandByTheirTable)
{
    ASSERT_TRUE(MusicFonts::Load());
    for (const OrnamentCase& c : kOrnamentCases) {
        SCOPED_TRACE(c.name);
        dc.Clear();
        // DrawFingerings takes the letter as drawn, not as stored: '1' becomes 'b', which is tall,
        // and '2' becomes 'c', which is not. A blank is passed on as a space. The bar stays empty
        // here, so no neighbouring note takes part in the placing.
        bar.DrawFingerings(dc, params, c.stored == ' ' ? ' ' : 'a' + c.stored - '0', c.flags, kX, kY, kFrench, 3);
        const std::vector<DrawnText> texts = dc.Texts();
        if (!*c.glyph) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(Spelled(texts[0].text), QString::fromLatin1(c.glyph));
        EXPECT_EQ(texts[0].at, QPoint(kX + c.dx, kY + c.dy));
        EXPECT_EQ(texts[0].font, params.musicFont.Description());
    }
}

// Every ornament of the Ornaments page, with and without the side flag, on each note of chords of
// tall, short and hanging letters or of numbers in every format that draws ornaments: its ink is
// there, stands clear of every character of the column and of the rhythm sign, and no other
// character stands nearer it than its own, so that it is read on its own note.
TEST_F(TabColumnTest, EveryOrnamentStandsClearOfItsChordAndIsReadWithItsOwnNote)
{
    ASSERT_TRUE(MusicFonts::Load());
    constexpr int kNone = -1;
    // A fret for each course, with kNone where the course is silent. The seventh place is the bass
    // row.
    struct Chord {
        const char* name;
        int format;
        std::array<int, 7> frets;  // courses 1 to 6 and the French bass row under the staff
    };
    const Chord chords[] = {
        {"French d b c d", kFrench, {3, 1, 2, 3, kNone, kNone, kNone}},
        {"French bass", kFrench, {kNone, kNone, kNone, 3, 1, 2, 0}},
        {"French tall letters", kFrench, {1, 3, 5, 7, 9, 10, kNone}},
        {"French short and hanging letters", kFrench, {6, 0, 6, 2, 6, 4, kNone}},
        {"French mixed", kFrench, {1, 6, 1, 3, 0, 7, kNone}},
        {"Italian", kItalian, {0, 10, 3, 7, 1, 12, kNone}},
        {"Italian 3 1 2 3", kItalian, {3, 1, 2, 3, kNone, kNone, kNone}},
        {"Spanish 3 1 2 3", kSpanish, {3, 1, 2, 3, kNone, kNone, kNone}},
        {"Neapolitan", kNeapolitan, {3, 1, 2, 11, 0, 9, kNone}},
    };
    // Ornaments are numbered in steps of 0x400, so this is the 27th. Numbers from
    // kFirstDottedDigit on, the last five, are tried only in Italian tablature.
    constexpr quint32 kLastOrnament = 0x6C00;
    constexpr quint32 kFirstDottedDigit = 0x5C00;
    // The drawing's own clearance less two units, which leaves room for places and boxes rounded
    // to whole units.
    const double clearance = OrnamentPlace::kClearance * -kPitch - 2;
    params.luteTabFont = true;
    params.rhythmStyle = 1;
    for (const bool onSpaces : {false, true}) {
        params.lettersOnSpaces = onSpaces;
        for (const Chord& chord : chords) {
            params.tabFormat = chord.format;
            // Italian lines count the courses from the bottom.
            auto lineOf = [&](int c) { return chord.format == kItalian ? 8 - c : c + 1; };
            for (int course = 1; course <= 7; ++course) {
                if (chord.frets[size_t(course - 1)] == kNone)
                    continue;
                for (quint32 ornament = 0x400; ornament <= kLastOrnament; ornament += 0x400) {
                    // The dotted digits are Italian only.
                    if (ornament == quint32(OrnamentBracket) || (ornament >= kFirstDottedDigit && chord.format != kItalian))
                        continue;
                    for (const quint32 side : {0u, quint32(OrnamentVariant)}) {
                        const quint32 flags = ornament | side;
                        // Some numbers have no glyph, perhaps only with one side flag, so the
                        // question is asked with the flag included. Going on would fail the check
                        // that exactly one sign was drawn.
                        if (!TabGlyphs::OrnamentOf(flags).glyph)
                            continue;
                        SCOPED_TRACE(QStringLiteral("%1, course %2, ornament %3%4%5")
                                         .arg(QString::fromLatin1(chord.name)).arg(course).arg(ornament, 0, 16)
                                         .arg(side ? QStringLiteral(" other side") : QString())
                                         .arg(onSpaces ? QStringLiteral(", on spaces") : QString()).toStdString());
                        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
                        Rhythm(3, 0);
                        for (int c = 1; c <= 7; ++c) {
                            // The chord is put afresh for each ornament and side, and only the
                            // course under test gets the flags. Fret 10 becomes ':' and fret 12
                            // '<', following the stored characters.
                            if (const int fret = chord.frets[size_t(c - 1)]; fret != kNone)
                                Put(chord.format, lineOf(c), '0' + fret, c == course ? flags : 0);
                        }
                        dc.Clear();
                        Draw();
                        // The rhythm sign comes first; the ornament is the other text in the music font.
                        // The letters are the tablature font's texts but the dashes over frets 11 and 12.
                        std::vector<std::pair<QRectF, QString>> others;
                        std::vector<QRectF> signs;
                        std::vector<QRectF> letters;
                        QRectF own;
                        int ownDistance = std::numeric_limits<int>::max();
                        const std::vector<DrawnText> texts = dc.Texts();
                        for (size_t i = 0; i < texts.size(); ++i) {
                            const QRectF box = TextBox(texts[i]);
                            // The first text is the rhythm sign and is excluded by its index,
                            // since its font need not differ from the ornament's. It still goes
                            // into others below, so the ornament has to keep clear of it.
                            if (i > 0 && texts[i].font == params.musicFont.Description()) {
                                signs.push_back(box);
                                continue;
                            }
                            others.emplace_back(box, Spelled(texts[i].text));
                            if (i == 0 || texts[i].text == u"-"_s)
                                continue;
                            letters.push_back(box);
                            // Its own character is the one drawn nearest its line.
                            const int distance = std::abs(texts[i].at.y() - Baseline(lineOf(course)));
                            // The smallest distance to the baseline of the course wins. This also
                            // works for numbers, which stand a tenth of a pitch lower, and with
                            // letters on spaces, since that setting moves the lines and not the
                            // letters.
                            if (distance < ownDistance) {
                                ownDistance = distance;
                                own = box;
                            }
                        }
                        // An ASSERT, because the next line reads the first element and would have
                        // nothing to read if no ornament was drawn.
                        ASSERT_EQ(signs.size(), 1u);
                        const QRectF& sign = signs[0];
                        EXPECT_GT(sign.width() * sign.height(), 0.0) << "the sign has ink";
                        for (const auto& [box, text] : others)
                            EXPECT_GE(OrnamentPlace::Gap(sign, box), clearance) << "meets " << text.toStdString();
                        for (const QRectF& letter : letters) {
                            // The own letter is skipped by comparing boxes. Letters of different
                            // courses stand at different heights, so no other box of the chord is
                            // equal to it.
                            if (letter == own)
                                continue;
                            EXPECT_LT(OrnamentPlace::Distance(sign, own), OrnamentPlace::Distance(sign, letter))
                                << "nearer the letter at " << letter.center().y() << " than its own at " << own.center().y();
                        }
                    }
                }
            }
        }
    }
}

// The side flag is offered (HasOtherSide) for exactly the ornaments whose drawing it changes, on
// a letter alone or crowded by the letters of the courses around it.
TEST_F(TabColumnTest, TheSideFlagIsOfferedWhereItChangesTheDrawing)
{
    ASSERT_TRUE(MusicFonts::Load());
    struct Chord {
        int format;
        std::array<int, 4> frets;  // courses 1 to 4
    };
    // The first and third chords crowd the ornament with different characters, the second repeats
    // one letter on four courses. An ornament may move to the other side in one of them and not in
    // another.
    const Chord chords[] = {{kFrench, {3, 1, 2, 3}}, {kFrench, {0, 0, 0, 0}}, {kItalian, {3, 1, 2, 3}}};
    constexpr quint32 kLastOrnament = 0x6C00;
    // Draws the chord with the flags on one course and returns texts with their places. The column
    // and the recorder are reset on each call and the result is a copy, so two calls can be
    // compared in whichever order they are evaluated.
    const auto drawing = [&](const Chord& chord, int course, quint32 flags) {
        params.tabFormat = chord.format;
        const auto lineOf = [&](int c) { return chord.format == kItalian ? 8 - c : c + 1; };
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        for (int c = 1; c <= 4; ++c)
            Put(chord.format, lineOf(c), '0' + chord.frets[size_t(c - 1)], c == course ? flags : 0);
        dc.Clear();
        Draw();
        std::vector<std::pair<QString, QPoint>> texts;
        for (const DrawnText& t : dc.Texts())
            texts.emplace_back(t.text, t.at);
        return texts;
    };
    for (quint32 ornament = 0x400; ornament <= kLastOrnament; ornament += 0x400) {
        if (ornament == quint32(OrnamentBracket) || !TabGlyphs::OrnamentOf(ornament).glyph)
            continue;
        SCOPED_TRACE(QString::number(ornament, 16).toStdString());
        bool changed = false;
        // Twelve pairs of drawings for each ornament. One difference among them is enough to set
        // changed, and the check after the loops works both ways: an offered side must change
        // something, and one that changes something must be offered.
        for (const Chord& chord : chords) {
            for (int course = 1; course <= 4; ++course)
                changed |= drawing(chord, course, ornament) != drawing(chord, course, ornament | OrnamentVariant);
        }
        EXPECT_EQ(TabGlyphs::HasOtherSide(ornament), changed);
    }
}

TEST_F(TabColumnTest, RisingStrokeBetweenTwoNotesAndOnTheBassRow)
{
    Put(kFrench, 2, '0');
    Put(kFrench, 4, '0');
    bar.DrawFingerings(dc, params, ' ', 0x3C00, kX, kY, kFrench, 3);
    bar.DrawFingerings(dc, params, 'a', 0x3C00, kX, kY, kFrench, 8);
    EXPECT_EQ(dc.Texts()[0].at.y(), kY + kPitch / 2);
    EXPECT_EQ(dc.Texts()[1].at.y(), kY - kPitch / 3);
}

TEST_F(TabColumnTest, FingeringMarksAndTheirOffsets)
{
    Put(kFrench, 3, '0', 0x10 | 0x40);
    // The offsets are in tenths of a pitch, with right and up as positive: 4 moves the mark 0.4 of
    // a pitch right and -6 moves it 0.6 down. They apply to the X alone; the T stays under the
    // note.
    bar.SetFingeringPos(3, 4, -6, kFrench);
    Draw();
    const std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(Drawn(), u"a T X"_s);
    const int y = Baseline(3);
    EXPECT_EQ(texts[1].at, QPoint(kX, RightHandY(y, TabGlyphs::kRightHandUnder, params)));
    // Both products are subtracted because the pitch is negative. MulDiv(kPitch, 4, 10) is below
    // zero, so taking it off goes right; with -6 it is above zero, and taking it off goes down.
    EXPECT_EQ(texts[2].at, QPoint(kX - MulDiv(kPitch, 4, 10), y - MulDiv(kPitch, -6, 10)));

    dc.Clear();
    bar.DrawFingerings(dc, params, 'a', 0x2 | 0x1800, kX, kY, kFrench, 3);
    EXPECT_EQ(dc.Texts()[0].at, QPoint(kX, RightHandY(kY, TabGlyphs::kRightHandInArc, params))) << "in the arc's bowl";
    dc.Clear();
    // None of these bits stands for something to draw when they come without an ornament number.
    // Calls() also records selections, so an empty list shows that the font and colour were not
    // touched either.
    bar.DrawFingerings(dc, params, 'a', 0x200 | 0x1 | 0x800000, kX, kY, kFrench, 3);
    EXPECT_TRUE(dc.Calls().empty()) << "nothing to draw, nothing selected";
}

// The right hand's dots, stroke and dots in threes under letters on the lines and between them:
// clear of every letter and staff line, and as large as a fingering sign.
TEST_F(TabColumnTest, RightHandMarksStandClearOfLettersAndLinesAtTheSizeOfASign)
{
    ASSERT_TRUE(MusicFonts::Load());
    const int em = -params.tabFontHeight;
    for (const bool onSpaces : {false, true}) {
        SCOPED_TRACE(onSpaces ? "letters between the lines" : "letters on the lines");
        params.lettersOnSpaces = onSpaces;
        // Notes a line apart keep their own marks.
        bar.GetColumn(0)->bytes = BarColumn::BlankTab().bytes;
        bar.GetColumn(1)->bytes = BarColumn::BlankTab().bytes;
        // Five marks in two columns, made with four different bits. The notes of the second column
        // fall on other lines than those of the first, and it is drawn 1000 units to the right.
        Put(kFrench, 2, '2', 0x4);
        Put(kFrench, 4, '0', 0x10);
        Put(kFrench, 6, '5', 0x2);
        Put(kFrench, 3, '3', 0x8, 1);
        Put(kFrench, 7, '1', 0x4, 1);
        dc.Clear();
        Draw(0);
        bar.SetCurrentColumn(1);
        bar.DrawTabColumn(dc, params, kX + 1000, kY);
        std::vector<QRectF> obstacles;
        std::vector<std::pair<QRectF, QString>> marks;
        for (const DrawnText& t : dc.Texts()) {
            // The font separates the two groups: letters in the tablature font are obstacles, and
            // the remaining texts are the marks. The staff lines are added to the obstacles by
            // hand, since drawing a column does not draw the staff.
            if (t.font == tabFont.Description())
                obstacles.push_back(TextBox(t));
            else
                marks.emplace_back(TextBox(t), t.text);
        }
        // The staff lines as the callers draw them, a little lower for letters between them.
        const int shift = onSpaces ? int(0.35 * kPitch) : 0;
        // Six lines that reach from 200 units left of the first column to 200 right of the second,
        // so that both sets of marks are checked against them.
        for (int line = 0; line < 6; ++line) {
            const int y = kY + line * kPitch + shift;
            obstacles.push_back(LineBox({{kX - 200, y}, {kX + 1200, y}, Pen::Simple(PenStyle::Solid, 8, kBlack)}));
        }
        ASSERT_EQ(marks.size(), 5u);
        for (const auto& [box, glyph] : marks) {
            for (const QRectF& obstacle : obstacles) {
                EXPECT_FALSE(Touch(box, obstacle)) << glyph.toStdString();
            }
            if (glyph == u"R"_s) {
                EXPECT_GE(box.height(), 0.15 * em) << "a dot large enough to be seen";
            }
        }
    }
}

// ---- Every glyph exists; a picture for people ----

// Sample columns that between them use every table of the column drawing.
struct SampleNote {
    // The same values Put takes: a screen line, the stored character and the flags. For German,
    // stored also holds the position in its high byte.
    int line;
    int stored;
    quint32 flags;
};
struct SampleColumn {
    int rhythm;
    quint32 rhythmFlags;
    std::vector<SampleNote> notes;
};

// Builds the columns from a common part and a few that suit only one format. The common part has 6
// columns and 27 for the ornaments; French, Italian and Spanish add 4 and German adds 1, so 37 is
// the longest list.
std::vector<SampleColumn> SampleColumns(int format)
{
    const bool german = TabFormat::IsGerman(format);
    const bool french = format == kFrench;
    auto n = [&](int line, int fret, quint32 flags = 0) {
        return SampleNote{line, german ? GermanNote(line, std::min(fret, 12)) : '0' + fret, flags};
    };
    std::vector<SampleColumn> columns = {
        {3, 0x400, {n(2, 0), n(3, 1, 0x4), n(4, 2, 0x20)}},
        {4, Dot | 0x8000, {n(2, 3, 0x400), n(5, 5, 0x3800), n(7, 10, 0x1C00)}},
        {2, Fermata | 0x1000, {n(3, 11, kBracket), n(4, 12, 0x2C00), n(6, 7, 0x5800 | 0x200)}},
        {BarColumn::kBlank, BarLineEnd, {}},
        {5, 0x2000 | 0x10000, {n(2, 9, 0x2000), n(3, 8, 0x4800), n(6, 6, 0x3C00 | 0x200)}},
        {1, Rest | 0xC00, {n(4, 4, 0x100 | 0x6800)}},
    };
    // Goes through the ornament numbers once. One note shows the plain form and another the other
    // side, together with the right hand's bits 0x2 to 0x10 set at once.
    for (quint32 ornament = 0x400; ornament <= 0x6C00; ornament += 0x400)
        columns.push_back({6, 0, {n(3, 1, ornament), n(5, 2, ornament | 0x200 | 0x1E)}});
    if (french) {
        columns.push_back({3, 0, {n(2, 1), n(3, 3), {8, '0', Mark(1)}, {9, 0x12, 0}}});
        columns.push_back({3, 0, {{8, '2', Mark(4)}, {9, '1', Mark(3) | BassGlyph}}});
        columns.push_back({3, 0, {{8, '5', Mark(4)}, {9, '3', Mark(2)}}});
        columns.push_back({3, 0, {n(5, 5), n(6, 6), n(7, 7), {8, 0x1F, 0}}});
    } else if (format == kItalian || format == kSpanish) {
        const int bassLine = format == kItalian ? 1 : 8;
        columns.push_back({3, 0, {{bassLine, '4', Mark(4)}}});
        columns.push_back({3, 0, {{bassLine, '1', Mark(4)}}});
        columns.push_back({3, 0, {{bassLine, '3', Mark(1)}}});
        columns.push_back({3, 0, {{bassLine, '2', 0}}});
    } else if (german) {
        columns.push_back({3, 0, {{2, GermanNote(2, 6), 0}, {3, GermanNote(5, 9), 0}, {4, GermanNote(7, 0), 0}}});
    }
    return columns;
}

class TabColumnSampleTest : public TabColumnTest {
protected:
    // Draws the sample columns of a format side by side from x.
    void DrawSamples(DeviceContext& out, int format, int x, int y)
    {
        const std::vector<SampleColumn> columns = SampleColumns(format);
        CBar sample(BarLayout::Tablature);
        for (size_t i = 0; i < columns.size(); ++i) {
            sample.AppendBlankColumn();
            BarColumn& column = *sample.GetColumn(int(i));
            column[0] = quint8(columns[i].rhythm);
            column.SetTabFlags(0, columns[i].rhythmFlags);
            for (const SampleNote& note : columns[i].notes) {
                int position = TabFormat::EntryPosition(format, note.line);
                quint32 flags = note.flags;
                int stored = note.stored;
                // The same unpacking as in Put, repeated because these notes go into a bar of
                // their own and not into the fixture's.
                if (TabFormat::IsGerman(format)) {
                    position = stored >> 8;
                    stored &= 0xFF;
                    flags |= quint32(note.line) << OrdinalShift;
                }
                column[position] = quint8(stored);
                column.SetTabFlags(position, flags);
            }
        }
        // Stays set after the call. The columns have to be drawn with the format they were stored
        // for, since positions and characters are read differently in each.
        params.tabFormat = format;
        for (int i = 0; i <= sample.GetLastColumn(); ++i) {
            sample.SetCurrentColumn(i);
            // Columns stand one spacing unit apart from x on, so the last of 37 lies 36 units to
            // the right of the first.
            sample.DrawTabColumn(out, params, x + i * int(params.spacingUnit), y);
        }
    }
};

TEST_F(TabColumnSampleTest, EveryGlyphDrawnExistsInItsFont)
{
    ASSERT_TRUE(MusicFonts::Load());
    GlyphCoverage coverage;
    const int formats[] = {kItalian, kFrench, kSpanish, kNeapolitan, kGerman, kGerman + 8, kGerman + 16};
    for (const QString& face : MusicFonts::TablatureFamilies()) {
        UseTabFace(face);
        // Every tablature music font is a lute-tablature font.
        params.luteTabFont = true;
        for (const bool customStems : {false, true}) {
            // Stems, styles, alternative letters and formats are crossed: 2 * 8 * 2 * 7 makes 224
            // drawings for each face, and the glyphs used are gathered over all of them.
            params.customStems = customStems;
            for (int style = 1; style <= 8; ++style) {
                params.rhythmStyle = style;
                for (const bool alternatives : {false, true}) {
                    params.alternativeLetters.fill(alternatives);
                    for (const int format : formats) {
                        dc.Clear();
                        DrawSamples(dc, format, kX, kY);
                        coverage.Record(dc);
                    }
                }
            }
        }
    }
    // Guards the check below, which would also hold if nothing had been recorded.
    EXPECT_GT(coverage.UsedCount(), 100u);
    EXPECT_EQ(coverage.Missing(), QStringList());
}

TEST_F(TabColumnSampleTest, RendersASampleBarInEveryFormat)
{
    ASSERT_TRUE(MusicFonts::Load());
    constexpr int kRowHeight = 12 * -kPitch;
    const int formats[] = {kItalian, kFrench, kSpanish, kNeapolitan, kGerman};
    // The French list is as long as the longest of the others. Two more units leave an empty one
    // at each end, because the samples start one unit in.
    const int columns = int(SampleColumns(kFrench).size()) + 2;
    ArtefactSheet sheet(columns * int(params.spacingUnit), int(std::size(formats)) * kRowHeight);
    {
        PainterDeviceContext& out = sheet.dc();
        params.luteTabFont = true;
        params.stemHeight = StemHeight(params.musicFont);
        out.SelectFont(tabFont);
        for (size_t row = 0; row < std::size(formats); ++row) {
            const int y = -int(row) * kRowHeight - 3 * -kPitch;
            const int lines = 6;
            for (int line = 0; line < lines; ++line) {
                out.MoveTo(0, y + line * kPitch);
                out.LineTo(columns * int(params.spacingUnit), y + line * kPitch);
            }
            // The staff is drawn first and the columns over it. The tablature font was selected in
            // this context before the loop, because the fixture selects it only in the recorder.
            DrawSamples(out, formats[row], int(params.spacingUnit), y);
        }
    }
    EXPECT_TRUE(sheet.Save(u"render/tablature-columns.png"_s));
}
} // namespace
