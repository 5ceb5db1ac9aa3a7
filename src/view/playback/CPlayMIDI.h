// One playback of the view's current section: the short layers padded with rests for its time,
// the section's events generated and converted into one playback from the caret's measure, and
// the output stream that plays them on the chosen device and reports each played measure marker
// and the end back to the view (CVelmaroView::OnMidiPositionCallback).
//
// The padding is the only change playback makes to the section. It is undone exactly once, at
// Pause or Stop, by taking out the rests it added, and its undo snapshot is dropped while it is
// still the newest; edits made meanwhile stay.
#pragma once

#include "view/undo/UndoRing.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class CPiece;
class CVelmaroView;
class MidiOutStream;

class CPlayMIDI {
public:
    explicit CPlayMIDI(CVelmaroView& view);
    // Silences and closes the stream; a playback that was not stopped is stopped as Stop does,
    // without moving the caret.
    ~CPlayMIDI();
    CPlayMIDI(const CPlayMIDI&) = delete;
    CPlayMIDI& operator=(const CPlayMIDI&) = delete;

    // Plays the view's current section from the caret's measure; false (the user told why) when
    // it cannot, with the section as it was.
    bool StartPlayback();
    // Ends the playback: the padding undone, the caret on the measure last highlighted, the
    // status bar and the document window as they were.
    void StopPlayback();
    // Holds the playback where it is; the padding is undone meanwhile.
    void PausePlayback();
    // Pads again and plays on from where Pause held it.
    void ResumePlayback();
    // Plays the whole playback again from its first measure (Continuous Repeat at the end).
    void RestartFromPosition();

    // The identity that this playback's callbacks carry; 0 before it starts.
    quint64 Playback() const { return m_playback; }
    // Queued and not stopped: playing or paused.
    bool Started() const { return m_started; }
    // The section played.
    const CPiece* Section() const { return m_section; }

    // The measure the view highlighted last, -1 before the first.
    int LastHighlightedMeasure = -1;

private:
    // Snapshots the section and pads its short layers; the views follow a padding. False when the
    // user chose not to go on without a snapshot.
    bool SnapshotAndPad();
    // SnapshotAndPad, the snapshot settled at once when nothing was padded.
    bool PadSection();
    // The snapshot, while it is the newest, stays as one undo step when the section differs from
    // it (the generation stored a tuning chosen or a first rhythm sign), and goes otherwise.
    void SettleSnapshot();
    // Takes out the rests the padding added and settles its snapshot.
    void UndoPadding();
    // The section played and its index, while the document still holds it (another window on
    // the document may delete it); nullptr and -1 otherwise.
    CPiece* PlayedSection() const;
    int PlayedSectionIndex() const;
    // The section laid out again and every view redrawn after a padding or its undoing.
    void RefreshPlayedSection(CPiece& section);
    // Shows the failure with the stop icon and stops.
    void Fail(const QString& text);
    bool IsEmbedded() const;

    CVelmaroView& m_view;
    CPiece* m_section = nullptr;
    std::unique_ptr<MidiOutStream> m_stream;
    quint64 m_playback = 0;
    bool m_started = false;
    bool m_padded = false;
    // Taken before the padding: the way back from what playing stores in the section.
    UndoToken m_snapshot;
    // The end came while paused: Resume plays the playback again from its start.
    bool m_replayOnResume = false;
};
