// A printed staff of two layers, as the MIDI import and the polyphonic transcriptions write it:
// the rests of each layer stand clear of the notes the other layer sounds meanwhile.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "midi/MidiImportFixture.h"

#include "model/sections/LayerStemModes.h"
#include "model/bars/NoteFlags.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace page_test;
namespace SG = StaffGlyphs;

constexpr int kClef = 1;  // ClefStep 10: a note code is 10 less the step under the top line
// The import writes its rests on the middle line.
constexpr int kRestStep = 4;

// Prints the document's pages and counts the rest glyphs drawn, each of which must stand clear of
// every other glyph and word of the page: the notes and rests of its staff, the staves over and
// under it, the lyrics.
int RestsClearOfTheNotes(std::unique_ptr<CVelmaroDoc> doc, const QString& picture)
{
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    EXPECT_GT(count, 0);
    const int style = pages.doc->GetSection(0).mensStyle;
    const auto isRest = [&](const page_faults::Mark& m) {
        if (m.kind != page_faults::Mark::Kind::Glyph || m.text.size() != 1)
            return false;
        const int code = m.text.front().unicode();
        return code >= SG::Rest(style, SG::RhythmIndex(SG::kWholeSign))
               && code <= SG::Rest(style, SG::kRhythmIndices - 1);
    };
    int rests = 0;
    for (int page = 1; page <= count; ++page) {
        const std::vector<page_faults::Mark> marks = page_faults::MarksOf(*pages.Record(page));
        for (const page_faults::Mark& rest : marks) {
            if (!isRest(rest))
                continue;
            ++rests;
            for (const page_faults::Mark& other : marks) {
                if (other.call != rest.call) {
                    EXPECT_FALSE(page_faults::Overlap(rest.ink, other.ink))
                        << "page " << page << ": " << page_faults::Describe(rest).toStdString() << " on "
                        << page_faults::Describe(other).toStdString();
                }
            }
        }
    }
    SavePagePicture(pages.engine, count, picture);
    return rests;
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
    FillNotation(section.BarAt(0, 0, 0), {{'2', {kRestStep}, NoteFlags::Rest}, {'2', {3, 5}}});
    FillNotation(section.BarAt(0, 1, 0), {{'2', {2, 4, 6}}, {'2', {kRestStep}, NoteFlags::Rest}});
    FillNotation(section.BarAt(0, 0, 1), {{'2', {4}}, {'2', {1, 3}}});
    FillNotation(section.BarAt(0, 1, 1), {{'1', {kRestStep}, NoteFlags::Rest}});
    FillNotation(section.BarAt(0, 0, 2), {{'3', {kRestStep}, NoteFlags::Rest}, {'2', {2}}, {'3', {3}}});
    FillNotation(section.BarAt(0, 1, 2), {{'3', {kRestStep}, NoteFlags::Rest}, {'2', {6}}, {'3', {7}}});
    section.BarAt(0, 0, 0).clef = section.BarAt(0, 1, 0).clef = kClef;
    EXPECT_EQ(RestsClearOfTheNotes(std::move(doc), QStringLiteral("layer-rests")), 5);
}

TEST(PrintedLayerRests, RestsOfSilentVoicesStandApartAndClearOfStemsThatPointAtThem)
{
    // Four voices in the mensural style, their stems free as the import leaves them: two voices
    // resting a whole measure under the others, a minim rest over a chord whose stem points up
    // through the staff, crotchet rests of two voices at once.
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"M", 2, 2, QStringLiteral("Fantasia"));
    section.mensStyle = 1;
    for (int layer = 1; layer < 4; ++layer)
        ASSERT_TRUE(section.AddLayer());
    for (int layer = 0; layer < 4; ++layer)
        section.SetLayerStemMode(0, layer, LayerStemModes::Free, 0);
    const quint32 rest = NoteFlags::Rest;
    FillNotation(section.BarAt(0, 0, 0), {{'2', {8}}, {'2', {kRestStep}, rest}});
    FillNotation(section.BarAt(0, 1, 0), {{'3', {kRestStep}, rest}, {'3', {5, 7}}, {'2', {6}}});
    FillNotation(section.BarAt(0, 0, 1), {{'3', {kRestStep}, rest}, {'3', {9}}, {'2', {kRestStep}, rest}});
    FillNotation(section.BarAt(0, 1, 1), {{'2', {2}}, {'3', {3, 8}}, {'3', {5, 7}}});
    for (int bar = 0; bar < 2; ++bar) {
        for (int layer = 2; layer < 4; ++layer)
            FillNotation(section.BarAt(0, layer, bar), {{'1', {kRestStep}, rest}});
    }
    for (int layer = 0; layer < 4; ++layer)
        section.BarAt(0, layer, 0).clef = kClef;
    EXPECT_EQ(RestsClearOfTheNotes(std::move(doc), QStringLiteral("silent-voices")), 8);
}

// Two staves set close: lyrics under the upper one and the lower one of two layers, whose upper
// layer rests over a chord reaching high over the staff and whose lower layer rests under one
// reaching low under it, with lyrics under it.
std::unique_ptr<CVelmaroDoc> RestsBeyondTheStaff(int style)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"MM", 2, 2, QStringLiteral("Kyrie"));
    section.mensStyle = style;
    constexpr int kLow = 12;
    section.Staff(0).gap = 0;
    for (int bar = 0; bar < 2; ++bar) {
        FillNotation(section.BarAt(0, 0, bar), {{'2', {kLow}}, {'2', {kLow + 1}}});
        section.BarAt(0, 0, bar).SetColumnText(0, QStringLiteral("Ky-"));
        section.BarAt(0, 0, bar).SetColumnText(1, QStringLiteral("ry-e"));
    }
    section.SelectStaff(1);
    EXPECT_TRUE(section.AddLayer());
    section.SetLayerStemMode(1, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(1, 1, LayerStemModes::FixedDown, 1);
    // A minim rest, and an eighth rest (reaching furthest from its baseline in style 3).
    for (const char sign : {'2', '4'}) {
        const int bar = sign == '2' ? 0 : 1;
        FillNotation(section.BarAt(1, 0, bar), {{sign, {kRestStep}, NoteFlags::Rest}, {sign, {10, 12, 14}}});
        FillNotation(section.BarAt(1, 1, bar), {{sign, {-8, -4, 0}}, {sign, {kRestStep}, NoteFlags::Rest}});
        section.BarAt(1, 0, bar).SetColumnText(0, QStringLiteral("e-"));
        section.BarAt(1, 0, bar).SetColumnText(1, QStringLiteral("lei-son"));
    }
    section.BarAt(0, 0, 0).clef = section.BarAt(1, 0, 0).clef = section.BarAt(1, 1, 0).clef = kClef;
    return doc;
}

TEST(PrintedLayerRests, RestsMovedBeyondTheirStaffKeepClearOfTheStaffAboveAndOfTheLyrics)
{
    for (const int style : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "staff style " << style);
        EXPECT_EQ(RestsClearOfTheNotes(RestsBeyondTheStaff(style), QStringLiteral("moved-rests-%1").arg(style)), 4);
    }
}

// Two voices of one track imported as staff notation in two layers, as File > Open imports them.
struct ImportedLayerRests : import::ImportTest {};

TEST_F(ImportedLayerRests, TheImportsRestsStandClearOfTheOtherVoice)
{
    using namespace smf;
    constexpr int kQuarter = 96;
    // Notes of the two voices (start, end in quarters, pitch): the upper one rests while the
    // lower one moves, and the lower one rests under the upper one's notes.
    struct Played {
        int start;
        int end;
        int pitch;
    };
    const std::vector<Played> played = {
        {0, 2, 72}, {3, 4, 71}, {5, 6, 74}, {8, 9, 76}, {0, 1, 55},  {1, 2, 57},
        {2, 3, 59}, {3, 4, 60}, {4, 8, 53}, {8, 9, 55}, {9, 10, 57}, {10, 12, 59},
    };
    // Each note off before the notes struck at its time.
    struct Timed {
        int time;
        bool on;
        Event event;
    };
    std::vector<Timed> timed;
    for (const Played& p : played) {
        timed.push_back({p.start * kQuarter, true, On(0, p.pitch)});
        timed.push_back({p.end * kQuarter, false, Off(0, p.pitch)});
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const Timed& a, const Timed& b) { return a.time != b.time ? a.time < b.time : !a.on && b.on; });
    QByteArray body;
    int time = 0;
    for (const Timed& t : timed) {
        body += VarLen(quint32(t.time - time)) + t.event.bytes;
        time = t.time;
    }
    body += ByteBuilder().bytes({0x00, 0xFF, 0x2F, 0x00});
    const QByteArray file = File(1, kQuarter, {Track({Meter(0, 4, 2)}), Chunk("MTrk", body)});
    UseOptions([](MidiTrackOptions& entries, MidiImportChoices&) {
        entries[0].mode = MidiTrackEntry::StaffNotation;
        entries[0].layering = MidiTrackEntry::TwoLayersPerStaff;
        return true;
    });

    auto doc = MakeDocument();
    CPiece& imported = *doc->AddSection();
    MemoryFile bytes(file);
    ASSERT_TRUE(ImportMidi(imported, bytes, MidiImportRequest(), true));
    ASSERT_EQ(imported.Staff(0).lastLayer, 1);
    // Some rest of a layer sounds against notes of the other.
    bool against = false;
    for (int layer = 0; layer <= 1; ++layer) {
        for (int bar = 0; bar <= imported.GetLastBarIndex(); ++bar) {
            for (int c = 0; c <= imported.BarAt(0, layer, bar).GetLastColumn(); ++c)
                against = against || LayerRests::RoomOf(imported, 0, layer, bar, c, imported.BarAt(0, 0, 0).clef, 1.0);
        }
    }
    EXPECT_TRUE(against);
    EXPECT_GT(RestsClearOfTheNotes(std::move(doc), QStringLiteral("imported-layer-rests")), 0);
}

} // namespace
