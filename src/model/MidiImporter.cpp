/*
 * Holds the one MIDI importer in use, starting with one that only reports its absence. Instance
 * dereferences the holder, so Install must never leave it empty.
 */
#include "model/MidiImporter.h"

#include "model/DocumentStringIds.h"
#include "platform/MessageService.h"

namespace {
// Until the MIDI library provides the import: says so and fails.
class MissingMidiImporter : public MidiImporter {
public:
    bool Import(CPiece&, const MidiImportRequest&) override
    {
        ShowMessage(IDS_MIDI_IMPORT_NOT_AVAILABLE);
        return false;
    }
};

std::unique_ptr<MidiImporter>& Current()
{
    static std::unique_ptr<MidiImporter> importer = std::make_unique<MissingMidiImporter>();
    return importer;
}
} // namespace

MidiImporter& MidiImporter::Instance() { return *Current(); }

std::unique_ptr<MidiImporter> MidiImporter::Install(std::unique_ptr<MidiImporter> importer)
{
    if (!importer)
        importer = std::make_unique<MissingMidiImporter>();
    // After the swap the parameter owns the previous importer, which passes to the caller.
    std::swap(Current(), importer);
    return importer;
}
