/*
 * Turns the events of one destination staff into written layers, inserting a second staff below it
 * when the layering needs one. Import first cleans the timing of the whole record list, then has
 * it divided into voices, and hands ranges of those voices to WriteVoices. WriteVoices makes the
 * layers, then cleans each voice again and writes it. The section's current staff and layer are
 * shared state, so the methods select them before calls that name neither.
 */
#include "midi/import/MidiImportStaff.h"

#include "midi/import/MidiImportOptions.h"
#include "midi/import/MidiImportStaffNotation.h"
#include "midi/import/MidiImportVoiceSides.h"
#include "midi/import/MidiImportTiming.h"
#include "midi/import/MidiImportVoices.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"

#include <algorithm>

namespace {
// Voices per staff with "Max two layers per staff".
constexpr int kVoicesPerStaff = 2;
constexpr int kStemModesApplyWithOtherLayers = 1;
} // namespace

int MidiImportStaff::Import(int staff, int layering, int splitNote, MidiEventList& records)
{
    m_section.mensStyle = kMensuralStyle;
    m_section.SelectStaff(staff);
    // Program and pan changes found here go to the section without a staff number, so the staff
    // must already be selected. InsertStaff later copies the pan from this staff.
    m_timing.CleanStaffNotation(records, m_section);
    // No staff can be inserted: every voice stays on this staff.
    if (m_section.GetStaffCount() >= CPiece::kMaxStaves)
        layering = MidiTrackEntry::OneStaff;

    MidiImportVoices::Pass pass;
    pass.monophonic = m_timing.monophonic;
    if (layering == MidiTrackEntry::GrandStaff) {
        // A splitNote of 12 gives 48: the lower staff takes pitches up to 48 and the upper those
        // from 49, so no pitch falls to both.
        const int split = std::clamp(kMiddleC - splitNote, MidiImportVoices::kLowestPitch, MidiImportVoices::kHighestPitch);
        MidiImportVoices::Pass upper = pass;
        upper.lowestPitch = split + 1;
        MidiImportVoices upperVoices = MidiImportVoices::Divide(records, upper);
        WriteVoices(staff, upperVoices, 0, upperVoices.used, kUpperClef);
        MidiImportVoices::Pass lower = pass;
        lower.highestPitch = split;
        lower.takesLoneLyrics = false;
        MidiImportVoices lowerVoices = MidiImportVoices::Divide(records, lower);
        WriteVoices(InsertStaff(staff), lowerVoices, 0, lowerVoices.used, kLowerClef);
        return 1;
    }
    MidiImportVoices voices = MidiImportVoices::Divide(records, pass);
    if (layering == MidiTrackEntry::TwoLayersPerStaff && voices.used > kVoicesPerStaff) {
        AddLayers(staff, kVoicesPerStaff);
        const int second = InsertStaff(staff);
        // WriteVoices fixes stems only where it writes more than one voice. With three voices the
        // second staff receives one, so its stem modes have to be set here.
        for (const int s : {staff, second}) {
            m_section.SetLayerStemMode(s, 0, LayerStemModes::FixedUp, kStemModesApplyWithOtherLayers);
            m_section.SetLayerStemMode(s, 1, LayerStemModes::FixedDown, kStemModesApplyWithOtherLayers);
        }
        WriteVoices(staff, voices, 0, kVoicesPerStaff, voices.Clef(0, kVoicesPerStaff - 1));
        WriteVoices(second, voices, kVoicesPerStaff, voices.used - kVoicesPerStaff,
                    voices.Clef(kVoicesPerStaff, MidiImportVoices::kMaxVoices - 1));
        return 1;
    }
    WriteVoices(staff, voices, 0, voices.used, voices.Clef(0, MidiImportVoices::kMaxVoices - 1));
    return 0;
}

void MidiImportStaff::WriteVoices(int staff, MidiImportVoices& voices, int first, int count, int clef)
{
    AddLayers(staff, count);
    // Voices sharing a staff keep their stems apart, as their ties are: the highest up, the lowest
    // down, while another voice sounds with them.
    if (count > 1) {
        m_section.SetLayerStemMode(staff, 0, LayerStemModes::FixedUp, kStemModesApplyWithOtherLayers);
        m_section.SetLayerStemMode(staff, count - 1, LayerStemModes::FixedDown, kStemModesApplyWithOtherLayers);
    }
    const MidiImportWriter::Settings settings{m_timing.Quantum(), m_timing.fromPath, true};
    for (int layer = 0; layer < count; ++layer) {
        m_section.SelectStaff(staff);
        m_section.SelectLayer(layer);
        m_section.BarAt(staff, layer, 0).clef = clef;
        MidiEventList& records = voices.voices[size_t(first + layer)];
        // Division leaves each voice with its own sequence of records, so the gaps to the next
        // record must be computed anew before the writer turns them into rhythm signs.
        m_timing.CleanVoice(records);
        MidiImportStaffNotation writer(m_section, staff, layer, clef, settings,
                                       MidiImportStaffNotation::VoiceOf(layer, count));
        writer.Write(records);
        m_leftOut.Add(writer.LeftOut());
    }
    // Runs after the loop because choosing sides needs the notes of all the layers.
    if (count > 1)
        MidiImportVoiceSides::Place(m_section, staff, count, clef);
}

void MidiImportStaff::AddLayers(int staff, int layers)
{
    m_section.SelectStaff(staff);
    // lastLayer is an index: at 0 with two layers wanted, one is added. Layers already there keep
    // their content.
    while (m_section.Staff(staff).lastLayer + 1 < layers && m_section.AddLayer()) {
        for (const auto& bar : m_section.Layer(staff, m_section.Staff(staff).lastLayer))
            MidiImportWriter::ClearColumnsFrom(*bar, 0);
    }
}

int MidiImportStaff::InsertStaff(int staff)
{
    m_section.SelectStaff(staff);
    m_section.SelectLayer(0);
    m_section.InsertStaff(staff);
    const int inserted = staff + 1;
    // Both references are taken after the insertion, so neither depends on where the staves were
    // stored before it.
    const PieceStaff& source = m_section.Staff(staff);
    PieceStaff& target = m_section.Staff(inserted);
    target.attributes = source.attributes;
    target.pan = source.pan;
    target.transposition = source.transposition;
    // For a grand staff the upper voices are already written at this point; clearing from column 0
    // ensures that none of their notes remain in the new staff.
    for (const auto& bar : m_section.Layer(inserted, 0))
        MidiImportWriter::ClearColumnsFrom(*bar, 0);
    return inserted;
}
