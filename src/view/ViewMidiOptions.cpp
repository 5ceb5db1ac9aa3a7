// Options > MIDI Device and Options > MIDI Options: what playback plays on and how it plays the
// current section, written back into the view, the section and the profile.
#include "view/CVelmaroView.h"

#include "dialogs/CommandIds.h"
#include "midi/MidiOutputDevices.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "model/VelmaroDoc.h"
#include "platform/Profile.h"
#include "view/UpdateHint.h"
#include "view/ViewDialogs.h"
#include "view/ViewProfile.h"

void CVelmaroView::RegisterMidiOptionHandlers()
{
    OnCommand(ID_OPTIONS_MIDI_DEVICE, [this] { OnMidiDevice(); });
    OnCommand(ID_OPTIONS_MIDI, [this] { OnMidiOptions(); });
    // Without a port of the sequencer there is nothing to choose from.
    OnUpdate(ID_OPTIONS_MIDI_DEVICE, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && !(Playing && AnimatePlayback) && MidiDeviceCount != 0);
    });
    OnUpdate(ID_OPTIONS_MIDI, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && !Playing && CurrentSection && CurrentSection->GetStaffCount() > 0);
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
    MidiOptionsValues values = MidiOptionsValues::Read(*CurrentSection, EditCaret.Staff);
    values.animatePlayback = AnimatePlayback != 0;
    values.playCourseOctaves = PlayOctaves != 0;
    const std::optional<MidiOptionsValues> result = dialogs->MidiOptions(this, values);
    if (!result)
        return;
    AnimatePlayback = result->animatePlayback ? 1 : 0;
    PlayOctaves = result->playCourseOctaves ? 1 : 0;
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kPlayOctaves, PlayOctaves);
    result->Write(*CurrentSection);
    MarkModified();
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    SelectCaretBar();
    // The first measure shows its tempo.
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
