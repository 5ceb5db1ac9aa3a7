/*
 * Builds a failure text by putting each value in place of its numbered mark and trimming the ends.
 */
#include "midi/playback/MidiOutputDevice.h"

#include "platform/strings/StringTable.h"

MidiFailure DeviceFailure(int stringId, std::initializer_list<QString> values)
{
    QString text = LoadString(stringId);
    int mark = 1;
    for (const QString& value : values)
        text.replace(QLatin1Char('%') + QString::number(mark++), value);
    return text.trimmed();
}
