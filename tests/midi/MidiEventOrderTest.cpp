/*
 * Checks the order in which MIDI event records are written and the form that lyrics and measure
 * markers are stored in. The comparison is first tested as a mathematical order over a mixed set
 * of records, then rule by rule on pairs, and last through SortMidiEvents on a small list. The
 * record tests then look at what the factories store: text cut to a length that fits its 8-bit
 * field, and a bar index split over two 7-bit data bytes.
 */
#include "midi/MidiEventRecord.h"

#include <gtest/gtest.h>

namespace {

using E = MidiEventRecord;

// One event of every kind the generator and the import make, all at one tick.
std::vector<E> EveryKindAtOneTick()
{
    // The last two records lie at ticks 9 and 11, so the comparison by tick takes part in the
    // checks over pairs and triples too.
    return {
        E::Message(10, 0x80, 60, 64),   E::Message(10, 0x81, 72, 64),  E::Message(10, 0x80, 50, 0),
        E::Message(10, 0x90, 60, 64),   E::Message(10, 0x92, 72, 64),  E::Message(10, 0x90, 55, 0),
        E::MeasureMarker(10, 3),        E::Meta(10, 0x51, {7, 0xA1, 0x20}), E::Meta(10, 0x59, {0, 0}),
        E::Meta(10, 0x58, {4, 2, 24, 8}), E::Lyric(10, "la"),          E::Lyric(10, "li"),
        E::Message(10, 0xB0, 0, 0),     E::Message(10, 0xB1, 10, 64),  E::Message(10, 0xC0, 25),
        E::Message(10, 0xC3, 25),       E::Message(10, 0xE0, 0, 64),   E::Message(10, 0xD0, 5),
        E::Message(10, 0xA2, 60, 5),    E::Message(9, 0x90, 60, 64),   E::Message(11, 0x80, 60, 64),
    };
}

// Standard sorting algorithms need a strict weak order, and a comparison built from special rules
// for pairs of kinds can easily form a cycle. All 21 * 21 * 21 triples are tried, so a new rule
// that clashes with an old one shows up here, with the indices of the records that clash.
TEST(MidiEventOrder, IsAStrictWeakOrder)
{
    const std::vector<E> events = EveryKindAtOneTick();
    auto less = [](const E& a, const E& b) { return CompareMidiEvents(a, b) < 0; };
    auto equivalent = [&](const E& a, const E& b) { return !less(a, b) && !less(b, a); };
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_FALSE(less(events[i], events[i])) << "an event never goes before itself: " << i;
        for (size_t j = 0; j < events.size(); ++j) {
            // Stricter than opposite signs: the two results must be exact negatives, and 0 both
            // ways for equals.
            EXPECT_EQ(CompareMidiEvents(events[i], events[j]), -CompareMidiEvents(events[j], events[i])) << i << " " << j;
            for (size_t k = 0; k < events.size(); ++k) {
                if (less(events[i], events[j]) && less(events[j], events[k])) {
                    EXPECT_TRUE(less(events[i], events[k])) << i << " " << j << " " << k;
                }
                // Equivalence must carry over as well: if a ties with b and b with c, but a goes
                // before c, the result of a sort would depend on the input order.
                if (equivalent(events[i], events[j]) && equivalent(events[j], events[k])) {
                    EXPECT_TRUE(equivalent(events[i], events[k])) << i << " " << j << " " << k;
                }
            }
        }
    }
}

TEST(MidiEventOrder, RulesAtOneTick)
{
    const E noteOff = E::Message(0, 0x80, 60, 64);
    const E noteOn = E::Message(0, 0x90, 60, 64);
    const E marker = E::MeasureMarker(0, 1);
    const E tempo = E::Meta(0, 0x51, {7, 0xA1, 0x20});
    const E meter = E::Meta(0, 0x58, {4, 2, 24, 8});
    const E lyric = E::Lyric(0, "la");
    const E bank = E::Message(0, 0xB0, 0, 0);
    const E program = E::Message(0, 0xC0, 25);
    struct Case {
        const char* rule;
        E first;
        E second;
    };
    // Each pair isolates one rule. In the first, the earlier event is a note on and the later a
    // note off, so the tick must outweigh the order of kinds. In the velocity pair the silent note
    // has the lower pitch, so putting the higher pitch first would turn the pair round.
    const Case cases[] = {
        {"earlier tick first", E::Message(5, 0x90, 60, 64), E::Message(6, 0x80, 60, 64)},
        {"note off before marker", noteOff, marker},
        {"marker before note on", marker, noteOn},
        {"marker before time signature", marker, meter},
        {"controller before program", bank, program},
        {"note off before note on", noteOff, noteOn},
        {"velocity 0 first", E::Message(0, 0x90, 40, 0), E::Message(0, 0x90, 70, 64)},
        {"higher pitch first", E::Message(0, 0x80, 70, 64), E::Message(0, 0x80, 40, 64)},
        {"note off before meta", noteOff, tempo},
        {"lyric after other meta", tempo, lyric},
        {"lyric after controller", bank, lyric},
        {"lyric after program", program, lyric},
        {"lyric before note on", lyric, noteOn},
        {"higher status first otherwise", E::Message(0, 0xE0, 0, 64), E::Message(0, 0xD0, 3)},
    };
    for (const Case& c : cases) {
        // Both directions are checked, since a comparison that ignored its argument order could
        // pass one of them.
        EXPECT_LT(CompareMidiEvents(c.first, c.second), 0) << c.rule;
        EXPECT_GT(CompareMidiEvents(c.second, c.first), 0) << c.rule;
    }
}

TEST(MidiEventOrder, SortKeepsGenerationOrderOfEqualEvents)
{
    std::vector<E> events = {
        E::Lyric(0, "second"), E::Message(0, 0x90, 60, 64), E::Meta(0, 0x51, {1, 2, 3}), E::Lyric(0, "third"),
        E::Meta(0, 0x59, {0, 0}), E::Message(0, 0x80, 50, 64), E::MeasureMarker(0, 0),
    };
    // Put in front after the list is built, so the three lyrics stand in the order their texts
    // name and must keep it.
    events.insert(events.begin(), E::Lyric(0, "first"));
    SortMidiEvents(events);
    std::vector<std::pair<int, QByteArray>> order;
    // Meta events are reduced to their type and text, other events to the status alone, which is
    // enough to tell these records apart.
    for (const E& e : events)
        order.emplace_back(e.status, e.status == 0xFF ? QByteArray(1, char(e.data1)) + e.text : QByteArray());
    // The literals are split after \x05 because the f of "first" would otherwise be read as
    // another hex digit. The blank at the end of each lyric is added by E::Lyric.
    const std::vector<std::pair<int, QByteArray>> expected = {
        {0x80, {}}, {0xFF, QByteArray("\x51", 1)}, {0xFF, QByteArray("\x59", 1)}, {0xA0, {}},
        {0xFF, "\x05" "first "}, {0xFF, "\x05" "second "}, {0xFF, "\x05" "third "}, {0x90, {}},
    };
    EXPECT_EQ(order, expected);
}

TEST(MidiEventRecord, LyricTextFitsItsStoredForm)
{
    struct Case {
        QString column;
        QByteArray stored;
    };
    // A syllable gets a blank at its end unless a hyphen ties it to the next, and the hyphen
    // itself is dropped. Text from a carriage return on is left out. Long text is cut to 254
    // characters, which leaves room for the blank within 255.
    const Case cases[] = {
        {"La", "La "},
        {"glo-", "glo"},
        {"A\rB", "A "},
        {QString(300, 'x'), QByteArray(254, 'x') + ' '},
        {QString(254, 'x') + '-', QByteArray(254, 'x')},
        {QString(255, 'x'), QByteArray(254, 'x') + ' '},
    };
    for (const Case& c : cases) {
        const E lyric = E::Lyric(7, c.column);
        EXPECT_EQ(lyric.text, c.stored) << c.column.left(8).toStdString();
        EXPECT_EQ(lyric.data2, c.stored.size()) << "the 8-bit length matches the text";
        EXPECT_LE(lyric.text.size(), E::kMaxTextLength);
    }
}

// 300 is 2 * 128 + 44, so data1 holds 44, data2 holds 2, and MeasureIndex puts them together
// again.
TEST(MidiEventRecord, MeasureMarkerCarriesFourteenBits)
{
    const E marker = E::MeasureMarker(0, 300);
    EXPECT_EQ(marker.status, 0xA0);
    EXPECT_EQ(marker.data1, 300 & 0x7F);
    EXPECT_EQ(marker.data2, 300 >> 7);
    EXPECT_EQ(marker.MeasureIndex(), 300);
}

} // namespace
