/*
 * Checks the translation of Qt key events with plain values and no window. TranslateKey takes a
 * key, its modifiers and a KeyContext and answers with the route the key goes, along with the key,
 * modifiers or character to pass on. ClassifyEditKey then names the editing key behind such a
 * press. The two meet in Ctrl+digit: the first adds the keypad modifier, and the second reads the
 * result as a keypad digit. DeadKeyAccent and KeyScanCode are checked beside them.
 */
#include "view/input/ViewKeys.h"

#include <gtest/gtest.h>

namespace {

// Goes through a table of presses whose result depends on the context as much as on the key:
// Escape ends a drag under holding and takes the usual way under plain.
TEST(ViewKeys, RoutesBeforeTheKeyHandler)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyContext context;
        KeyRoute route;
        // Compared only when the route is not Usual; the Usual rows fill this and the modifiers
        // with 0 and {}.
        int routedKey;
        Qt::KeyboardModifiers routedModifiers;
        const char* fault;
    };
    const KeyContext plain;
    // The three flags stand, in order, for an open lyrics-independent text editor, the lyrics
    // editor and a press-and-hold drag, as the rows using these contexts show.
    const KeyContext lyrics{false, true, false};
    const KeyContext editor{true, false, false};
    const KeyContext holding{false, false, true};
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
        // A key on the usual way is left to normal handling, so only its route counts.
        if (c.route != KeyRoute::Usual) {
            EXPECT_EQ(action.key, c.routedKey) << c.fault;
            EXPECT_EQ(action.modifiers, c.routedModifiers) << c.fault;
        }
    }
}

// The accent comes out as a character of its own, such as U+00B4 for the acute, without waiting
// for a letter to combine with.
TEST(ViewKeys, ADeadKeyTypesItsAccentAtOnce)
{
    const KeyAction acute = TranslateKey(Qt::Key_Dead_Acute, Qt::NoModifier, KeyContext());
    EXPECT_EQ(acute.route, KeyRoute::Char);
    EXPECT_EQ(acute.character, QChar(0x00B4));
    EXPECT_EQ(TranslateKey(Qt::Key_Dead_Circumflex, Qt::NoModifier, KeyContext()).character, QChar(u'^'));
    EXPECT_EQ(DeadKeyAccent(Qt::Key_Dead_Diaeresis), QChar(0x00A8));
    // A key that is no dead key gives the null character, which callers can test for.
    EXPECT_TRUE(DeadKeyAccent(Qt::Key_A).isNull());
    EXPECT_EQ(TranslateKey(Qt::Key_Dead_Grave, Qt::NoModifier, KeyContext{false, true, false}).route, KeyRoute::Usual)
        << "the lyrics editor composes accented letters itself";
}

// The keypad modifier decides between command and text: 7 with it is KeypadDigit with digit 7,
// while 7 without it is None and is left to be typed.
TEST(ViewKeys, TheKeysOfTheKeyHandler)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        EditKey editKey;
        // Stays 0 for keys that are not keypad digits, so 0 alone does not mean keypad 0: look at
        // editKey first.
        int digit;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::KeypadModifier, EditKey::Left, 0, "the keypad's arrows with NumLock off"},
        {Qt::Key_Insert, Qt::KeypadModifier, EditKey::Insert, 0, "the keypad's 0 with NumLock off"},
        {Qt::Key_Delete, Qt::KeypadModifier, EditKey::Delete, 0, "the keypad's point with NumLock off"},
        {Qt::Key_Enter, Qt::KeypadModifier, EditKey::Enter, 0, "the keypad's Enter"},
        {Qt::Key_Return, Qt::NoModifier, EditKey::Enter, 0, "Enter"},
        {Qt::Key_7, Qt::KeypadModifier, EditKey::KeypadDigit, 7, "keypad 7"},
        {Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, EditKey::KeypadDigit, 3, "Ctrl+3 as routed"},
        {Qt::Key_7, Qt::NoModifier, EditKey::None, 0, "the main keyboard's 7 is typed"},
        {Qt::Key_Comma, Qt::KeypadModifier, EditKey::KeypadDecimal, 0, "a comma layout's decimal key"},
        {Qt::Key_Period, Qt::KeypadModifier, EditKey::KeypadDecimal, 0, "a point layout's decimal key"},
        {Qt::Key_Period, Qt::NoModifier, EditKey::None, 0, "the main keyboard's point is typed"},
        {Qt::Key_PageDown, Qt::NoModifier, EditKey::PageDown, 0, "Page Down"},
    };
    for (const Case& c : cases) {
        const EditKeyPress press = ClassifyEditKey(c.key, c.modifiers);
        EXPECT_EQ(press.key, c.editKey) << c.what;
        EXPECT_EQ(press.digit, c.digit) << c.what;
    }
#ifndef Q_OS_WIN
    // Outside Windows the offset is taken off, 10 - 8 = 2, but a code of 0 stays 0 and does not
    // become -8.
    EXPECT_EQ(KeyScanCode(10), 2) << "X11 and Wayland report the evdev code plus 8";
    EXPECT_EQ(KeyScanCode(0), 0) << "a key without a scan code";
#endif
}

} // namespace
