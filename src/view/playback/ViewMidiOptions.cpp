// Options > MIDI Device and Options > MIDI Options: what playback plays on and how it plays the
// current section, written back into the view, the section and the profile.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "midi/playback/MidiOutputDevices.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/options/ViewDialogs.h"

#include <algorithm>

void CVelmaroView::RegisterMidiOptionHandlers()
{
    OnCommand(ID_OPTIONS_MIDI_DEVICE, [this] { OnMidiDevice(); });
    OnCommand(ID_OPTIONS_MIDI, [this] { OnMidiOptions(); });
    // Without a port of the sequencer there is nothing to choose from.
    OnUpdate(ID_OPTIONS_MIDI_DEVICE, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && !(Playing && AnimatePlayback) && MidiDeviceCount != 0);
    });
    // Also while a section plays: with Animate Playback off the user sets the options meanwhile.
    OnUpdate(ID_OPTIONS_MIDI, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection && CurrentSection->GetStaffCount() > 0);
    });
}

void CVelmaroView::OnMidiDevice()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs)
        return;
    // The dialog lists the ports there are now; so does the command's enabling from now on.
    MidiDeviceCount = int(MidiOutputDevices::Instance().PortNames().size());
    const std::optional<MidiDeviceValues> chosen = dialogs->MidiDevice(this, {MidiDeviceId});
    if (!chosen)
        return;
    MidiDeviceId = chosen->deviceId;
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kMidiDeviceId, MidiDeviceId);
}

void CVelmaroView::OnMidiOptions()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    CPiece& section = *CurrentSection;
    MidiOptionsValues shown = MidiOptionsValues::Read(section, EditCaret.Staff);
    shown.animatePlayback = AnimatePlayback != 0;
    shown.playCourseOctaves = PlayOctaves != 0;
    const std::optional<MidiOptionsValues> result = dialogs->MidiOptions(this, shown);
    if (!result)
        return;
    SetAnimatePlayback(result->animatePlayback);
    PlayOctaves = result->playCourseOctaves ? 1 : 0;
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kPlayOctaves, PlayOctaves);
    // What the user changed, and nothing that was only shown, is one undo step of the section.
    if (!RunUndoStepIfChanged(UndoMode::SectionKeepCaret, [&] { result->Write(section, shown); }))
        return;
    MarkModified();
    SetCurrentStaff(EditCaret.Staff);
    section.SelectLayer(section.GetCurrentLayer());
    SelectCaretBar();
    // The first measure shows its tempo.
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::SetAnimatePlayback(bool animate)
{
    const bool changed = (AnimatePlayback != 0) != animate;
    AnimatePlayback = animate ? 1 : 0;
    if (!changed || !Playing || !Player)
        return;
    // Changed while a section plays: the highlight and the attribute boxes are left as playback
    // leaves them at its end, or taken as it takes them at its start.
    if (animate) {
        delete LyricsEditor.data();
        ShowAttributeBoxes(false);
    } else {
        LeavePlaybackHighlight();
        ShowAttributeBoxes(true);
    }
}

void CVelmaroView::ReadMidiDevice()
{
    // Without an output port of its own the machine plays through the program's synthesizer,
    // the MIDI mapper.
    MidiDeviceCount = int(MidiOutputDevices::Instance().PortNames().size());
    if (MidiDeviceCount > 0)
        MidiDeviceId = ViewProfile::Read(ViewProfile::kMidiDeviceId, ViewProfile::kMidiDeviceIdDefault);
}
