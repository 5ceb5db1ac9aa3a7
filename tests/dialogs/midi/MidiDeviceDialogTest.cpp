// The MIDI Device dialog: "MIDI Mapper" and the output ports there are when it opens, by id.
#include "dialogs/DialogTesting.h"

#include "dialogs/midi/CMIDIDeviceDialog.h"
#include "midi/playback/MidiRecordingDevice.h"

#include <QFileInfo>

namespace {

// Gives the dialog a fixed list of port names in place of the machine's own. Create ignores the id
// and the names.
class Ports : public MidiOutputDevices {
public:
    explicit Ports(QStringList names) : m_names(std::move(names)) {}
    QStringList PortNames() override { return m_names; }
    std::unique_ptr<MidiOutputDevice> Create(int, const QStringList&) override
    {
        return std::make_unique<MidiRecordingDevice>();
    }

private:
    QStringList m_names;
};

TEST(MidiDeviceDialog, WithoutASequencerOnlyTheMidiMapperIsListed)
{
    // No ports are installed here, so the dialog sees those of the machine, and a sequencer could
    // add entries to the list.
    if (QFileInfo::exists("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has a MIDI sequencer";
    CMIDIDeviceDialog dialog(MidiDeviceValues{});
    EXPECT_EQ(Entries(*dialog.Devices()), QStringList{"MIDI Mapper"});
    EXPECT_EQ(dialog.Devices()->currentIndex(), 0);
    EXPECT_EQ(dialog.Values().deviceId, -1);
}

TEST(MidiDeviceDialog, ListsThePortsAfterTheMapperAndHandsBackTheChosenId)
{
    // Installed before the dialog is made, as the dialog lists the ports there are when it opens.
    const ScopedMidiOutputDevices ports(std::make_unique<Ports>(QStringList{"Organ", "Harpsichord"}));
    CMIDIDeviceDialog dialog(MidiDeviceValues{1});
    EXPECT_EQ(Entries(*dialog.Devices()), (QStringList{"MIDI Mapper", "Organ", "Harpsichord"}));
    EXPECT_EQ(dialog.Devices()->currentText(), "Harpsichord");
    EXPECT_EQ(dialog.Values().deviceId, 1);

    // The mapper takes row 0, so a port's row is its id plus one: row 1 is id 0.
    dialog.Devices()->setCurrentIndex(1);
    EXPECT_EQ(dialog.Values().deviceId, 0);
    dialog.Devices()->setCurrentIndex(0);
    EXPECT_EQ(dialog.Values().deviceId, -1) << "the MIDI mapper";
}

TEST(MidiDeviceDialog, AnIdThatNamesNoPortShowsAndComesBackAsTheMapper)
{
    const ScopedMidiOutputDevices ports(std::make_unique<Ports>(QStringList{"Organ"}));
    // With one port just id 0 names a port: 1 is the first past the end, and -3 lies below the
    // mapper's -1.
    for (const int id : {1, 5, -3}) {
        CMIDIDeviceDialog dialog(MidiDeviceValues{id});
        EXPECT_EQ(dialog.Devices()->currentText(), "MIDI Mapper") << id;
        EXPECT_EQ(dialog.Values().deviceId, -1) << id;
    }
}

} // namespace
