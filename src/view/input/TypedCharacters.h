// What a typed character means in the edit view before it reaches the bar: the characters that a
// tablature key's scan code types whatever the keyboard layout, the keys that do nothing, or act on
// the column before the caret, once the caret waits beyond a measure's last column, the digits the
// rhythm line and the course lines take, and the sign keys that put an ornament or a span on the
// note at the caret instead of typing a character.
#pragma once

#include <QChar>
#include <QtGlobal>

#include <optional>

// What a sign key does to the note at the caret.
struct NoteSignKey {
    enum class Kind {
        // Puts an ornament (a NoteAttributeCode) on the note, or takes the same one off.
        Attribute,
        // Moves the note's ornament to the other side of its character.
        OrnamentSide,
        // Adds or removes a span to the next note: forward ('>') or back ('<').
        SpanToNextNote,
    };
    Kind kind = Kind::Attribute;
    // Attribute: the code; SpanToNextNote: 1 forward, 0 back.
    quint32 code = 0;

    bool operator==(const NoteSignKey&) const = default;
};

namespace TypedCharacters {

// On a tablature staff the keys of scan codes 2, 3 and 11 type '!', '@' and ')' whatever the
// layout, unless they typed that character or their digit; any other character stays as typed.
QChar ByScanCode(QChar typed, int scanCode);
// '>' and '<': a span to the next note.
std::optional<NoteSignKey> SpanKey(QChar typed);
// Whether a span key types a fret on a tablature line where the caret finds no note: Italian '<'
// is fret 12 on the course lines.
bool FretOnEmptyLine(QChar typed, int tabFormat, int line);
// The characters that do nothing while the caret waits beyond a tablature measure's last column.
bool IgnoredBeyondTabMeasure(QChar typed, int tabFormat);
// The staff-notation keys that act on the column before a caret beyond the measure's last column.
bool ActsOnColumnBefore(QChar typed);
// Whether a line takes a digit: the rhythm line the rhythm values of the section's rhythmic
// relation, a course line any digit but in French tablature. Other characters are not refused here.
bool DigitAccepted(QChar c, int line, int tabFormat, int rhythmicRelation);
// On a tablature course line: the sign that a character puts on the note at the caret, or none
// when it is typed as a character. `noteOnLine` tells whether the caret's line holds a note and
// `noteFlags` are that note's flags.
std::optional<NoteSignKey> TabNoteSign(QChar c, int tabFormat, int line, bool noteOnLine, quint32 noteFlags);

} // namespace TypedCharacters
