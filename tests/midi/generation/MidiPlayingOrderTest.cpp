/*
 * Checks the order in which bars and columns are played once repeats are followed. Each test
 * builds a layer of bars, Walk sends it through MidiPlayingOrder with a Trace as the handler, and
 * the calls the handler receives are compared as one string. A digit stands for a column that
 * plays, so a column missing from the string was passed over.
 */
#include "midi/GeneratorFixture.h"

#include "midi/generation/MidiPlayingOrder.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"

#include <gtest/gtest.h>

namespace {

using gen::Staff;

// Writes the walk as "[bar: columns" with ">bar" for each jump back.
class Trace : public MidiPlayingOrder::Handler {
public:
    void BarStart(int barIndex, CBar&) override { text += QStringLiteral(" [%1:").arg(barIndex); }
    void Column(int, CBar&, int column) override { text += QString::number(column); }
    void JumpBack(int startBar) override { text += QStringLiteral(" >%1 ").arg(startBar); }
    QString text;
};

QString Walk(const gen::Layer& layer, bool playRepeats = true)
{
    Trace trace;
    MidiPlayingOrder(layer.Bars(), playRepeats).Walk(trace);
    // The first bar's bracket brings a leading blank; simplified() trims it, so the expected
    // strings can start with the bracket.
    return trace.text.simplified();
}

// A layer of bars of two quarter columns with the given bar flags.
gen::Layer Bars(std::initializer_list<quint16> flags)
{
    gen::Layer layer;
    for (quint16 f : flags)
        layer.Add(BarLayout::Staff, f, {Staff('3', {0}), Staff('3', {0})});
    return layer;
}

constexpr quint16 Start = BarFlags::RepeatStart;
constexpr quint16 End = BarFlags::RepeatEnd;
constexpr quint16 First = BarFlags::FirstEnding;

TEST(MidiPlayingOrder, RepeatSignsTable)
{
    struct Case {
        const char* what;
        gen::Layer layer;
        QString walk;
    };
    // A bar that is jumped back to gets no second BarStart, hence ">0 01" without a bracket. In
    // the second case the end in bar 1 uses up the repeat, so the end in bar 3, with no start
    // before it, does not go back.
    Case cases[] = {
        {"no repeats", Bars({0, 0, 0}), "[0:01 [1:01 [2:01"},
        {"an end without a start repeats from the beginning once", Bars({0, End, 0, End}),
         "[0:01 [1:01 >0 01 [1:01 [2:01 [3:01"},
        {"a start in bar 0 without an end plays once", Bars({Start, 0, 0}), "[0:01 [1:01 [2:01"},
        {"a start in a later bar without an end: the end goes back once", Bars({0, 0, 0, Start, 0}),
         "[0:01 [1:01 [2:01 [3:01 [4:01 >3 01 [4:01"},
        {"first endings are skipped the second time", Bars({Start, First, First | End, 0}),
         "[0:01 [1:01 [2:01 >0 01 [3:01"},
        {"a start after the repeat arms again", Bars({End, Start, End, 0}),
         "[0:01 >0 01 [1:01 [2:01 >1 01 [2:01 [3:01"},
    };
    for (Case& c : cases)
        EXPECT_EQ(Walk(c.layer), c.walk) << c.what;
}

TEST(MidiPlayingOrder, RepeatColumnsInsideABar)
{
    gen::Layer layer;
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff(' ', {}, NoteFlags::BarLineStart), Staff('3', {0})});
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff(' ', {}, NoteFlags::BarLineEnd), Staff('3', {0})});
    EXPECT_EQ(Walk(layer), "[0:02 [1:0 >0 2 [1:02") << "play resumes after the repeat-start column";
    EXPECT_EQ(Walk(layer, false), "[0:02 [1:02") << "without repeats the sign columns are only skipped";
}

TEST(MidiPlayingOrder, EndAndStartInOneColumn)
{
    gen::Layer layer;
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0})});
    // The end is obeyed first and goes back to bar 0. On the second pass the same column counts as
    // a start, so the end of bar 2 goes back to bar 1 and resumes at column 2.
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff(' ', {}, NoteFlags::BarLineEnd | NoteFlags::BarLineStart), Staff('3', {0})});
    layer.Add(BarLayout::Staff, End, {Staff('3', {0})});
    EXPECT_EQ(Walk(layer), "[0:0 [1:0 >0 0 [1:02 [2:0 >1 2 [2:0");
}

} // namespace
