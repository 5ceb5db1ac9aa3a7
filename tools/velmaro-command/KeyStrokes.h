// The key presses that type a text as a keyboard would: each character its key, with Shift for a
// capital letter, and the character as the key's text; "\n" is Enter and "\\" a backslash.
#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The strokes of a text; none when a backslash starts no escape the text may hold.
std::optional<std::vector<KeyStroke>> KeyStrokes(const QString& text);
