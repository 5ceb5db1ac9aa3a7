/*
 * Keeps a table from command id to key list that starts as a copy of the built-in table and takes
 * the user's changes on top. Load starts again from the built-in keys and replays the stored
 * entries through SetKeys and Assign; Save writes back the differences. Assign and Remove both end
 * in SetKeys, which decides whether an empty list is kept.
 */
#include "app/commands/CommandKeys.h"

#include "app/commands/MenuLayout.h"
#include "platform/services/Profile.h"

#include <algorithm>
#include <utility>

namespace {
void AddDefaults(QHash<int, QList<QKeySequence>>& keys, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (!item.items.empty())
            AddDefaults(keys, item.items);
        else if (item.id != 0 && item.shortcut)
            keys.insert(item.id, MenuLayout::DefaultKeys(item));
    }
}

const QHash<int, QList<QKeySequence>>& DefaultTable()
{
    // Built from the menus on first use and shared from then on, so resets and comparisons work
    // against the same table.
    static const QHash<int, QList<QKeySequence>> table = [] {
        QHash<int, QList<QKeySequence>> keys;
        AddDefaults(keys, MenuLayout::MainMenu());
        AddDefaults(keys, MenuLayout::KeyCommands());
        return keys;
    }();
    return table;
}
} // namespace

CommandKeys::CommandKeys() : m_keys(DefaultTable()) {}

QList<QKeySequence> CommandKeys::Defaults(int id) { return DefaultTable().value(id); }

void CommandKeys::Load(const Profile& profile)
{
    m_keys = DefaultTable();
    const QStringList entries = profile.Entries(kSection);
    for (const QString& entry : entries) {
        bool ok = false;
        const int id = entry.toInt(&ok);
        if (!ok || id <= 0)
            continue;
        QList<QKeySequence> keys = QKeySequence::listFromString(profile.GetString(kSection, entry), QKeySequence::PortableText);
        keys.removeAll(QKeySequence());
        // The stored value replaces the built-in keys rather than adding to them, so the list is
        // emptied first; an empty value thus leaves the command without keys.
        SetKeys(id, {});
        for (const QKeySequence& key : keys)
            Assign(id, key);
    }
}

void CommandKeys::Save(Profile& profile) const
{
    // Clearing the section first drops the values of commands that are back at their built-in
    // keys.
    profile.DeleteSection(kSection);
    // The table keeps an entry for every command that has keys out of the box, so it holds every
    // command whose keys can differ from them; they are written in order of id.
    QList<int> ids = m_keys.keys();
    std::sort(ids.begin(), ids.end());
    for (const int id : std::as_const(ids)) {
        const QList<QKeySequence> keys = m_keys.value(id);
        // The comparison minds the order: a command with keys A and B that loses A and gets it
        // back holds B, A and is written as changed.
        if (keys != Defaults(id))
            profile.WriteString(kSection, QString::number(id), QKeySequence::listToString(keys, QKeySequence::PortableText));
    }
}

int CommandKeys::Holder(const QKeySequence& key) const
{
    if (key.isEmpty())
        return 0;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (it.value().contains(key))
            return it.key();
    }
    return 0;
}

void CommandKeys::Assign(int id, const QKeySequence& key)
{
    if (key.isEmpty())
        return;
    // The key leaves its old holder before it is added here, which keeps it with one command at a
    // time.
    if (const int holder = Holder(key); holder != 0 && holder != id)
        Remove(holder, key);
    QList<QKeySequence> keys = m_keys.value(id);
    if (!keys.contains(key))
        keys.append(key);
    SetKeys(id, keys);
}

void CommandKeys::Remove(int id, const QKeySequence& key)
{
    QList<QKeySequence> keys = m_keys.value(id);
    keys.removeAll(key);
    SetKeys(id, keys);
}

void CommandKeys::ResetAll() { m_keys = DefaultTable(); }

void CommandKeys::SetKeys(int id, const QList<QKeySequence>& keys)
{
    // A command without keys that had none out of the box needs no entry.
    if (keys.isEmpty() && !DefaultTable().contains(id))
        m_keys.remove(id);
    else
        m_keys.insert(id, keys);
}
