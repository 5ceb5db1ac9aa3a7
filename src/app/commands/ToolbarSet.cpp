/*
 * Keeps a list of command ids beside each QToolBar and carries it to and from the profile. The
 * list leads and the widget follows: an edit of the buttons finds the Bar, changes its list, lets
 * Fill rebuild the actions from it, saves, and emits Changed last, so that listeners see the
 * finished state. User toolbars live in fixed slots, and a slot counts as free while its Bar
 * points to no toolbar.
 */
#include "app/commands/ToolbarSet.h"

#include "app/commands/MenuLayout.h"
#include "platform/services/Profile.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QMainWindow>
#include <QStringList>
#include <QToolBar>

#include <algorithm>

namespace {
const QString kMainEntry = QStringLiteral("MainToolbar");
const QString kPlaybackEntry = QStringLiteral("PlaybackToolbar");
constexpr int kIconSize = 16;

// Slot 0 gives "UserToolbar1". The same text is the toolbar's object name and its profile entry,
// so both stay tied to the slot and not to the user's title.
QString UserEntry(int slot) { return QStringLiteral("UserToolbar%1").arg(slot + 1); }
QString UserButtonsEntry(int slot) { return UserEntry(slot) + QStringLiteral("Buttons"); }

// Drops what is no number, negative ids and repeated commands, but keeps repeated separators: "5,
// 0,7,x,5,-2,0" gives 5, 0, 7, 0. Empty text gives an empty list.
std::vector<int> ParseButtons(const QString& text)
{
    std::vector<int> buttons;
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        // A toolbar holds a command's button once.
        if (ok && (id == 0 || (id > 0 && std::find(buttons.begin(), buttons.end(), id) == buttons.end())))
            buttons.push_back(id);
    }
    return buttons;
}

QString ButtonsText(const std::vector<int>& buttons)
{
    QStringList parts;
    for (const int id : buttons)
        parts << QString::number(id);
    return parts.join(u',');
}
} // namespace

ToolbarSet::ToolbarSet(QMainWindow& window, CommandRouter& router, const Profile& profile)
    : QObject(&window), m_window(window), m_router(router)
{
    const ToolbarLayout& main = MenuLayout::MainToolbar();
    const ToolbarLayout& playback = MenuLayout::PlaybackToolbar();
    m_main.bar = Make(QString::fromLatin1(main.name), MenuLayout::Translated(main.title));
    m_main.buttons = main.buttons;
    m_playback.bar = Make(QString::fromLatin1(playback.name), MenuLayout::Translated(playback.title));
    m_playback.buttons = playback.buttons;
    // Load may replace the two lists set above, so their bars are filled after it; user toolbars
    // are filled inside it.
    Load(profile);
    Fill(m_main);
    Fill(m_playback);
}

// The window becomes the parent and so the owner. The object name is what QMainWindow uses to
// recognise a toolbar when it saves and restores its state.
QToolBar* ToolbarSet::Make(const QString& objectName, const QString& title)
{
    auto* bar = new QToolBar(title, &m_window);
    bar->setObjectName(objectName);
    bar->setIconSize(QSize(kIconSize, kIconSize));
    m_window.addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

// Clears the bar and builds it again from the list, so the tool buttons are new objects afterwards
// and pointers to the earlier ones must not be kept.
void ToolbarSet::Fill(Bar& bar)
{
    bar.bar->clear();
    for (const int id : bar.buttons) {
        if (id == 0)
            bar.bar->addSeparator();
        else
            bar.bar->addAction(m_router.Action(id));
    }
}

void ToolbarSet::Load(const Profile& profile)
{
    // An entry that exists counts even when it lists nothing: a toolbar the user emptied stays
    // empty and does not get its default buttons back.
    if (profile.Contains(kSection, kMainEntry))
        m_main.buttons = ParseButtons(profile.GetString(kSection, kMainEntry));
    if (profile.Contains(kSection, kPlaybackEntry))
        m_playback.buttons = ParseButtons(profile.GetString(kSection, kPlaybackEntry));
    for (int slot = 0; slot < kMaxUserToolbars; ++slot) {
        const QString name = profile.GetString(kSection, UserEntry(slot)).trimmed();
        // A blank name means no toolbar in this slot. Later slots are still read, so toolbars keep
        // their numbers when one between them is gone.
        if (name.isEmpty())
            continue;
        Bar& bar = m_user[size_t(slot)];
        bar.buttons = ParseButtons(profile.GetString(kSection, UserButtonsEntry(slot)));
        bar.bar = Make(UserEntry(slot), name);
        Fill(bar);
    }
}

void ToolbarSet::Save() const
{
    Profile& profile = Profile::Instance();
    const auto keep = [&](const QString& entry, const Bar& bar, const ToolbarLayout& layout) {
        // Without an entry Load leaves the layout's buttons in place, so an unchanged toolbar
        // follows the layout the program has.
        if (bar.buttons == layout.buttons)
            profile.DeleteEntry(kSection, entry);
        else
            profile.WriteString(kSection, entry, ButtonsText(bar.buttons));
    };
    keep(kMainEntry, m_main, MenuLayout::MainToolbar());
    keep(kPlaybackEntry, m_playback, MenuLayout::PlaybackToolbar());
    for (int slot = 0; slot < kMaxUserToolbars; ++slot) {
        const Bar& bar = m_user[size_t(slot)];
        if (bar.bar) {
            profile.WriteString(kSection, UserEntry(slot), bar.bar->windowTitle());
            profile.WriteString(kSection, UserButtonsEntry(slot), ButtonsText(bar.buttons));
        } else {
            // Entries left behind would bring a deleted toolbar back at the next Load.
            profile.DeleteEntry(kSection, UserEntry(slot));
            profile.DeleteEntry(kSection, UserButtonsEntry(slot));
        }
    }
}

QToolBar* ToolbarSet::User(int slot) const
{
    return slot >= 0 && slot < kMaxUserToolbars ? m_user[size_t(slot)].bar.data() : nullptr;
}

std::vector<QToolBar*> ToolbarSet::All() const
{
    std::vector<QToolBar*> bars{m_main.bar, m_playback.bar};
    for (const Bar& bar : m_user) {
        if (bar.bar)
            bars.push_back(bar.bar);
    }
    return bars;
}

int ToolbarSet::UserSlot(const QToolBar* bar) const
{
    for (int slot = 0; slot < kMaxUserToolbars; ++slot) {
        // A null `bar` must not be compared: it would equal the empty pointer of the first free
        // slot.
        if (bar && m_user[size_t(slot)].bar == bar)
            return slot;
    }
    return -1;
}

ToolbarSet::Bar* ToolbarSet::Find(const QToolBar* bar)
{
    // The const overload does the search. Casting const away is allowed here because this object
    // is not const.
    return const_cast<Bar*>(std::as_const(*this).Find(bar));
}

const ToolbarSet::Bar* ToolbarSet::Find(const QToolBar* bar) const
{
    if (!bar)
        return nullptr;
    if (bar == m_main.bar)
        return &m_main;
    if (bar == m_playback.bar)
        return &m_playback;
    const int slot = UserSlot(bar);
    return slot >= 0 ? &m_user[size_t(slot)] : nullptr;
}

// Returns a copy, which stays valid while the toolbar is edited; null or an unknown toolbar gives
// an empty list.
std::vector<int> ToolbarSet::Buttons(const QToolBar* bar) const
{
    const Bar* found = Find(bar);
    return found ? found->buttons : std::vector<int>{};
}

int ToolbarSet::FreeSlot() const
{
    const auto free = std::find_if(m_user.begin(), m_user.end(), [](const Bar& bar) { return !bar.bar; });
    return free == m_user.end() ? -1 : int(free - m_user.begin());
}

int ToolbarSet::AddUserToolbar(const QString& name)
{
    const QString trimmed = name.trimmed();
    const int slot = FreeSlot();
    if (trimmed.isEmpty() || slot < 0)
        return -1;
    Bar& bar = m_user[size_t(slot)];
    bar.buttons.clear();
    bar.bar = Make(UserEntry(slot), trimmed);
    bar.bar->show();
    Save();
    emit Changed();
    return slot;
}

bool ToolbarSet::RenameUserToolbar(int slot, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!User(slot) || trimmed.isEmpty())
        return false;
    // Only the title changes; object name and profile entries go by the slot, so saved window
    // state still fits.
    m_user[size_t(slot)].bar->setWindowTitle(trimmed);
    Save();
    emit Changed();
    return true;
}

bool ToolbarSet::DeleteUserToolbar(int slot)
{
    QToolBar* toolbar = User(slot);
    if (!toolbar)
        return false;
    m_window.removeToolBar(toolbar);
    // Deletion waits for the event loop, so code still running on behalf of the toolbar can
    // finish.
    toolbar->deleteLater();
    // Empties the slot at once, before the widget is gone, so that Save deletes its entries and
    // FreeSlot can offer it again.
    m_user[size_t(slot)] = Bar();
    Save();
    emit Changed();
    return true;
}

void ToolbarSet::Reset(QToolBar* toolbar)
{
    Bar* bar = Find(toolbar);
    if (!bar)
        return;
    if (bar == &m_main)
        bar->buttons = MenuLayout::MainToolbar().buttons;
    else if (bar == &m_playback)
        bar->buttons = MenuLayout::PlaybackToolbar().buttons;
    else
        bar->buttons.clear();
    Fill(*bar);
    Save();
    emit Changed();
}

// `index` refers to the list as it stands before the call. Separators cannot be inserted this way,
// since ids must be above 0.
bool ToolbarSet::InsertButton(QToolBar* toolbar, int id, int index)
{
    Bar* bar = Find(toolbar);
    if (!bar || id <= 0)
        return false;
    std::vector<int>& buttons = bar->buttons;
    index = std::clamp(index, 0, int(buttons.size()));
    const auto present = std::find(buttons.begin(), buttons.end(), id);
    if (present != buttons.end()) {
        const int from = int(present - buttons.begin());
        buttons.erase(present);
        // Taking the button out shifts the entries behind it. In 5, 7, 9, moving 5 before entry 2
        // first leaves 7, 9; the index drops to 1 and the result is 7, 5, 9.
        if (from < index)
            --index;
    }
    buttons.insert(buttons.begin() + index, id);
    Fill(*bar);
    Save();
    emit Changed();
    return true;
}

// The index counts separators too, and one can be removed like a button.
bool ToolbarSet::RemoveButton(QToolBar* toolbar, int index)
{
    Bar* bar = Find(toolbar);
    if (!bar || index < 0 || index >= int(bar->buttons.size()))
        return false;
    bar->buttons.erase(bar->buttons.begin() + index);
    Fill(*bar);
    Save();
    emit Changed();
    return true;
}

// User toolbars are left out, as their titles are names the user gave.
void ToolbarSet::Retranslate()
{
    m_main.bar->setWindowTitle(MenuLayout::Translated(MenuLayout::MainToolbar().title));
    m_playback.bar->setWindowTitle(MenuLayout::Translated(MenuLayout::PlaybackToolbar().title));
}
