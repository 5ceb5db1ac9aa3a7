// Feeds arbitrary bytes to the whole MIDI import: as File > Open imports a file, with the options
// dialog's untouched answer and with every entry as staff notation, and as a transcription imports
// its memory file as tablature and as staff notation. None may crash, hang, read out of bounds or
// leak. The input's size picks the layering and the monophonic flag of the staff-notation imports.
#include "midi/import/MidiImport.h"
#include "midi/import/MidiImportOptions.h"
#include "model/sections/Piece.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
class SilentMessages : public MessageService {
public:
    MessageAnswer Show(const QString&, MessageButtons buttons, MessageIcon) override { return FirstAnswer(buttons); }
};

// Every entry with notes as staff notation, with the layering given.
class StaffNotationOptions : public MidiImportOptionsDialog {
public:
    int layering = MidiTrackEntry::OneStaff;
    bool monophonic = false;

    bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) override
    {
        for (MidiTrackEntry& entry : entries) {
            if (entry.mode == MidiTrackEntry::Void)
                continue;
            entry.mode = MidiTrackEntry::StaffNotation;
            entry.layering = layering;
            entry.splitNote = 0;
            entry.lyrics = entry.lyrics == MidiTrackEntry::NoLyrics ? entry.lyrics : MidiTrackEntry::LyricsImported;
        }
        choices.quantize = true;
        choices.quantizeSelection = 2;
        choices.polyphonic = !monophonic;
        return true;
    }
};

bool Prepare()
{
    MessageService::Install(std::make_unique<SilentMessages>());
    // The import reads the style presets of the profile: keep the user's profile out.
    static const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));
    return true;
}

void Import(const QByteArray& bytes, bool asOpenedFile, bool asTablature, int layering, bool monophonic)
{
    CPiece section{QString(), QString(), QString()};
    MemoryFile file(bytes);
    MidiImportRequest request;
    request.file = &file;
    request.sourceStaff = 0;
    request.asTablature = asTablature;
    request.grandStaff = layering == MidiTrackEntry::GrandStaff;
    request.maxTwoLayers = layering == MidiTrackEntry::TwoLayersPerStaff;
    request.monophonic = monophonic;
    ImportMidi(section, file, request, asOpenedFile);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = Prepare();
    Q_UNUSED(prepared);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int layering = int(size % 3);
    const bool monophonic = size % 2 != 0;
    MidiImportOptionsDialog::Install(nullptr);
    Import(bytes, true, true, layering, monophonic);
    Import(bytes, false, true, layering, monophonic);
    auto options = std::make_unique<StaffNotationOptions>();
    options->layering = layering;
    options->monophonic = monophonic;
    MidiImportOptionsDialog::Install(std::move(options));
    Import(bytes, true, false, layering, monophonic);
    Import(bytes, false, false, layering, monophonic);
    return 0;
}
