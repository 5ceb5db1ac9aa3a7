// How a key pressed in the edit view (or in its lyrics editor) is routed before the usual key
// handling: dead keys type their accent at once, Ctrl+digit acts as the keypad digit, Page Up and
// Page Down go to the view before any shortcut, and an open text editor takes every key.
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
};

// The spacing accent that a dead key types on its own; a null character for any other key.
QChar DeadKeyAccent(int key);

KeyAction TranslateKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context);
