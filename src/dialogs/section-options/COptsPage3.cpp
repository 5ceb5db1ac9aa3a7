/*
 * Edits a working copy of the section's spacing values: presets and the check box for chord
 * displacements write to it at once, while typed numbers reach it through the data exchange or
 * when their field is left. A bit per factor records which ones the user changed, so loaded
 * factors are neither re-read from rounded text nor tested. Loading replaces the copy, clears
 * those bits, refills the controls and then decides which of them are enabled. Packed spacing is
 * held as factors of 0, and the factor of 4 decides at storing whether the lower limit applies.
 */
#include "dialogs/section-options/COptsPage3.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/base/FieldLeaving.h"
#include "dialogs/controls/UpDownControl.h"
#include "dialogs/section-options/SectionOptionsStringIds.h"
#include "model/sections/Piece.h"
#include "model/files/StoredRanges.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
constexpr int kFourIndex = 0;
// Both indexes count in the order of kFactorIds, which the labels and m_factors share, so a change
// of that order has to be made in all of them and in kExchangeOrder.
constexpr int kThirtySecondIndex = 7;
// The order in which the data exchange reads the factors: 1/16, 1/2, 1/32, 1/4, 1/8, 2, 4, 1.
constexpr std::array<int, COptsPage3::kFactorCount> kExchangeOrder = {6, 3, 7, 4, 5, 1, 0, 2};
constexpr float kProportionalFactor = 2.0f;
constexpr float kModernFactor = 1.5f;
constexpr float kModernThirtySecond = 1.0f;
// The limit itself is allowed, so the 1.0 that the Modern preset gives to 1/32 passes.
constexpr float kLowestProportionalFactor = 1.0f;
const char* const kFactorLabels[COptsPage3::kFactorCount] = {"4", "2", "1", "1/2", "1/4", "1/8", "1/16", "1/32"};
} // namespace

COptsPage3::COptsPage3(CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Note Spacing"), doc, parent),
      m_proportional(MakeButton(*this, IDC_PROPORTIONAL, tr("&Proportional"))),
      m_modern(MakeButton(*this, IDC_MODERN, tr("&Modern"))),
      m_packed(MakeButton(*this, IDC_PACKED, tr("Pac&ked"))),
      m_step(MakeEdit(*this, IDC_HORIZONTAL_STEP, EditKind::Numbers)),
      m_stepSpin(new UpDownControl(this)),
      m_barsPerSystem(MakeEdit(*this, IDC_BARS_PER_SYSTEM, EditKind::Numbers)),
      m_deleteChordDisplacements(MakeCheckBox(*this, IDC_DELETE_CHORD_DISPLACEMENTS, tr("Delete chord displacements"))),
      m_applyToAll(MakeCheckBox(*this, IDC_APPLY_TO_ALL, tr("Apply to all sections")))
{
    SetControlId(*m_stepSpin, IDC_HORIZONTAL_STEP_SPIN);
    auto* scaling = new QGroupBox(tr("Scaling factors"), this);
    auto* grid = new QGridLayout(scaling);
    for (int i = 0; i < kFactorCount; ++i) {
        QLineEdit* edit = MakeEdit(*this, kFactorIds[std::size_t(i)]);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) * 2);
        m_factors[std::size_t(i)] = edit;
        grid->addWidget(MakeLabel(*this, QString::fromLatin1(kFactorLabels[i]), edit), 0, i, Qt::AlignHCenter);
        grid->addWidget(edit, 1, i);
        // Qt emits textEdited for the user's typing only, not for setText, so filling the fields
        // from the values leaves the change bits alone.
        connect(edit, &QLineEdit::textEdited, this, [this, i] {
            m_changedFactors.set(std::size_t(i));
            MarkChanged();
        });
        WhenFieldLeft(*edit, [this, i] { OnFactorLeft(i); });
    }
    auto* presets = new QHBoxLayout;
    presets->addWidget(m_proportional);
    presets->addWidget(m_modern);
    presets->addWidget(m_packed);
    presets->addStretch();
    grid->addLayout(presets, 2, 0, 1, kFactorCount);

    auto* values = new QGridLayout;
    auto* step = new QHBoxLayout;
    step->setSpacing(0);
    step->addWidget(m_step);
    step->addWidget(m_stepSpin);
    values->addWidget(MakeLabel(*this, tr("Minimum horizontal space between signs (1/100 mm)"), m_step), 0, 0);
    values->addLayout(step, 0, 1);
    values->addWidget(MakeLabel(*this, tr("Number of bars per system"), m_barsPerSystem), 1, 0);
    values->addWidget(m_barsPerSystem, 1, 1);
    values->setColumnStretch(2, 1);
    for (QLineEdit* edit : {m_step, m_barsPerSystem})
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    m_stepSpin->setFixedHeight(m_step->sizeHint().height());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scaling);
    layout->addLayout(values);
    layout->addWidget(m_deleteChordDisplacements);
    layout->addWidget(m_applyToAll);
    layout->addStretch();

    // Proportional gives 2.0 to all eight values, Modern 1.5 to seven of them and 1.0 to 1/32, and
    // Packed 0 to all, with the fields then disabled.
    connect(m_proportional, &QPushButton::clicked, this,
            [this] { OnPreset(kProportionalFactor, kProportionalFactor, true); });
    connect(m_modern, &QPushButton::clicked, this, [this] { OnPreset(kModernFactor, kModernThirtySecond, true); });
    connect(m_packed, &QPushButton::clicked, this, [this] { OnPreset(0.0f, 0.0f, false); });
    connect(m_step, &QLineEdit::textEdited, this, &COptsPage3::MarkChanged);
    connect(m_stepSpin, &UpDownControl::Stepped, this, &COptsPage3::OnStepSpin);
    connect(m_barsPerSystem, &QLineEdit::textEdited, this, &COptsPage3::OnBarsPerSystemEdited);
    WhenFieldLeft(*m_barsPerSystem, [this] { OnBarsPerSystemLeft(); });
    connect(m_deleteChordDisplacements, &QCheckBox::clicked, this, [this](bool ticked) {
        m_values.deleteChordDisplacements = ticked ? 1 : 0;
        MarkChanged();
    });
    // Only the change is noted here; the tick itself is read in DoDataExchange, unlike that of the
    // chord displacements above.
    connect(m_applyToAll, &QCheckBox::clicked, this, &COptsPage3::MarkChanged);

    QList<int> help{IDC_BARS_PER_SYSTEM, IDC_HORIZONTAL_STEP, IDC_PROPORTIONAL, IDC_MODERN, IDC_PACKED,
                    IDC_DELETE_CHORD_DISPLACEMENTS};
    help.append(QList<int>(kFactorIds.begin(), kFactorIds.end()));
    help.append(IDC_APPLY_TO_ALL);
    SetHelpControls(help);
}

// Before the page is initialised only the copy is replaced, and OnInitDialog sets up the controls
// later. The change bits are cleared first, so the new values count as loaded.
void COptsPage3::SetValues(const SpacingOptions& values)
{
    m_values = values;
    m_changedFactors.reset();
    if (IsInitialised()) {
        UpdateData(false);
        EnableControls();
    }
}

void COptsPage3::LoadSection(int sectionIndex)
{
    // The index has to be set before the values, because EnableControls looks up the section by
    // it.
    SetSectionIndex(sectionIndex);
    SetValues(SpacingOptions::FromSection(Document()->GetSection(sectionIndex)));
}

// Works on a local copy of the factors, so a refused entry leaves all of m_values.factors as it
// was. When loading, the function ends after the fields are written.
void COptsPage3::ExchangeFactors(DataExchange& dx, std::optional<int> left)
{
    // A factor shown as loaded keeps its stored value exactly, whatever the field's rounding, and
    // meets no rule: a section may hold factors that the rules would not give.
    std::array<float, kFactorCount> typed = m_values.factors;
    for (const int index : kExchangeOrder) {
        if (!dx.Storing() || m_changedFactors[std::size_t(index)])
            dx.Real(*m_factors[std::size_t(index)], typed[std::size_t(index)], 0.0, StoredRanges::kMaxScalingFactor);
    }
    if (!dx.Storing())
        return;
    // Unless the notes are packed, no value is spaced closer than by the plain factor: a factor
    // below it is refused rather than raised behind the user's back.
    if (typed[kFourIndex] != 0.0f) {
        // With a field given in left, the lower limit is tested for that field alone, and the
        // other changed ones wait for the full exchange. For example, 0.5 typed for 1/4 is refused
        // while the factor of 4 is 2, but accepted when that factor is 0.
        for (const int index : kExchangeOrder) {
            if (m_changedFactors[std::size_t(index)] && (!left || index == *left))
                dx.Require(*m_factors[std::size_t(index)], typed[std::size_t(index)] >= kLowestProportionalFactor,
                           LoadString(IDS_SCALING_FACTOR_TOO_SMALL));
        }
    }
    if (dx.Failed())
        return;
    // A 0 typed for the note value 4 clears the other seven factors as well. All bits are set, so
    // the next storing reads every field; the callers therefore run ShowFactors right afterwards,
    // or the old texts would be read back.
    if (m_changedFactors[kFourIndex] && typed[kFourIndex] == 0.0f) {
        typed.fill(0.0f);
        m_changedFactors.set();
    }
    m_values.factors = typed;
}

void COptsPage3::ShowFactors()
{
    DataExchange dx(DataExchange::Direction::Load);
    ExchangeFactors(dx);
}

void COptsPage3::DoDataExchange(DataExchange& dx)
{
    ExchangeFactors(dx);
    // Storing may have turned all factors to 0, so the fields are written again to match. After a
    // refusal they keep what the user typed.
    if (dx.Storing() && !dx.Failed())
        ShowFactors();
    dx.Check(*m_deleteChordDisplacements, m_values.deleteChordDisplacements);
    // In the unit of the field's label, 1/100 mm, the limits 10 and 1200 are 0.1 mm and 12 mm.
    dx.Unsigned(*m_step, m_values.horizontalStep, kMinStep, kMaxStep);
    dx.Int(*m_barsPerSystem, m_values.barsPerSystem, StoredRanges::kBarsPerSystem.min,
           StoredRanges::kBarsPerSystem.max);
    dx.Check(*m_applyToAll, m_values.applyToAllSections);
}

void COptsPage3::OnInitDialog()
{
    OptionPage::OnInitDialog();
    EnableControls();
}

void COptsPage3::EnableControls()
{
    // The factor of 1/32 stands for the whole row here: at 0 the notes count as packed and the
    // fields are disabled until the Proportional or Modern button enables them again.
    SetFactorsEnabled(m_values.factors[kThirtySecondIndex] != 0.0f);
    m_step->setEnabled(m_values.barsPerSystem == 0);
    m_stepSpin->setEnabled(m_values.barsPerSystem == 0);
    m_applyToAll->setEnabled(HasOtherSections());
    // A fixed number of bars per system needs the bars stretched to the right margin.
    const CVelmaroDoc* doc = Document();
    // The justification is read from the section in the document, not from a value being edited
    // elsewhere in the sheet. A page without a document keeps the field disabled.
    m_barsPerSystem->setEnabled(doc && doc->GetSection(SectionIndex()).justifiedBars != 0);
}

void COptsPage3::SetFactorsEnabled(bool enabled)
{
    for (QLineEdit* edit : m_factors)
        edit->setEnabled(enabled);
}

void COptsPage3::OnFactorLeft(int index)
{
    // Passing through an untouched field tests nothing, so a section loaded with a factor below 1
    // causes no complaint.
    if (!m_changedFactors[std::size_t(index)])
        return;
    DataExchange dx(DataExchange::Direction::Store);
    ExchangeFactors(dx, index);
    if (!dx.Failed())
        ShowFactors();
}

// The copy is filled before ShowFactors, which writes the fields from it. With all bits set, the
// next storing reads back the preset's numbers instead of treating them as loaded.
void COptsPage3::OnPreset(float factor, float thirtySecond, bool editable)
{
    m_values.factors.fill(factor);
    m_values.factors[kThirtySecondIndex] = thirtySecond;
    m_changedFactors.set();
    ShowFactors();
    SetFactorsEnabled(editable);
    MarkChanged();
}

// Text that is empty, unfinished or out of range leaves the step controls as they are. The copy is
// not touched until the field is left or the page is stored.
void COptsPage3::OnBarsPerSystemEdited()
{
    // A fixed number of bars per system leaves the step to the layout.
    if (const std::optional<int> bars = DataExchange::TypedIntInRange(
            *m_barsPerSystem, StoredRanges::kBarsPerSystem.min, StoredRanges::kBarsPerSystem.max)) {
        m_step->setEnabled(*bars == 0);
        m_stepSpin->setEnabled(*bars == 0);
    }
    MarkChanged();
}

void COptsPage3::OnBarsPerSystemLeft()
{
    // EnableControls judges the step controls by the stored number, so it is taken over here
    // without waiting for the full exchange.
    DataExchange dx(DataExchange::Direction::Store);
    dx.Int(*m_barsPerSystem, m_values.barsPerSystem, StoredRanges::kBarsPerSystem.min,
           StoredRanges::kBarsPerSystem.max);
}

// Steps from the number in the field, or from the stored step when the text is no unsigned number,
// such as an empty field. The result is clamped: 1195 plus 10 gives 1200, and 3 minus 1 gives 10.
// The sum is made in int, so that a step below 0 doesn't wrap round.
void COptsPage3::OnStepSpin(int delta)
{
    bool ok = false;
    const uint typed = m_step->text().trimmed().toUInt(&ok);
    const int current = int(ok ? typed : m_values.horizontalStep);
    m_step->setText(QString::number(std::clamp(current + delta, int(kMinStep), int(kMaxStep))));
    // setText emits no textEdited, so the change has to be reported here.
    MarkChanged();
}
