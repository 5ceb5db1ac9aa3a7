// A staff-notation bar built column by column and drawn through the recording device context,
// as the edit window draws it: columns in order with one drawing state, the accidentals of each
// drawn column entered for the next.
#pragma once

#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/BarDrawParams.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

class StaffBarFixture : public ::testing::Test {
public:
    // A column of a layer's bar: its rhythm sign, its notes' steps from the top down and its rhythm
    // word.
    struct LayerColumn {
        char sign;
        std::vector<int> steps;
        quint32 word = 0;
    };

protected:
    static constexpr int kPitch = -100;     // staff-notation line pitch
    static constexpr int kTabPitch = -116;
    static constexpr int kLeft = 1000;
    static constexpr int kTop = -1000;      // y of the top line
    static constexpr float kUnit = 300;     // spacing unit
    static constexpr int kClef = 1;         // ClefStepTable[1] = 10: note code = 10 - step

    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    StaffBarFixture() : bar(BarLayout::Staff)
    {
        params.spacingUnit = kUnit;
        params.linePitch = params.staffPitch = kPitch;
        params.tabPitch = kTabPitch;
        params.tabFontHeight = -167;
        params.staffFontFace = QStringLiteral("Pelagrino");
        params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, params.tabFontHeight));
        params.penColour = Rgb(0, 0, 90);
        args.clef = kClef;
        args.accidentals = &memory;
        args.lyricFont = Font(LogFont{.height = -120, .faceName = QStringLiteral("DejaVu Sans")});
        args.colour = Rgb(10, 20, 30);
        args.hiddenColour = Rgb(200, 200, 200);
        SetStyle(2);
        dc.SetMapMode(MapMode::HiEnglish);
    }

    void SetStyle(int style)
    {
        params.staffStyle = style;
        args.headWidth = NoteHeadWidth(params.musicFont, style);
    }

    static quint8 Code(int step) { return quint8(qint8(ClefStep(kClef) - step)); }

    // Fills a layer's bar with these columns and nothing else, each `width` spacing units wide.
    static void FillLayerBar(CBar& b, const std::vector<LayerColumn>& columns, float width)
    {
        b.RemoveAll();
        for (const LayerColumn& c : columns) {
            b.AppendBlankColumn();
            const int index = b.GetLastColumn();
            BarColumn& column = *b.GetColumn(index);
            column[BarColumn::kRhythmByte] = quint8(c.sign);
            int slot = 0;
            for (const int step : c.steps)
                column[BarColumn::Staff::NoteByte(slot++)] = Code(step);
            column.SetStaffFlags(0, c.word);
            b.SetColumnSpacing(width, index);
        }
    }

    // Appends a column of rhythm sign `sign` (blank: ' ') with notes at the given steps from the
    // top down; flags[i] is or-ed into slot i's word (slot 0's is the rhythm word).
    int Add(char sign, const std::vector<int>& steps, quint32 rhythm = 0, std::vector<quint32> flags = {},
            float width = 1.0f)
    {
        bar.AppendBlankColumn();
        const int index = bar.GetLastColumn();
        BarColumn& c = *bar.GetColumn(index);
        c[BarColumn::kRhythmByte] = quint8(sign);
        int slot = 0;
        for (const int step : steps)
            c[BarColumn::Staff::NoteByte(slot++)] = Code(step);
        flags.resize(BarColumn::Staff::kSlots);
        flags[0] |= rhythm;
        for (int i = 0; i < BarColumn::Staff::kSlots; ++i)
            c.SetStaffFlags(i, flags[size_t(i)]);
        bar.SetColumnSpacing(width, index);
        return index;
    }

    int X(int column) const
    {
        float sum = 0;
        for (int k = 0; k < column; ++k)
            sum += bar.GetColumnWidth(k);
        return kLeft + int(sum * kUnit);
    }

    StaffColumnResult DrawColumn(int column, StaffDrawState& state)
    {
        bar.SetCurrentColumn(column);
        return bar.DrawStaffColumn(dc, params, args, state, X(column), kTop);
    }

    // Every column in order with one state, as a caller draws a bar.
    std::vector<StaffColumnResult> DrawBar()
    {
        std::vector<StaffColumnResult> results;
        StaffDrawState state;
        memory.Clear();
        for (int k = 0; k <= bar.GetLastColumn(); ++k) {
            results.push_back(DrawColumn(k, state));
            memory.EnterColumn(*bar.GetColumn(k));
        }
        return results;
    }

    int StepY(int step) const { return kTop + step * kPitch / 2; }

    // Codes of the music glyphs drawn, in order; texts of several codes give one entry each.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const DrawnText& t : dc.Texts()) {
            for (const QChar c : t.text)
                codes.push_back(c.unicode());
        }
        return codes;
    }
    std::vector<DrawnText> Glyphs(int code) const
    {
        std::vector<DrawnText> found;
        for (const DrawnText& t : dc.Texts()) {
            if (t.text.size() == 1 && t.text.front().unicode() == code)
                found.push_back(t);
        }
        return found;
    }
    // The corners of every beam drawn.
    std::vector<std::vector<QPoint>> Beams() const
    {
        std::vector<std::vector<QPoint>> beams;
        for (const DcCall& call : dc.CallsOf(DcOp::Polygon)) {
            std::vector<QPoint> corners;
            for (size_t i = 0; i + 1 < call.args.size(); i += 2)
                corners.emplace_back(call.args[i], call.args[i + 1]);
            beams.push_back(corners);
        }
        return beams;
    }
    // Vertical lines drawn with a pen wider than 0: stems.
    std::vector<DrawnLine> Stems() const
    {
        std::vector<DrawnLine> stems;
        for (const DrawnLine& l : dc.Lines()) {
            if (l.from.x() == l.to.x() && l.from.y() != l.to.y())
                stems.push_back(l);
        }
        return stems;
    }

    CBar bar;
    BarDrawParams params;
    StaffColumnArgs args;
    BarAccidentalMemory memory;
    RecordingDeviceContext dc;
};
