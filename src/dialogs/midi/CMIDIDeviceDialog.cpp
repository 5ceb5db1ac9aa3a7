#include "dialogs/midi/CMIDIDeviceDialog.h"

#include "dialogs/base/ModalDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

// The list shows the MIDI mapper first, then the ports by id.
constexpr int kFirstPortItem = 1;

} // namespace

CMIDIDeviceDialog::CMIDIDeviceDialog(const MidiDeviceValues& values, QWidget* parent)
    : QDialog(parent), m_values(values), m_devices(new QComboBox(this))
{
    setWindowTitle(tr("MIDI Device"));
    m_devices->addItems(MidiOutputDevices::Instance().DeviceNames());
    // The built-in synthesizer's name in the language in use; the ports keep the system's names.
    m_devices->setItemText(0, tr("MIDI Mapper"));
    const int item = values.deviceId + kFirstPortItem;
    m_devices->setCurrentIndex(item >= 0 && item < m_devices->count() ? item : 0);
    OnSelChangeDevice(m_devices->currentIndex());
    connect(m_devices, &QComboBox::currentIndexChanged, this, &CMIDIDeviceDialog::OnSelChangeDevice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_devices);
    layout->addWidget(ModalDialog::MakeButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CMIDIDeviceDialog::OnSelChangeDevice(int index)
{
    m_values.deviceId = index - kFirstPortItem;
}
