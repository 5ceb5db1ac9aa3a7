// The keys of the commands: those they have out of the box (the menus' and the key-only
// commands'), changed by the user on the Keyboard page of Customize and kept in the profile
// section "Keyboard", one value per changed command ("<id>" = its keys in portable text, apart by
// "; "; empty for none). A key belongs to one command at a time.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>

class Profile;

class CommandKeys {
public:
    static inline const QString kSection = QStringLiteral("Keyboard");

    // The keys out of the box.
    CommandKeys();

    // The keys out of the box of one command.
    static QList<QKeySequence> Defaults(int id);

    // The user's changes read from the profile over the keys out of the box; a stored key
    // that another command holds by then stays with the command the profile gives it to.
    void Load(const Profile& profile);
    // Writes the commands whose keys differ from their keys out of the box, and removes the
    // others' values.
    void Save(Profile& profile) const;

    QList<QKeySequence> Keys(int id) const { return m_keys.value(id); }
    // The command that holds the key, 0 for none.
    int Holder(const QKeySequence& key) const;
    // Gives the key to the command; another command that held it loses it.
    void Assign(int id, const QKeySequence& key);
    void Remove(int id, const QKeySequence& key);
    void ResetAll();

private:
    void SetKeys(int id, const QList<QKeySequence>& keys);

    QHash<int, QList<QKeySequence>> m_keys;
};
