// The main window's menus and toolbars as data: which command stands where, with its text,
// shortcut and icon. The texts are translated through the "MainMenu" context.
#pragma once

#include <QKeySequence>
#include <QList>

#include <vector>

struct MenuItem {
    int id = 0;                        // 0 with no items: a separator
    const char* text = nullptr;
    // Its keys as QKeySequence texts, several apart by "; "; nullptr for none.
    const char* shortcut = nullptr;
    const char* icon = nullptr;        // a name under ":/icons", nullptr for none
    std::vector<MenuItem> items;       // not empty: a submenu
};

struct ToolbarLayout {
    int id;                 // the command that shows or hides it
    const char* name;       // its object name, under which the window state keeps it
    const char* title;
    std::vector<int> buttons;   // command ids, 0 for a separator
};

namespace MenuLayout {

const char* const kContext = "MainMenu";
// A text of the menus in the language in force.
QString Translated(const char* text);

const std::vector<MenuItem>& MainMenu();
// The commands that only keys reach: no menu entry, a shortcut each; the text names them in the
// keyboard map.
const std::vector<MenuItem>& KeyCommands();
// The edit view's right-click menu.
const std::vector<MenuItem>& ContextMenu();
const ToolbarLayout& MainToolbar();
const ToolbarLayout& PlaybackToolbar();
// The menu entry of a command, searched through every submenu; nullptr when it has none.
const MenuItem* Find(int id);
// The keys an item has out of the box.
QList<QKeySequence> DefaultKeys(const MenuItem& item);

} // namespace MenuLayout
