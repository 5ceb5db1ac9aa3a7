// The edit view's right-click menu and the key-only commands as the menu layout holds them.
#include "app/commands/MenuLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "text=id" per command, "-" per separator, "text>" before a submenu's rows and "<" after them.
QStringList Flatten(const std::vector<MenuItem>& items)
{
    QStringList rows;
    for (const MenuItem& item : items) {
        // Rows are looked for before the id, so an item that has rows counts as a submenu whatever
        // its id; an item with neither rows nor id is a separator.
        if (!item.items.empty()) {
            rows << QStringLiteral("%1>").arg(QString::fromLatin1(item.text));
            // The nested rows are appended one by one to the same flat list, so only the "text>"
            // and "<" around them still show the nesting.
            rows << Flatten(item.items);
            rows << QStringLiteral("<");
        } else if (item.id == 0) {
            rows << QStringLiteral("-");
        } else {
            rows << QStringLiteral("%1=%2").arg(QString::fromLatin1(item.text)).arg(item.id);
        }
    }
    return rows;
}

// The whole menu is compared as one flat list, so a changed text, mnemonic or id fails the test,
// and so does a row added, dropped, moved or put into another submenu.
TEST(ContextMenuLayout, HoldsTheViewsMenuWithItsTextsAndCommands)
{
    const QStringList expected = {
        "&Undo=57643", "-", "Cu&t=57635", "&Copy=57634", "&Paste=57637", "Se&lect All=57642",
        "&Set Selection...=32794", "-", "S&ections...>", "&Add New Section...=32787",
        "&Insert New Section...=32775", "&Delete Section=32788", "Copy Section=33116",
        "&Reorder Sections...=32901", "Text at &Beginning of Section...=32783",
        "Text at &End of Section...=32832", "Section A&nnotations...=32890", "<", "Sta&ves...>",
        "Add &Tablature Staff=32819", "Add &Mensural Staff=32826", "&Delete Staff=32820",
        "&Group Staves...=32831", "&Explode Staff=32887", "Me&rge Staves=32888", "Edit Lyrics on Page=32998",
        "Add Staff Picture...=33000", "Delete Staff Picture=33001", "<", "La&yers...>", "&Add Layer=32839",
        "&Delete Layer=32840", "Exchange with Layer #1=33044", "Exchange with Layer #2=33045",
        "Exchange with Layer #3=33046", "Exchange with Layer #4=33047", "<", "&Bars...>",
        "&Insert New Bar=32769", "&Delete Bar=32785", "&Join To Left Bar=32786", "&Split Bar=32797", "<", "-",
        "&Rebeam Notes=32868",
    };
    EXPECT_EQ(Flatten(MenuLayout::ContextMenu()), expected);
}

// Each listed id is looked up among the key commands and must be unknown to the menu search. Key
// commands missing from this list go unnoticed.
TEST(ContextMenuLayout, TheKeyOnlyCommandsHaveTheirKeysAndNoMenuEntry)
{
    const std::pair<int, const char*> expected[] = {
        {33051, "Ctrl+PgDown"}, {33052, "Ctrl+PgUp"}, {33078, "Alt+Down"},   {33076, "Alt+Up"},
        {32808, "Ctrl+T"},      {32805, "Ctrl+Home"}, {32804, "Ctrl+End"},   {32803, "Ctrl+Right"},
        {32802, "Ctrl+Left"},   {32801, "Ctrl+Up"},   {32800, "Ctrl+Down"},  {32813, "Shift+Ins"},
    };
    for (const auto& [id, keys] : expected) {
        const auto& commands = MenuLayout::KeyCommands();
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        const auto found = std::find_if(commands.begin(), commands.end(), [id = id](const MenuItem& item) { return item.id == id; });
        // A missing command ends the test here, before the end iterator would be dereferenced
        // below.
        ASSERT_NE(found, commands.end()) << id;
        // Compares the characters, not the pointers, so the spelling must match exactly:
        // "Ctrl+PgDown" is not "Ctrl+PageDown".
        EXPECT_STREQ(found->shortcut, keys) << id;
        EXPECT_EQ(MenuLayout::Find(id), nullptr) << id << " has no menu entry";
    }
}

} // namespace
