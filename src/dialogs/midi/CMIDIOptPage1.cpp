/*
 * Edits a copy of the MIDI options, m_values, while the upper controls show one staff of it at a
 * time. Changes go into the copy as the user makes them, except the tempo, which is read at OK.
 * m_settingsBeforeChannel holds the shown staff as it was before a channel was typed;
 * OnChangeChannel starts from it for each number, so the other handlers that change the staff
 * renew it afterwards. An unfinished or invalid channel keeps the user on the staff and the dialog
 * open.
 */
#include "dialogs/midi/CMIDIOptPage1.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogStringIds.h"
#include "dialogs/base/ModalDialog.h"
#include "dialogs/midi/BeatUnits.h"
#include "dialogs/midi/MidiProgramNames.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QWhatsThis>

#include <algorithm>

namespace {

// The channel field takes up to three characters, so that a number beyond the channels shows as
// typed and is refused.
constexpr int kChannelFieldLength = 3;
// Affects only the marks drawn under the slider; it can still stop at the values between them.
constexpr int kSliderTickInterval = 8;

// The list entry of a value, or none for a value the list does not hold.
int EntryOf(int index, const QComboBox& list)
{
    // With -1 the list shows no selection, so an unknown value is not passed off as the first
    // entry.
    return index >= 0 && index < list.count() ? index : -1;
}

QSlider* MakeSlider(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, MidiOptionsValues::kMaxDataByte);
    slider->setTickInterval(kSliderTickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QLineEdit* MakeNumberField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    // A right click asks the dialog what the field does instead of offering to cut and paste.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    return field;
}

} // namespace

CMIDIOptPage1::CMIDIOptPage1(const MidiOptionsValues& values, QWidget* parent)
    : QDialog(parent), m_values(values), m_staff(new QComboBox(this)), m_channel(MakeNumberField(this)),
      m_program(new QComboBox(this)), m_bank(new QComboBox(this)), m_pitch(new QComboBox(this)),
      m_pan(MakeSlider(this)), m_volume(MakeSlider(this)), m_tempo(MakeNumberField(this)), m_beat(new QComboBox(this)),
      m_animate(new QCheckBox(tr("&Animate Playback"), this)),
      m_octaves(new QCheckBox(tr("&Play Course Octaves"), this))
{
    setWindowTitle(tr("MIDI Options"));
    const int staffCount = int(m_values.staves.size());
    // With 4 staves a given staff of 7 becomes 3. The inner max keeps the upper bound at 0 when
    // there are no staves, as std::clamp needs bounds in order; the index 0 then names no staff,
    // so code that reads staves has to check first.
    m_values.staff = std::clamp(m_values.staff, 0, std::max(staffCount - 1, 0));

    // Staves are labelled from 1 but counted from 0: the item "1" has index 0, the value kept in
    // m_values.staff.
    for (int staff = 1; staff <= staffCount; ++staff)
        m_staff->addItem(QString::number(staff));
    m_staff->setCurrentIndex(EntryOf(m_values.staff, *m_staff));
    m_channel->setMaxLength(kChannelFieldLength);
    m_program->addItems(MidiProgramNames::Items());
    for (int bank = 0; bank <= MidiOptionsValues::kMaxDataByte; ++bank)
        m_bank->addItem(QString::number(bank));
    // The highest transposition comes first, so an item's index is kMaxTransposition minus its
    // semitones: index 0 is the greatest raise and index kMaxTransposition is no transposition.
    // ShowStaff and OnSelChangePitch rely on this order.
    for (int semitones = MidiOptionsValues::kMaxTransposition; semitones >= -MidiOptionsValues::kMaxTransposition; --semitones)
        m_pitch->addItem(QString::number(semitones));
    // ShowStaff indexes the staves without a check, so it must not run when there are none.
    if (staffCount > 0)
        ShowStaff();

    m_tempo->setText(QString::number(m_values.tempo));
    m_beat->addItems(BeatUnits::Names());
    m_beat->setCurrentIndex(EntryOf(m_values.beatCode, *m_beat));
    // Set before the signals are connected, so filling in the controls does not write to m_values.
    // The slider limits what it shows to its range, while m_values keeps the given volume until
    // the slider is moved.
    m_volume->setValue(m_values.volume);
    m_animate->setChecked(m_values.animatePlayback);
    m_octaves->setChecked(m_values.playCourseOctaves);

    ExplainControls();

    // activated and textEdited report only what the user does. valueChanged of a slider also
    // reports setValue, which is why ShowSharedSettings has to block the pan slider's signals.
    connect(m_staff, &QComboBox::activated, this, &CMIDIOptPage1::OnSelChangeStaff);
    connect(m_channel, &QLineEdit::textEdited, this, &CMIDIOptPage1::OnChangeChannel);
    connect(m_program, &QComboBox::activated, this, &CMIDIOptPage1::OnSelChangePatch);
    connect(m_bank, &QComboBox::activated, this, &CMIDIOptPage1::OnSelChangeBank);
    connect(m_pitch, &QComboBox::activated, this, &CMIDIOptPage1::OnSelChangePitch);
    connect(m_beat, &QComboBox::activated, this, &CMIDIOptPage1::OnSelChangeBeat);
    connect(m_pan, &QSlider::valueChanged, this, &CMIDIOptPage1::OnPanChanged);
    connect(m_volume, &QSlider::valueChanged, this, [this](int position) { m_values.volume = position; });
    connect(m_animate, &QCheckBox::toggled, this, [this](bool on) { m_values.animatePlayback = on; });
    connect(m_octaves, &QCheckBox::toggled, this, [this](bool on) { m_values.playCourseOctaves = on; });

    // Without staves, the handlers of these controls would index an empty list, so the controls
    // are switched off. Tempo, beat, volume and the check boxes do not depend on a staff and stay
    // usable.
    for (QWidget* control : std::initializer_list<QWidget*>{m_staff, m_channel, m_program, m_bank, m_pitch, m_pan})
        control->setEnabled(staffCount > 0);
    Lay();
}

// Besides Qt's own help mode, contextMenuEvent uses these texts: a control without one gives its
// right click to the widget around it.
void CMIDIOptPage1::ExplainControls()
{
    m_staff->setWhatsThis(tr("The staff whose MIDI settings are shown. Staves on one channel share its program, "
                             "bank and pan."));
    m_channel->setWhatsThis(tr("The MIDI channel the staff plays on, 1 to 16; 0 leaves the staff silent. Staves "
                               "on one channel share its program, bank and pan."));
    m_program->setWhatsThis(tr("The General MIDI instrument that plays the staff's channel."));
    m_bank->setWhatsThis(tr("The sound bank of the instrument, for synthesizers with more sounds than General MIDI."));
    m_pitch->setWhatsThis(tr("Semitones added to every note of the staff when it is played."));
    m_pan->setWhatsThis(tr("Where the staff's channel sounds, from the left to the right."));
    m_volume->setWhatsThis(tr("How loud every note is played."));
    m_tempo->setWhatsThis(tr("The tempo of the section's first measure, 10 to 350 beats a minute."));
    m_beat->setWhatsThis(tr("The note value of one beat of the tempo."));
    m_animate->setWhatsThis(tr("While the music plays, a highlight follows it from measure to measure and the "
                               "pages turn; without it the section stays free for editing."));
    m_octaves->setWhatsThis(tr("Plays the octave strings of the courses along with their fundamental notes."));
}

void CMIDIOptPage1::Lay()
{
    auto* pan = new QHBoxLayout;
    pan->addWidget(new QLabel(tr("L"), this));
    pan->addWidget(m_pan);
    pan->addWidget(new QLabel(tr("R"), this));
    auto* tempo = new QHBoxLayout;
    tempo->addWidget(m_beat);
    tempo->addWidget(new QLabel(QStringLiteral("="), this));
    tempo->addWidget(m_tempo);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Staff #"), m_staff);
    form->addRow(tr("MIDI Channel"), m_channel);
    form->addRow(tr("MIDI Patch"), m_program);
    form->addRow(tr("MIDI Bank"), m_bank);
    form->addRow(tr("Pitch"), m_pitch);
    form->addRow(tr("Pan Position"), pan);
    form->addRow(tr("Tempo"), tempo);
    form->addRow(tr("Volume"), m_volume);
    form->addRow(m_animate);
    form->addRow(m_octaves);
    form->addRow(ModalDialog::MakeButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CMIDIOptPage1::ShowStaff()
{
    // Taken again for each staff shown; otherwise the next channel typed would write the previous
    // staff's settings over this one's.
    KeepSettingsBeforeChannel();
    const MidiStaffValues& shown = m_values.staves[size_t(m_values.staff)];
    m_channel->setText(QString::number(shown.channel));
    // Turns semitones into the item index: 0 gives kMaxTransposition, and -2 gives the item two
    // places further down.
    m_pitch->setCurrentIndex(EntryOf(MidiOptionsValues::kMaxTransposition - shown.transposition, *m_pitch));
    ShowSharedSettings();
}

// Refreshes only program, bank and pan, the settings that come with the channel. The channel field
// is left alone because this also runs while the user is typing in it.
void CMIDIOptPage1::ShowSharedSettings()
{
    const MidiStaffValues& shown = m_values.staves[size_t(m_values.staff)];
    m_program->setCurrentIndex(EntryOf(shown.program, *m_program));
    m_bank->setCurrentIndex(EntryOf(shown.bank, *m_bank));
    // Without the block, a changed pan would reach OnPanChanged, which renews
    // m_settingsBeforeChannel. The settings of a channel merely passed while typing would then
    // count as the staff's own.
    const QSignalBlocker quiet(m_pan);
    m_pan->setValue(shown.pan);
}

void CMIDIOptPage1::OnSelChangeStaff(int index)
{
    // The staff shown keeps its channel only when it is one.
    int channel = 0;
    // The number read is only checked, not stored: OnChangeChannel has already put each valid
    // channel into m_values as it was typed.
    DataExchange dx(DataExchange::Direction::Store);
    ExchangeChannel(dx, channel);
    if (dx.Failed()) {
        // The list has already moved to the new staff, so it is set back to the one still shown.
        // setCurrentIndex does not emit activated, so this handler is not entered again.
        m_staff->setCurrentIndex(m_values.staff);
        return;
    }
    m_values.staff = index;
    ShowStaff();
}

void CMIDIOptPage1::OnChangeChannel(const QString&)
{
    // A channel half typed, or none, waits for the user to finish it; leaving the staff or the
    // dialog with it is refused.
    if (const std::optional<int> channel = DataExchange::TypedIntInRange(*m_channel, 0, MidiOptionsValues::kMaxChannel)) {
        // Each number typed starts from the staff's own settings, so that a channel passed on the
        // way to another leaves nothing behind.
        m_values.staves[size_t(m_values.staff)] = m_settingsBeforeChannel;
        // Typing 12 comes here twice: first with 1, then with 12 after the line above has undone
        // what 1 did to this staff.
        m_values.SetChannel(m_values.staff, *channel);
        ShowSharedSettings();
    }
}

void CMIDIOptPage1::OnSelChangePatch(int index)
{
    // The index is the program number. The change goes through SetProgram, not straight into the
    // staff's entry, because staves on one channel share the program; bank and pan are handled
    // alike.
    m_values.SetProgram(m_values.staff, index);
    // A program the user picks belongs to the staff from now on, together with the channel typed
    // so far, so a channel typed later starts from both.
    KeepSettingsBeforeChannel();
}

void CMIDIOptPage1::OnSelChangeBank(int index)
{
    m_values.SetBank(m_values.staff, index);
    KeepSettingsBeforeChannel();
}

void CMIDIOptPage1::OnSelChangePitch(int index)
{
    // Reverses the index made in ShowStaff: item 0 gives kMaxTransposition. The transposition
    // belongs to the single staff, so it is written directly to its entry.
    m_values.staves[size_t(m_values.staff)].transposition = MidiOptionsValues::kMaxTransposition - index;
    KeepSettingsBeforeChannel();
}

void CMIDIOptPage1::ExchangeChannel(DataExchange& dx, int& channel)
{
    // 0 is no channel but a staff left silent: the message says so.
    dx.IntInRange(*m_channel, channel, 0, MidiOptionsValues::kMaxChannel, LoadString(IDS_MIDI_CHANNEL_RANGE));
}

// Copies the whole entry of the shown staff, its channel and transposition included. There must be
// at least one staff.
void CMIDIOptPage1::KeepSettingsBeforeChannel()
{
    m_settingsBeforeChannel = m_values.staves[size_t(m_values.staff)];
}

void CMIDIOptPage1::OnSelChangeBeat(int index)
{
    m_values.beatCode = index;
}

void CMIDIOptPage1::OnPanChanged(int position)
{
    // Reached only when the user moves the slider, as ShowSharedSettings blocks the signal for its
    // own setValue.
    m_values.SetPan(m_values.staff, position);
    KeepSettingsBeforeChannel();
}

void CMIDIOptPage1::accept()
{
    // The exchange stops at the first field refused, so the tempo is not taken with a bad channel.
    DataExchange dx(DataExchange::Direction::Store);
    // Receives the number for the check only. The check is needed because the field may hold an
    // empty or out-of-range text that OnChangeChannel passed over, leaving the last valid channel
    // in m_values.
    int channel = 0;
    // Without staves the channel field is empty and disabled, and checking it would make OK
    // impossible.
    if (!m_values.staves.empty())
        ExchangeChannel(dx, channel);
    dx.IntInRange(*m_tempo, m_values.tempo, BeatUnits::kMinTempo, BeatUnits::kMaxTempo);
    if (!dx.Failed())
        QDialog::accept();
}

void CMIDIOptPage1::contextMenuEvent(QContextMenuEvent* event)
{
    // childAt gives the innermost widget under the pointer, which may be a part inside a control,
    // so the search climbs through the parents until one has a help text. A plain label has none,
    // so the climb ends at the dialog and nothing is shown.
    for (QWidget* control = childAt(event->pos()); control && control != this; control = control->parentWidget()) {
        if (!control->whatsThis().isEmpty()) {
            // A disabled control shows no help, yet still ends the search.
            if (control->isEnabled())
                QWhatsThis::showText(event->globalPos(), control->whatsThis(), control);
            return;
        }
    }
}
