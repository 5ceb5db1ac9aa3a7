#include "midi/import/MidiImportVoices.h"

#include "midi/import/MidiImportRecords.h"
#include "model/bars/BarColumn.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace MidiImport;

namespace {

constexpr qint64 kNoEnd = -1;
constexpr int kPitches = 128;
// A legato pair may lie this much farther apart than the best one found so far.
constexpr int kLegatoSlack = 2;
// Notes of a chord farther apart than this are two voices, unless the import is monophonic.
constexpr int kWidestChordStep = 12;
// A voice's chord holds no more notes than a staff-notation column takes.
constexpr int kMostChordNotes = BarColumn::Staff::kEntrySlots;

// Clefs by the average pitch of their notes.
constexpr int kTrebleClef = 1;
constexpr int kBassClef = 7;
constexpr int kMiddleClef = 8;
constexpr int kLowestMiddlePitch = 57;
constexpr int kLowestTreblePitch = 64;

struct Voice {
    bool busy = false;
    // The notes of its last chord, first note first, and those of them still sounding.
    std::vector<int> pitches;
    std::vector<int> sounding;
    qint64 end = kNoEnd;
    qint64 start = kNoEnd;
    // The voice's list holds no note off for its last chord yet: its column is still open.
    bool open = false;
    // The status byte of the chord's notes on, which a note off the voice writes follows.
    quint8 status = Midi::kNoteOn;
};

struct ChordNote {
    size_t record = 0;
    int pitch = 0;
    qint64 end = kNoEnd;
    // 0: a note on its own; notes of one group end together and stay together.
    int group = 0;
    bool assigned = false;
};

class Division {
public:
    Division(const MidiEventList& records, const MidiImportVoices::Pass& pass, MidiImportVoices& out)
        : m_records(records), m_pass(pass), m_out(out), m_ends(records.size(), kNoEnd)
    {
        std::array<qint64, kPitches> nextOff;
        nextOff.fill(kNoEnd);
        for (size_t i = records.size(); i-- > 0;) {
            const MidiEventRecord& r = records[i];
            if (IsNoteOff(r))
                nextOff[r.data1 & 0x7F] = r.tick;
            else if (IsNoteOn(r))
                m_ends[i] = nextOff[r.data1 & 0x7F];
        }
    }

    void Run()
    {
        for (size_t i = 0; i < m_records.size();) {
            const MidiEventRecord& r = m_records[i];
            if (IsNoteOn(r)) {
                i = m_pass.Takes(r.data1) ? Chord(i) : i + 1;
                continue;
            }
            if (IsNoteOff(r)) {
                if (m_pass.Takes(r.data1))
                    NoteOff(r);
            } else if (IsMeta(r, Midi::kMetaLyric)) {
                Lyric(i);
            } else {
                for (MidiEventList& voice : m_out.voices)
                    voice.push_back(r);
            }
            ++i;
        }
    }

private:
    // Collects the chord that begins at record `first` and gives its notes their voices; the
    // index after the chord.
    size_t Chord(size_t first)
    {
        const qint32 tick = m_records[first].tick;
        m_chord.clear();
        size_t k = first;
        for (; k < m_records.size() && IsNoteOn(m_records[k]) && m_records[k].tick == tick && m_pass.Takes(m_records[k].data1);
             ++k)
            m_chord.push_back({k, m_records[k].data1, m_ends[k]});
        for (const ChordNote& note : m_chord)
            Release(note.pitch, tick);
        Group();
        Assign(tick);
        m_lyric.reset();
        return k;
    }

    void Group()
    {
        // A unison (two courses struck on one pitch) is two notes: one column holds only one of them.
        auto together = [this](size_t a, size_t b) {
            const int step = std::abs(m_chord[a].pitch - m_chord[b].pitch);
            return m_chord[a].end == m_chord[b].end && step != 0 && (m_pass.monophonic || step <= kWidestChordStep);
        };
        int groups = 0;
        int size = 0;
        for (size_t k = 0; k < m_chord.size(); ++k) {
            if (k > 0 && size < kMostChordNotes && together(k - 1, k)) {
                m_chord[k].group = m_chord[k - 1].group;
                ++size;
            } else if (k + 1 < m_chord.size() && together(k, k + 1)) {
                m_chord[k].group = ++groups;
                size = 1;
            }
        }
    }

    void Assign(qint32 tick)
    {
        for (;;) {
            const auto firstOpen = std::find_if(m_chord.begin(), m_chord.end(), [](const ChordNote& n) { return !n.assigned; });
            if (firstOpen == m_chord.end())
                return;
            int fallback = FirstFreeVoice();
            if (fallback < 0) {
                if (m_out.used == MidiImportVoices::kMaxVoices) {
                    Overflow();
                    return;
                }
                fallback = m_out.used++;
            }
            std::optional<Pair> best = LegatoPair(tick, firstOpen->pitch);
            if (!best)
                best = NearestPair(tick, firstOpen->pitch);
            if (!best)
                best = Pair{fallback, size_t(firstOpen - m_chord.begin())};
            Give(best->voice, best->note, tick);
        }
    }

    struct Pair {
        int voice;
        size_t note;
    };

    int FirstFreeVoice() const
    {
        for (int v = 0; v < m_out.used; ++v) {
            if (!m_voices[size_t(v)].busy)
                return v;
        }
        return -1;
    }

    // A free voice whose last note ended where the chord begins, and the note that goes on from it.
    std::optional<Pair> LegatoPair(qint32 tick, int bestDistance) const
    {
        std::optional<Pair> best;
        for (int v = 0; v < m_out.used; ++v) {
            const Voice& voice = m_voices[size_t(v)];
            if (voice.busy || voice.pitches.empty() || voice.end != tick)
                continue;
            for (size_t c = 0; c < m_chord.size(); ++c) {
                if (m_chord[c].assigned)
                    continue;
                const int pitch = m_chord[c].pitch;
                const int distance = std::abs(pitch - voice.pitches.front());
                if (distance > bestDistance + kLegatoSlack)
                    continue;
                bool better = !best;
                if (best) {
                    const Voice& held = m_voices[size_t(best->voice)];
                    better = (held.start <= voice.start && m_chord[best->note].pitch <= pitch)
                             || distance < std::abs(pitch - held.pitches.front());
                }
                if (better) {
                    best = Pair{v, c};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    // Otherwise the free voice whose last note lies nearest to a note of the chord.
    std::optional<Pair> NearestPair(qint32 tick, int bestDistance) const
    {
        std::optional<Pair> best;
        for (int v = 0; v < m_out.used; ++v) {
            const Voice& voice = m_voices[size_t(v)];
            if (voice.busy || voice.pitches.empty() || voice.end == tick)
                continue;
            for (size_t c = 0; c < m_chord.size(); ++c) {
                if (m_chord[c].assigned)
                    continue;
                const int distance = std::abs(m_chord[c].pitch - voice.pitches.front());
                if (distance < bestDistance) {
                    best = Pair{v, c};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    // The note, with its group, becomes the voice's chord.
    void Give(int v, size_t note, qint32 tick)
    {
        Voice& voice = m_voices[size_t(v)];
        voice.pitches.clear();
        voice.sounding.clear();
        const int group = m_chord[note].group;
        for (size_t c = 0; c < m_chord.size(); ++c) {
            if (c == note || (group != 0 && m_chord[c].group == group && !m_chord[c].assigned))
                Take(v, c);
        }
        voice.busy = true;
        voice.start = tick;
    }

    // Every note left goes to the last voice, which gives up what it held.
    void Overflow()
    {
        const int v = MidiImportVoices::kMaxVoices - 1;
        Voice& voice = m_voices[size_t(v)];
        const qint32 tick = m_records[m_chord.front().record].tick;
        // A chord struck before ends here; one struck now takes the rest of its notes.
        if (voice.start != tick)
            Close(v, tick);
        voice.pitches.clear();
        voice.sounding.clear();
        for (size_t c = 0; c < m_chord.size(); ++c) {
            if (!m_chord[c].assigned)
                Take(v, c);
        }
        voice.busy = true;
        voice.start = tick;
    }

    void Take(int v, size_t c)
    {
        Voice& voice = m_voices[size_t(v)];
        ChordNote& note = m_chord[c];
        MidiEventList& list = m_out.voices[size_t(v)];
        if (m_lyric && m_lyric->note == note.record)
            list.push_back(m_records[m_lyric->record]);
        list.push_back(m_records[note.record]);
        voice.pitches.push_back(note.pitch);
        voice.sounding.push_back(note.pitch);
        voice.end = note.end;
        voice.open = true;
        voice.status = m_records[note.record].status;
        note.assigned = true;
    }

    // Ends the voice's open chord in its list at the tick, by the record given or by one of its
    // own: the column of the chord closes there.
    void Close(int v, qint32 tick, const MidiEventRecord* noteOff = nullptr)
    {
        Voice& voice = m_voices[size_t(v)];
        if (!voice.open)
            return;
        m_out.voices[size_t(v)].push_back(
            noteOff ? *noteOff
                    : MidiEventRecord::Message(tick, quint8(Midi::kNoteOff | (voice.status & Midi::kChannelMask)),
                                               quint8(voice.pitches.front())));
        voice.open = false;
    }

    // The first busy voice in which the pitch sounds; none.
    Voice* SoundingIn(int pitch, int* index)
    {
        for (int v = 0; v < m_out.used; ++v) {
            Voice& voice = m_voices[size_t(v)];
            if (voice.busy && std::find(voice.sounding.begin(), voice.sounding.end(), pitch) != voice.sounding.end()) {
                *index = v;
                return &voice;
            }
        }
        return nullptr;
    }

    // The pitch stops sounding in the voice that sounds it. The chord's column ends when its first
    // note ends or when nothing of it sounds any longer, so that the voice's next notes begin a
    // column of their own.
    void Silence(int pitch, qint32 tick, const MidiEventRecord* noteOff)
    {
        int v = 0;
        Voice* voice = SoundingIn(pitch, &v);
        if (!voice)
            return;
        voice->sounding.erase(std::find(voice->sounding.begin(), voice->sounding.end(), pitch));
        voice->busy = !voice->sounding.empty();
        if (voice->pitches.front() == pitch || !voice->busy)
            Close(v, tick, noteOff);
    }

    // A note struck again while it still sounds has lost its note off: it ends where it is struck
    // again.
    void Release(int pitch, qint32 tick) { Silence(pitch, tick, nullptr); }

    // A note off ends its note in the voice that sounds it; the voice's list keeps the note off
    // that ends the chord's column.
    void NoteOff(const MidiEventRecord& r) { Silence(r.data1, r.tick, &r); }

    // A syllable belongs to the first note struck at its time; one without a note goes to the
    // first voice of the pass that takes such syllables.
    void Lyric(size_t i)
    {
        const qint32 tick = m_records[i].tick;
        size_t k = i + 1;
        while (k < m_records.size() && m_records[k].tick == tick && !IsNoteOn(m_records[k]))
            ++k;
        if (k < m_records.size() && m_records[k].tick == tick) {
            if (m_pass.Takes(m_records[k].data1))
                m_lyric = PendingLyric{i, k};
        } else if (m_pass.takesLoneLyrics) {
            m_out.voices[0].push_back(m_records[i]);
        }
    }

    struct PendingLyric {
        size_t record;
        size_t note;
    };

    const MidiEventList& m_records;
    const MidiImportVoices::Pass m_pass;
    MidiImportVoices& m_out;
    std::vector<qint64> m_ends;
    std::array<Voice, MidiImportVoices::kMaxVoices> m_voices;
    std::vector<ChordNote> m_chord;
    std::optional<PendingLyric> m_lyric;
};

} // namespace

MidiImportVoices MidiImportVoices::Divide(const MidiEventList& records, const Pass& pass)
{
    MidiImportVoices result;
    Division(records, pass, result).Run();
    return result;
}

int MidiImportVoices::Clef(int first, int last) const
{
    qint64 sum = 0;
    qint64 count = 0;
    for (int v = std::max(first, 0); v <= std::min(last, used - 1); ++v) {
        for (const MidiEventRecord& r : voices[size_t(v)]) {
            if (IsNoteOn(r)) {
                sum += r.data1;
                ++count;
            }
        }
    }
    return count == 0 ? kTrebleClef : ClefOfAverage(int(sum / count));
}

int MidiImportVoices::ClefOfAverage(int averagePitch)
{
    if (averagePitch < kLowestMiddlePitch)
        return kBassClef;
    return averagePitch < kLowestTreblePitch ? kMiddleClef : kTrebleClef;
}
