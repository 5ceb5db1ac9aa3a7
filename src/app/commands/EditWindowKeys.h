// The keys of the edit window that belong to no command: moving the caret, entering notes, the
// lyrics editor's keys. The keyboard map lists them beside the commands, as the help's Keys table
// does.
#pragma once

#include <QString>

#include <vector>

struct EditWindowKey {
    // What the key does, short, in the language in force.
    QString name;
    // The keys as the keyboard shows them, or the kind of key ("digits").
    QString keys;
    QString description;
};

namespace EditWindowKeys {

// The heading the keyboard map gives them.
QString Title();
std::vector<EditWindowKey> Keys();

} // namespace EditWindowKeys
