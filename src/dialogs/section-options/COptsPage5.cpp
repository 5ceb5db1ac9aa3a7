/*
 * Edits the bar numbering values of one section. Values arrive through SetValues, which
 * LoadSection also uses, and are kept in m_values; DoDataExchange ties each of them to its
 * control. Edits by the user mark the page as changed, while filling the controls from code does
 * not. The tick for numbers on every staff also decides whether the base and the first bar can be
 * typed.
 */
#include "dialogs/section-options/COptsPage5.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "model/document/VelmaroDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COptsPage5::COptsPage5(CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Bar Numbers"), doc, parent),
      m_offset(MakeEdit(*this, IDC_OFFSET)),
      m_base(MakeEdit(*this, IDC_BASE, EditKind::Numbers)),
      m_firstBar(MakeEdit(*this, IDC_FIRST_BAR, EditKind::Numbers)),
      m_everyStaff(MakeCheckBox(*this, IDC_FIRST_BAR_OF_EVERY_STAFF, tr("Number on first &bar of every staff"))),
      m_everyGroup(MakeCheckBox(*this, IDC_FIRST_STAFF_OF_EVERY_GROUP, tr("Number on first &staff of every group"))),
      m_inABox(MakeCheckBox(*this, IDC_IN_A_BOX, tr("&Enclose number in a box"))),
      m_applyToAll(MakeCheckBox(*this, IDC_APPLY_TO_ALL, tr("Apply to all sections")))
{
    auto* values = new QGridLayout;
    values->addWidget(MakeLabel(*this, tr("Bar numbering base"), m_base), 0, 0);
    values->addWidget(m_base, 0, 1);
    values->addWidget(MakeLabel(*this, tr("Bar numbering offset"), m_offset), 1, 0);
    values->addWidget(m_offset, 1, 1);
    values->addWidget(MakeLabel(*this, tr("First bar to be marked"), m_firstBar), 2, 0);
    values->addWidget(m_firstBar, 2, 1);
    values->setColumnStretch(2, 1);
    // Caps each number field at twice the width of five zeros, so about ten digits fit.
    for (QLineEdit* edit : {m_offset, m_base, m_firstBar})
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    for (QCheckBox* box : {m_everyStaff, m_everyGroup, m_inABox, m_applyToAll})
        layout->addWidget(box);
    layout->addStretch();

    // textEdited and clicked fire for the user's own actions only, so SetValues can fill the
    // controls without marking the page as changed.
    for (QLineEdit* edit : {m_offset, m_base, m_firstBar})
        connect(edit, &QLineEdit::textEdited, this, &COptsPage5::MarkChanged);
    for (QCheckBox* box : {m_everyGroup, m_inABox, m_applyToAll})
        connect(box, &QCheckBox::clicked, this, &COptsPage5::MarkChanged);
    // This box has its own handler because its tick must switch the two number fields at once,
    // without waiting for a data exchange.
    connect(m_everyStaff, &QCheckBox::clicked, this, [this](bool ticked) {
        MarkChanged();
        EnablePeriodicNumbers(ticked);
    });

    SetHelpControls({IDC_OFFSET, IDC_BASE, IDC_FIRST_BAR, IDC_FIRST_BAR_OF_EVERY_STAFF, IDC_FIRST_STAFF_OF_EVERY_GROUP,
                     IDC_IN_A_BOX, IDC_APPLY_TO_ALL});
}

// Before the page is initialised the values are only stored; the controls take them up when the
// dialog starts.
void COptsPage5::SetValues(const BarNumberOptions& values)
{
    m_values = values;
    if (IsInitialised())
        UpdateData(false);
    RefreshNumberingControls();
}

void COptsPage5::LoadSection(int sectionIndex)
{
    SetSectionIndex(sectionIndex);
    SetValues(BarNumberOptions::FromSection(Document()->GetSection(sectionIndex)));
}

void COptsPage5::DoDataExchange(DataExchange& dx)
{
    // Only the base is given a range, 0 to 255; the offset and the first bar are exchanged without
    // limits here.
    dx.Int(*m_base, m_values.base, 0, kMaxBase);
    dx.Int(*m_offset, m_values.offset);
    dx.Int(*m_firstBar, m_values.firstBarMarked);
    dx.Check(*m_everyStaff, m_values.numberEveryStaff);
    dx.Check(*m_everyGroup, m_values.numberEveryGroup);
    dx.Check(*m_inABox, m_values.numberInBox);
    dx.Check(*m_applyToAll, m_values.applyToAllSections);
}

void COptsPage5::OnInitDialog()
{
    OptionPage::OnInitDialog();
    RefreshNumberingControls();
}

void COptsPage5::RefreshNumberingControls()
{
    m_applyToAll->setEnabled(HasOtherSections());
    if (IsInitialised())
        EnablePeriodicNumbers(m_values.numberEveryStaff != 0);
}

// Only greys the fields. Their text stays, so clearing the tick gives the same numbers back for
// editing.
void COptsPage5::EnablePeriodicNumbers(bool everyStaff)
{
    m_base->setEnabled(!everyStaff);
    m_firstBar->setEnabled(!everyStaff);
}
