// Playback in the edit view: Play, Pause, Stop and Continuous Repeat, the highlight that follows
// the measures as they sound, the progress in the status bar, the end of a playback and the wait
// before the next section of Play Sections in Sequence (timer 1, ViewRouting.cpp).
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "midi/playback/MidiOutStream.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"
#include "view/playback/CPlayMIDI.h"

#include <QWidget>

void CVelmaroView::RegisterPlaybackHandlers()
{
    OnCommand(ID_PLAY, [this] { OnPlay(); });
    OnCommand(ID_PAUSE, [this] { OnPause(); });
    OnCommand(ID_STOP, [this] { OnStop(); });
    OnCommand(ID_OPTIONS_CONTINUOUS_REPEAT, [this] { OnContinuousRepeat(); });
    OnUpdate(ID_PLAY, [this](CommandUpdate& u) { u.Enable(!Player && !Playing && CurrentSection != nullptr); });
    OnUpdate(ID_PAUSE, [this](CommandUpdate& u) {
        const bool started = Player && Player->Started();
        u.Enable(started);
        u.SetCheck(started && !Playing);
    });
    // Stop also ends a paused playback and the wait for the next section.
    OnUpdate(ID_STOP, [this](CommandUpdate& u) { u.Enable(Playing || (Player && Player->Started())); });
    OnUpdate(ID_OPTIONS_CONTINUOUS_REPEAT, [this](CommandUpdate& u) {
        u.Enable(!(Playing && AnimatePlayback));
        u.SetCheck(ContinuousRepeat != 0);
    });
}

void CVelmaroView::OnPlay()
{
    if (Player || Playing || !CurrentSection)
        return;
    Player = std::make_unique<CPlayMIDI>(*this);
    if (!Player->StartPlayback()) {
        Player.reset();
        return;
    }
    if (AnimatePlayback) {
        delete LyricsEditor.data();
        ShowAttributeBoxes(false);
    }
}

void CVelmaroView::OnPause()
{
    // Nothing to hold during the wait for the next section.
    if (!Player || !Player->Started())
        return;
    if (Playing) {
        Player->PausePlayback();
        if (AnimatePlayback)
            ShowAttributeBoxes(true);
        return;
    }
    Player->ResumePlayback();
    if (AnimatePlayback && Playing) {
        delete LyricsEditor.data();
        ShowAttributeBoxes(false);
    }
}

void CVelmaroView::OnStop()
{
    KillTimer(TIMER_PLAY_NEXT_SECTION);
    Playing = 0;
    if (!Player)
        return;
    Player->StopPlayback();
    Player.reset();
    if (AnimatePlayback)
        ShowAttributeBoxes(true);
}

void CVelmaroView::OnContinuousRepeat() { ContinuousRepeat ^= 1; }

void CVelmaroView::OnMidiFailure(quint64 playback, const QString& text)
{
    if (!Player || playback != Player->Playback())
        return;
    ShowMessage(text, MessageButtons::Ok, MessageIcon::Error);
    OnStop();
}

void CVelmaroView::OnMidiPositionCallback(const MidiPositionCallback& callback)
{
    if (!Player || callback.playback != Player->Playback())
        return;
    const MidiStreamEvent& event = callback.event;
    if (event.IsEndMarker()) {
        OnPlaybackEnd();
        return;
    }
    // What was played before a pause and reported after it moves nothing.
    if (!Playing)
        return;
    if (!IsEmbedded()) {
        const qint64 progress = PlaybackStartTick + callback.tick;
        if (progress <= PlaybackEndTick)
            ViewShell::Instance().SetProgress(int(progress));
    }
    if (event.IsMeasureMarker() && AnimatePlayback)
        FollowPlayedMeasure(int(event.Parameter()));
}

void CVelmaroView::OnPlaybackEnd()
{
    if (ContinuousRepeat) {
        Player->RestartFromPosition();
        return;
    }
    // An end reported once the user paused ends the playback without going on.
    const bool wasPlaying = Playing != 0;
    Player->StopPlayback();
    Player.reset();
    if (wasPlaying && ViewShell::Instance().PlayAllSections() && Document
        && EditCaret.Section < Document->GetLastSectionIndex()) {
        // Playing without a player until timer 1 plays the next section or Stop ends the wait.
        Playing = 1;
        SetTimer(TIMER_PLAY_NEXT_SECTION, kPlayNextSectionDelay);
    }
    if (AnimatePlayback)
        ShowAttributeBoxes(true);
}

// ---- The highlight ----

void CVelmaroView::FollowPlayedMeasure(int measure)
{
    // Another window on the document may have taken the measure away meanwhile.
    if (!CurrentSection || Player->Section() != CurrentSection || measure > CurrentSection->GetLastBarIndex())
        return;
    const int previous = Player->LastHighlightedMeasure;
    MeasureSelection = {measure, measure, 0, LastStaffIndex, -1};
    EditCaret.Column = 0;
    PageLine& line = *CurrentPageLine;
    // A scroll-mode line's last measure is mostly cut off by the window's edge.
    const bool lastShownWhole = PageMode || measure == CurrentSection->GetLastBarIndex();
    const bool onLine = measure >= line.FirstMeasure
                        && (measure < line.LastMeasure || (measure == line.LastMeasure && lastShownWhole));
    if (onLine) {
        if (previous >= 0)
            RedrawPlayedMeasure(previous);
        RedrawPlayedMeasure(measure);
    } else if (!PageMode) {
        // The line scrolls so that the measure is its first.
        EditCaret.Measure = measure;
        SelectCaretBar();
        line.FirstMeasure = measure;
        line.FirstColumnRef() = 0;
        SyncScrollBars();
        RedrawAll();
    } else {
        if (previous >= 0)
            RedrawPlayedMeasure(previous);
        EditCaret.Measure = measure;
        SelectCaretBar();
        ShowPlayedPageLine();
    }
    Player->LastHighlightedMeasure = measure;
}

void CVelmaroView::RedrawPlayedMeasure(int measure)
{
    EditCaret.Measure = measure;
    SelectCaretBar();
    if (CurrentPageLine->Contains(measure))
        InvalidateMeasure(measure, *ClientDC());
}

void CVelmaroView::ShowPlayedPageLine()
{
    const int page = CurrentPage;
    // Another line of the page shown, else the page that holds the measure.
    if (!ShowCaretLineOfPage(CurrentPage))
        ShowCaretPage();
    const bool turned = CurrentPage != page;
    if (turned)
        ScrollPageTo(0);
    ScrollCaretLineIntoView();
    if (turned)
        RedrawAll();
    else
        InvalidateMeasure(EditCaret.Measure, *ClientDC());
}

void CVelmaroView::LeavePlaybackHighlight()
{
    if (MeasureSelection.IsEmpty() || !CurrentSection)
        return;
    const int measure = MeasureSelection.FirstMeasure;
    MeasureSelection.Clear();
    GoToBar(measure);
    viewport()->update();
}

void CVelmaroView::ResumePlaybackHighlight(int measure)
{
    if (!CurrentSection || measure < 0 || measure > CurrentSection->GetLastBarIndex())
        return;
    MeasureSelection = {measure, measure, 0, LastStaffIndex, -1};
    if (CurrentPageLine->Contains(measure))
        InvalidateMeasure(measure, *ClientDC());
}

void CVelmaroView::ShowAttributeBoxes(bool show)
{
    // The boxes are windows of their own, owned by the view.
    for (AttributeBox* box : {MeasureBox, NoteBox}) {
        if (auto* window = dynamic_cast<QWidget*>(box))
            window->setVisible(show);
    }
}
