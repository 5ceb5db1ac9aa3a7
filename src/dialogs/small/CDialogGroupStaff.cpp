/*
 * Edits a section's staff groups in place, working on the one at index m_current, which is -1 when
 * there are none. The two staff fields and m_kind form a draft: ShowGroup fills them from a stored
 * group, and OnAdd and OnChange check the typed staves with ReadGroup before packing the draft
 * into the section. Edits take effect at once, without an OK step, and go through Changed, which
 * marks the document and sends the signal. Moving to another group discards a draft that was not
 * stored.
 */
#include "dialogs/small/CDialogGroupStaff.h"

#include "dialogs/base/DialogStringIds.h"
#include "dialogs/small/StaffGroupPicture.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffGroup.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pixels per inch at which the pictures have their plain size.
constexpr qreal kPlainDotsPerInch = 96.0;
// The up-down control is this much taller than the picture.
constexpr int kUpDownExtraHeight = 3;

// The staff number typed; 0 for an empty field, text that is no staff number or a number too long
// to be a staff, which the dialog refuses with its message.
int StaffNumber(const QLineEdit& field)
{
    // Text such as "-3" fails toUInt and gives 0. The cap is applied while the number is still
    // unsigned, since 4000000000 fits a uint but not an int.
    bool ok = false;
    const uint number = field.text().trimmed().toUInt(&ok);
    return ok ? int(std::min<uint>(number, uint(CPiece::kMaxStaves) + 1)) : 0;
}

} // namespace

CDialogGroupStaff::CDialogGroupStaff(CVelmaroDoc& doc, CPiece& section, QWidget* parent)
    : ModalDialog(parent),
      m_doc(doc),
      m_section(section),
      m_picture(new QLabel(this)),
      m_kindUp(new QToolButton(this)),
      m_kindDown(new QToolButton(this)),
      m_firstStaff(new QLineEdit(this)),
      m_lastStaff(new QLineEdit(this)),
      m_previous(new QPushButton(tr("&Previous"), this)),
      m_next(new QPushButton(tr("&Next"), this)),
      m_add(new QPushButton(tr("&Add"), this)),
      m_remove(new QPushButton(tr("&Remove"), this)),
      m_change(new QPushButton(tr("&Change"), this))
{
    setWindowTitle(tr("Staff Groups"));
    m_kindUp->setArrowType(Qt::UpArrow);
    m_kindDown->setArrowType(Qt::DownArrow);
    // Holding a button down repeats clicked; the clamp in OnKindStep stops the steps at the first
    // and last kind.
    m_kindUp->setAutoRepeat(true);
    m_kindDown->setAutoRepeat(true);

    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(m_kindUp);
    upDown->addWidget(m_kindDown);
    auto* mark = new QHBoxLayout;
    mark->addWidget(m_picture);
    mark->addLayout(upDown);
    mark->addStretch();
    auto* staves = new QFormLayout;
    staves->addRow(tr("First staff in the group"), m_firstStaff);
    staves->addRow(tr("Last staff in the group"), m_lastStaff);
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_previous, 0, 0);
    buttons->addWidget(m_next, 0, 1);
    buttons->addWidget(m_add, 1, 0);
    buttons->addWidget(m_remove, 1, 1);
    buttons->addWidget(m_change, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mark);
    layout->addLayout(staves);
    layout->addLayout(buttons);

    connect(m_kindUp, &QToolButton::clicked, this, [this] { OnKindStep(1); });
    connect(m_kindDown, &QToolButton::clicked, this, [this] { OnKindStep(-1); });
    // The buttons edit the section; a failure is reported here and goes no further.
    const auto onClick = [this](QPushButton* button, void (CDialogGroupStaff::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { RunReported([this, handler] { (this->*handler)(); }); });
    };
    onClick(m_previous, &CDialogGroupStaff::OnPrevious);
    onClick(m_next, &CDialogGroupStaff::OnNext);
    onClick(m_add, &CDialogGroupStaff::OnAdd);
    onClick(m_remove, &CDialogGroupStaff::OnRemove);
    onClick(m_change, &CDialogGroupStaff::OnChange);
}

void CDialogGroupStaff::OnInitDialog()
{
    // Set before the first ShowKind or ShowGroup below, which draw the picture at this scale; at
    // 144 dots per inch it is 1.5.
    m_pictureScale = logicalDpiX() / kPlainDotsPerInch;
    const int upDownHeight = qRound(StaffGroupPicture::kHeight * m_pictureScale) + kUpDownExtraHeight;
    // An odd height gives its extra pixel to the upper button: 35 splits into 18 and 17.
    m_kindUp->setFixedHeight(upDownHeight - upDownHeight / 2);
    m_kindDown->setFixedHeight(upDownHeight / 2);
    if (m_section.staffGroups.empty()) {
        m_current = -1;
        // With no group there is nothing to remove or change; Add stays enabled.
        EnableEditing(false);
        ShowKind(kFirstKind);
    } else {
        ShowGroup(0);
    }
    UpdateMoves();
}

void CDialogGroupStaff::OnKindStep(int delta)
{
    ShowKind(std::clamp(m_kind + delta, kFirstKind, kLastKind));
}

void CDialogGroupStaff::OnPrevious()
{
    if (m_current > 0)
        ShowGroup(m_current - 1);
    UpdateMoves();
}

void CDialogGroupStaff::OnNext()
{
    if (m_current + 1 < m_section.staffGroups.size())
        ShowGroup(m_current + 1);
    UpdateMoves();
}

void CDialogGroupStaff::OnAdd()
{
    int first = 0;
    int last = 0;
    // The index -1 matches no group, so the draft is checked against the whole list.
    if (!ReadGroup(-1, first, last))
        return;
    m_section.staffGroups.push_back(StaffGroup::Make(first, last, m_kind));
    // The new group, at the end of the list, is the one shown.
    m_current = int(m_section.staffGroups.size()) - 1;
    // Needed when this is the first group, as the two buttons were off for the empty list.
    EnableEditing(true);
    UpdateMoves();
    Changed();
}

void CDialogGroupStaff::OnChange()
{
    int first = 0;
    int last = 0;
    if (m_current < 0 || !ReadGroup(m_current, first, last))
        return;
    // The group as it stands stays as it is stored, bits the dialog does not show included.
    const quint32 group = m_section.staffGroups[m_current];
    // An unchanged draft also leaves the document unmarked and sends no signal.
    if (StaffGroup::FirstStaff(group) == first && StaffGroup::LastStaff(group) == last
        && StaffGroup::Kind(group) == m_kind)
        return;
    m_section.staffGroups[m_current] = StaffGroup::Make(first, last, m_kind);
    Changed();
}

void CDialogGroupStaff::OnRemove()
{
    if (m_current < 0)
        return;
    m_section.staffGroups.erase(m_current);
    m_section.staffGroups.vector().shrink_to_fit();
    // Removing the last of three groups moves the index from 2 to 1, and removing the sole group
    // moves it from 0 to -1; elsewhere the same index now means the following group. It is settled
    // before Changed, because slots connected directly run inside the emit and may read
    // CurrentGroup.
    if (m_current == m_section.staffGroups.size())
        --m_current;
    Changed();
    UpdateMoves();
    if (m_current < 0) {
        EnableEditing(false);
        m_firstStaff->clear();
        m_lastStaff->clear();
        ShowKind(kFirstKind);
    } else {
        ShowGroup(m_current);
    }
}

bool CDialogGroupStaff::ReadGroup(int skip, int& first, int& last) const
{
    first = StaffNumber(*m_firstStaff);
    last = StaffNumber(*m_lastStaff);
    // A 0 from StaffNumber is refused here too: as the first staff it is below 1, and as the last
    // staff it is below a valid first.
    if (first < 1 || last > m_section.GetStaffCount() || first > last) {
        ShowMessage(IDS_STAFF_NUMBER_NOT_EXISTING, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    for (int i = 0; i < m_section.staffGroups.size(); ++i) {
        // Without this, changing a group from staves 2-4 to 2-5 would be refused because staff 2
        // lies in its own stored range.
        if (i == skip)
            continue;
        const quint32 group = m_section.staffGroups[i];
        const auto inside = [group](int staff) {
            return staff >= StaffGroup::FirstStaff(group) && staff <= StaffGroup::LastStaff(group);
        };
        if (inside(first) || inside(last)) {
            ShowMessage(IDS_GROUP_INTERSECTS, MessageButtons::Ok, MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

void CDialogGroupStaff::ShowGroup(int index)
{
    m_current = index;
    const quint32 group = m_section.staffGroups[index];
    m_firstStaff->setText(QString::number(StaffGroup::FirstStaff(group)));
    m_lastStaff->setText(QString::number(StaffGroup::LastStaff(group)));
    // A stored kind outside 1 to 3 is shown as the nearest one in that range.
    ShowKind(std::clamp(StaffGroup::Kind(group), kFirstKind, kLastKind));
}

void CDialogGroupStaff::ShowKind(int kind)
{
    m_kind = kind;
    m_picture->setPixmap(StaffGroupPicture::Draw(kind, m_pictureScale, devicePixelRatioF()));
}

void CDialogGroupStaff::UpdateMoves()
{
    m_previous->setEnabled(m_current > 0);
    // With no groups m_current is -1, and 0 < 0 turns Next off as well.
    m_next->setEnabled(m_current + 1 < m_section.staffGroups.size());
}

void CDialogGroupStaff::EnableEditing(bool enable)
{
    m_remove->setEnabled(enable);
    m_change->setEnabled(enable);
}

void CDialogGroupStaff::Changed()
{
    // Call this after the edit is in the section, so that whoever redraws on the signal finds the
    // new groups.
    m_doc.SetModifiedFlag();
    emit GroupsChanged();
}
