// A key press that enters a note, from the key event sent to the edit view to the end of the
// repaint it asks for, on the long section: a fret on the lute near the section's start (tablature
// lays the section out again to its end), the same in page editing mode (the page drawn breaks
// its lines on the section measured as the pages measure it) and a note on the voice in the
// middle of the section.
#include "LongSectionWindow.h"

#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {
constexpr int kVoice = 0;
constexpr int kLute = 1;
// The lute's second course, empty in the second chord of every measure.
constexpr int kLuteLine = 3;
constexpr int kVoiceLine = 4;

// Types one character into the view and lets it repaint what it asked for.
void TypeAndRepaint(CVelmaroView& view, QChar character)
{
    QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(&view, &press);
    QCoreApplication::processEvents();
}

// Frets typed in turn into the lute's measure 3, in scroll or in page editing mode.
void TypeFretsOnTheLute(benchmark::State& state, bool pageMode)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    if (pageMode)
        view.TogglePageMode();
    view.PlaceCaret(kLute, 2, 1, kLuteLine);
    QCoreApplication::processEvents();
    bool fretA = false;
    for (auto _ : state) {
        fretA = !fretA;
        TypeAndRepaint(view, fretA ? u'a' : u'c');
    }
    // The mode is the user's setting: the views the later benchmarks open start in scroll mode.
    if (pageMode)
        view.TogglePageMode();
}

void TypeFretOnTheLuteNearTheStart(benchmark::State& state)
{
    TypeFretsOnTheLute(state, false);
    state.counters["measures laid out"] = LongSectionWindow::kBars - 2;
}
BENCHMARK(TypeFretOnTheLuteNearTheStart)->Unit(benchmark::kMillisecond);

void TypeFretOnTheLuteInPageMode(benchmark::State& state) { TypeFretsOnTheLute(state, true); }
BENCHMARK(TypeFretOnTheLuteInPageMode)->Unit(benchmark::kMillisecond);

void TypeNoteOnTheVoiceInMidSection(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    view.PlaceCaret(kVoice, LongSectionWindow::kEditedBar, 0, kVoiceLine);
    QCoreApplication::processEvents();
    bool eighth = false;
    for (auto _ : state) {
        eighth = !eighth;
        TypeAndRepaint(view, eighth ? u'4' : u'3');
    }
}
BENCHMARK(TypeNoteOnTheVoiceInMidSection)->Unit(benchmark::kMillisecond);

} // namespace
