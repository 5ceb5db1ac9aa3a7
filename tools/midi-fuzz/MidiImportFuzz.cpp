// Feeds arbitrary bytes to the whole MIDI import: as File > Open imports a file, with the options
// dialog's untouched answer, and as a transcription imports its memory file. Neither may crash,
// hang, read out of bounds or leak.
#include "midi/MidiImport.h"
#include "model/Piece.h"
#include "platform/MemoryFile.h"
#include "platform/MessageService.h"
#include "platform/Profile.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
class SilentMessages : public MessageService {
public:
    MessageAnswer Show(const QString&, MessageButtons buttons, MessageIcon) override { return FirstAnswer(buttons); }
};

bool Prepare()
{
    MessageService::Install(std::make_unique<SilentMessages>());
    // The import reads the style presets of the profile: keep the user's profile out.
    static const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = Prepare();
    Q_UNUSED(prepared);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool asOpenedFile : {true, false}) {
        CPiece section{QString(), QString(), QString()};
        MemoryFile file(bytes);
        MidiImportRequest request;
        request.file = &file;
        request.sourceStaff = 0;
        ImportMidi(section, file, request, asOpenedFile);
    }
    return 0;
}
