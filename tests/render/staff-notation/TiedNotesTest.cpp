// A note tied from the same note before it, in its bar or over the bar line, shows no accidental
// of its own, and the next note of its pitch in the bar shows its own again; the measure layout
// gives the tied note no room for an accidental it does not draw.
#include "render/staff-notation/StaffBarFixture.h"

#include "model/bars/BarSpan.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/FormatFixtures.h"
#include "render/layout/MeasureFormatter.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/TiedNotes.h"

#include <algorithm>

namespace {
using namespace NoteFlags;

constexpr int kFlatGlyph = '1';  // styles 1 and 2
constexpr int kSharpGlyph = '4';
constexpr int kNaturalGlyph = '2';
constexpr int kStepB = 4;        // note code 6 under the fixture's clef
constexpr int kStepC = 3;

// A column of the section: its rhythm sign, its notes (steps from the top down), each with these
// flags, and whether a tie starts at each of them.
struct Column {
    char sign = '3';
    std::vector<int> steps;
    quint32 flags = 0;
    bool tie = false;
};

class TiedNotesTest : public StaffBarFixture {
protected:
    TiedNotesTest() : section(format_test::MakeSection(u"M", 2)) { section->BarAt(0, 0, 0).clef = kClef; }

    void Fill(int index, const std::vector<Column>& columns)
    {
        CBar& b = section->BarAt(0, 0, index);
        b.RemoveAll();
        for (const Column& c : columns) {
            b.AppendBlankColumn();
            const int k = b.GetLastColumn();
            BarColumn column = *b.GetColumn(k);
            column[BarColumn::kRhythmByte] = quint8(c.sign);
            for (size_t slot = 0; slot < c.steps.size(); ++slot) {
                column[BarColumn::Staff::NoteByte(int(slot))] = Code(c.steps[slot]);
                column.SetStaffFlags(int(slot), c.flags);
            }
            b.SetColumn(k, column);
            if (c.tie) {
                for (const int step : c.steps)
                    b.AddSpan(k, step, 1, 0, SpanKind::Slur, 0, 0, 0, 0, 0);
            }
        }
    }

    // The accidental glyphs of a bar drawn as the page and the edit window draw it: the accidentals
    // of the layers before each column in force, the ties read from the section.
    std::vector<std::vector<int>> AccidentalsOf(int index)
    {
        CBar& b = section->BarAt(0, 0, index);
        std::vector<std::vector<int>> columns;
        StaffDrawState state;
        memory.Clear();
        float position = 0;
        for (int k = 0; k <= b.GetLastColumn(); ++k) {
            if (k > 0)
                EnterLayerAccidentals(memory, *section, 0, index, position);
            args.tiedSlots = TiedNotes::SlotsOf(*section, 0, 0, index, k, kClef);
            dc.Clear();
            b.SetCurrentColumn(k);
            b.DrawStaffColumn(dc, params, args, state, kLeft, kTop);
            std::vector<int> glyphs;
            for (const int code : Codes()) {
                if (code == kFlatGlyph || code == kSharpGlyph || code == kNaturalGlyph)
                    glyphs.push_back(code);
            }
            columns.push_back(glyphs);
            position += b.GetColumnWidth(k);
        }
        return columns;
    }

    std::unique_ptr<CPiece> section;
};

TEST_F(TiedNotesTest, ATiedNoteShowsNoAccidentalAndTheNextOneOfItsPitchShowsItsOwn)
{
    struct Case {
        const char* name;
        std::vector<Column> before;  // bar 1
        std::vector<Column> bar;     // bar 2
        std::vector<std::vector<int>> glyphs;  // of bar 2, column by column
    };
    const Case cases[] = {
        {"over the bar line, then the same flat again",
         {{'3', {kStepC}}, {'3', {kStepB}, Flat, true}},
         {{'3', {kStepB}, Flat}, {'3', {kStepB}, Flat}},
         {{}, {kFlatGlyph}}},
        {"over the bar line, then the plain note: a natural",
         {{'3', {kStepB}, Flat, true}},
         {{'3', {kStepB}, Flat}, {'3', {kStepB}}},
         {{}, {kNaturalGlyph}}},
        {"over the bar line, then another note of the bar",
         {{'3', {kStepB}, Sharp, true}},
         {{'3', {kStepB}, Sharp}, {'3', {kStepC}, Flat}, {'3', {kStepC}, Flat}},
         {{}, {kFlatGlyph}, {}}},
        {"inside the bar: the first note's accidental is in force",
         {{'3', {kStepC}}},
         {{'3', {kStepB}, Flat, true}, {'3', {kStepB}, Flat}, {'3', {kStepB}, Flat}},
         {{kFlatGlyph}, {}, {}}},
        {"a chain of ties over the bar line and on in the bar",
         {{'3', {kStepB}, Flat, true}},
         {{'3', {kStepB}, Flat, true}, {'3', {kStepB}, Flat}, {'3', {kStepB}, Flat}},
         {{}, {}, {kFlatGlyph}}},
        {"only the tied note of a chord",
         {{'3', {kStepC, kStepB}, Flat}, {'3', {kStepB}, Flat, true}},
         {{'3', {kStepC, kStepB}, Flat}},
         {{kFlatGlyph}}},
        {"a slur to the other accidental is no tie",
         {{'3', {kStepB}, 0, true}},
         {{'3', {kStepB}, Flat}},
         {{kFlatGlyph}}},
        {"a note that always shows its accidental shows it tied too",
         {{'3', {kStepB}, Flat, true}},
         {{'3', {kStepB}, Flat | ExplicitAccidental}},
         {{kFlatGlyph}}},
    };
    for (const Case& c : cases) {
        Fill(0, c.before);
        Fill(1, c.bar);
        EXPECT_EQ(AccidentalsOf(1), c.glyphs) << c.name;
    }
}

TEST_F(TiedNotesTest, TheLayoutGivesATiedNoteNoRoomForAnAccidental)
{
    CVelmaroDoc doc;
    doc.tablatureFont.size = 12;
    InformationContext info{format_test::PrinterDevice()};
    const MeasureLayoutMetrics metrics{format_test::kTabPitch, format_test::kSpacingUnit, 12, false, 50};
    // A chord of thirds, whose flats stand in three columns before it.
    const std::vector<int> chord = {2, 4, 6};
    const auto startSpace = [&](quint32 flags, bool tie) {
        Fill(0, {{'3', {kStepC}}, {'3', chord, Flat, tie}});
        Fill(1, {{'3', chord, flags}, {'3', {kStepC}}});
        MeasureFormatter(*section, doc, info, metrics).Format(-1, 0);
        return section->BarAt(0, 0, 1).GetStartSpace(float(format_test::kTabPitch));
    };
    const float plain = startSpace(0, false);
    EXPECT_GT(startSpace(Flat, false), plain) << "an untied flat takes its room";
    EXPECT_EQ(startSpace(Flat, true), plain) << "a tied one takes none";
}

} // namespace
