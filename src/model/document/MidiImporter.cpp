/*
 * Holds the importer in use and supplies the stand-by that answers until another is installed.
 * Both static functions go through the same InstalledService, so an importer passed to Install is
 * the one that Instance returns from then on.
 */
#include "model/document/MidiImporter.h"

#include "model/document/DocumentStringIds.h"
#include "platform/services/InstalledService.h"
#include "platform/services/MessageService.h"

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

using Installed = InstalledService<MidiImporter, MissingMidiImporter>;
} // namespace

MidiImporter& MidiImporter::Instance() { return Installed::Instance(); }

std::unique_ptr<MidiImporter> MidiImporter::Install(std::unique_ptr<MidiImporter> importer)
{
    return Installed::Install(std::move(importer));
}
