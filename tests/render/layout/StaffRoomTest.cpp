// The room a staff's signs take beyond its lines holds what the bar drawing draws there: each case
// draws a staff's bars through the drawing functions and compares the ink with the room.
#include "render/DrawnInk.h"
#include "render/FormatFixtures.h"
#include "render/TestDrawParams.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/BarText.h"
#include "model/bars/ClefStepTable.h"
#include "model/sections/LayerStemModes.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/layout/ContinuoFont.h"
#include "render/staff-notation/LayerRests.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/layout/StaffRoom.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace format_test;
using Tab = BarColumn::Tab;

constexpr int kLyricsPoints = 10;
constexpr int kTabPoints = 12;
constexpr int kColumnStep = 400;
const QString kTextFace = QStringLiteral("DejaVu Sans");

class StaffRoomTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    StaffRoomTest() : params(TestDraw::TabParams())
    {
        metrics.tabPitch = TestDraw::kPitch;
        metrics.staffPitch = TestDraw::kStaffPitch;
        metrics.lyricDistance = -200;
        metrics.lyricsFont = LogFont{.height = PageUnits::FontHeight(kLyricsPoints), .faceName = kTextFace};
        metrics.textFace = LogFont{.faceName = kTextFace};
        metrics.tablaturePoints = kTabPoints;
        metrics.tabFace = params.tabFace;
        metrics.staffFontHeight = params.musicFont.Description().height;
        dc.SetMapMode(MapMode::HiEnglish);
    }

    // Draws every bar of a staff as the edit window does, its top line at y = 0.
    Ink Draw(CPiece& section, int staff)
    {
        dc.Clear();
        const bool tablature = section.GetStaffKind(staff) != StaffAttributes::StaffNotation;
        params.tabFormat = section.tabFormat;
        params.lettersOnSpaces = section.lettersOnSpaces;
        params.staffLineVariant = section.GetStaffOption(staff);
        params.linePitch = tablature ? metrics.tabPitch : metrics.staffPitch;
        params.staffStyle = section.mensStyle;
        const Font tabFont(params.MusicFontDescription(params.tabFace, params.tabFontHeight));
        dc.SelectFont(tabFont);
        int x = 0;
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            StaffDrawState state;
            int clef = 1;
            for (int m = 0; m <= section.GetLastBarIndex(); ++m) {
                CBar& bar = section.BarAt(staff, layer, m);
                if (MeasureDrawingRules::IsClef(bar.clef))
                    clef = bar.clef;
                const int start = x;
                for (int c = 0; c <= bar.GetLastColumn(); ++c, x += kColumnStep) {
                    bar.SetCurrentColumn(c);
                    if (tablature) {
                        bar.DrawTabColumn(dc, params, x, 0);
                    } else {
                        StaffColumnArgs args = StaffArgs(section, staff, clef);
                        args.stemMode = LayerStemModes::InBar(section, staff, layer, m);
                        args.restRoom = LayerRests::RoomOf(section, staff, layer, m, c, clef,
                                                           LayerRests::EmSteps(metrics.staffFontHeight, metrics.staffPitch));
                        args.wholeBarRest = bar.GetColumnCount() == 1 && (bar.GetNoteFlags(0, 0) & NoteFlags::Rest);
                        bar.DrawStaffColumn(dc, params, args, state, x, 0);
                    }
                }
                BarEdgeCall end;
                end.x = x;
                end.column = bar.GetLastColumn();
                end.tabFont = tabFont.Description();
                end.xOpen = start;
                end.endingsHeight = section.endingsLineHeight;
                end.mask = 0x5F0;
                bar.DrawMeterAndBarLine(dc, params, end);
                if (layer == 0)
                    bar.DrawTexts(dc, params, start, 0, BarTextScale{}, metrics.textFace);
            }
        }
        return InkOf(dc);
    }

    StaffColumnArgs StaffArgs(const CPiece& section, int staff, int clef) const
    {
        StaffColumnArgs args;
        args.clef = clef;
        args.lyricDistance = metrics.lyricDistance;
        args.continuo = (section.Staff(staff).type >> 4) != 0;
        args.textsAbove = (section.Staff(staff).type & 0xF) != 0;
        // The texts keep clear of every note of the staff, as the edit window's line does.
        args.notesReach = StaffRoom::NotesStepReach(section, staff, 0, section.GetLastBarIndex(),
                                                    LayerRests::EmSteps(metrics.staffFontHeight, metrics.staffPitch),
                                                    StaffRoom::StepsPerWidth(kColumnStep, metrics.staffPitch));
        args.lyricFont = args.continuo
                             ? Font(ContinuoFontDescription(PageUnits::FontHeight(int(kContinuoFontScale * kTabPoints))))
                             : Font(metrics.lyricsFont);
        return args;
    }

    // The ink must lie within the lines and the room beyond them.
    void ExpectWithinRoom(CPiece& section, int staff)
    {
        const Ink ink = Draw(section, staff);
        const StaffRoom::Room room = StaffRoom::Of(section, staff, metrics);
        const bool tablature = section.GetStaffKind(staff) != StaffAttributes::StaffNotation;
        const int lines = MeasureDrawingRules::StaffLineCount(section.GetStaffKind(staff), section.GetStaffOption(staff),
                                                              section.tabFormat);
        const int bottomLine = (lines - 1) * (tablature ? metrics.tabPitch : metrics.staffPitch);
        EXPECT_LE(ink.top, room.above) << "drawn above the room";
        EXPECT_GE(ink.bottom, bottomLine - room.below) << "drawn below the room";
        drawnBelow = bottomLine - ink.bottom;
        drawnAbove = ink.top;
    }

    BarDrawParams params;
    StaffRoom::Metrics metrics;
    RecordingDeviceContext dc;
    int drawnAbove = 0;
    int drawnBelow = 0;
};

constexpr quint32 Mark(int form) { return quint32(form) << NoteFlags::BassFormShift; }

void PutTab(CBar& bar, int column, int position, quint8 character, quint32 flags = 0)
{
    while (bar.GetLastColumn() < column)
        bar.AppendBlankColumn();
    BarColumn& c = *bar.GetColumn(column);
    c[0] = '3';
    c[position] = character;
    c.SetTabFlags(position, flags);
}

// A staff-notation column with notes at the given steps (clef 1) and the rhythm sign `sign`.
void PutNotes(CBar& bar, std::initializer_list<int> steps, quint32 word = 0, quint8 sign = '3')
{
    bar.AppendBlankColumn();
    BarColumn& c = *bar.GetColumn(bar.GetLastColumn());
    c[BarColumn::kRhythmByte] = sign;
    c[BarColumn::Staff::kSecondRhythmByte] = sign;
    int slot = 0;
    for (const int step : steps)
        c[BarColumn::Staff::NoteByte(slot++)] = quint8(qint8(ClefStep(1) - step));
    c.SetStaffFlags(0, word);
}

// The first bar of staff 0 in two empty layers, stems up in the upper one and down in the lower
// one while the other has notes, as the import sets them.
std::pair<CBar&, CBar&> TwoEmptyLayers(CPiece& s)
{
    s.SelectStaff(0);
    s.AddLayer();
    s.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    s.SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    CBar& upper = s.BarAt(0, 0, 0);
    CBar& lower = s.BarAt(0, 1, 0);
    upper.RemoveAll();
    lower.RemoveAll();
    return {upper, lower};
}

struct RoomCase {
    const char* name;
    const char* kinds;
    std::function<void(CPiece&)> fill;
};

const RoomCase kCases[] = {
    {"French bass courses under the staff, with lines and on spaces", "T",
     [](CPiece& s) {
         s.lettersOnSpaces = 1;
         CBar& bar = s.BarAt(0, 0, 0);
         PutTab(bar, 0, Tab::kBassRow, '0', Mark(3));
         PutTab(bar, 1, Tab::kBassRow, '2', Mark(4));
         PutTab(bar, 1, Tab::kSecondBassRow, '1', Mark(3));
         PutTab(bar, 2, Tab::kSixthCourse, '1');
         PutTab(bar, 2, Tab::kBassRow, '3', Mark(2));
     }},
    {"Spanish bass course", "T",
     [](CPiece& s) {
         s.tabFormat = TabFormat::Spanish;
         PutTab(s.BarAt(0, 0, 0), 0, Tab::kBassRow, '2', Mark(1));
     }},
    {"Spanish bass of the second row under five lines", "T",
     [](CPiece& s) {
         s.tabFormat = TabFormat::Spanish;
         s.Staff(0).linesOption = 1;
         PutTab(s.BarAt(0, 0, 0), 0, Tab::kSecondBassRow, '2', Mark(1));
     }},
    {"Italian signs of the rhythm position under the staff", "T",
     [](CPiece& s) {
         s.tabFormat = TabFormat::Italian;
         CBar& bar = s.BarAt(0, 0, 0);
         PutTab(bar, 0, Tab::kSixthCourse, '1');
         bar.GetColumn(0)->SetTabFlags(0, 0x400);
         PutTab(bar, 1, Tab::kSixthCourse, '1');
         bar.GetColumn(1)->SetTabFlags(0, 0x2000);
     }},
    {"a high ending over tablature", "T",
     [](CPiece& s) {
         s.endingsLineHeight = 6;
         PutTab(s.BarAt(0, 0, 0), 0, Tab::kFirstCourse, '1');
         s.BarAt(0, 0, 0).SetBarFlags(BarFlags::FirstEnding);
     }},
    {"free texts over and under the staff", "T",
     [](CPiece& s) {
         CBar& bar = s.BarAt(0, 0, 0);
         PutTab(bar, 0, Tab::kFirstCourse, '1');
         BarText over;
         over.text = QStringLiteral("Lento\r\nassai");
         over.y = 60;
         over.size = 14;
         bar.Texts().push_back(over);
         BarText under;
         under.text = QStringLiteral("Fine");
         under.y = -240;
         under.size = 12;
         bar.Texts().push_back(under);
     }},
    {"notes over the staff with their stems and ledger lines", "M",
     [](CPiece& s) {
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         PutNotes(bar, {-6});
         PutNotes(bar, {-3, 1});
         PutNotes(bar, {2}, NoteFlags::StemReversed);
         PutNotes(bar, {-2}, 0x100);
     }},
    {"notes under the staff with their stems", "M",
     [](CPiece& s) {
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         PutNotes(bar, {14});
         PutNotes(bar, {9, 12});
         PutNotes(bar, {6}, NoteFlags::StemReversed);
     }},
    {"lyrics of two lines, one under a low note", "M",
     [](CPiece& s) {
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         PutNotes(bar, {4});
         PutNotes(bar, {13});
         bar.SetColumnText(0, QStringLiteral("Ky-\r\nrie"));
         bar.SetColumnText(1, QStringLiteral("gloria\r\nin"));
     }},
    {"continuo figures of three lines", "M",
     [](CPiece& s) {
         s.Staff(0).type = 0x10;
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         bar.SetLayout(BarLayout::StaffTwoRhythms);
         PutNotes(bar, {8});
         bar.SetColumnText(0, QStringLiteral("7\r\n5\r\n=3"));
     }},
    {"lyrics over the staff", "M",
     [](CPiece& s) {
         s.Staff(0).type = 0x01;
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         PutNotes(bar, {4});
         bar.SetColumnText(0, QStringLiteral("A\r\nB"));
     }},
    {"rests of two layers moved over a high chord and under a low one", "M",
     [](CPiece& s) {
         auto [upper, lower] = TwoEmptyLayers(s);
         // An eighth rest of style 3 reaches furthest below its baseline, a quarter rest of style
         // 1 furthest above.
         for (const quint8 sign : {'2', '4', '3'}) {
             PutNotes(upper, {4}, NoteFlags::Rest, sign);
             PutNotes(lower, {-3, 0, 2}, 0, sign);
         }
         for (const quint8 sign : {'1', '4', '3'}) {
             PutNotes(upper, {6, 9, 12}, 0, sign);
             PutNotes(lower, {4}, NoteFlags::Rest, sign);
         }
         upper.SetColumnText(4, QStringLiteral("Ky-\r\nrie"));
     }},
    {"a bar's only rest over a high chord (a whole-bar rest in style 3)", "M",
     [](CPiece& s) {
         auto [upper, lower] = TwoEmptyLayers(s);
         PutNotes(upper, {4}, NoteFlags::Rest, '2');
         PutNotes(lower, {-8, -4, 0}, 0, '2');
         PutNotes(lower, {-6, -2}, 0, '2');
     }},
    {"an ending over staff notation", "M",
     [](CPiece& s) {
         s.endingsLineHeight = 3;
         CBar& bar = s.BarAt(0, 0, 0);
         bar.RemoveAll();
         PutNotes(bar, {4});
         bar.SetBarFlags(BarFlags::SecondEnding);
     }},
};

// Every case of the table, in mensural styles 1 and 3.
void ForEveryCase(const std::function<void(CPiece&)>& check)
{
    for (const RoomCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const int style : {1, 3}) {
            const auto section = MakeSection(QString::fromLatin1(c.kinds), 1);
            section->mensStyle = style;
            c.fill(*section);
            check(*section);
        }
    }
}

TEST_F(StaffRoomTest, TheRoomHoldsWhatTheStaffDraws)
{
    ForEveryCase([&](CPiece& section) { ExpectWithinRoom(section, 0); });
}

// A face the machine lacks draws as another, which may stand taller or reach lower than the one
// named: the room of the texts is that of the face drawn. The absent face draws as fontconfig's
// choice, and, as it may on other machines, as installed faces of other proportions (given as
// the program gives its substitutes, each to a face name of its own).
TEST_F(StaffRoomTest, TheRoomHoldsTheTextsOfTheFaceDrawnForOneNotInstalled)
{
    for (const char* drawnAs : {"", "Nimbus Sans", "Liberation Mono"}) {
        const QString substitute = QString::fromLatin1(drawnAs);
        const QString absent =
            QStringLiteral("Velmaro Absent Face") + (substitute.isEmpty() ? QString() : QStringLiteral(" as ") + substitute);
        if (!substitute.isEmpty())
            QFont::insertSubstitution(absent, substitute);
        const QString drawn = QFontInfo(Font(LogFont{.faceName = absent}).QtFont()).family();
        SCOPED_TRACE(QStringLiteral("\"%1\" drawn as \"%2\"").arg(absent, drawn).toStdString());
        ASSERT_NE(drawn, absent);
        if (!substitute.isEmpty()) {
            ASSERT_TRUE(drawn.startsWith(substitute)) << "not installed";
        }
        metrics.lyricsFont.faceName = absent;
        metrics.textFace.faceName = absent;
        ForEveryCase([&](CPiece& section) { ExpectWithinRoom(section, 0); });
        QFont::removeSubstitutions(absent);
    }
}

TEST_F(StaffRoomTest, TheRoomIsNoLargerThanItsSignsNeed)
{
    // Bass courses and endings take room near the size they draw, not a fixed worst case.
    const auto bass = MakeSection(u"T", 1);
    PutTab(bass->BarAt(0, 0, 0), 0, Tab::kBassRow, '0');
    ExpectWithinRoom(*bass, 0);
    EXPECT_LE(StaffRoom::Of(*bass, 0, metrics).below - drawnBelow, 2 * -metrics.tabPitch);

    const auto ending = MakeSection(u"T", 1);
    ending->endingsLineHeight = 8;
    PutTab(ending->BarAt(0, 0, 0), 0, Tab::kFirstCourse, '1');
    ending->BarAt(0, 0, 0).SetBarFlags(BarFlags::SecondEnding);
    ExpectWithinRoom(*ending, 0);
    EXPECT_LE(StaffRoom::Of(*ending, 0, metrics).above - drawnAbove, -metrics.tabPitch / 2);
}

TEST_F(StaffRoomTest, GapsWidenOnlyWhereTheSignsOfTwoStavesNeedIt)
{
    const int t = -metrics.tabPitch;
    const int stored = 4 * t;
    const StaffRoom::Room plainTab = StaffRoom::Usual(true, metrics);
    const StaffRoom::Room plainStaff = StaffRoom::Usual(false, metrics);
    // Plain staves keep the stored gap.
    EXPECT_EQ(StaffRoom::Gap(plainTab, plainTab, true, metrics, stored), stored);
    EXPECT_EQ(StaffRoom::Gap(plainTab, plainStaff, false, metrics, stored), stored);
    // Bass courses over high notes: both rooms and a little clearance, the stored gap no matter.
    const StaffRoom::Room bass{3 * t, 4 * t};
    const StaffRoom::Room high{5 * t, 2 * t};
    const int gap = StaffRoom::Gap(bass, high, false, metrics, stored);
    EXPECT_GE(gap, bass.below + high.above);
    EXPECT_LT(gap, bass.below + high.above + t);
    // A lower tablature staff's rhythm room is already kept above it.
    EXPECT_EQ(StaffRoom::Gap(bass, high, true, metrics, 0), StaffRoom::Gap(bass, high, false, metrics, 0) - 3 * t);
}

TEST_F(StaffRoomTest, ANewTextStandsOverTheRhythmSigns)
{
    // Three tablature pitches of a 12-point font: 3 x 0.7 x 12 / 72 inch = 8.89 mm, over a bar of
    // French signs, a bar without signs and a staff-notation bar.
    auto section = MakeSection(u"TM", 1);
    CBar& tab = section->BarAt(0, 0, 0);
    SetTabColumns(tab, {{3}});
    EXPECT_EQ(StaffRoom::TextOverRhythmSigns(*section, tab, 12, 10), 89);
    EXPECT_EQ(StaffRoom::TextOverRhythmSigns(*section, tab, 0, 10), 89) << "a damaged size counts as 12 points";
    EXPECT_EQ(StaffRoom::TextOverRhythmSigns(*section, tab, 24, 10), 178);
    EXPECT_EQ(StaffRoom::TextOverRhythmSigns(*section, section->BarAt(1, 0, 0), 12, 10), 89);
    // Signs standing higher lift it: Italian, the head styles' long stems, a fermata over a sign.
    section->tabFormat = TabFormat::Italian;
    const int italian = StaffRoom::TextOverRhythmSigns(*section, tab, 12, 10);
    EXPECT_GT(italian, 89);
    SetTabColumns(tab, {{7}});
    section->tabFormat = TabFormat::French;
    section->tabStyle = 6;
    EXPECT_GT(StaffRoom::TextOverRhythmSigns(*section, tab, 12, 10), italian);
    section->tabStyle = 1;
    section->fermataOverRhythm = 1;
    SetTabColumns(tab, {{2, NoteFlags::Fermata}});
    EXPECT_GT(StaffRoom::TextOverRhythmSigns(*section, tab, 12, 10), italian);
}

// Over staff notation a text stands clear of the notes of its own measure: over the top line, higher
// over a stem with its flags that rises over the staff; stored higher, or under the staff, it
// stays where it is.
TEST_F(StaffRoomTest, ATextOverStaffNotationStandsOverTheNotesOfItsMeasure)
{
    constexpr quint8 kMiddleLine = 6;
    constexpr quint8 kOverStaff = 12;
    auto section = MakeSection(u"M", 2);
    section->SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 0);
    SetStaffColumns(section->BarAt(0, 0, 0), {{'4', kMiddleLine}});
    SetStaffColumns(section->BarAt(0, 0, 1), {{'4', kOverStaff}});
    BarText text;
    text.size = 10;
    const auto height = [&](int measure, qint16 stored) {
        text.y = stored;
        return StaffRoom::TextHeight(*section, 0, measure, text, kTabPoints, kTabPoints);
    };
    const int plain = height(0, 0);
    EXPECT_GT(plain, 0);
    EXPECT_GT(height(1, 0), plain) << "over the high note's stem and flag";
    EXPECT_EQ(height(1, 500), 500);
    EXPECT_EQ(height(1, -50), -50);
}
} // namespace
