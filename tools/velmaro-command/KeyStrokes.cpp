/*
 * Walks the text once, turning each character or backslash escape into one stroke, and gives up on
 * the whole text at the first bad escape.
 */
#include "KeyStrokes.h"

std::optional<std::vector<KeyStroke>> KeyStrokes(const QString& text)
{
    std::vector<KeyStroke> strokes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar character = text[i];
        if (character == u'\\') {
            // Steps to the escaped character; a lone backslash at the end is refused before it is
            // read.
            if (++i == text.size())
                return std::nullopt;
            if (text[i] == u'n') {
                strokes.push_back({Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
                continue;
            }
            // For a double backslash `character` still holds one, which is typed below.
            if (text[i] != u'\\')
                return std::nullopt;
        }
        // Qt names a letter's key by its capital; other characters by their own code.
        const Qt::KeyboardModifiers shift = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        strokes.push_back({int(character.toUpper().unicode()), shift, QString(character)});
    }
    return strokes;
}
