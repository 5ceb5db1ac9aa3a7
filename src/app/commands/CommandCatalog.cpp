/*
 * Flattens the menu tree into a list of titled groups: Groups() runs AddGroup over each main menu
 * and then over the key-only commands, and AddGroup calls itself for submenus.
 */
#include "app/commands/CommandCatalog.h"

#include "app/commands/MenuLayout.h"

#include <QCoreApplication>

namespace {
void AddGroup(std::vector<CommandGroup>& groups, const QString& title, const std::vector<MenuItem>& items)
{
    // An index, not a reference: the recursive calls append to `groups`, which may move its
    // elements.
    const size_t index = groups.size();
    groups.push_back({title, {}});
    for (const MenuItem& item : items) {
        if (!item.items.empty())
            AddGroup(groups,
                     title + QStringLiteral(" > ") + CommandCatalog::WithoutMnemonic(MenuLayout::Translated(item.text)),
                     item.items);
        else if (item.id != 0 && item.text)
            groups[index].commands.push_back(
                {item.id, CommandCatalog::WithoutMnemonic(MenuLayout::Translated(item.text)), item.icon});
    }
    // A menu that holds nothing but submenus leaves no empty group; its submenus' groups move up
    // one place.
    if (groups[index].commands.empty())
        groups.erase(groups.begin() + std::ptrdiff_t(index));
}
} // namespace

QString CommandCatalog::WithoutMnemonic(QString text)
{
    // The pairs are parked as \x01 while single '&' go: "A&&B &C" becomes "A&B C".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

std::vector<CommandGroup> CommandCatalog::Groups()
{
    std::vector<CommandGroup> groups;
    for (const MenuItem& menu : MenuLayout::MainMenu())
        AddGroup(groups, WithoutMnemonic(MenuLayout::Translated(menu.text)), menu.items);
    AddGroup(groups, QCoreApplication::translate("CommandCatalog", "Keys Only"), MenuLayout::KeyCommands());
    return groups;
}
