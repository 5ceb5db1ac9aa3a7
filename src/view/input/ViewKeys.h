// How a key pressed in the edit view (or in its lyrics editor) is routed before the usual key
// handling: dead keys type their accent at once, Ctrl+digit acts as the keypad digit, Page Up and
// Page Down go to the view before any shortcut, and an open text editor takes every key. Then which
// key of the key handler a key is, and the scan code that character entry reads.
#pragma once

#include <QChar>
#include <Qt>

enum class KeyRoute {
    // The usual handling: the key handler, then character entry for the key's text.
    Usual,
    // The key handler alone, with `key` and `modifiers`; the key ends there.
    KeyDown,
    // Character entry alone, with `character`; the key ends there.
    Char,
    // The open text editor handles the key.
    TextEditor,
    // The press-and-hold drag ends; then the usual handling.
    EndPressHold,
    // The sign or span tool armed in the Note Attributes box is put down; the key ends there.
    Disarm,
    // Ctrl+Left or Ctrl+Right move the caret under the open lyrics editor.
    LyricsCaret,
    // The key is dropped.
    Swallow,
};

struct KeyAction {
    KeyRoute route = KeyRoute::Usual;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QChar character;
};

struct KeyContext {
    bool textEditorOpen = false;
    bool lyricsEditorOpen = false;
    bool pressHoldActive = false;
    // The Note Attributes box has a sign or a span tool armed for the mouse.
    bool toolArmed = false;
};

// Whether a key held with these modifiers types its text into the score: not with Alt or Ctrl,
// whose keys are commands' keys whether or not the command is enabled.
bool TypesCharacters(Qt::KeyboardModifiers modifiers);

// The spacing accent that a dead key types on its own; a null character for any other key.
QChar DeadKeyAccent(int key);

KeyAction TranslateKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context);

// The keys the key handler acts on. The keypad's arrows, Home, End, Page Up, Page Down, Insert and
// Delete (NumLock off) are the main keys.
enum class EditKey {
    None,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Enter,
    Insert,
    Delete,
    // A keypad digit (NumLock on): `digit` says which.
    KeypadDigit,
    // The keypad's decimal key, a point or a comma by layout.
    KeypadDecimal,
};

struct EditKeyPress {
    EditKey key = EditKey::None;
    int digit = 0;
};

EditKeyPress ClassifyEditKey(int key, Qt::KeyboardModifiers modifiers);

// The scan code of a key event's native scan code: the evdev code (X11 and Wayland add 8 to it),
// which equals the PC keyboard's scan code for the keys character entry reads; the native code
// itself on Windows. 0 for a key without one.
int KeyScanCode(quint32 nativeScanCode);
