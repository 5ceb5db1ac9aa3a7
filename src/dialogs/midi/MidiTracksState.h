// What the controls of "MIDI Import Options" show and the rules by which the user's clicks,
// choices and typing change them and the entries: the dialog's widgets follow this state, which
// edits the caller's track table in place and hands the choices of the whole import back at OK.
#pragma once

#include "midi/import/MidiImportOptions.h"

#include <QString>
#include <QStringList>

class MidiTracksState {
public:
    // The lowest and highest destination staff the edit takes, counted from 1.
    static constexpr int kFirstStaff = 1;
    static constexpr int kLastStaff = 64;

    struct Control {
        bool enabled = false;
        bool ticked = false;
        bool operator==(const Control&) const = default;
    };
    struct Shown {
        Control imported;
        Control tablature;
        Control notation;
        Control polyphonic;
        Control lyrics;
        Control twoLayers;
        Control grandStaff;
        Control quantize;
        Control ignorePauses;
        bool destinationEnabled = false;
        QString destination;
        bool splitNoteEnabled = false;
        int splitNote = 0;
        bool quantizeListEnabled = false;
        int quantizeTo = 0;
        bool pauseListEnabled = false;
        int pauseShorterThan = 0;
    };

    MidiTracksState(MidiTrackOptions& entries, MidiImportChoices& choices);

    // The entry list's texts: "Track n. 1", or "Track n. 1 - void" for an entry without notes.
    QStringList EntryNames() const;
    int CurrentEntry() const { return m_current; }
    const Shown& Controls() const { return m_shown; }

    // The dialog opens on the first entry and on the choices given.
    void Open();
    // Showing an entry never changes it.
    void SelectEntry(int index);
    void ClickImported(bool ticked);
    void ClickTablature();
    void ClickNotation();
    // The text of the destination edit as the user left it, which the edit keeps showing; a staff
    // number of kFirstStaff to kLastStaff becomes the entry's destination.
    void TypeDestination(const QString& text);
    void ClickPolyphonic(bool ticked);
    void ClickTwoLayers(bool ticked);
    void ClickGrandStaff(bool ticked);
    void SelectSplitNote(int index);
    void ClickQuantize(bool ticked);
    void SelectQuantize(int index);
    void ClickIgnorePauses(bool ticked);
    void SelectPause(int index);
    void ClickLyrics(bool ticked);
    // OK: the choices of the whole import go to the caller.
    void Accept();

private:
    MidiTrackEntry* Current();
    int ImportableEntries() const;
    void ShowTablatureControls();
    void ShowNotationControls();
    // The layering boxes, the split-note list and Polyphonic off.
    void DisableLayering();

    MidiTrackOptions& m_entries;
    MidiImportChoices& m_choices;
    int m_current = 0;
    Shown m_shown;
};
