// The edit view's undo history: a ring of 32 snapshots of the state before an edit, the newest at
// Index, and the redo records: the states that the Undos since the last edit replaced, the
// newest in the view's RedoStream and the older ones behind it (RedoBehind), so that Redo goes
// forward again through every step that Undo went back over until a new edit drops them. Each
// snapshot and redo record is an UndoSnapshot record (view/undo/UndoSnapshot.h).
//
// How a command uses it (members of CVelmaroView, view/undo/ViewUndo.cpp):
//
//   1. Snapshot first, before anything changes, naming how much the edit can touch; the answer
//      says whether to go on (no when memory ran out and the user chose not to go on):
//          const UndoSave save = SaveUndoState(UndoMode::CaretMeasure);
//          if (!save) return;
//   2. A command that may refuse takes its snapshot with clearRedo false. When it refuses, or
//      finds nothing to do, it drops its own snapshot again (only while that is still the
//      newest: the token tells), so that Undo and Redo stay as they were (a snapshot that
//      overwrote the oldest of a full ring gives it back); once it has changed something it
//      empties the redo records:
//          const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret, false);
//          if (!save) return;
//          if (!CurrentSection->SplitBar(...)) { DropUndoState(save.token); return; }
//          ClearRedo();
//      RunUndoStep(mode, change) does just that around a change that reports whether it changed
//      anything. While the change runs its step is open: the snapshots that the change takes
//      itself (a command it runs, a box page's own step) join it, so that one user action is one
//      step however many parts it has (see CVelmaroView::SaveUndoState).
//   3. Change the document, then UpdateAllViews. Every change of the music or of what prints is
//      one step whose snapshot holds all it changes: a command over several measures takes a
//      section's scope. A change without a step of its own would go with the Undo of an older
//      step whose scope holds it.
//      The measure layout may settle measures the edit did not touch (blank columns go, clef and
//      meter room is evened out); the view adds each to the newest record before it changes
//      (CoverSettledMeasure), so Undo brings them back too.
//   4. A command that moves sections or staves (or adds a layer) tells the view with
//      NoteMoved(token, renumbering) after its snapshot: the other views' records follow the music
//      to its new places, and Undo of the command moves them back. Any other change of the number
//      or order of sections, or of a section's measures, staves or layers, empties the other
//      views' histories as the hint goes out (their records address music by index).
//
// Scopes: measure, rhythm and paste commands that shift or rebuild measures of the current staff
// use SectionKeepCaret; typing, note moves, chord pushes, drags of columns and bar lines and
// attributes inside the caret measure CaretMeasure (a command on selected measures Section, else
// CaretMeasure); section-wide changes (tunings, transposition, transcription, playback padding,
// Double and Half, MIDI Tempo, moving a staff, adding a layer, the Measure Attributes box, the
// Section Options and the section's other sheets) Section or SectionKeepCaret; inserting,
// deleting or reordering sections, the Page & Layout Options and the document's fonts
// WholeDocument.
//
// Keys typed into one field of an attribute box continue the step of the first key
// (CVelmaroView::RunControlUndoStep), and a drag is one step from its first move to its release.
#pragma once

#include "platform/files/MemoryFile.h"
#include "view/undo/UndoRenumbering.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// Whether a snapshot compared with the document holds to the system breaks of its measures once the
// layout settled measures into it after it was taken: the page layout moves those as the music it
// lays out asks, and places them anew whenever it lays the section out.
enum class SettledBreaks { Compared, LaidOut };

// How much of the document a snapshot holds, and where Undo leaves the caret.
enum class UndoMode : quint32 {
    // The document; the caret goes to staff 0, column 0 of the snapshot's measure.
    WholeDocument = 0x8000,
    // The current section; the caret as for WholeDocument.
    Section = 0x10000,
    // The caret's measure of every staff and layer; staff, layer and line stay, the column is
    // lowered onto the measure.
    CaretMeasure = 0x20000,
    // The current section; staff and layer stay, column 0.
    SectionKeepCaret = 0x80000,
};

// Names one snapshot; a default token names none. A token that joined an open step names that
// step's snapshot, which its own command may neither drop nor take out of the ring.
struct UndoToken {
    quint64 serial = 0;
    bool joined = false;
};

// What SaveUndoState hands back: whether the command goes on, and its snapshot (none when memory
// ran out).
struct UndoSave {
    bool goOn = true;
    UndoToken token;

    explicit operator bool() const { return goOn; }
};

// A measure of a section.
struct UndoMeasure {
    int section = 0;
    int measure = 0;

    bool operator==(const UndoMeasure&) const = default;
};

// What a record says about the places of sections and staves, beside its bytes.
struct UndoNotes {
    // The sections or staves that the edit after the snapshot moved (one that only adds a layer
    // moves none): putting the record back moves the other windows' records back with them.
    std::optional<UndoRenumbering> moved;
    // The record holds sections or staves in places they have left since (another window moved
    // them): putting it back leaves the other windows' records without their music.
    bool rearranges = false;
};

struct UndoRing {
    static constexpr int kSlots = 32;

    // An empty stream is an empty slot.
    std::array<MemoryFile, kSlots> Streams;
    int Index = 0;
    // By slot: the serial number its token carries, how often the document had been saved when
    // it was taken, and its notes.
    std::array<quint64, kSlots> Serials{};
    std::array<int, kSlots> SaveCounts{};
    std::array<UndoNotes, kSlots> Notes{};
    quint64 LastSerial = 0;

    static int Next(int index) { return (index + 1) % kSlots; }
    static int Previous(int index) { return (index + kSlots - 1) % kSlots; }

    bool HasNewest() const { return Streams[size_t(Index)].GetLength() > 0; }
    UndoToken NewestToken() const { return {HasNewest() ? Serials[size_t(Index)] : 0}; }
    // Steps on to the next slot and empties it for a snapshot taken after saveCount saves. When
    // the ring is full the oldest snapshot is overwritten; it is kept aside until the next
    // snapshot, for WithdrawNewest.
    MemoryFile& Advance(int saveCount);
    // Empties the newest slot and steps back (Undo read it, or it is of no use).
    void DropNewest();
    // Drops the newest snapshot as though it had never been taken: the oldest snapshot that it
    // overwrote comes back.
    void WithdrawNewest();
    // Withdraws the newest snapshot when the token names it; true when withdrawn.
    bool Drop(UndoToken token);
    // Takes out the snapshot of a slot; the newer ones close up behind it.
    void Remove(int slot);
    void Clear();

private:
    struct Overwritten {
        QByteArray bytes;
        quint64 serial = 0;
        int saveCount = 0;
        UndoNotes notes;
    };
    // The oldest snapshot that the newest one overwrote; no bytes when none.
    Overwritten m_overwritten;
};

// A redo record that waits behind the view's RedoStream, with the notes of the step it came from.
struct RedoRecord {
    MemoryFile stream;
    UndoNotes notes;
};
