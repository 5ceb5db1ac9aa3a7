// Sample bars of staff notation in the three staff styles: every glyph they draw must exist in
// its font, and a picture of them is kept for people to look at.
#include "render/GlyphCoverage.h"
#include "render/staff-notation/StaffBarFixture.h"

#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <functional>

namespace {
using namespace NoteFlags;

// Shifts a number to bit 15, so Sign(1) is 0x8000 and Sign(25) is 0xC8000. The result is meant to
// be joined with other note flags by a bitwise or.
constexpr quint32 Sign(int n) { return quint32(n) << 15; }
constexpr quint32 kGrace = Sign(1);
constexpr quint32 kEditorial = Sign(25);
// The finger numbers sit next to each other: this one starts at bit 24 and RightFinger at bit 27.
// A value above 7 here would spill into the right finger's bits.
constexpr quint32 LeftFinger(int v) { return quint32(v) << 24; }
constexpr quint32 RightFinger(int v) { return quint32(v) << 27; }

// Both tests go through DrawSheet, so the glyphs that are checked are those of the sheet that is
// saved; only the staff lines differ. Each sample refills the fixture's `bar` and `args`, which
// are then drawn column by column.
class StaffSheetTest : public StaffBarFixture {
protected:
    struct Sample {
        const char* name;
        std::function<void(StaffSheetTest&)> build;  // fills `bar` and sets `args`
    };

    // Adds one beamed group. `chords` is indexed by the position in `signs` without a check, so it
    // needs at least as many entries. `extra` goes to every column of the group, which is how a
    // whole group becomes dotted or grace notes.
    void Beamed(const std::vector<char>& signs, const std::vector<std::initializer_list<int>>& chords,
                quint32 extra = 0)
    {
        for (size_t i = 0; i < signs.size(); ++i) {
            // The first column is tested first, then the last: three signs give BeamStart,
            // BeamInner, BeamEnd. A single sign would get BeamStart and no end, so groups have two
            // signs or more.
            const quint32 beam = i == 0 ? BeamStart : i + 1 == signs.size() ? BeamEnd : BeamInner;
            Add(signs[i], chords[i], beam | extra);
        }
    }

    static std::vector<Sample> Samples()
    {
        return {
            {"values", [](StaffSheetTest& t) {
                 for (const char sign : {'/', '0', '1', '2', '3', '4', '5', '6', '7'})
                     t.Add(sign, {5});
                 for (const char sign : {'2', '3', '4', '5', '6', '7'})
                     t.Add(sign, {3});
                 t.Add('3', {4}, Dot);
                 t.Add('4', {3}, DoubleDot);
                 t.Add('2', {-3});
                 t.Add('3', {11});
                 // Steps 3 and 4 are neighbours, as are 2 and 3 in the next chord, so their note
                 // heads cannot simply be stacked in one column.
                 t.Add('1', {3, 4});
                 t.Add('2', {2, 3, 7});
                 t.Add('3', {2, 3, 4, 9});
                 t.Add('2', {6, 7});
             }},
            {"rests", [](StaffSheetTest& t) {
                 for (const char sign : {'/', '0', '1', '2', '3', '4', '5', '6', '7'})
                     t.Add(sign, {4}, Rest);
                 t.Add('1', {2}, Rest | DoubleDot);
                 t.Add('2', {4}, Rest | Dot);
                 t.Add('4', {4}, Rest | Dot);
             }},
            {"accidentals", [](StaffSheetTest& t) {
                 t.args.key = -2;
                 t.Add('3', {4}, Flat);             // B flat in a flat key: a double flat
                 t.Add('3', {5}, Sharp);            // A sharp
                 t.Add('3', {4});                   // B after a double flat: natural
                 t.Add('3', {1}, Sharp);            // E sharp in a flat key: natural
                 t.Add('3', {7}, ExplicitAccidental);
                 t.Add('3', {2, 4, 6}, Flat, {0, Sharp, Flat});
                 t.Add('3', {1, 3, 5, 7}, Sharp, {0, Sharp, Sharp, Sharp});
                 t.Add('1', {7}, Flat | NoteBracket);
                 t.Add('3', {6}, Sharp | Dot | NoteBracket);
             }},
            {"double sharps", [](StaffSheetTest& t) {
                 t.args.key = 3;
                 t.Add('3', {7}, Sharp);            // F sharp in a sharp key: a double sharp
                 t.Add('3', {7}, Flat);
                 t.Add('2', {3, 4}, Sharp, {0, Flat});
             }},
            {"beams", [](StaffSheetTest& t) {
                 t.Beamed({'4', '4', '4', '4'}, {{6}, {3}, {7}, {8}});
                 t.Beamed({'5', '4', '5'}, {{2}, {3}, {1}});
                 t.Beamed({'4', '5', '5', '4'}, {{4, 5}, {6}, {2, 7}, {5}});
                 t.Beamed({'6', '6', '7', '6'}, {{9}, {8}, {7}, {6}});
                 t.Beamed({'4', '4'}, {{12}, {-6}});
                 t.Beamed({'5', '4'}, {{0}, {12}}, Dot);
             }},
            {"grace notes", [](StaffSheetTest& t) {
                 t.Beamed({'5', '5'}, {{3}, {4}}, kGrace);
                 t.Add('4', {2}, kGrace | Sharp);
                 t.Add('2', {5});
                 t.Add('4', {-2}, kGrace);
                 t.Add('1', {4});
             }},
            {"signs", [](StaffSheetTest& t) {
                 for (int sign = 2; sign <= 23; ++sign)
                     t.Add('3', {sign % 2 ? 3 : 6}, Sign(sign) | (sign % 3 ? 0 : 0x40000000u));
                 t.Add('3', {4}, Sharp | kEditorial);
                 // Drawing starts only after build returns, so this key holds for the whole row,
                 // including the columns added before it.
                 t.args.key = -1;
                 t.Add('3', {4}, Flat | kEditorial);
                 for (int v = 1; v <= 6; ++v) {
                     // The position setters below take no column index, so the new column is made
                     // current first. Right fingers stop at 4: for 5 and 6 the value is 0 and only
                     // the left finger's bits are set.
                     t.bar.SetCurrentColumn(t.Add('3', {5}, LeftFinger(v) | RightFinger(v <= 4 ? v : 0)));
                     t.bar.SetFingeringPos(0, 12, 0, 0);
                     t.bar.SetSecondFingeringPos(0, -12, 0);
                 }
                 t.Add('3', {6}, 0x400);
                 t.Add('3', {6}, 0x800);
                 // Both of the bits that the two columns before it set singly.
                 t.Add('3', {6}, 0xC00);
                 t.Add('2', {-1}, CMark);
                 t.Add(' ', {}, BarLineEnd);
                 t.Add('3', {4}, BarLineStart);
                 t.Add('3', {4});
             }},
            {"lyrics", [](StaffSheetTest& t) {
                 t.args.lyricDistance = -200;
                 const char* syllables[] = {"Ky", "ri", "e\r\nE", "", "lei", "son"};
                 int i = 0;
                 // The steps run in parallel with `syllables`, six of each, and `i` serves as
                 // column index too, because the bar is empty when build starts. The third
                 // syllable has two lines and the fourth is empty.
                 for (const int step : {4, 5, 3, 6, 4, 12}) {
                     t.Add('3', {step});
                     t.bar.SetColumnText(i, QString::fromLatin1(syllables[i]));
                     ++i;
                 }
             }},
            {"figures", [](StaffSheetTest& t) {
                 // Overrides the layout that DrawSheet has just set; DrawSheet restores the plain
                 // staff layout before the next sample.
                 t.bar.SetLayout(BarLayout::StaffTwoRhythms);
                 t.args.continuo = true;
                 t.args.lyricFont = Font(t.params.MusicFontDescription(QStringLiteral("Continuo"), -140));
                 t.args.lyricDistance = -200;
                 const char* figures[] = {"6", ">6", "6>", "=\r\n4", "7\r\n5\r\n3", "?", "@8", ":", ";", "<"};
                 int i = 0;
                 for (const char* figure : figures) {
                     // Steps cycle through 8, 7, 6, 5, so the figures are tried under notes of
                     // differing height.
                     t.Add('3', {8 - i % 4});
                     (*t.bar.GetColumn(i))[BarColumn::Staff::kSecondRhythmByte] = '3';
                     t.bar.SetColumnText(i, QString::fromLatin1(figure));
                     ++i;
                 }
             }},
            {"whole-bar rest", [](StaffSheetTest& t) {
                 t.args.wholeBarRest = true;
                 // Relative to the bar alone; DrawSheet adds the offset of the style's column
                 // afterwards.
                 t.args.wholeBarRestX = t.X(0) + 600;
                 t.Add('3', {4}, Rest | CMark);
             }},
        };
    }

    // Draws every sample in every style: a staff per sample from the top down, the styles side by
    // side.
    void DrawSheet(DeviceContext& out, bool withStaffLines)
    {
        const std::vector<Sample> samples = Samples();
        for (int style = 1; style <= 3; ++style) {
            int row = 0;
            for (const Sample& sample : samples) {
                // Bar and arguments start afresh for each sample, so no key, font or layout leaks
                // into the next row. This and SetStyle must come before build, which reads
                // `params` and overrides some of these defaults.
                bar.RemoveAll();
                bar.SetLayout(BarLayout::Staff);
                args = StaffColumnArgs();
                args.clef = kClef;
                args.accidentals = &memory;
                args.lyricFont = Font(LogFont{.height = -120, .faceName = QStringLiteral("DejaVu Sans")});
                SetStyle(style);
                sample.build(*this);
                // Logical y grows upwards on the sheet, so each further row subtracts: the third
                // row lies 2800 units below kTop.
                const int top = kTop - row * kRowHeight;
                const int left = (style - 1) * kStyleWidth;
                args.wholeBarRestX += left;
                if (withStaffLines)
                    DrawStaffLines(out, left, top);
                StaffDrawState state;
                // Accidentals must not carry over from the row before, which may have another key.
                memory.Clear();
                for (int k = 0; k <= bar.GetLastColumn(); ++k) {
                    bar.SetCurrentColumn(k);
                    bar.DrawStaffColumn(out, params, args, state, left + X(k), top);
                    // Entered only after the column is drawn, so its accidentals affect later
                    // columns and not itself. In the accidentals sample this lets the plain B show
                    // a natural after the double flat.
                    memory.EnterColumn(*bar.GetColumn(k));
                }
                ++row;
            }
        }
    }

    static void DrawStaffLines(DeviceContext& out, int left, int top)
    {
        for (int line = 0; line < 5; ++line) {
            out.MoveTo(left + kLeft - 400, top + line * kPitch);
            out.LineTo(left + kLeft + kWidth, top + line * kPitch);
        }
    }

    static constexpr int kRowHeight = 1400;
    static constexpr int kWidth = 38 * int(kUnit);
    // Staff lines end at kLeft + kWidth, which leaves 400 units before the next style begins.
    static constexpr int kStyleWidth = kLeft + kWidth + 400;
};

TEST_F(StaffSheetTest, EveryGlyphDrawnExistsInItsFont)
{
    DrawSheet(dc, false);
    GlyphCoverage coverage;
    coverage.Record(dc);
    // Without this lower bound, a sheet that drew nothing would pass, since nothing would be
    // missing either.
    EXPECT_GT(coverage.UsedCount(), 100u) << "the sheet draws the glyphs of every kind of sign";
    EXPECT_TRUE(coverage.Missing().isEmpty()) << coverage.Missing().join(u", ").toStdString();
}

TEST_F(StaffSheetTest, RendersASheetOfSampleBars)
{
    constexpr int kDotsPerMeter = 3937;  // 100 dpi: ten logical units a pixel
    const int rows = int(Samples().size());
    // Ten is the units per pixel at this resolution, so the divisor and kDotsPerMeter must change
    // together. The height leaves 2000 units below the last row's top: one row height plus 600.
    QImage image(3 * kStyleWidth / 10, (rows * kRowHeight - kTop + 600) / 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The inner scope ends the context's life before painter.end(), as it draws through that
        // painter.
        PainterDeviceContext out(painter);
        out.SetMapMode(MapMode::HiEnglish);
        out.SetBkMode(BkMode::Transparent);
        DrawSheet(out, true);
    }
    painter.end();
    // QImage::save does not create directories, so the path has to exist first.
    QDir().mkpath(QStringLiteral(VELMARO_TEST_OUTPUT));
    EXPECT_TRUE(image.save(QStringLiteral(VELMARO_TEST_OUTPUT "/staff-columns.png")));
}
} // namespace
