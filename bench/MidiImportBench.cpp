// Opening a long MIDI file: a format 1 file of 3,000 bars made here (division 480, a conductor
// track with tempo and meter changes, a melody with lyrics and a track of chords and running notes,
// 60,000 events at slightly uneven times) imported through the file import's steps with fixed
// options, once as staff notation (polyphonic, two layers per staff, quantized to 1/16) and once
// as tablature. And a transcription's import of a note after a long gap, at two lengths of the gap.
#include "midi/import/MidiImport.h"
#include "midi/import/MidiImportOptions.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/files/MemoryFile.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDivision = 480;
constexpr int kBars = 3000;
constexpr int kQuarter = kDivision;
// Bars of 3/4 between these, 4/4 elsewhere; a tempo change every kTempoBars bars.
constexpr int kFirstTripleBar = 1000;
constexpr int kLastTripleBar = 1499;
constexpr int kTempoBars = 100;
constexpr int kQuantizeSixteenth = 2;

struct Event {
    qint64 tick;
    QByteArray bytes;
};

QByteArray VarLen(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    return bytes;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(char(v));
    return bytes;
}

QByteArray Meta(int type, const QByteArray& data) { return Bytes({0xFF, type}) + VarLen(quint32(data.size())) + data; }

QByteArray Chunk(const char* id, const QByteArray& body)
{
    const quint32 size = quint32(body.size());
    return QByteArray(id) + Bytes({int(size >> 24), int(size >> 16 & 0xFF), int(size >> 8 & 0xFF), int(size & 0xFF)}) + body;
}

QByteArray Track(std::vector<Event> events)
{
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    QByteArray body;
    qint64 previous = 0;
    for (const Event& e : events) {
        body += VarLen(quint32(e.tick - previous)) + e.bytes;
        previous = e.tick;
    }
    body += Bytes({0x00, 0xFF, 0x2F, 0x00});
    return Chunk("MTrk", body);
}

// A few ticks early or late, differently for every note.
int Jitter(int bar, int note) { return (bar * 7 + note * 3) % 11 - 5; }

void AddNote(std::vector<Event>& events, qint64 on, qint64 off, int pitch, int channel)
{
    events.push_back({on, Bytes({0x90 | channel, pitch, 80})});
    events.push_back({off, Bytes({0x80 | channel, pitch, 0})});
}

QByteArray LongFile()
{
    std::vector<Event> conductor;
    std::vector<Event> melody;
    std::vector<Event> chords;
    conductor.push_back({0, Meta(0x03, "Bench")});
    qint64 start = 0;
    int previousLength = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const bool triple = bar >= kFirstTripleBar && bar <= kLastTripleBar;
        const int length = (triple ? 3 : 4) * kQuarter;
        if (length != previousLength)
            conductor.push_back({start, Meta(0x58, Bytes({triple ? 3 : 4, 2, 24, 8}))});
        previousLength = length;
        if (bar % kTempoBars == 0) {
            const int microseconds = bar % (2 * kTempoBars) == 0 ? 500000 : 600000;
            conductor.push_back({start, Meta(0x51, Bytes({microseconds >> 16, microseconds >> 8 & 0xFF, microseconds & 0xFF}))});
        }
        // The melody: four notes a bar, a syllable on the first and the third.
        const int step = length / 4;
        for (int n = 0; n < 4; ++n) {
            const qint64 on = std::max<qint64>(0, start + n * step + Jitter(bar, n));
            const int pitch = 67 + (bar + n * 2) % 12;
            AddNote(melody, on, on + step - 12 + Jitter(bar, n + 1), pitch, 0);
            if (n % 2 == 0)
                melody.push_back({on, Meta(0x05, n == 0 ? QByteArray("la ") : QByteArray("lo"))});
        }
        // A chord for the first half of the bar, then two running notes.
        const int root = 43 + bar % 7;
        const qint64 chordOff = start + length / 2 - 8 + Jitter(bar, 5);
        for (const int interval : {0, 7, 16})
            AddNote(chords, std::max<qint64>(0, start + Jitter(bar, interval)), chordOff, root + interval, 1);
        for (int n = 0; n < 2; ++n) {
            const qint64 on = start + length / 2 + n * step + Jitter(bar, n + 7);
            AddNote(chords, on, on + step - 10, root + 12 + n * 2, 1);
        }
        start += length;
    }
    const QByteArray header = Chunk("MThd", Bytes({0, 1, 0, 3, kDivision >> 8, kDivision & 0xFF}));
    return header + Track(conductor) + Track(melody) + Track(chords);
}

const QByteArray& File()
{
    static const QByteArray file = LongFile();
    return file;
}

// Every track as the dialog would be left: the kind, the layering, lyrics, quantisation to 1/16.
class FixedOptions : public MidiImportOptionsDialog {
public:
    explicit FixedOptions(int mode) : m_mode(mode) {}
    bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) override
    {
        for (MidiTrackEntry& entry : entries) {
            if (entry.mode == MidiTrackEntry::Void)
                continue;
            entry.mode = m_mode;
            entry.layering = m_mode == MidiTrackEntry::StaffNotation ? MidiTrackEntry::TwoLayersPerStaff : MidiTrackEntry::OneStaff;
        }
        choices.quantize = true;
        choices.quantizeSelection = kQuantizeSixteenth;
        choices.polyphonic = true;
        return true;
    }

private:
    int m_mode;
};

void Import(benchmark::State& state, int mode)
{
    auto previous = MidiImportOptionsDialog::Install(std::make_unique<FixedOptions>(mode));
    const QByteArray& bytes = File();
    int bars = 0;
    for (auto _ : state) {
        CPiece section{QString(), QString(), QString()};
        MemoryFile file(bytes);
        if (!ImportMidi(section, file, MidiImportRequest(), true)) {
            state.SkipWithError("the import failed");
            break;
        }
        bars = section.GetLastBarIndex() + 1;
        benchmark::DoNotOptimize(section);
    }
    state.counters["bars"] = bars;
    MidiImportOptionsDialog::Install(std::move(previous));
}

// A transcription's memory file whose second track holds one quarter note after a gap of
// state.range(0) breves (division 1536, so no rescaling), imported as staff notation onto a
// section of one staff-notation staff: the gap becomes as many breve rests in one bar.
void BM_MidiImportLongGap(benchmark::State& state)
{
    constexpr int kLongDivision = 1536;
    constexpr qint64 kBreveTicks = 8 * kLongDivision;
    const qint64 gap = state.range(0) * kBreveTicks;
    const QByteArray header = Chunk("MThd", Bytes({0, 1, 0, 2, kLongDivision >> 8, kLongDivision & 0xFF}));
    std::vector<Event> note;
    AddNote(note, gap, gap + kLongDivision, 67, 0);
    const QByteArray bytes = header + Track({}) + Track(note);
    int columns = 0;
    for (auto _ : state) {
        CPiece section{QString(), QString(), QString()};
        section.RemoveAll();
        section.AddStaff(StaffAttributes::StaffNotation);
        MemoryFile file(bytes);
        MidiImportRequest request;
        request.file = &file;
        request.asTablature = false;
        request.sourceStaff = 0;
        if (!ImportMidi(section, file, request, false)) {
            state.SkipWithError("the import failed");
            break;
        }
        columns = section.BarAt(1, 0, 0).GetColumnCount();
        benchmark::DoNotOptimize(section);
    }
    state.counters["columns"] = columns;
}

void BM_MidiImportStaffNotation(benchmark::State& state) { Import(state, MidiTrackEntry::StaffNotation); }
void BM_MidiImportTablature(benchmark::State& state) { Import(state, MidiTrackEntry::Tablature); }

BENCHMARK(BM_MidiImportStaffNotation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiImportTablature)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiImportLongGap)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

} // namespace
