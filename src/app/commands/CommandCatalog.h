// Every command a user can reach by name: the main menu's commands, grouped by their menu and
// submenu, and the commands that only keys reach. The customisation pages and the keyboard map
// list them from here.
#pragma once

#include <QString>

#include <vector>

struct CommandEntry {
    int id = 0;
    // The menu text without its mnemonic, in the language in force.
    QString text;
    // A name under ":/icons", nullptr for none.
    const char* icon = nullptr;
};

struct CommandGroup {
    // "Edit", "Edit > Sections", ...; "Keys Only" for the commands no menu holds.
    QString title;
    std::vector<CommandEntry> commands;
};

namespace CommandCatalog {

// In menu order: each menu's own commands, then each of its submenus as a group of its own; the
// key-only commands last. Entries without a text of their own (recent files, the user's
// toolbars) are left out.
std::vector<CommandGroup> Groups();

// A menu text as a list shows it: "&&" stands for '&', a single '&' marks the mnemonic.
QString WithoutMnemonic(QString text);

} // namespace CommandCatalog
