#include "view/playback/CPlayMIDI.h"

#include "midi/generation/MidiGenerator.h"
#include "midi/playback/MidiOutStream.h"
#include "midi/playback/MidiOutputDevices.h"
#include "midi/playback/MidiStreamConversion.h"
#include "midi/MidiStringIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "view/CVelmaroView.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"

#include <QTimer>

#include <utility>

CPlayMIDI::CPlayMIDI(CVelmaroView& view) : m_view(view)
{
    m_view.PlaybackStartTick = 0;
}

CPlayMIDI::~CPlayMIDI()
{
    // The stream goes first: no event is sent and no callback posted after this.
    m_stream.reset();
    // The view may be closing: the section is laid out again, but nothing is drawn.
    if (m_padded) {
        m_padded = false;
        CPiece* section = PlayedSection();
        if (section && section->RemovePaddingRests()) {
            if (section == m_view.CurrentSection)
                m_view.FormatMeasures(-1, 0);
            m_view.PageLayout().InvalidateLayout(PlayedSectionIndex());
        }
    }
    SettleSnapshot();
}

bool CPlayMIDI::IsEmbedded() const { return ViewShell::Instance().IsEmbedded(m_view); }

int CPlayMIDI::PlayedSectionIndex() const
{
    const CVelmaroDoc* doc = m_view.Document;
    if (!doc || !m_section)
        return -1;
    // Another window on the document may have deleted the section meanwhile.
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i) {
        if (&doc->GetSection(i) == m_section)
            return i;
    }
    return -1;
}

CPiece* CPlayMIDI::PlayedSection() const { return PlayedSectionIndex() >= 0 ? m_section : nullptr; }

bool CPlayMIDI::StartPlayback()
{
    CVelmaroView& v = m_view;
    if (!v.Document || !v.CurrentSection)
        return false;
    m_section = v.CurrentSection;
    if (!SnapshotAndPad())
        return false;

    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    options.playCourseOctaves = v.PlayOctaves != 0;
    options.playRepeats = ViewShell::Instance().PlayRepeats();
    GenerateMidi(*m_section, options, &events, nullptr, nullptr);
    // What the generation stored (a tuning chosen, a first rhythm sign) is the snapshot's step; a
    // padding keeps the snapshot until it is taken out again.
    if (!m_padded)
        SettleSnapshot();
    if (events.empty()) {
        ShowMessage(IDS_MIDI_NO_EVENT_STREAM, MessageButtons::Ok, MessageIcon::Warning);
        StopPlayback();
        return false;
    }
    MidiStreamPlayback playback = ConvertForPlayback(events, v.EditCaret.Measure);

    // The devices as they are now: a stored port that is gone plays on the synthesizer.
    MidiOutputDevices& devices = MidiOutputDevices::Instance();
    const QStringList ports = devices.PortNames();
    v.MidiDeviceCount = int(ports.size());
    m_stream = std::make_unique<MidiOutStream>(devices.Create(v.MidiDeviceId, ports), devices.CreateClock());
    CVelmaroView* view = &v;
    QObject::connect(m_stream.get(), &MidiOutStream::PositionCallback, view, [view](MidiPositionCallback callback) {
        RunReported([&] { view->OnMidiPositionCallback(callback); });
    });
    QObject::connect(m_stream.get(), &MidiOutStream::Failed, view, [view](quint64 playback, const QString& text) {
        RunReported([&] { view->OnMidiFailure(playback, text); });
    });
    if (const MidiFailure failure = m_stream->Open()) {
        // With a port there is another device to play on: the synthesizer, or another port.
        if (ports.isEmpty()) {
            Fail(*failure);
            return false;
        }
        StopPlayback();
        if (ShowMessage(*failure + QStringLiteral("\n\n") + LoadString(IDS_MIDI_CHOOSE_ANOTHER_DEVICE),
                        MessageButtons::YesNo, MessageIcon::Error)
            == MessageAnswer::Yes)
            QTimer::singleShot(0, &v, [view = &v] { RunReported([&] { view->OnMidiDevice(); }); });
        return false;
    }
    m_playback = m_stream->Queue(std::move(playback.events));
    LastHighlightedMeasure = -1;

    v.PlaybackStartTick = playback.startTick;
    v.PlaybackEndTick = playback.endTick;
    v.Playing = 1;
    m_started = true;
    if (!IsEmbedded()) {
        ViewShell& shell = ViewShell::Instance();
        shell.BeginProgress(v.PlaybackEndTick);
        if (v.PlaybackStartTick <= v.PlaybackEndTick)
            shell.SetProgress(v.PlaybackStartTick);
        shell.EnableDocumentWindow(v, false);
    }
    m_stream->Restart();
    return true;
}

void CPlayMIDI::StopPlayback()
{
    CVelmaroView& v = m_view;
    v.PlaybackStartTick = 0;
    if (m_stream)
        m_stream->Close();
    if (v.AnimatePlayback && m_section == v.CurrentSection)
        v.LeavePlaybackHighlight();
    UndoPadding();
    if (m_started && !IsEmbedded()) {
        ViewShell::Instance().EndProgress();
        ViewShell::Instance().EnableDocumentWindow(v, true);
    }
    v.Playing = 0;
    m_started = false;
}

void CPlayMIDI::PausePlayback()
{
    CVelmaroView& v = m_view;
    if (!m_stream)
        return;
    m_stream->Pause();
    if (v.AnimatePlayback && m_section == v.CurrentSection)
        v.LeavePlaybackHighlight();
    UndoPadding();
    v.Playing = 0;
}

void CPlayMIDI::ResumePlayback()
{
    CVelmaroView& v = m_view;
    if (!m_stream || !PadSection())
        return;
    v.Playing = 1;
    if (v.AnimatePlayback && m_section == v.CurrentSection)
        v.ResumePlaybackHighlight(LastHighlightedMeasure);
    if (std::exchange(m_replayOnResume, false))
        m_stream->Replay();
    else
        m_stream->Restart();
}

void CPlayMIDI::RestartFromPosition()
{
    if (!m_stream)
        return;
    // An end that arrives once the user paused plays again when the user resumes.
    if (m_view.Playing)
        m_stream->Replay();
    else
        m_replayOnResume = true;
}

bool CPlayMIDI::SnapshotAndPad()
{
    CVelmaroView& v = m_view;
    const int index = PlayedSectionIndex();
    if (index < 0)
        return true;
    CPiece* section = m_section;
    const UndoSave save = v.TakeUndoSnapshot(UndoMode::Section, false, index, v.EditCaret.Measure);
    if (!save)
        return false;
    m_snapshot = save.token;
    m_padded = section->PadShortLayers(false) != 0;
    if (m_padded) {
        v.ClearRedo();
        RefreshPlayedSection(*section);
    }
    return true;
}

bool CPlayMIDI::PadSection()
{
    if (!SnapshotAndPad())
        return false;
    if (!m_padded)
        SettleSnapshot();
    return true;
}

void CPlayMIDI::SettleSnapshot()
{
    const UndoToken token = std::exchange(m_snapshot, {});
    CVelmaroView& v = m_view;
    // Only while nothing was snapshot since: an edit made meanwhile keeps its own way back.
    if (token.serial == 0 || !v.Document || v.UndoRing.NewestToken().serial != token.serial
        || v.DropUndoStateIfUnchanged(token))
        return;
    v.ClearRedo();
    v.Document->SetModifiedFlag(true);
}

void CPlayMIDI::UndoPadding()
{
    if (!m_padded)
        return;
    m_padded = false;
    CPiece* section = PlayedSection();
    if (section && section->RemovePaddingRests())
        RefreshPlayedSection(*section);
    SettleSnapshot();
}

void CPlayMIDI::RefreshPlayedSection(CPiece& section)
{
    CVelmaroView& v = m_view;
    if (&section == v.CurrentSection)
        v.FormatMeasures(-1, 0);
    // Its systems are broken again, in page editing mode at once.
    v.InvalidateLayout(PlayedSectionIndex());
    v.UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CPlayMIDI::Fail(const QString& text)
{
    // The section is as it was before the message waits for the user.
    StopPlayback();
    ShowMessage(text, MessageButtons::Ok, MessageIcon::Error);
}
