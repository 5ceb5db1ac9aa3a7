/*
 * Lists the frame's child windows that are not hidden and runs an action on the selected rows. A
 * row carries its window's address, and Chosen turns rows back into windows by looking that
 * address up among the frame's present children, so a stale row yields nothing. Save and
 * CloseWindows end by rebuilding the list through Fill, while Activate ends the dialog once it has
 * brought a window forward. FollowSelection keeps the buttons in step with the selection.
 */
#include "app/windows/ManageWindowsDialog.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/windows/DocumentSession.h"
#include "platform/services/ReportedCall.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWindowRole = Qt::UserRole;
} // namespace

ManageWindowsDialog::ManageWindowsDialog(CMainFrame& frame)
    : QDialog(&frame),
      m_frame(frame),
      m_list(new QListWidget(this)),
      m_activate(new QPushButton(tr("&Activate"), this)),
      m_save(new QPushButton(tr("&Save"), this)),
      m_close(new QPushButton(tr("&Close Window(s)"), this))
{
    setWindowTitle(tr("Manage Windows"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* done = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* buttons = new QVBoxLayout;
    // Push buttons in a QDialog are auto-default, so without this Enter in the list could press
    // one of them, Close Window(s) included.
    for (QPushButton* button : {m_activate, m_save, m_close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(done);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &ManageWindowsDialog::FollowSelection);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ManageWindowsDialog::Activate);
    connect(m_activate, &QPushButton::clicked, this, &ManageWindowsDialog::Activate);
    connect(m_save, &QPushButton::clicked, this, &ManageWindowsDialog::Save);
    connect(m_close, &QPushButton::clicked, this, &ManageWindowsDialog::CloseWindows);
    connect(done, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Fill();
    resize(480, 300);
}

void ManageWindowsDialog::Fill()
{
    // Clearing deletes the items and with them the selection; after a refill the active window's
    // row is the one selected.
    m_list->clear();
    const CMDIVelmaroChild* active = m_frame.ActiveChild();
    for (CMDIVelmaroChild* child : m_frame.Children()) {
        // A window closed a moment ago waits for its deletion.
        if (child->isHidden())
            continue;
        auto* item = new QListWidgetItem(child->windowTitle(), m_list);
        // Stored as QObject*, the very type Chosen asks the variant for; another pointer type here
        // would read back as null.
        item->setData(kWindowRole, QVariant::fromValue(static_cast<QObject*>(child)));
        item->setSelected(child == active);
    }
    // Called directly so that the buttons are also right when no row gets selected, as with an
    // empty list.
    FollowSelection();
}

std::vector<CMDIVelmaroChild*> ManageWindowsDialog::Chosen() const
{
    std::vector<CMDIVelmaroChild*> chosen;
    const auto selected = m_list->selectedItems();
    const std::vector<CMDIVelmaroChild*> open = m_frame.Children();
    for (const QListWidgetItem* item : selected) {
        // A window closed meanwhile is no longer among the open ones; its pointer is not followed.
        const QObject* window = item->data(kWindowRole).value<QObject*>();
        const auto found = std::find_if(open.begin(), open.end(),
                                        [window](const CMDIVelmaroChild* child) { return child == window; });
        if (found != open.end())
            chosen.push_back(*found);
    }
    return chosen;
}

void ManageWindowsDialog::FollowSelection()
{
    const size_t chosen = m_list->selectedItems().size();
    m_activate->setEnabled(chosen == 1);
    m_save->setEnabled(chosen > 0);
    m_close->setEnabled(chosen > 0);
}

void ManageWindowsDialog::Activate()
{
    const std::vector<CMDIVelmaroChild*> chosen = Chosen();
    // A double click arrives here without passing the button's enabled state, and the chosen
    // window may have gone since the list was filled, so the count is tested again.
    if (chosen.size() != 1)
        return;
    m_frame.ActivateChild(chosen.front());
    accept();
}

void ManageWindowsDialog::Save()
{
    // A document shown in several chosen windows is saved once.
    std::vector<DocumentSession*> saved;
    for (const CMDIVelmaroChild* child : Chosen()) {
        DocumentSession* session = child->Session();
        if (!session || std::find(saved.begin(), saved.end(), session) != saved.end())
            continue;
        // Noted before the save, so a save that fails is not tried again for the document's next
        // window. Two windows on one document and one on another make two saves.
        saved.push_back(session);
        // Turns null if the session is destroyed during the save; the loop then stops instead of
        // going on with windows collected before it.
        const QPointer<DocumentSession> alive(session);
        RunReported([&] { session->DoFileSave(); });
        if (!alive)
            break;
    }
    Fill();
}

void ManageWindowsDialog::CloseWindows()
{
    for (CMDIVelmaroChild* child : Chosen()) {
        const QPointer<CMDIVelmaroChild> window(child);
        // A window whose document the user keeps open on Cancel stops the rest.
        if (window && !window->close())
            break;
    }
    // Runs after a refusal too, since earlier windows may have closed by then.
    Fill();
}
