/*
 * Keeps what the import dialog's controls show apart from the widgets and applies the user's input
 * to it. Open comes first: it loads the choices and selects the first entry. Input about one track
 * is written straight into the caller's entry and stands at once, whereas the choices of the whole
 * import wait in the shown state until Accept. Calls that edit an entry do nothing when the
 * current index lies outside the table.
 */
#include "dialogs/midi/MidiTracksState.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {
namespace Names = MidiImportChoiceNames;

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls back to
// the English text.
QString EntryText(const char* text) { return QCoreApplication::translate("CDialogMIDITracks", text); }

// The number typed; none while the text is no number.
std::optional<qlonglong> TypedNumber(const QString& text)
{
    // Empty text, other characters and numbers beyond 64 bits all give none: " 12 " is 12, "12a"
    // is none.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}
} // namespace

MidiTracksState::MidiTracksState(MidiTrackOptions& entries, MidiImportChoices& choices)
    : m_entries(entries), m_choices(choices)
{
}

QStringList MidiTracksState::EntryNames() const
{
    QStringList names;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const char* text = m_entries[i].mode == MidiTrackEntry::Void
                               ? QT_TRANSLATE_NOOP("CDialogMIDITracks", "Track n. %1 - void")
                               : QT_TRANSLATE_NOOP("CDialogMIDITracks", "Track n. %1");
        names << EntryText(text).arg(i + 1);
    }
    return names;
}

MidiTrackEntry* MidiTracksState::Current()
{
    // The index is tested at each use, so an empty table or a list's -1 for no selection gives
    // null.
    return m_current >= 0 && m_current < int(m_entries.size()) ? &m_entries[size_t(m_current)] : nullptr;
}

int MidiTracksState::ImportableEntries() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const MidiTrackEntry& e) { return e.mode != MidiTrackEntry::Void; }));
}

void MidiTracksState::Open()
{
    m_shown.quantize = {true, m_choices.quantize};
    m_shown.quantizeListEnabled = m_choices.quantize;
    // A stored selection outside the list is moved to its nearest end.
    m_shown.quantizeTo = std::clamp(m_choices.quantizeSelection, 0, MidiImportChoices::kQuantizeChoices - 1);
    m_shown.ignorePauses = {true, m_choices.ignoreShortPauses};
    m_shown.pauseListEnabled = m_choices.ignoreShortPauses;
    // Should the lookup give a negative index, the first item is shown.
    m_shown.pauseShorterThan = std::max(Names::IndexOf(Names::kShortPauses, m_choices.shortPauseValue), 0);
    m_shown.polyphonic.ticked = m_choices.polyphonic;
    m_shown.splitNote = Names::IndexOf(Names::kSplitNotes, 0);
    // This comes last because a notation entry reads the Polyphonic tick set above to decide
    // whether the two-layers box can be used. It also settles whether Polyphonic itself is
    // enabled.
    SelectEntry(0);
}

void MidiTracksState::SelectEntry(int index)
{
    m_current = index;
    const MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    const bool importable = entry->mode != MidiTrackEntry::Void;
    // The box can be changed only while more than one entry has notes, so a lone track stays in
    // the import if it came in that way.
    m_shown.imported.enabled = importable && ImportableEntries() > 1;
    // Staves are stored from 0 and shown from 1: destination 4 reads "5". For a void entry the
    // field is disabled and its text is left alone.
    if (importable)
        m_shown.destination = QString::number(entry->destination + 1);
    // The comparison relies on the order of the enumerators: Tablature and StaffNotation must come
    // after NotImported.
    if (importable && entry->mode >= MidiTrackEntry::Tablature) {
        m_shown.imported.ticked = true;
        m_shown.destinationEnabled = true;
        m_shown.tablature = {true, entry->mode == MidiTrackEntry::Tablature};
        m_shown.notation = {true, entry->mode == MidiTrackEntry::StaffNotation};
        if (entry->mode == MidiTrackEntry::Tablature)
            ShowTablatureControls();
        else
            ShowNotationControls();
    } else {
        m_shown.imported.ticked = false;
        m_shown.destinationEnabled = false;
        m_shown.tablature = {};
        m_shown.notation = {};
        DisableLayering();
        m_shown.lyrics.enabled = false;
    }
    m_shown.lyrics.ticked = entry->lyrics == MidiTrackEntry::LyricsImported;
}

void MidiTracksState::ClickImported(bool ticked)
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    m_shown.imported.ticked = ticked;
    // Ticking makes the entry a tablature, whatever it was before. A notation entry on a grand
    // staff that is unticked and ticked again comes back as tablature on one staff; its lyrics
    // setting and split note are kept.
    entry->mode = ticked ? MidiTrackEntry::Tablature : MidiTrackEntry::NotImported;
    entry->layering = MidiTrackEntry::OneStaff;
    m_shown.destinationEnabled = ticked;
    m_shown.tablature = {ticked, ticked};
    m_shown.notation = {ticked, false};
    DisableLayering();
    m_shown.lyrics.enabled = false;
}

void MidiTracksState::ClickTablature()
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    entry->mode = MidiTrackEntry::Tablature;
    // The layering boxes are off for a tablature, so the layering is reset with them; going back
    // to notation therefore starts on one staff.
    entry->layering = MidiTrackEntry::OneStaff;
    m_shown.tablature.ticked = true;
    m_shown.notation.ticked = false;
    ShowTablatureControls();
}

void MidiTracksState::ClickNotation()
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    entry->mode = MidiTrackEntry::StaffNotation;
    m_shown.tablature.ticked = false;
    m_shown.notation.ticked = true;
    ShowNotationControls();
}

void MidiTracksState::TypeDestination(const QString& text)
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    // The text stays as typed; only a staff that exists is taken, and the dialog refuses the rest
    // with its message when the entry is left.
    m_shown.destination = text;
    // "3" stores destination 2, while "0", "65" or "abc" leave the entry's former destination in
    // place.
    const std::optional<qlonglong> typed = TypedNumber(text);
    if (!typed || *typed < kFirstStaff || *typed > kLastStaff)
        return;
    entry->destination = int(*typed) - 1;
    if (entry->mode == MidiTrackEntry::Tablature)
        ShowTablatureControls();
    else
        ShowNotationControls();
    m_shown.lyrics.ticked = entry->lyrics == MidiTrackEntry::LyricsImported;
}

void MidiTracksState::ClickPolyphonic(bool ticked)
{
    m_shown.polyphonic.ticked = ticked;
    // Polyphonic belongs to the whole import; for the entry shown it only decides whether two
    // layers can be chosen.
    m_shown.twoLayers.enabled = ticked;
}

void MidiTracksState::ClickTwoLayers(bool ticked)
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    m_shown.twoLayers.ticked = ticked;
    // Two layers and grand staff share this one field, so ticking either box must clear the other.
    entry->layering = ticked ? MidiTrackEntry::TwoLayersPerStaff : MidiTrackEntry::OneStaff;
    if (ticked) {
        m_shown.grandStaff.ticked = false;
        m_shown.splitNoteEnabled = false;
    }
}

void MidiTracksState::ClickGrandStaff(bool ticked)
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    m_shown.grandStaff.ticked = ticked;
    entry->layering = ticked ? MidiTrackEntry::GrandStaff : MidiTrackEntry::OneStaff;
    if (ticked)
        m_shown.twoLayers.ticked = false;
    m_shown.splitNoteEnabled = ticked;
    // Each click on the box starts again from split note 0, so a note chosen earlier is not kept.
    // The list position is looked up, as it need not equal the stored value.
    m_shown.splitNote = Names::IndexOf(Names::kSplitNotes, 0);
    entry->splitNote = 0;
}

void MidiTracksState::SelectSplitNote(int index)
{
    MidiTrackEntry* entry = Current();
    if (!entry || index < 0 || index >= int(Names::kSplitNotes.size()))
        return;
    m_shown.splitNote = index;
    entry->splitNote = Names::kSplitNotes[size_t(index)].value;
}

void MidiTracksState::ClickQuantize(bool ticked)
{
    m_shown.quantize.ticked = ticked;
    m_shown.quantizeListEnabled = ticked;
}

void MidiTracksState::SelectQuantize(int index)
{
    if (index >= 0 && index < int(Names::kQuantize.size()))
        m_shown.quantizeTo = index;
}

void MidiTracksState::ClickIgnorePauses(bool ticked)
{
    m_shown.ignorePauses.ticked = ticked;
    m_shown.pauseListEnabled = ticked;
}

void MidiTracksState::SelectPause(int index)
{
    if (index >= 0 && index < int(Names::kShortPauses.size()))
        m_shown.pauseShorterThan = index;
}

void MidiTracksState::ClickLyrics(bool ticked)
{
    MidiTrackEntry* entry = Current();
    if (!entry)
        return;
    m_shown.lyrics.ticked = ticked;
    entry->lyrics = ticked ? MidiTrackEntry::LyricsImported : MidiTrackEntry::LyricsLeftOut;
}

void MidiTracksState::Accept()
{
    m_choices.quantize = m_shown.quantize.ticked;
    // The quantize choice is stored as its list position, the pause as the value behind the
    // position. SelectPause admits only positions within the list, so the index is used here
    // unchecked.
    m_choices.quantizeSelection = m_shown.quantizeTo;
    m_choices.ignoreShortPauses = m_shown.ignorePauses.ticked;
    m_choices.shortPauseValue = Names::kShortPauses[size_t(m_shown.pauseShorterThan)].value;
    m_choices.polyphonic = m_shown.polyphonic.ticked;
}

void MidiTracksState::ShowTablatureControls()
{
    DisableLayering();
    m_shown.lyrics.enabled = false;
}

void MidiTracksState::ShowNotationControls()
{
    // A current entry must exist; the callers have tested for it.
    const MidiTrackEntry& entry = *Current();
    m_shown.polyphonic.enabled = true;
    // The tick shows the entry's layering even while Polyphonic is off and the box is disabled.
    m_shown.twoLayers = {m_shown.polyphonic.ticked, entry.layering == MidiTrackEntry::TwoLayersPerStaff};
    m_shown.grandStaff = {true, entry.layering == MidiTrackEntry::GrandStaff};
    m_shown.splitNoteEnabled = m_shown.grandStaff.ticked;
    m_shown.splitNote = std::max(Names::IndexOf(Names::kSplitNotes, entry.splitNote), 0);
    // A track without lyrics offers nothing to import, so its box stays disabled.
    m_shown.lyrics.enabled = entry.lyrics != MidiTrackEntry::NoLyrics;
}

void MidiTracksState::DisableLayering()
{
    m_shown.twoLayers = {};
    m_shown.grandStaff = {};
    m_shown.splitNoteEnabled = false;
    // Polyphonic is disabled but keeps its tick, which holds for the other entries and for Accept;
    // the boxes above lose theirs.
    m_shown.polyphonic.enabled = false;
}
