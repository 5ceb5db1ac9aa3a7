// A printed staff of two layers, as the MIDI import and the polyphonic transcriptions write it:
// the rests of each layer stand clear of the notes the other layer sounds meanwhile.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "model/LayerStemModes.h"
#include "model/NoteFlags.h"
#include "render/StaffGlyphs.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;
namespace SG = StaffGlyphs;

constexpr int kClef = 1;  // ClefStep 10: a note code is 10 less the step under the top line
// The import writes its rests on the middle line.
constexpr int kRestStep = 4;

struct Column {
    char sign;
    std::vector<int> steps;
    bool rest = false;
};

void Fill(CBar& bar, const std::vector<Column>& columns)
{
    bar.RemoveAll();
    for (const Column& c : columns) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        column[BarColumn::kRhythmByte] = quint8(c.sign);
        int slot = 0;
        for (const int step : c.steps)
            column[BarColumn::Staff::NoteByte(slot++)] = quint8(10 - step);
        column.SetStaffFlags(0, c.rest ? NoteFlags::Rest : 0);
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

TEST(PrintedLayerRests, RestsOfOneLayerStandClearOfTheOtherLayersNotes)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"M", 3, 2, QStringLiteral("Ricercar"));
    section.SelectStaff(0);
    ASSERT_TRUE(section.AddLayer());
    section.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    // A rest in the upper layer over a chord of the lower one and the reverse; a semibreve rest
    // under two minims; a bar where both layers rest at once.
    Fill(section.BarAt(0, 0, 0), {{'2', {kRestStep}, true}, {'2', {3, 5}}});
    Fill(section.BarAt(0, 1, 0), {{'2', {2, 4, 6}}, {'2', {kRestStep}, true}});
    Fill(section.BarAt(0, 0, 1), {{'2', {4}}, {'2', {1, 3}}});
    Fill(section.BarAt(0, 1, 1), {{'1', {kRestStep}, true}});
    Fill(section.BarAt(0, 0, 2), {{'3', {kRestStep}, true}, {'2', {2}}, {'3', {3}}});
    Fill(section.BarAt(0, 1, 2), {{'3', {kRestStep}, true}, {'2', {6}}, {'3', {7}}});
    section.BarAt(0, 0, 0).clef = section.BarAt(0, 1, 0).clef = kClef;

    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    ASSERT_GT(count, 0);
    const std::vector<page_faults::Mark> marks = page_faults::MarksOf(*pages.Record(count));
    const int style = pages.doc->GetSection(0).mensStyle;
    const auto isRest = [&](const page_faults::Mark& m) {
        if (m.kind != page_faults::Mark::Kind::Glyph || m.text.size() != 1)
            return false;
        const int code = m.text.front().unicode();
        return code >= SG::Rest(style, SG::RhythmIndex(SG::kWholeSign))
               && code <= SG::Rest(style, SG::kRhythmIndices - 1);
    };
    int rests = 0;
    for (const page_faults::Mark& rest : marks) {
        if (!isRest(rest))
            continue;
        ++rests;
        for (const page_faults::Mark& other : marks) {
            // Rests of both layers at once stay where they stand.
            if (other.kind == page_faults::Mark::Kind::Glyph && other.call != rest.call && other.font == rest.font
                && !isRest(other)) {
                EXPECT_FALSE(page_faults::Overlap(rest.ink, other.ink))
                    << page_faults::Describe(rest).toStdString() << " on "
                    << page_faults::Describe(other).toStdString();
            }
        }
    }
    EXPECT_EQ(rests, 5);
    SavePagePicture(pages.engine, count, QStringLiteral("layer-rests"));
}

} // namespace
