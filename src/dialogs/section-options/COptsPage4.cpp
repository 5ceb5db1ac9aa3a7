/*
 * Edits a working copy of the section's staff options, showing one staff and one layer of it at a
 * time. Choices made for the staff or layer are written at once to the selected entry, while the
 * gap, the other numbers and the section-wide check boxes wait for the data exchange. The gap
 * takes a detour through m_gap, in centimetres, and so has to be stored before another staff is
 * selected. Showing a staff runs from RefreshStaffControls or OnStaffPicked through ShowStaff and
 * ShowLayer, and ends with an exchange that fills the text fields.
 */
#include "dialogs/section-options/COptsPage4.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/base/FieldLeaving.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/files/StoredRanges.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The staff's type byte: words over notes in the low nibble, continuo in the high one.
constexpr quint8 kWordsMask = 0x0F;
// The two nibbles are set independently: with both boxes ticked the byte is 0x11, with continuo
// alone 0x10.
constexpr quint8 kContinuoMask = 0xF0;
constexpr int kContinuoShift = 4;
// The largest indent and gap the page takes, in centimetres.
constexpr double kMaxIndent = StoredRanges::kFirstSystemIndent.max / StaffOptions::kTenthsPerCentimetre;
constexpr double kMaxGap = StoredRanges::kStaffGap.max / StaffOptions::kTenthsPerCentimetre;
// The position in this list is what the staff's linesOption stores: 0 for six lines, 1 for five
// and 2 for four. Reordering it would change the meaning of stored values.
const QStringList kLineChoices = {QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4")};

// Entries "1" to "count".
void FillNumbers(QComboBox& list, int count)
{
    // The list is emptied first because it is refilled for each section and staff. Callers then
    // set the current entry themselves.
    list.clear();
    for (int n = 1; n <= count; ++n)
        list.addItem(QString::number(n));
}
} // namespace

// Adding 0.5 before the cast rounds to the nearest unit: a product of 12.4 becomes 12 and one of
// 12.6 becomes 13. Plain truncation could lose a unit whenever the float lies just below the typed
// decimal. The value must not be negative, which the exchange's lower limit of 0 ensures.
quint32 COptsPage4::GapToSection(float centimetres)
{
    return quint32(centimetres * StaffOptions::kTenthsPerCentimetre + 0.5);
}

COptsPage4::COptsPage4(CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Staves"), doc, parent),
      m_staff(new QComboBox(this)),
      m_staffLines(new QComboBox(this)),
      m_gapField(MakeEdit(*this, IDC_GAP)),
      m_fatterSlurs(MakeCheckBox(*this, IDC_FATTER_SLURS, tr("&Fatter slurs"))),
      m_continuo(MakeCheckBox(*this, IDC_CONTINUO, tr("&Continuo staff"))),
      m_wordsOverNotes(MakeCheckBox(*this, IDC_WORDS_OVER_NOTES, tr("&Words over notes"))),
      m_layer(new QComboBox(this)),
      m_stemsUp(MakeCheckBox(*this, IDC_STEMS_UP, tr("Stems fixed &up"))),
      m_stemsDown(MakeCheckBox(*this, IDC_STEMS_DOWN, tr("Stems fixed &down"))),
      m_onlyWithOtherLayers(
          MakeCheckBox(*this, IDC_ONLY_WITH_OTHER_LAYERS, tr("A&pply if there are notes in the other layers"))),
      m_firstIndent(MakeEdit(*this, IDC_FIRST_INDENT)),
      m_breakBarLines(MakeCheckBox(*this, IDC_BREAK_BAR_LINES, tr("&Break bar lines between staves"))),
      m_justifyLastBar(MakeCheckBox(*this, IDC_JUSTIFY_LAST_BAR, tr("Right justify the &last bar"))),
      m_justifiedBars(MakeCheckBox(*this, IDC_JUSTIFIED_BARS, tr("&Right justified bars"))),
      m_endingsHeight(MakeEdit(*this, IDC_ENDINGS_HEIGHT, EditKind::Numbers)),
      m_slurThickness(MakeEdit(*this, IDC_SLUR_THICKNESS, EditKind::Numbers))
{
    SetControlId(*m_staff, IDC_STAFF);
    SetControlId(*m_staffLines, IDC_STAFF_LINES);
    SetControlId(*m_layer, IDC_LAYER);

    auto* staff = new QGroupBox(tr("Staff"), this);
    auto* staffGrid = new QGridLayout(staff);
    staffGrid->addWidget(MakeLabel(*this, tr("Staff number"), m_staff), 0, 0);
    staffGrid->addWidget(m_staff, 0, 1);
    staffGrid->addWidget(MakeLabel(*this, tr("Staff lines"), m_staffLines), 1, 0);
    staffGrid->addWidget(m_staffLines, 1, 1);
    staffGrid->addWidget(MakeLabel(*this, tr("Gap to next staff (cm)"), m_gapField), 2, 0);
    staffGrid->addWidget(m_gapField, 2, 1);
    staffGrid->addWidget(m_fatterSlurs, 3, 0, 1, 2);
    staffGrid->addWidget(m_continuo, 4, 0, 1, 2);
    staffGrid->addWidget(m_wordsOverNotes, 5, 0, 1, 2);
    staffGrid->addWidget(MakeLabel(*this, tr("Layer number"), m_layer), 0, 2);
    staffGrid->addWidget(m_layer, 0, 3);
    staffGrid->addWidget(m_stemsUp, 1, 2, 1, 2);
    staffGrid->addWidget(m_stemsDown, 2, 2, 1, 2);
    staffGrid->addWidget(m_onlyWithOtherLayers, 3, 2, 1, 2);

    auto* systems = new QGridLayout;
    systems->addWidget(MakeLabel(*this, tr("First system indenting (cm)"), m_firstIndent), 0, 0);
    systems->addWidget(m_firstIndent, 0, 1);
    systems->addWidget(MakeLabel(*this, tr("Endings line height"), m_endingsHeight), 1, 0);
    systems->addWidget(m_endingsHeight, 1, 1);
    systems->addWidget(MakeLabel(*this, tr("Slur and fork thickness"), m_slurThickness), 2, 0);
    systems->addWidget(m_slurThickness, 2, 1);
    systems->setColumnStretch(2, 1);
    for (QLineEdit* edit : {m_gapField, m_firstIndent, m_endingsHeight, m_slurThickness})
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(staff);
    layout->addLayout(systems);
    layout->addWidget(m_breakBarLines);
    layout->addWidget(m_justifyLastBar);
    layout->addWidget(m_justifiedBars);
    layout->addStretch();

    // The signal activated comes only from the user's choice, not from setCurrentIndex, so
    // ShowStaff can fill the lists without calling these handlers.
    connect(m_staff, &QComboBox::activated, this, &COptsPage4::OnStaffPicked);
    connect(m_layer, &QComboBox::activated, this, &COptsPage4::OnLayerPicked);
    connect(m_staffLines, &QComboBox::activated, this, [this](int index) {
        SelectedStaff().linesOption = quint8(index);
        MarkChanged();
    });
    connect(m_stemsUp, &QCheckBox::clicked, this,
            [this] { OnStemsClicked(*m_stemsUp, *m_stemsDown, LayerStemModes::FixedUp); });
    connect(m_stemsDown, &QCheckBox::clicked, this,
            [this] { OnStemsClicked(*m_stemsDown, *m_stemsUp, LayerStemModes::FixedDown); });
    connect(m_onlyWithOtherLayers, &QCheckBox::clicked, this, [this](bool ticked) {
        SelectedLayer().onlyWithOtherLayers = ticked ? 1 : 0;
        MarkChanged();
    });
    connect(m_fatterSlurs, &QCheckBox::clicked, this, [this] {
        // The bit is flipped rather than set from the tick, which is right only as long as the box
        // shows the bit. ShowStaff establishes that each time a staff is shown.
        SelectedStaff().attributes ^= StaffAttributes::FatterSlurs;
        MarkChanged();
    });
    connect(m_continuo, &QCheckBox::clicked, this, [this](bool ticked) {
        quint8& type = SelectedStaff().type;
        // The shift binds tighter than the bitwise or, so a tick adds 0x10 to the kept low nibble:
        // 0x01 becomes 0x11, and unticking brings back 0x01.
        type = quint8((type & kWordsMask) | (ticked ? 1 : 0) << kContinuoShift);
        MarkChanged();
    });
    connect(m_wordsOverNotes, &QCheckBox::clicked, this, [this](bool ticked) {
        quint8& type = SelectedStaff().type;
        // The mirror of the continuo case: the high nibble is kept and the low one becomes 1 or 0,
        // so unticking turns 0x11 into 0x10.
        type = quint8((type & kContinuoMask) | (ticked ? 1 : 0));
        MarkChanged();
    });
    connect(m_gapField, &QLineEdit::textEdited, this, &COptsPage4::MarkChanged);
    WhenFieldLeft(*m_gapField, [this] { OnGapLeft(); });
    for (QLineEdit* edit : {m_endingsHeight, m_firstIndent, m_slurThickness})
        connect(edit, &QLineEdit::textEdited, this, &COptsPage4::MarkChanged);
    // These three boxes belong to the section rather than to a staff, and their ticks are read
    // only in DoDataExchange.
    for (QCheckBox* box : {m_justifyLastBar, m_justifiedBars, m_breakBarLines})
        connect(box, &QCheckBox::clicked, this, &COptsPage4::MarkChanged);

    SetHelpControls({IDC_STAFF, IDC_STAFF_LINES, IDC_GAP, IDC_FATTER_SLURS, IDC_CONTINUO, IDC_WORDS_OVER_NOTES,
                     IDC_LAYER, IDC_STEMS_UP, IDC_STEMS_DOWN, IDC_ONLY_WITH_OTHER_LAYERS, IDC_FIRST_INDENT,
                     IDC_BREAK_BAR_LINES, IDC_JUSTIFY_LAST_BAR, IDC_JUSTIFIED_BARS, IDC_ENDINGS_HEIGHT,
                     IDC_SLUR_THICKNESS});
}

// Keeps two rules the other methods rely on: there is at least one staff, and selectedStaff points
// at an existing one. The empty list is handled first, since std::clamp needs an upper bound that
// is not below the lower one.
void COptsPage4::SetValues(const StaffOptions& values)
{
    m_values = values;
    if (m_values.staves.empty())
        m_values.staves.emplace_back();
    m_values.selectedStaff = std::clamp(m_values.selectedStaff, 0, LastStaffIndex());
    m_selectedLayer = 0;
    RefreshStaffControls();
}

void COptsPage4::LoadSection(int sectionIndex)
{
    // ShowStaff looks up the section's tablature format by this index, so it is set before the
    // values are shown.
    SetSectionIndex(sectionIndex);
    SetValues(StaffOptions::FromSection(Document()->GetSection(sectionIndex)));
}

void COptsPage4::DoDataExchange(DataExchange& dx)
{
    dx.Check(*m_breakBarLines, m_values.breakBarLines);
    dx.Check(*m_justifyLastBar, m_values.justifyLastBar);
    dx.Check(*m_justifiedBars, m_values.justifiedBars);
    dx.Real(*m_firstIndent, m_values.firstSystemIndent, 0.0, kMaxIndent);
    dx.Byte(*m_slurThickness, m_values.slurThickness, StoredRanges::kSlurThickness.min,
            StoredRanges::kSlurThickness.max);
    dx.Int(*m_endingsHeight, m_values.endingsLineHeight, StoredRanges::kEndingsLineHeight.min,
           StoredRanges::kEndingsLineHeight.max);
    // A disabled gap field shows the staff's gap, which it keeps.
    dx.Real(*m_gapField, m_gap, 0.0, kMaxGap);
    // The gap goes to the staff only when the whole exchange succeeded, and to the one still
    // selected, so selectedStaff must not change before storing. With the field disabled, gapBelow
    // isn't rewritten through centimetres and back.
    if (dx.Storing() && !dx.Failed() && m_gapField->isEnabled())
        SelectedStaff().gapBelow = GapToSection(m_gap);
}

void COptsPage4::OnInitDialog()
{
    // The controls are filled as for every section the sheet shows.
    RefreshStaffControls();
}

// A page not bound to a section gives false whatever the staff's kind, which leaves the layer,
// stem, continuo and words controls disabled.
bool COptsPage4::ShowsStaffNotation()
{
    return IsBound() && StaffAttributes::Kind(SelectedStaff().attributes) == StaffAttributes::StaffNotation;
}

// A single staff has no gap to edit. With three staves, the first two have the field, and the
// third has it only when it is staff notation. The kind is read directly here, so the answer
// doesn't depend on the page being bound.
bool COptsPage4::HasGapField()
{
    const int last = LastStaffIndex();
    return last > 0 && (m_values.selectedStaff != last ||
                        StaffAttributes::Kind(SelectedStaff().attributes) == StaffAttributes::StaffNotation);
}

// Does nothing before the page is initialised; OnInitDialog makes the same call once the controls
// can be filled.
void COptsPage4::RefreshStaffControls()
{
    if (!IsInitialised())
        return;
    FillNumbers(*m_staff, LastStaffIndex() + 1);
    m_staff->setCurrentIndex(m_values.selectedStaff);
    ShowStaff();
    m_breakBarLines->setEnabled(LastStaffIndex() > 0);
    // Bars of several staves always reach the right margin.
    m_justifiedBars->setEnabled(LastStaffIndex() <= 0);
    // Comes last because ShowStaff only computes m_gap, and this exchange writes it to the field.
    UpdateData(false);
}

// Shows the selected staff from the copy without changing that staff. The text of the gap field is
// left to the caller, which has to run UpdateData(false) afterwards.
void COptsPage4::ShowStaff()
{
    StaffOptions::Staff& staff = SelectedStaff();
    const bool notation = ShowsStaffNotation();
    // German tablature and staff notation draw their own number of lines.
    const bool german = IsBound() && TabFormat::IsGerman(Document()->GetSection(SectionIndex()).tabFormat);
    if (m_staffLines->count() == 0)
        m_staffLines->addItems(kLineChoices);
    // A stored option beyond the list shows as its last entry, for example 7 as "4", while the
    // staff keeps its value until the user picks another.
    m_staffLines->setCurrentIndex(std::clamp(int(staff.linesOption), 0, int(kLineChoices.size()) - 1));
    m_staffLines->setEnabled(!notation && !german);

    // The previous staff's layer number may not exist in this one, so the selection returns to the
    // first layer before ShowLayer reads it.
    m_selectedLayer = 0;
    m_wordsOverNotes->setEnabled(notation);
    m_continuo->setEnabled(notation);
    // The whole nibble is tested, so any value other than 0 shows as a tick, though a click here
    // writes just 0 or 1.
    m_wordsOverNotes->setChecked((staff.type & kWordsMask) != 0);
    m_continuo->setChecked((staff.type & kContinuoMask) != 0);
    for (QCheckBox* box : {m_stemsUp, m_stemsDown, m_onlyWithOtherLayers})
        box->setEnabled(notation);
    // Without staff notation the list holds the single entry "1" and is disabled, however many
    // layers the staff has.
    FillNumbers(*m_layer, notation ? int(staff.layers.size()) : 1);
    m_layer->setCurrentIndex(0);
    m_layer->setEnabled(notation);
    ShowLayer();

    m_fatterSlurs->setChecked((staff.attributes & StaffAttributes::FatterSlurs) != 0);

    const bool gap = HasGapField();
    m_gap = float(staff.gapBelow / StaffOptions::kTenthsPerCentimetre);
    m_gapField->setEnabled(gap);
}

// Any mode other than the two fixed ones leaves both stem boxes clear. setChecked emits no clicked
// signal, so showing a layer doesn't count as a change.
void COptsPage4::ShowLayer()
{
    const StaffOptions::Layer& layer = SelectedLayer();
    m_stemsUp->setChecked(layer.stemMode == LayerStemModes::FixedUp);
    m_stemsDown->setChecked(layer.stemMode == LayerStemModes::FixedDown);
    m_onlyWithOtherLayers->setChecked(layer.onlyWithOtherLayers != 0);
}

void COptsPage4::OnStaffPicked(int index)
{
    if (index == m_values.selectedStaff)
        return;
    // The staff left gives up its values first; a refused entry keeps it selected.
    if (!UpdateData(true)) {
        m_staff->setCurrentIndex(m_values.selectedStaff);
        return;
    }
    // The order matters: the old staff is stored above under its own index, then the index moves,
    // and only then are the new staff's values shown.
    m_values.selectedStaff = index;
    ShowStaff();
    UpdateData(false);
}

// Nothing needs storing before the change, because the boxes of a layer write to it as soon as
// they are clicked.
void COptsPage4::OnLayerPicked(int index)
{
    m_selectedLayer = index;
    ShowLayer();
}

// The two stem boxes act as a choice of one or none, since a layer has a single stemMode. Ticking
// one clears the other, and unticking the ticked one returns the layer to Free. Clearing by
// setChecked emits no clicked signal, so the other box's handler doesn't run.
void COptsPage4::OnStemsClicked(QCheckBox& clicked, QCheckBox& other, int mode)
{
    SelectedLayer().stemMode = clicked.isChecked() ? mode : LayerStemModes::Free;
    other.setChecked(false);
    MarkChanged();
}

// Takes the gap over as soon as the field is left, apart from the page's other fields. A refused
// entry leaves the staff's gapBelow as it was.
void COptsPage4::OnGapLeft()
{
    DataExchange dx(DataExchange::Direction::Store);
    dx.Real(*m_gapField, m_gap, 0.0, kMaxGap);
    if (!dx.Failed())
        SelectedStaff().gapBelow = GapToSection(m_gap);
}
