// Bars built column by column for the MIDI generator tests, and the generated events as
// readable lines ("tick what values").
#pragma once

#include "midi/files/MidiBytes.h"
#include "midi/MidiEventRecord.h"
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Failed comparisons print texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace gen {

// A tablature column: rhythm value (-1: none), characters at positions, the rhythm word.
inline BarColumn Tab(int rhythm, std::initializer_list<std::pair<int, char>> notes = {}, quint32 rhythmWord = 0)
{
    // Starting from a blank column means that positions not named in notes stay empty. Positions
    // index the column's bytes directly and byte 0 is the rhythm, so a note at position 0 would
    // overwrite it.
    BarColumn c = BarColumn::BlankTab();
    c[0] = rhythm < 0 ? BarColumn::kBlank : quint8(rhythm);
    for (const auto& [position, character] : notes)
        c[position] = quint8(character);
    c.SetTabFlags(0, rhythmWord);
    return c;
}

// A staff column: rhythm sign ('0'..'7', '/' or ' '), note codes of slots 0.., the rhythm word.
inline BarColumn Staff(char sign, std::initializer_list<int> codes = {}, quint32 rhythmWord = 0)
{
    // The sign is stored as a character, unlike the number in Tab(): Staff('2') puts 50 in byte 0,
    // while Tab(2) puts 2 there.
    BarColumn c = BarColumn::BlankStaff();
    c[0] = quint8(sign);
    // Codes fill the slots in order from 0, so a slot cannot be skipped; NoteByte() finds the byte
    // for each slot.
    int slot = 0;
    for (int code : codes)
        c[BarColumn::Staff::NoteByte(slot++)] = quint8(code);
    c.SetStaffFlags(0, rhythmWord);
    return c;
}

// The bars of one layer, owned.
class Layer {
public:
    // The returned reference stays good while more bars are added, because each bar has its own
    // allocation and only the pointers move when the vector grows.
    CBar& Add(int layout, quint16 flags, std::initializer_list<BarColumn> columns)
    {
        auto bar = std::make_unique<CBar>(layout);
        for (const BarColumn& c : columns) {
            const int i = bar->AppendColumn(c);
            // Staff columns also get a text, here an empty one, set at the index that
            // AppendColumn() returned.
            if (BarLayout::IsStaff(layout))
                bar->SetColumnText(i, QString());
        }
        bar->SetBarFlags(flags);
        m_bars.push_back(std::move(bar));
        m_pointers.push_back(m_bars.back().get());
        return *m_bars.back();
    }
    CBar& operator[](int i) { return *m_bars[size_t(i)]; }
    const std::vector<CBar*>& Bars() const { return m_pointers; }

private:
    std::vector<std::unique_ptr<CBar>> m_bars;
    // The same bars in the same order as m_bars, as plain pointers that do not own them. Add() has
    // to extend both vectors together.
    std::vector<CBar*> m_pointers;
};

inline QString Describe(const MidiEventRecord& e)
{
    const QString tick = QString::number(e.tick) + QLatin1Char(' ');
    // Tested before the status, so a measure marker is not described as some other kind of event.
    if (e.IsMeasureMarker())
        return tick + QStringLiteral("bar %1").arg(e.MeasureIndex());
    if (e.status == Midi::kMeta) {
        const auto& d = e.inlineData;
        switch (e.data1) {
        // Three bytes, highest first, give microseconds per quarter note: 7, 161, 32 make 458752 +
        // 41216 + 32 = 500000.
        case Midi::kMetaTempo: return tick + QStringLiteral("tempo %1").arg(d[0] << 16 | d[1] << 8 | d[2]);
        case Midi::kMetaTimeSignature:
            // The denominator is stored as a power of two, so the bytes 6, 3, 24, 8 read "meter
            // 6/8 24 8".
            return tick + QStringLiteral("meter %1/%2 %3 %4").arg(d[0]).arg(1 << d[1]).arg(d[2]).arg(d[3]);
        // The first byte is signed: 255 reads as -1, one flat.
        case Midi::kMetaKeySignature: return tick + QStringLiteral("key %1 %2").arg(qint8(d[0])).arg(d[1] ? "minor" : "major");
        case Midi::kMetaLyric: return tick + QStringLiteral("lyric '%1'").arg(QString::fromLatin1(e.text));
        default: return tick + QStringLiteral("meta %1").arg(e.data1);
        }
    }
    // Channels are printed as stored, counting from 0, so status 0x91 gives "ch1".
    const int channel = e.status & Midi::kChannelMask;
    switch (Midi::Kind(e.status)) {
    case Midi::kNoteOn: return tick + QStringLiteral("on %1 %2 ch%3").arg(e.data1).arg(e.data2).arg(channel);
    case Midi::kNoteOff: return tick + QStringLiteral("off %1 ch%2").arg(e.data1).arg(channel);
    case Midi::kControlChange: return tick + QStringLiteral("cc %1=%2 ch%3").arg(e.data1).arg(e.data2).arg(channel);
    case Midi::kProgramChange: return tick + QStringLiteral("program %1 ch%2").arg(e.data1).arg(channel);
    default: return tick + QStringLiteral("status %1").arg(e.status, 2, 16);
    }
}

// The events sorted for playing, one line each.
inline QStringList Lines(MidiEventList events)
{
    // The list came in by value, so sorting it leaves the caller's events in their generated
    // order.
    SortMidiEvents(events);
    QStringList lines;
    for (const MidiEventRecord& e : events)
        lines << Describe(e);
    return lines;
}

} // namespace gen
