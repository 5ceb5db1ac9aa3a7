/*
 * Pins down how a key press is routed before the ordinary key handler sees it. TranslateKey takes
 * the key, its modifiers and a KeyContext saying what is open or in progress, and returns a route
 * with the key, modifiers or character to pass on. A table covers the ordinary routes, and a
 * second test covers dead keys, whose accents come from DeadKeyAccent. No window is needed, as the
 * result is judged from the arguments alone.
 */
#include "view/ViewKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewKeys, RoutesBeforeTheKeyHandler)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyContext context;
        KeyRoute route;
        int routedKey;
        Qt::KeyboardModifiers routedModifiers;
        const char* fault;
    };
    // The three flags are given by position: an open text editor, the lyrics editor, a
    // press-and-hold drag. Reordering the members of KeyContext would change the meaning of these
    // lines without a compile error.
    const KeyContext plain;
    const KeyContext lyrics{false, true, false};
    const KeyContext editor{true, false, false};
    const KeyContext holding{false, false, true};
    // Rows that share a key differ in one condition, so they show what decides the route. Esc ends
    // a drag only while one is held, and Ctrl+3 gains the keypad modifier but loses it as soon as
    // Alt is down too.
    const Case cases[] = {
        {Qt::Key_3, Qt::ControlModifier, plain, KeyRoute::KeyDown, Qt::Key_3,
         Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+3 acts as keypad 3"},
        {Qt::Key_0, Qt::ControlModifier, plain, KeyRoute::KeyDown, Qt::Key_0,
         Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+0 acts as keypad 0"},
        {Qt::Key_3, Qt::ControlModifier | Qt::AltModifier, plain, KeyRoute::Usual, 0, {},
         "Ctrl+Alt types the key's third character"},
        {Qt::Key_3, Qt::NoModifier, plain, KeyRoute::Usual, 0, {}, "a plain digit is typed"},
        {Qt::Key_PageDown, Qt::NoModifier, plain, KeyRoute::KeyDown, Qt::Key_PageDown, {}, "Page Down goes to the view"},
        {Qt::Key_PageUp, Qt::NoModifier, lyrics, KeyRoute::KeyDown, Qt::Key_PageUp, {},
         "Page Up goes to the view under the lyrics editor too"},
        {Qt::Key_PageDown, Qt::ControlModifier, plain, KeyRoute::Usual, 0, {}, "Ctrl+Page Down is a shortcut"},
        {Qt::Key_PageDown, Qt::ShiftModifier, plain, KeyRoute::Usual, 0, {}, "Shift+Page Down is a shortcut"},
        {Qt::Key_B, Qt::ControlModifier, editor, KeyRoute::TextEditor, Qt::Key_B, Qt::ControlModifier,
         "an open text editor takes the keys"},
        {Qt::Key_Escape, Qt::NoModifier, holding, KeyRoute::EndPressHold, Qt::Key_Escape, {},
         "Esc ends a press-and-hold drag"},
        {Qt::Key_Escape, Qt::NoModifier, plain, KeyRoute::Usual, 0, {}, "Esc without a drag"},
        {Qt::Key_Left, Qt::ControlModifier, lyrics, KeyRoute::LyricsCaret, Qt::Key_Left, Qt::ControlModifier,
         "Ctrl+Left moves the caret under the lyrics"},
        {Qt::Key_L, Qt::ControlModifier, lyrics, KeyRoute::Usual, 0, {}, "Ctrl+L reaches the lyrics editor"},
        {Qt::Key_Z, Qt::ControlModifier, lyrics, KeyRoute::Swallow, Qt::Key_Z, Qt::ControlModifier,
         "other Ctrl keys do nothing under the lyrics editor"},
    };
    for (const Case& c : cases) {
        const KeyAction action = TranslateKey(c.key, c.modifiers, c.context);
        EXPECT_EQ(action.route, c.route) << c.fault;
        // For the usual route the 0 and {} in the table are mere fillers, so the key and modifiers
        // are compared only when the press is diverted.
        if (c.route != KeyRoute::Usual) {
            EXPECT_EQ(action.key, c.routedKey) << c.fault;
            EXPECT_EQ(action.modifiers, c.routedModifiers) << c.fault;
        }
    }
}

TEST(ViewKeys, ADeadKeyTypesItsAccentAtOnce)
{
    const KeyAction acute = TranslateKey(Qt::Key_Dead_Acute, Qt::NoModifier, KeyContext());
    EXPECT_EQ(acute.route, KeyRoute::Char);
    EXPECT_EQ(acute.character, QChar(0x00B4));
    EXPECT_EQ(TranslateKey(Qt::Key_Dead_Circumflex, Qt::NoModifier, KeyContext()).character, QChar(u'^'));
    EXPECT_EQ(DeadKeyAccent(Qt::Key_Dead_Diaeresis), QChar(0x00A8));
    // A null character is the answer for a key that is not a dead key.
    EXPECT_TRUE(DeadKeyAccent(Qt::Key_A).isNull());
    EXPECT_EQ(TranslateKey(Qt::Key_Dead_Grave, Qt::NoModifier, KeyContext{false, true, false}).route, KeyRoute::Usual)
        << "the lyrics editor composes accented letters itself";
}

} // namespace
