// Feeds arbitrary bytes to the Standard MIDI File reader, then writes and reads back what it
// accepted: neither may crash, hang or read out of bounds.
#include "midi/files/MidiStream.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/MessageService.h"

#include <cstddef>
#include <cstdint>

namespace {
class SilentMessages : public MessageService {
public:
    MessageAnswer Show(const QString&, MessageButtons buttons, MessageIcon) override { return FirstAnswer(buttons); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (MessageService::Install(std::make_unique<SilentMessages>()), true);
    Q_UNUSED(installed);
    MemoryFile input(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Archive loading(input, Archive::Mode::Load);
    CMidiStream stream;
    stream.Serialize(loading);
    if (stream.GetTrackCount() == 0)
        return 0;
    stream.Rescale();
    MemoryFile output;
    Archive storing(output, Archive::Mode::Store);
    stream.Serialize(storing);
    output.SeekToBegin();
    Archive again(output, Archive::Mode::Load);
    CMidiStream copy;
    copy.Serialize(again);
    return 0;
}
