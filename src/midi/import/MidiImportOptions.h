// The track table of a MIDI file being imported and the choices the import options dialog hands
// back. The dialog implements MidiImportOptionsDialog; until one is installed a file import
// takes the dialog's untouched answer.
#pragma once

#include <array>
#include <memory>
#include <vector>

// One row of the track table: a track of a format-1 file or a channel of a format-0 file.
struct MidiTrackEntry {
    enum Mode { Void = -1, NotImported = 0, Tablature = 1, StaffNotation = 2 };
    enum Layering { OneStaff = 0, TwoLayersPerStaff = 1, GrandStaff = 2 };
    enum Lyrics { NoLyrics = -1, LyricsLeftOut = 0, LyricsImported = 1 };

    int mode = NotImported;
    // 0-based staff; -1 none.
    int destination = -1;
    int layering = OneStaff;
    // Semitones below middle C (MIDI pitch 60) at which a grand staff divides.
    int splitNote = 0;
    int lyrics = NoLyrics;
    // Format 0: the MIDI channel 0..15 of the entry; -1 in format 1.
    int channel = -1;
};

// The track table, shared with the options dialog. It holds at most kMaxTrackEntries entries;
// further tracks are not imported.
using MidiTrackOptions = std::vector<MidiTrackEntry>;
constexpr int kMaxTrackEntries = 256;

// The check boxes and lists of the options dialog that apply to the whole import.
struct MidiImportChoices {
    static constexpr int kQuantizeChoices = 4;
    static constexpr int kDefaultQuantizeSelection = 1;
    static constexpr int kDefaultShortPauseValue = 64;

    bool ignoreShortPauses = false;
    bool quantize = false;
    bool polyphonic = true;
    // "Quantize to": 0 "1/64", 1 "1/32", 2 "1/16", 3 "1/8".
    int quantizeSelection = kDefaultQuantizeSelection;
    // "Ignore pauses shorter than": 64 "1/32", 32 "1/16", 16 "1/8"; the threshold is 12288 / value ticks.
    int shortPauseValue = kDefaultShortPauseValue;
};

// The choices of the dialog's lists, by list index, each with its name and value: "Quantize to"
// (the quantize value), "Ignore pauses shorter than" (the short-pause value), and the split note
// of a grand staff (semitones below middle C, where the staff divides).
struct MidiImportChoiceName {
    const char* name;
    int value;
};
namespace MidiImportChoiceNames {
inline constexpr std::array<MidiImportChoiceName, MidiImportChoices::kQuantizeChoices> kQuantize = {
    {{"1/64", 64}, {"1/32", 32}, {"1/16", 16}, {"1/8", 8}}};
inline constexpr std::array<MidiImportChoiceName, 3> kShortPauses = {{{"1/32", 64}, {"1/16", 32}, {"1/8", 16}}};
inline constexpr std::array<MidiImportChoiceName, 7> kSplitNotes = {
    {{"f", -5}, {"e", -4}, {"d", -2}, {"c", 0}, {"A", 3}, {"B", 1}, {"G", 5}}};
// The index of a value in a list; -1 when it has none.
template <size_t N>
constexpr int IndexOf(const std::array<MidiImportChoiceName, N>& list, int value)
{
    for (size_t i = 0; i < N; ++i) {
        if (list[i].value == value)
            return int(i);
    }
    return -1;
}
} // namespace MidiImportChoiceNames

class MidiImportOptionsDialog {
public:
    virtual ~MidiImportOptionsDialog() = default;
    // Shows the entries of a file opened by File > Open, editing them in place, and the choices
    // for the whole import. False when the user cancels.
    virtual bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) = 0;

    // The dialog in use; until one is installed, one that answers as the untouched dialog does:
    // every entry as it was analysed (non-void entries as tablature on consecutive staves), no
    // quantisation, no pause threshold, polyphonic.
    static MidiImportOptionsDialog& Instance();
    // Installs a dialog (nullptr restores the untouched answer) and returns the previous one.
    static std::unique_ptr<MidiImportOptionsDialog> Install(std::unique_ptr<MidiImportOptionsDialog> dialog);
};
