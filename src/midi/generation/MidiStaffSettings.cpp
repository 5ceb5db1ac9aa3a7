/*
 * Appends note messages to a staff's list, checks pitches and fills in message texts. A pitch has
 * to go through Transposed first, because NoteOn and NoteOff narrow it to a byte without looking
 * at its range.
 */
#include "midi/generation/MidiStaffSettings.h"

#include "midi/files/MidiBytes.h"
#include "midi/MidiStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

namespace {
constexpr int kLowestPitch = 1;
constexpr int kHighestPitch = 127;
} // namespace

void MidiStaffSettings::NoteOn(qint32 tick, int pitch) const
{
    events.push_back(MidiEventRecord::Message(tick, quint8(Midi::kNoteOn | channel), quint8(pitch), quint8(velocity)));
}

void MidiStaffSettings::NoteOff(qint32 tick, int pitch) const
{
    events.push_back(MidiEventRecord::Message(tick, quint8(Midi::kNoteOff | channel), quint8(pitch), quint8(velocity)));
}

int MidiStaffSettings::Transposed(int pitch, int barIndex, int column) const
{
    // Pitch 120 raised by 12 semitones gives 132, which stops the generation; a sum of 0 stops it
    // too.
    const int transposed = pitch + transposition;
    if (transposed < kLowestPitch || transposed > kHighestPitch) {
        ShowMessage(MidiMessageText(IDS_MIDI_PITCH_OUT_OF_RANGE, {barIndex + 1, column + 1}), MessageButtons::Ok,
                    MessageIcon::Error);
        throw MidiGenerationAbandoned();
    }
    return transposed;
}

QString MidiMessageText(int stringId, std::initializer_list<int> numbers)
{
    QString text = LoadString(stringId);
    const QLatin1StringView mark("%d");
    qsizetype at = 0;
    for (int number : numbers) {
        at = text.indexOf(mark, at);
        if (at < 0)
            break;
        const QString digits = QString::number(number);
        text.replace(at, mark.size(), digits);
        // The search goes on behind the inserted digits; spare numbers are dropped and spare marks
        // stay.
        at += digits.size();
    }
    return text;
}
