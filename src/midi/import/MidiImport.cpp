/*
 * Imports a MIDI stream into a section in one of two ways: an opened file replaces the section's
 * staves after the user picks tracks in a dialog, while a memory file appends a staff as its
 * request says. ImportMidi runs one MidiImportRun and turns its exceptions into messages. The run
 * reads the stream, settles the mode and destination of the table entries, makes the staves,
 * writes the collected events to them and then tidies bars, keys and meters. These stages share
 * the stream, the entry table and the tallies of notes left out.
 */
#include "midi/import/MidiImport.h"

#include "midi/files/MidiData.h"
#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportSpelling.h"
#include "midi/import/MidiImportStaff.h"
#include "midi/import/MidiImportTablature.h"
#include "midi/import/MidiImportTiming.h"
#include "midi/import/MidiImportTracks.h"
#include "midi/MidiStringIds.h"
#include "model/bars/BarFlags.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/files/Archive.h"
#include "platform/files/DiskFile.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringTable.h"

#include <QLocale>

#include <algorithm>
#include <new>
#include <set>

using namespace MidiImport;

namespace {

// The short-pause threshold of a file import without "Ignore pauses shorter than", and the value
// the dialog's pause choice divides.
constexpr int kDefaultShortPause = 96;
constexpr int kShortPauseDividend = kBreve;
// Meter codes of the first bars.
constexpr quint16 kCommonTime = 1;
constexpr quint16 kMeterWithoutSignature = 7;

// A count as the language in force writes numbers ("65,536" in English).
QString CountText(qint64 count) { return QLocale(StringTable::Instance().Language()).toString(count); }

// The style presets of an imported section, from the profile's "Defaults".
const QString kTabStyleEntry = QStringLiteral("TabStyle");
const QString kMensStyleEntry = QStringLiteral("MensStyle");
const QString kTabFormatEntry = QStringLiteral("TabFormat");
constexpr int kStyleDefault = 1;
constexpr int kLastTabStyle = 8;
constexpr int kLastMensStyle = 3;

// Gives the profile's value when it lies in 1..last and 1 otherwise: a style of 9 with last 8
// becomes 1.
int StylePreset(const QString& entry, int last)
{
    const int value = Profile::Instance().GetInt(ProfileSection::kDefaults, entry, kStyleDefault);
    return value >= 1 && value <= last ? value : kStyleDefault;
}

// One import: everything but the section lives here and goes when it ends.
class MidiImportRun {
public:
    MidiImportRun(CPiece& section, const MidiImportRequest& request, bool fromPath)
        : m_section(section), m_request(request), m_fromPath(fromPath)
    {
    }

    // The order matters: ChooseEntries fixes the modes and destinations that CheckBarBound counts,
    // and that check must pass before MakeStaves removes the staves of the section for an opened
    // file. Finish needs all staves written, as it judges blank bars and meters across the whole
    // section.
    bool Run(FileStream& file)
    {
        if (!Read(file) || !ChooseEntries())
            return false;
        CheckBarBound();
        if (!MakeStaves())
            return false;
        ImportStaves();
        Finish();
        TellLeftOut();
        return true;
    }

private:
    bool Read(FileStream& file);
    bool ChooseEntries();
    void CheckBarBound();
    void TakeChoices();
    bool MakeStaves();
    bool ChooseTunings();
    void ImportStaves();
    void CollectStaff(size_t entry, MidiEventList& records);
    // The staves after `staff` moved down by `count`: the later entries' destinations follow.
    void MoveDestinationsAfter(int staff, int count);
    // An entry that no staff can take: its notes are counted for the user.
    void LeaveOutEntry(size_t entry);
    void Finish();
    void DeleteBlankLastBar();
    void CopySourceBarFlags();
    void CleanKeysAndEnds();
    void GiveFirstBarsMeters();
    void TellLeftOut() const;

    int StaffOf(const MidiTrackEntry& entry) const { return m_fromPath ? entry.destination : m_firstNewStaff; }

    CPiece& m_section;
    const MidiImportRequest& m_request;
    const bool m_fromPath;
    CMidiStream m_stream;
    // Entries, tracks and notes run in parallel under one index, so an entry is switched off by
    // its mode and not erased. The tracks belong to m_stream, which is declared first and so
    // outlives the table.
    MidiImportTracks m_table;
    MidiImportChoices m_choices;
    MidiImportTiming m_timing;
    MidiImportLeftOut m_leftOut;
    MidiTracksLeftOut m_tracksLeftOut;
    // The staves there were before (a memory file appends its staff after them).
    int m_stavesBefore = 0;
    int m_firstNewStaff = 0;
};

// Loads and checks the stream, then takes the title from it for an opened file. The stream must
// hold at least one track: CheckBarBound and CollectStaff later use the first track without
// testing it for null.
bool MidiImportRun::Read(FileStream& file)
{
    {
        Archive ar(file, Archive::Mode::Load);
        m_stream.Serialize(ar);
    }
    if (m_stream.IsRefused())
        return false;
    if (m_stream.GetFormat() != 0 && m_stream.GetFormat() != 1) {
        ShowMessage(IDS_MIDI_UNSUPPORTED_FORMAT, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    m_stream.Rescale();
    const CMidiTrack* first = m_stream.GetTracks().GetTrackAfter(nullptr);
    if (!first) {
        ShowMessage(IDS_MIDI_FILE_INVALID, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // A transcription keeps its section's title.
    if (m_fromPath) {
        for (const CMidiEvent* event = first->GetEventList()->GetFirst(); event; event = event->GetNext()) {
            CMidiData data;
            event->GetData(data);
            if (data.DataKind == CMidiData::MetaKind && data.DataMetaType == Midi::kMetaTrackName) {
                m_section.title = event->GetText();
                break;
            }
        }
    }
    return true;
}

bool MidiImportRun::ChooseEntries()
{
    m_table = MidiImportTracks::Analyse(m_stream);
    m_tracksLeftOut = m_table.beyondTable;
    MidiTrackOptions& entries = m_table.entries;
    // An opened file counts 0 because MakeStaves removes the staves there were.
    m_stavesBefore = m_fromPath ? 0 : m_section.GetStaffCount();
    if (m_fromPath) {
        const bool anyNotes = std::any_of(entries.begin(), entries.end(),
                                          [](const MidiTrackEntry& e) { return e.mode != MidiTrackEntry::Void; });
        if (!anyNotes) {
            ShowMessage(IDS_MIDI_NO_NOTES, MessageButtons::Ok, MessageIcon::Error);
            return false;
        }
        if (!MidiImportOptionsDialog::Instance().Ask(entries, m_choices))
            return false;
    } else {
        // The memory file of a transcription holds the one staff to import.
        for (size_t i = 1; i < entries.size(); ++i)
            entries[i].mode = MidiTrackEntry::NotImported;
        // For a tablature request entry 0 keeps the mode that Analyse gave it. A grand staff takes
        // precedence over two layers and sets the split note as well.
        if (!entries.empty() && entries[0].mode != MidiTrackEntry::NotImported && !m_request.asTablature) {
            MidiTrackEntry& first = entries[0];
            first.mode = MidiTrackEntry::StaffNotation;
            if (m_request.grandStaff) {
                first.layering = MidiTrackEntry::GrandStaff;
                first.splitNote = m_request.splitNote;
            } else if (m_request.maxTwoLayers) {
                first.layering = MidiTrackEntry::TwoLayersPerStaff;
            }
        }
    }
    TakeChoices();
    // A destination the section cannot hold is not imported: AddStaff adds nothing beyond its last
    // staff, so its notes would land on another staff.
    for (size_t i = 0; i < entries.size(); ++i) {
        const MidiTrackEntry& entry = entries[i];
        // Imported modes are those from Tablature up; NotImported lies below it. With 3 staves
        // before, destination 0 becomes staff 3, so the sum is compared with the limit.
        if (entry.mode >= MidiTrackEntry::Tablature
            && (entry.destination < 0 || m_stavesBefore + entry.destination >= CPiece::kMaxStaves))
            LeaveOutEntry(i);
    }
    return true;
}

// Throws TooLarge, which ImportMidi reports, if the file's fewest bars exceed kMaxBars for one
// staff or kMaxAppendedBarSlots over its staves. Entries sharing a destination count as one staff:
// 1000 bars with destinations 0, 0 and 1 need 2000 slots, not 3000.
void MidiImportRun::CheckBarBound()
{
    // A file measured out needs at least its fewest bars on each staff it goes to: refused before
    // a staff is made when that is beyond what a section or the import may hold. A memory file follows its
    // measure markers; the writers refuse what it appends beyond them.
    if (!m_fromPath)
        return;
    std::vector<const CMidiTrack*> tracks{m_stream.GetTracks().GetTrackAfter(nullptr)};
    std::set<int> staves;
    for (size_t i = 0; i < m_table.entries.size(); ++i) {
        if (m_table.entries[i].mode >= MidiTrackEntry::Tablature) {
            // A format-0 file gives its one track once per channel: its events are read once.
            if (std::find(tracks.begin(), tracks.end(), m_table.tracks[i]) == tracks.end())
                tracks.push_back(m_table.tracks[i]);
            staves.insert(m_table.entries[i].destination);
        }
    }
    // The bars of one staff, whose measure markers count them, and the bars of all staves.
    const qint64 bars = MidiImportCollect::FewestBars(tracks);
    if (bars > kMaxBars)
        throw TooLarge{bars, kMaxBars};
    const qint64 needed = bars * qint64(staves.size());
    if (needed > kMaxAppendedBarSlots)
        throw TooLarge{needed, kMaxAppendedBarSlots};
}

void MidiImportRun::TakeChoices()
{
    m_timing.fromPath = m_fromPath;
    if (!m_fromPath) {
        m_timing.monophonic = m_request.monophonic;
        return;
    }
    const int selection = std::clamp(m_choices.quantizeSelection, 0, MidiImportChoices::kQuantizeChoices - 1);
    // The index is 3 for selection 0 and 6 for selection 1; 0 goes with quantizing switched off.
    m_timing.quantumIndex = m_choices.quantize ? 3 * (selection + 1) : 0;
    // The test for a positive value also keeps the divisor from being zero; a larger choice gives
    // a shorter threshold.
    m_timing.shortPause = m_choices.ignoreShortPauses && m_choices.shortPauseValue > 0
                              ? kShortPauseDividend / m_choices.shortPauseValue
                              : kDefaultShortPause;
    m_timing.monophonic = !m_choices.polyphonic;
}

// Adds a staff for each number from 0 to the largest chosen destination, so gaps are filled:
// destinations 0 and 2 ask for three staves, and staff 1, which no entry claims, becomes
// tablature. Where several entries share a staff, the first in the table decides its kind.
bool MidiImportRun::MakeStaves()
{
    int largest = -1;
    for (const MidiTrackEntry& entry : m_table.entries) {
        if (entry.mode >= MidiTrackEntry::Tablature)
            largest = std::max(largest, entry.destination);
    }
    // Tested before RemoveAll, so that choosing no track does not empty the section.
    if (largest < 0)
        return false;
    if (m_fromPath)
        m_section.RemoveAll();
    for (int s = 0; s <= largest; ++s) {
        const auto first = std::find_if(m_table.entries.begin(), m_table.entries.end(), [s](const MidiTrackEntry& e) {
            return e.destination == s && e.mode >= MidiTrackEntry::Tablature;
        });
        const bool staffNotation = first != m_table.entries.end() && first->mode == MidiTrackEntry::StaffNotation;
        m_section.AddStaff(staffNotation ? StaffAttributes::StaffNotation : StaffAttributes::Tablature);
        // Playback channels 0 to 14 in turn; every sixteenth staff is not played.
        m_section.SetStaffChannel(quint8((s + 1) % 16));
    }
    if (m_section.GetStaffCount() == 0)
        return false;
    m_firstNewStaff = m_fromPath ? 0 : m_section.GetLastStaffIndex();
    if (!ChooseTunings())
        return false;
    m_section.SelectStaff(m_firstNewStaff);
    return true;
}

// Asks for tunings if an opened file has a tablature staff or a memory file's request is for
// tablature. Having nothing to ask counts as success; cancelling the sheet returns false, and
// MakeStaves then ends the import.
bool MidiImportRun::ChooseTunings()
{
    int firstTablature = -1;
    for (int s = m_stavesBefore; s <= m_section.GetLastStaffIndex() && firstTablature < 0; ++s) {
        if (m_section.GetStaffKind(s) == StaffAttributes::Tablature)
            firstTablature = s;
    }
    if (m_fromPath ? firstTablature < 0 : !m_request.asTablature)
        return true;
    std::vector<StaffTuning> tunings;
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s)
        tunings.push_back(m_section.GetStaffTuning(s));
    // The staves have no notes yet: the sheet's transcription boxes change nothing.
    const std::optional<InstrumentTuningSheet::Choice> chosen = InstrumentTuningSheet::Instance().ChooseStaffTunings(
        LoadString(IDS_SECTION_INSTRUMENT_TUNING), m_section,
        m_fromPath ? InstrumentTuningSheet::Layout::Full : InstrumentTuningSheet::Layout::TuningOnly, tunings,
        m_fromPath ? firstTablature : m_firstNewStaff);
    if (!chosen)
        return false;
    for (int s = 0; s <= m_section.GetLastStaffIndex() && s < int(chosen->tunings.size()); ++s)
        m_section.GetStaffTuning(s) = chosen->tunings[size_t(s)];
    return true;
}

// Writes the entries in table order. CollectStaff pulls later entries for the same staff into the
// first and marks them NotImported, so the loop passes over them. Staves inserted by a layout
// shift later destinations, which is why the staff is worked out anew for each entry.
void MidiImportRun::ImportStaves()
{
    const bool memoryFile = !m_fromPath;
    MidiEventList records;
    for (size_t i = 0; i < m_table.entries.size(); ++i) {
        const MidiTrackEntry& entry = m_table.entries[i];
        if (entry.mode < MidiTrackEntry::Tablature)
            continue;
        const int staff = StaffOf(entry);
        // Without this test a destination beyond the last staff would be selected below; its notes
        // are counted as left out instead.
        if (staff > m_section.GetLastStaffIndex()) {
            LeaveOutEntry(i);
            continue;
        }
        records.clear();
        CollectStaff(i, records);

        m_section.SelectStaff(staff);
        CBar& first = *m_section.SelectBar(0);
        if (memoryFile)
            MidiImportWriter::ClearColumnsFrom(first, 0);
        else
            first.SetBarFlags(kCommonTime);
        if (entry.mode == MidiTrackEntry::StaffNotation) {
            const int inserted =
                MidiImportStaff(m_section, m_timing, m_leftOut).Import(staff, entry.layering, entry.splitNote, records);
            MoveDestinationsAfter(staff, inserted);
        } else {
            m_timing.CleanTablature(records, m_section);
            MidiImportTablature writer(m_section, staff, {m_timing.Quantum(), m_fromPath});
            writer.Write(records);
            m_leftOut.Add(writer.LeftOut());
        }
    }
}

// If staff 0 gains one staff, destinations 1 and 2 become 2 and 3, while entries at staff 0 stay.
// A memory file needs no shift because StaffOf ignores its destinations.
void MidiImportRun::MoveDestinationsAfter(int staff, int count)
{
    if (count == 0 || !m_fromPath)
        return;
    for (MidiTrackEntry& entry : m_table.entries) {
        if (entry.destination > staff)
            entry.destination += count;
    }
}

void MidiImportRun::LeaveOutEntry(size_t entry)
{
    m_table.entries[entry].mode = MidiTrackEntry::NotImported;
    m_tracksLeftOut.Add(m_table.notes[entry]);
}

// Gathers the events for one staff from the first track's conductor events, the entry itself and
// later entries with the same staff, then sorts them together. The first entry's lyrics choice
// holds for those that join it.
void MidiImportRun::CollectStaff(size_t index, MidiEventList& records)
{
    const bool format1 = m_stream.GetFormat() == 1;
    MidiTrackEntry& entry = m_table.entries[index];
    const bool lyrics = entry.mode == MidiTrackEntry::StaffNotation && entry.lyrics == MidiTrackEntry::LyricsImported;
    MidiImportCollect::Conductor(*m_stream.GetTracks().GetTrackAfter(nullptr), !m_fromPath, format1, records);
    MidiImportCollect::Entry(*m_table.tracks[index], entry.channel, !format1, lyrics, records);
    // Later entries for the same staff join it and leave the table.
    for (size_t j = index + 1; j < m_table.entries.size(); ++j) {
        MidiTrackEntry& other = m_table.entries[j];
        if (other.mode < MidiTrackEntry::Tablature || StaffOf(other) != StaffOf(entry))
            continue;
        MidiImportCollect::Entry(*m_table.tracks[j], other.channel, false, lyrics, records);
        other.mode = MidiTrackEntry::NotImported;
    }
    SortMidiEvents(records);
    if (!format1) {
        // The meter, tempo and key changes of a single-track file take the time of what follows them.
        for (size_t k = records.size(); k-- > 1;) {
            // Going backwards lets a run of meta events take the tick of the first other event
            // after it: metas at 100 and 120 before a note at 384 both move to 384. The records
            // must be sorted by now, since the following one is found by position. The last record
            // keeps its tick.
            MidiEventRecord& r = records[k - 1];
            if (r.status == Midi::kMeta && r.tick != 0)
                r.tick = records[k].tick;
        }
    }
}

// The blank bar goes first, so that the closing double bar line lands on the bar that remains
// last. The meters come after the source's flags are copied, since that copy would overwrite them.
void MidiImportRun::Finish()
{
    DeleteBlankLastBar();
    if (m_fromPath)
        CleanKeysAndEnds();
    else
        CopySourceBarFlags();
    GiveFirstBarsMeters();
    m_section.SelectStaff(0);
    if (m_fromPath) {
        m_section.tabStyle = StylePreset(kTabStyleEntry, kLastTabStyle);
        m_section.mensStyle = StylePreset(kMensStyleEntry, kLastMensStyle);
        const int format = Profile::Instance().GetInt(ProfileSection::kDefaults, kTabFormatEntry, TabFormat::French);
        // A profile value that TabFormat does not accept falls back to French.
        m_section.tabFormat = TabFormat::IsValid(format) ? format : TabFormat::French;
    }
}

// Removes the last bar only if it holds a single blank column in every layer of every staff; one
// layer that differs keeps it. A section of one bar is left alone, so it does not end up without
// bars.
void MidiImportRun::DeleteBlankLastBar()
{
    const int last = m_section.GetLastBarIndex();
    if (last < 1)
        return;
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            const CBar& bar = m_section.BarAt(s, l, last);
            if (bar.GetColumnCount() != 1 || !bar.IsBlankColumn(bar.GetColumn(0), true))
                return;
        }
    }
    m_section.DeleteBar(last);
}

// Gives the new staves the bar flags of the source staff's layer 0, bar by bar. A source that is
// not one of the earlier staves copies nothing.
void MidiImportRun::CopySourceBarFlags()
{
    const int source = m_request.sourceStaff;
    if (source < 0 || source >= m_stavesBefore)
        return;
    // The new staff, and the one a layout inserted after it.
    for (int s = m_firstNewStaff; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int b = 0; b <= m_section.GetLastBarIndex(); ++b) {
            const quint16 flags = m_section.BarAt(source, 0, b).TestBarFlags(0xFFFF);
            for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l)
                m_section.BarAt(s, l, b).SetBarFlags(flags);
        }
    }
}

void MidiImportRun::CleanKeysAndEnds()
{
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            const BarLayer& bars = m_section.Layer(s, l);
            // The key in force, tracked per layer so that repeats can be dropped: 2, 2, -1, -1, 2
            // becomes 2, unchanged, -1, unchanged, 2. The first bar keeps its key in any case.
            int key = bars.front()->key;
            for (size_t b = 1; b < bars.size(); ++b) {
                CBar& bar = *bars[b];
                if (bar.key == CBar::kKeyUnchanged)
                    continue;
                if (bar.key == key)
                    bar.key = CBar::kKeyUnchanged;
                else
                    key = bar.key;
            }
            // The flags already there are passed back along with the double bar line, so a meter
            // on that bar is kept.
            CBar& last = *bars.back();
            last.SetBarFlags(quint16(last.TestBarFlags(0xFFFF) | BarFlags::DoubleBarLine));
        }
        MidiImportSpelling::Respell(m_section, s);
    }
}

// A meter on layer 0 of one staff's first bar is enough to give code 7 to the first bars that lack
// one, in each layer; with none, all stay as they are. The inverted mask keeps the other flags.
void MidiImportRun::GiveFirstBarsMeters()
{
    bool anyMeter = false;
    for (int s = 0; s <= m_section.GetLastStaffIndex() && !anyMeter; ++s)
        anyMeter = m_section.BarAt(s, 0, 0).TestBarFlags(BarFlags::MeterMask) != 0;
    if (!anyMeter)
        return;
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            CBar& first = m_section.BarAt(s, l, 0);
            if (first.TestBarFlags(BarFlags::MeterMask) == 0)
                first.SetBarFlags(quint16(first.TestBarFlags(quint16(~BarFlags::MeterMask)) | kMeterWithoutSignature));
        }
    }
}

void MidiImportRun::TellLeftOut() const
{
    QStringList told;
    if (m_tracksLeftOut.tracks > 0)
        told << LoadString(IDS_MIDI_TRACKS_LEFT_OUT).arg(CountText(m_tracksLeftOut.notes), CountText(m_tracksLeftOut.tracks));
    // firstBar counts from 0, so a stored 4 is shown as bar 5.
    if (m_leftOut.notes > 0)
        told << LoadString(IDS_MIDI_NOTES_LEFT_OUT).arg(CountText(m_leftOut.notes)).arg(m_leftOut.firstBar + 1);
    // One message for the whole import.
    if (!told.isEmpty())
        ShowMessage(told.join(QStringLiteral("\n\n")), MessageButtons::Ok, MessageIcon::Warning);
}

} // namespace

bool ImportMidi(CPiece& section, FileStream& file, const MidiImportRequest& request, bool asOpenedFile)
{
    try {
        try {
            return MidiImportRun(section, request, asOpenedFile).Run(file);
        } catch (const std::bad_alloc&) {
            // Thrown out of the inner try so that the outer handlers can take it; handlers of the
            // same try would not be tried.
            throw MemoryException();
        }
    } catch (const InvalidFile&) {
        ShowMessage(IDS_MIDI_FILE_INVALID, MessageButtons::Ok, MessageIcon::Error);
    } catch (const TooLarge& e) {
        ShowMessage(LoadString(IDS_MIDI_TOO_LARGE).arg(CountText(e.needed), CountText(e.limit)), MessageButtons::Ok,
                    MessageIcon::Error);
    } catch (const VelmaroException& e) {
        ReportException(e);
    }
    return false;
}

// A request that carries a file is a memory file to append; otherwise its path is opened and the
// contents replace the section's staves.
bool MidiFileImport::Import(CPiece& section, const MidiImportRequest& request)
{
    if (request.file)
        return ImportMidi(section, *request.file, request, false);
    std::unique_ptr<DiskFile> file;
    try {
        file = std::make_unique<DiskFile>(request.path, DiskFile::Mode::Read);
    } catch (const FileException& e) {
        // A folder is named as one; the file layer's other causes keep the document's text.
        ShowMessage(e.GetCause() == FileException::Cause::IsFolder ? e.Message() : LoadString(IDS_FAILED_TO_OPEN_DOC));
        return false;
    }
    return ImportMidi(section, *file, request, true);
}
