/*
 * Draws clefs, keys, meters, bar lines, texts, footnote marks and direct signs for two tests: one
 * records the glyph codes and looks them up in the music fonts, the other paints a picture. Both
 * take their values from Params and their bars from OneColumnBar or NoteBar, and DrawEdges makes
 * the pair of calls that draws a bar's start and end. The glyph test looks at codes, not
 * positions, and the picture is only checked for being saved, so its layout is judged by eye. Each
 * test loads the music fonts before it builds its first Font.
 */
#include "render/ArtefactSheet.h"
// Every glyph the bar-edge drawing emits exists in its font, and a sheet of sample bar edges in
// every style for a person to look at.
#include "render/GlyphCoverage.h"

#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {
using namespace Qt::StringLiterals;
using namespace BarFlags;

// Pitches are negative because y grows upwards: adding one steps down to the next line.
constexpr int kTabPitch = -116;
constexpr int kStaffPitch = -84;
constexpr int kTabFontHeight = -167;
// Two groups of six: 1 to 6 in the low bits, and the same numbers shifted left by 13 bits, so
// 0x6000 is 3 << 13.
constexpr int kMeterCodes[] = {1, 2, 3, 4, 5, 6, 0x2000, 0x4000, 0x6000, 0x8000, 0xA000, 0xC000};
// Numeric meters whose numbers hold every digit.
constexpr int kNumericMeters[] = {(10 << 8) | 23, (45 << 8) | 67, (89 << 8) | 1};
// Used with the same index as kNumericMeters, so the two arrays must keep the same length.
constexpr quint16 kClosingForms[] = {DoubleBarLine, DottedBarLine, ThinThickBarLine};

BarDrawParams Params(bool staff, int staffStyle, int format, int option, bool luteTabFont, const QString& tabFace)
{
    BarDrawParams params;
    params.spacingUnit = 200;
    params.tabPitch = kTabPitch;
    params.staffPitch = kStaffPitch;
    // The line pitch follows the kind of staff, while both pitches are set in either case.
    params.linePitch = staff ? kStaffPitch : kTabPitch;
    params.tabFormat = format;
    params.staffStyle = staffStyle;
    params.staffLineVariant = option;
    params.luteTabFont = luteTabFont;
    params.tabFace = tabFace;
    params.tabFontHeight = kTabFontHeight;
    params.staffFontFace = u"Pelagrino"_s;
    // Needs staffFontFace, set just above. Its height of -150 is separate from the tablature
    // font's.
    params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, -150));
    return params;
}

LogFont TabFont(const BarDrawParams& params)
{
    return params.MusicFontDescription(params.tabFace, params.tabFontHeight);
}

// A bar of one blank column as the section makes it.
std::unique_ptr<CBar> OneColumnBar(bool staff)
{
    auto bar = std::make_unique<CBar>(staff ? BarLayout::Staff : BarLayout::Tablature);
    bar->AppendBlankColumn();
    bar->SetStartSpace(-1.4f, 1);
    return bar;
}

// A bar whose one column holds a quarter note on a staff step.
std::unique_ptr<CBar> NoteBar(int clef, int step, quint32 flags)
{
    auto bar = OneColumnBar(true);
    BarColumn column = BarColumn::BlankStaff();
    column[BarColumn::kRhythmByte] = '3';
    // The code falls as the step rises: step 3 is stored as the clef's own value minus 3. A step
    // above the clef's value would wrap round to a high byte.
    column[BarColumn::Staff::NoteByte(0)] = quint8(ClefStep(clef) - step);
    column.SetStaffFlags(0, flags);
    bar->SetColumn(0, column);
    return bar;
}

// Both calls of a bar: its start at x, its end at right.
void DrawEdges(DeviceContext& dc, const BarDrawParams& params, const CBar& bar, int x, int right, int y, int open)
{
    // The same call is reused for the end, so the second part has to replace x, column and mask;
    // the font, y, opening x and endings height stay as set here.
    BarEdgeCall call{.x = x, .y = y, .tabFont = TabFont(params), .xOpen = open, .endingsHeight = 2,
                     .mask = BarEdgeMask::Start};
    bar.DrawMeterAndBarLine(dc, params, call);
    call.x = right;
    call.column = bar.GetLastColumn();
    call.mask = BarEdgeMask::End;
    bar.DrawMeterAndBarLine(dc, params, call);
}

TEST(BarEdgeGlyphs, EveryGlyphDrawnExistsInItsFont)
{
    ASSERT_TRUE(MusicFonts::Load());
    GlyphCoverage coverage;
    RecordingDeviceContext dc;
    dc.SetMapMode(MapMode::HiEnglish);
    // Set together on each bar, so one pair of calls reaches the glyphs of several signs at once.
    const quint16 edges = RepeatStart | RepeatEnd | FirstEnding | ThickThinBarLine | FinalBar;

    for (const QString& face : MusicFonts::TablatureFamilies()) {
        for (const int format : {0, 1, 2, 3, 4, 12, 20}) {
            for (const int option : {0, 1, 2}) {
                for (const bool lute : {false, true}) {
                    const BarDrawParams params = Params(false, 1, format, option, lute, face);
                    const auto bar = OneColumnBar(false);
                    for (const int code : kMeterCodes) {
                        // The closing form and the numeric meter advance together, which takes 3
                        // bars for each meter code instead of 9, or 36 for each set of parameters.
                        for (size_t i = 0; i < std::size(kClosingForms); ++i) {
                            bar->SetBarFlags(quint16(code) | edges | kClosingForms[i]);
                            bar->numericMeter = kNumericMeters[i];
                            DrawEdges(dc, params, *bar, 1000, 2000, -1000, 800);
                        }
                    }
                    // Recorded and cleared for each set of parameters, so the list of calls stays
                    // short; the coverage keeps each glyph only once.
                    coverage.Record(dc);
                    dc.Clear();
                }
            }
        }
    }
    for (int style = 1; style <= 3; ++style) {
        const BarDrawParams params = Params(true, style, 1, 0, true, u"Velmaro Lumastrel"_s);
        const auto bar = OneColumnBar(true);
        for (const int code : kMeterCodes) {
            for (const int numeric : kNumericMeters) {
                // Here a second ending joins the first, a pair the tablature bars above don't
                // have.
                bar->SetBarFlags(quint16(code) | edges | SecondEnding | DottedBarLine);
                bar->numericMeter = numeric;
                DrawEdges(dc, params, *bar, 1000, 2000, -1000, 800);
            }
        }
        // Clef codes from -1 to 9. The clef in force is kept at 1 or above, so codes -1 and 0 are
        // drawn with 1 in force.
        for (int clef = -1; clef <= 9; ++clef) {
            for (int key = -7; key <= 7; ++key) {
                for (const bool naturals : {false, true})
                    bar->DrawClefAndKey(dc, params,
                                       {.x = 1000, .y = -1000, .musicFontHeight = -150, .clef = clef, .keyCode = key,
                                        .clefInForce = std::max(clef, 1), .naturals = naturals});
            }
        }
        const quint32 accidentals[] = {0, NoteFlags::Flat, NoteFlags::Sharp};
        for (const quint32 flags : accidentals) {
            for (const int key : {-2, 0, 2}) {
                // 21 steps with three accidentals and three keys make 189 direct signs for each
                // style, from well below the staff to well above it.
                for (int step = -6; step <= 14; ++step)
                    NoteBar(1, step, flags)->DrawDirectSign(dc, params, 3000, -1000, 1, key);
            }
        }
    }
    // Takes in the staff drawings of the three styles at once, since the context is not cleared
    // between them.
    coverage.Record(dc);
    // Without this a drawing that emits no music glyphs would pass, as nothing used means nothing
    // missing.
    EXPECT_GT(coverage.UsedCount(), 100u);
    EXPECT_EQ(coverage.Missing(), QStringList());
}

// The rows of the sheet: a staff kind, style, format and font each.
struct Row {
    const char* label;
    bool staff;
    int style;
    int format;
    // Passed on as the staff line variant; the sheet also derives the number of lines it draws
    // from it.
    int option;
    bool lute;
    // Clef and key are read for staff rows only, so the tablature rows leave them at 0.
    int clef;
    int key;
};

TEST(BarEdgeSheet, RendersSampleBarEdgesInEveryStyle)
{
    ASSERT_TRUE(MusicFonts::Load());
    const Row rows[] = {
        {"French, lute font", false, 1, 1, 0, true, 0, 0},
        {"Italian, lute font", false, 1, 0, 0, true, 0, 0},
        {"Spanish, 5 lines", false, 1, 2, 1, false, 0, 0},
        {"French, 4 lines", false, 1, 1, 2, true, 0, 0},
        {"German", false, 1, 4, 0, true, 0, 0},
        {"Staff, style 1", true, 1, 1, 0, true, 1, -2},
        {"Staff, style 2", true, 2, 1, 0, true, 6, 3},
        {"Staff, style 3", true, 3, 1, 0, true, 4, -4},
    };
    // Each bar: its flags and numeric meter; the row's clef and key open the first.
    struct Sample {
        quint16 flags;
        int numeric;
    };
    const Sample samples[] = {
        {1 | RepeatStart, 0},
        {NumericMeter | FirstEnding | DoubleBarLine, (3 << 8) | 4},
        {2 | SecondEnding | RepeatEnd | ThinThickBarLine, 0},
        {0x2000 | FirstEnding | SecondEnding | DottedBarLine, 0},
        {0xA000 | ThickThinBarLine | RepeatStart | FinalBar, 0},
    };
    constexpr int kBarWidth = 1800;
    constexpr int kLeft = 1400;
    constexpr int kRowHeight = 1300;
    // Five samples give 1400 + 5 * 1800 + 700 = 11100 units, which the sheet turns into 1110
    // pixels. The last 700 units hold the direct sign.
    const int width = kLeft + int(std::size(samples)) * kBarWidth + 700;
    const int height = int(std::size(rows)) * kRowHeight + 200;

    ArtefactSheet sheet(width, height);
    {
        // Saving destroys the device context, so this reference is confined to a block that ends
        // before Save is called.
        PainterDeviceContext& dc = sheet.dc();
        const LogFont label{.height = -130, .faceName = u"DejaVu Sans"_s};
        for (size_t r = 0; r < std::size(rows); ++r) {
            const Row& row = rows[r];
            // The first row starts at -450 and the eighth at -9550, which leaves room for its
            // lines above the lower edge at -10600.
            const int top = -int(r) * kRowHeight - 450;
            const QString face = u"Velmaro Lumastrel"_s;
            const BarDrawParams params = Params(row.staff, row.style, row.format, row.option, row.lute, face);
            const int p = params.linePitch;
            // Five lines for staff notation, for variant 1 and for format 4; otherwise four for
            // variant 2 and six for the rest.
            const int lines = row.staff || row.option == 1 || row.format == 4 ? 5 : row.option == 2 ? 4 : 6;
            {
                // The label's font is given back at the end of this block, before the staff is
                // drawn.
                const ScopedFont font(dc, Font(label));
                dc.SetTextAlign(TextAlign::Baseline | TextAlign::Left);
                dc.TextOut(100, top + 2 * p, QString::fromLatin1(row.label));
            }
            for (int i = 0; i < lines; ++i) {
                dc.MoveTo(kLeft, top + i * p);
                dc.LineTo(kLeft + int(std::size(samples)) * kBarWidth, top + i * p);
            }
            // The label has changed the alignment, so it is set again in each row before the
            // glyphs are drawn.
            dc.SetTextAlign(kGlyphAlign);
            for (size_t b = 0; b < std::size(samples); ++b) {
                const auto owned = OneColumnBar(row.staff);
                CBar& bar = *owned;
                bar.SetBarFlags(samples[b].flags);
                bar.numericMeter = samples[b].numeric;
                const int open = kLeft + int(b) * kBarWidth;
                // The meter stands before the start space, left of the x it is given.
                int x = open + 700;
                if (b == 0 && row.staff) {
                    bar.DrawClefAndKey(dc, params,
                                       {.x = open + 300, .y = top, .musicFontHeight = kTabFontHeight,
                                        .clef = row.clef, .keyCode = row.key, .clefInForce = row.clef});
                    // Makes room for the clef and key: the first bar's edge then starts 1300 units
                    // after its opening, leaving 500 to its end.
                    x += 600;
                }
                // Only the second bar carries a text and a footnote, which keeps them from
                // crowding the other samples.
                if (b == 1) {
                    bar.Texts().push_back({u"dolce\r\ncon moto"_s, 400, 60, 10 | (1 << 8), 0, 400, 1, u""_s});
                    bar.Footnotes().push_back({u"a footnote"_s, 300, -150});
                }
                // The opening line runs from the first staff line to the last: four pitches for
                // five lines, so 336 units at a pitch of -84.
                dc.MoveTo(open, top);
                dc.LineTo(open, top + (lines - 1) * p);
                DrawEdges(dc, params, bar, x, open + kBarWidth, top, open);
                bar.DrawTexts(dc, params, x, top, {}, LogFont{.weight = 400, .faceName = u"Times New Roman"_s});
                // Starts again for each bar, so the footnote is numbered from 1 in each row.
                int number = 1;
                bar.DrawFootnoteMarks(dc, {.x = x, .y = top, .notesFontSize = 9,
                                           .defaultFont = {.faceName = u"Times New Roman"_s}},
                                      number, nullptr, nullptr);
            }
            // Stands 350 units after the last bar's end, at 10750, inside the margin kept on the
            // right.
            if (row.staff)
                NoteBar(row.clef, 3, NoteFlags::Sharp)
                    ->DrawDirectSign(dc, params, kLeft + int(std::size(samples)) * kBarWidth + 350, top, row.clef, 0);
        }
    }
    // Finishes the painting and creates the folder if needed before writing, so nothing may be
    // drawn after it.
    EXPECT_TRUE(sheet.Save(QStringLiteral("bar-edges.png")));
}

} // namespace
