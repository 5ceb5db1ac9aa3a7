/*
 * Builds a box with one set of pages and shows the subset that suits the caret's staff. The arming
 * pages share m_armed, which the box reads out to the view. UpdatePages compares the caret's staff
 * with the kind and continuo type last shown; on a difference it refills the tabs and lets the
 * page in front derive the armed value again, otherwise the pages merely follow the caret. A tab
 * change makes the page left behind drop its value. Esc and the closing of the box go through the
 * host.
 */
#include "dialogs/note-attributes/CNoteAttribDialog.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage10.h"
#include "dialogs/note-attributes/CNoteAttrPage2.h"
#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttrPage4.h"
#include "dialogs/note-attributes/CNoteAttrPage5.h"
#include "dialogs/note-attributes/CNoteAttrPage7.h"
#include "dialogs/note-attributes/CNoteAttrPage8.h"
#include "dialogs/note-attributes/CNoteAttrPage9.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/strings/StringTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

CNoteAttribDialog::CNoteAttribDialog(NoteAttribHost& host, QWidget* owner, const QRect& virtualScreen,
                                     int staffKind, int continuoType)
    : AttributeBoxWindow(owner, kPositionEntry, virtualScreen, Qt::BottomRightCorner),
      m_host(host),
      m_sheet(new CMyPropertySheet(this)),
      m_staffKind(staffKind),
      m_continuoType(continuoType),
      m_ornaments(new CNoteAttrPage1(host, m_sheet)),
      m_tabFingering(new CNoteAttrPage2(host, m_armed, m_sheet)),
      m_marks(new CNoteAttrPage3(host, m_sheet)),
      m_slurs(new CNoteAttrPage4(host, m_armed, m_sheet)),
      m_signs(new CNoteAttrPage5(host, m_sheet)),
      m_slursForks(new CNoteAttrPage7(host, m_armed, m_sheet)),
      m_guitar(new CNoteAttrPage8(host, m_armed, m_sheet)),
      m_staffFingering(new CNoteAttrPage9(host, m_armed, m_sheet)),
      m_continuo(new CNoteAttrPage10(host, m_sheet))
{
    // The sheet is a part of this window, not a dialog of its own.
    m_sheet->setWindowFlags(Qt::Widget);
    // The pages are children of the sheet from the start, and Qt shows children together with
    // their parent; those that are in no tab must therefore be hidden explicitly.
    for (QWidget* page : std::initializer_list<QWidget*>{m_ornaments, m_tabFingering, m_marks, m_slurs, m_signs,
                                                         m_slursForks, m_guitar, m_staffFingering, m_continuo})
        page->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sheet);
    // The window takes the size its layout asks for, so the sheet alone decides how large the box
    // is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    AddPages(m_staffKind, m_continuoType);
    SizeForSection();
    m_activePage = qobject_cast<NoteAttribPage*>(m_sheet->Pages()->currentWidget());
    // Connected after the first filling, so that adding pages is not taken for a tab change;
    // m_activePage is set by hand just above for the same reason.
    connect(m_sheet->Pages(), &QTabWidget::currentChanged, this, &CNoteAttribDialog::OnTabChanged);
    SetCommandRunner([this](int command) { m_host.RunCommand(command); });
}

CNoteAttribDialog::~CNoteAttribDialog()
{
    // The sheet and its pages go after this part of the box: a tab change they signal on their way
    // must find no page to leave.
    disconnect(m_sheet->Pages(), nullptr, this, nullptr);
}

// The order of each list is the tab order, and UpdatePages relies on it when it keeps a tab by its
// index.
std::vector<NoteAttribPage*> CNoteAttribDialog::PageSet(int staffKind, int continuoType) const
{
    if (staffKind == StaffAttributes::Tablature) {
        // German tablature gets no slurs page, so its set has three pages instead of four.
        const CPiece* section = m_host.HostSection();
        if (section && TabFormat::IsGerman(section->tabFormat))
            return {m_ornaments, m_tabFingering, m_marks};
        return {m_ornaments, m_tabFingering, m_marks, m_slurs};
    }
    // Any continuo type but 0 replaces the fingering and guitar pages with the figures page.
    if (continuoType != 0)
        return {m_signs, m_marks, m_slursForks, m_continuo};
    return {m_signs, m_staffFingering, m_marks, m_slursForks, m_guitar};
}

void CNoteAttribDialog::AddPages(int staffKind, int continuoType)
{
    for (NoteAttribPage* page : PageSet(staffKind, continuoType))
        m_sheet->AddPage(page, page->Caption());
}

void CNoteAttribDialog::SizeForSection()
{
    std::vector<QWidget*> pages;
    std::vector<QStringList> tabSets;
    const CPiece* section = m_host.HostSection();
    const int staves = section ? section->GetStaffCount() : 0;
    // Runs at least once: without a section or staves, the kind and type last shown stand in for a
    // staff.
    for (int staff = 0; staff < std::max(staves, 1); ++staff) {
        // The continuo type sits above the low four bits of the staff type: a type of 0x21 passes
        // 2.
        const std::vector<NoteAttribPage*> set = staves > 0 ? PageSet(section->GetStaffKind(staff), section->Staff(staff).type >> 4)
                                                            : PageSet(m_staffKind, m_continuoType);
        QStringList captions;
        for (NoteAttribPage* page : set) {
            captions << page->Caption();
            // Sets overlap, as with the marks page, which is in all of them; each page is listed
            // once for measuring.
            if (std::find(pages.begin(), pages.end(), page) == pages.end())
                pages.push_back(page);
        }
        // Staves with the same tabs, such as two plain staff notation staves, add a single caption
        // set.
        if (std::find(tabSets.begin(), tabSets.end(), captions) == tabSets.end())
            tabSets.push_back(captions);
    }
    m_sheet->SetPossiblePages(pages, tabSets);
}

std::vector<NoteAttribPage*> CNoteAttribDialog::ShownPages() const
{
    std::vector<NoteAttribPage*> pages;
    const QTabWidget& tabs = *m_sheet->Pages();
    for (int i = 0; i < tabs.count(); ++i)
        pages.push_back(qobject_cast<NoteAttribPage*>(tabs.widget(i)));
    return pages;
}

int CNoteAttribDialog::ActiveTab() const { return m_sheet->Pages()->currentIndex(); }

// Gives nullptr when the page in front arms nothing, so callers test the result.
ArmingPage* CNoteAttribDialog::ActiveArmingPage() const
{
    return qobject_cast<ArmingPage*>(m_sheet->Pages()->currentWidget());
}

// Reaches the pages outside the tabs as well. The values are cleared last, so nothing stays armed
// whatever the pages did on leaving.
void CNoteAttribDialog::Disarm()
{
    for (ArmingPage* page : findChildren<ArmingPage*>())
        page->LeaveTab();
    m_armed = ArmedValues();
}

void CNoteAttribDialog::OnTabChanged(int index)
{
    // A rebuild takes the tabs out one by one and sets m_activePage itself at the end; the changes
    // in between must not count as leaving a page.
    if (m_rebuilding)
        return;
    // m_activePage still names the old page here, so this has to come before the assignment below.
    if (auto* left = qobject_cast<ArmingPage*>(m_activePage))
        left->LeaveTab();
    m_activePage = qobject_cast<NoteAttribPage*>(m_sheet->Pages()->widget(index));
}

void CNoteAttribDialog::UpdatePages()
{
    CPiece* section = m_host.HostSection();
    if (!section || section->GetStaffCount() == 0)
        return;
    const int staffKind = section->GetCurrentStaffKind();
    const int continuoType = section->GetContinuoType();
    // Taking out a tab hides its page and can move the focus. The guarded pointer becomes null if
    // the widget is destroyed meanwhile.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Done before the early return, because the section's staves can change while the caret's
    // staff kind stays the same.
    SizeForSection();
    if (staffKind == m_staffKind && continuoType == m_continuoType) {
        FollowCaret();
        return;
    }

    QTabWidget& tabs = *m_sheet->Pages();
    const int oldIndex = tabs.currentIndex();
    QWidget* const oldPage = tabs.currentWidget();
    // Read before m_armed is reset, so that the view is also repainted when a tool was armed and
    // no longer is.
    const bool toolArmed = ArmedSpan::IsTool(m_armed.spanKind);
    {
        m_rebuilding = true;
        const QSignalBlocker quiet(&tabs);
        // removeTab does not delete the page, so the pages can be added again later.
        while (tabs.count() > 0)
            tabs.removeTab(0);
        AddPages(staffKind, continuoType);
        m_staffKind = staffKind;
        m_continuoType = continuoType;
        // The page the new set shares stays in front, else the page at the same tab.
        const int kept = tabs.indexOf(oldPage);
        // From the guitar page at tab 4 to tablature with four pages, the smallest of 4, 3 and 3
        // selects tab 3; in German tablature the last tab is 2, so the marks page comes to the
        // front.
        tabs.setCurrentIndex(kept >= 0 ? kept : std::min({oldIndex, kLastKeptTab, tabs.count() - 1}));
        m_rebuilding = false;
    }
    // Only the page now at the active tab may keep a value armed, and only with its button down.
    m_activePage = qobject_cast<NoteAttribPage*>(tabs.currentWidget());
    m_armed = ArmedValues();
    // The other pages release their buttons first; then the page in front sets m_armed again from
    // its own state.
    for (ArmingPage* page : findChildren<ArmingPage*>()) {
        if (page != m_activePage)
            page->ReleaseAll();
    }
    if (ArmingPage* active = ActiveArmingPage())
        active->Rederive();
    if (toolArmed || ArmedSpan::IsTool(m_armed.spanKind))
        m_host.RepaintView();
    FollowCaret();
    if (focus)
        focus->setFocus();
}

// Only pages of the caret's staff kind are told, since the others have no meaning for its notes.
void CNoteAttribDialog::FollowCaret()
{
    const CPiece* section = m_host.HostSection();
    if (!section || section->GetStaffCount() == 0)
        return;
    if (section->GetCurrentStaffKind() == StaffAttributes::Tablature) {
        m_ornaments->FollowCaret();
        m_slurs->FollowCaret();
    } else {
        m_signs->FollowCaret();
        m_slursForks->FollowCaret();
        m_guitar->FollowCaret();
    }
}

void CNoteAttribDialog::RefreshContinuoPage()
{
    FollowCaret();
    const CPiece* section = m_host.HostSection();
    if (section && section->GetStaffCount() > 0 && section->GetCurrentStaffKind() == StaffAttributes::StaffNotation)
        m_continuo->UpdateContinuoMarker();
}

bool CNoteAttribDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys of other windows go straight to the base class, including those of a drop-down list,
    // which is a window of its own.
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !widget || widget->window() != this)
        return AttributeBoxWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Esc closes this box, as F3 does.
    if (key->key() == Qt::Key_Escape && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Accepting the override makes Qt deliver Esc as a key press instead of triggering a
        // shortcut; the command runs on that press, so once per key stroke.
        if (type == QEvent::ShortcutOverride)
            event->accept();
        else
            m_host.RunCommand(ID_VIEW_NOTE_ATTRIBUTES);
        return true;
    }
    // The visible figures page gets the key first, and what it does not take goes on to the base
    // class.
    if (type == QEvent::KeyPress && m_continuo->isVisible() && m_continuo->TakeKey(*key))
        return true;
    return AttributeBoxWindow::eventFilter(watched, event);
}

std::optional<QPoint> CNoteAttribDialog::ReadPosition(const QString& saved) const
{
    if (!ReadsAsPosition(saved))
        return std::nullopt;
    return AttributeBoxWindow::ReadPosition(saved);
}

void CNoteAttribDialog::changeEvent(QEvent* event)
{
    AttributeBoxWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Losing activation stores the position; gaining it lets the page in front derive its armed
    // value again, as after a rebuild.
    if (!isActiveWindow())
        SavePosition();
    else if (ArmingPage* active = ActiveArmingPage())
        active->Rederive();
}

void CNoteAttribDialog::OnBoxClosed()
{
    // The span handles show while a tool is armed; they go with the box.
    if (ArmedSpan::IsTool(m_armed.spanKind)) {
        // Cleared before the repaint, so that the view no longer finds a tool armed when it draws.
        m_armed.spanKind = ArmedSpan::None;
        m_host.RepaintView();
    }
    // The host is told last, once the armed tool is gone.
    m_host.BoxClosed();
}
