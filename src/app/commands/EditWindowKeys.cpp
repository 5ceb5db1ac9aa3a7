/*
 * Turns a fixed table of rows into name, keys and description strings for the keys of the edit
 * window that are not commands. The table holds only English source texts; Keys() translates each
 * row, and KeysText() works out the key column from real key sequences or from a described kind of
 * key. Nothing here binds a key: the rows are text for display, so changing one alters no
 * behaviour.
 */
#include "app/commands/EditWindowKeys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace {
// Must stay equal to the context written in each QT_TRANSLATE_NOOP below, or the lookup misses and
// the English text is shown.
constexpr const char* kContext = "EditWindowKeys";

struct KeyRow {
    const char* name;
    // Keys in the portable form, separated by "|"; or, where `kind` is set, a kind of key.
    const char* keys;
    // Each row sets exactly one of `keys` and `kind`, the other being null; a kind is a marked
    // text and gets translated, keys do not.
    const char* kind;
    const char* description;
};

constexpr KeyRow kRows[] = {
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Previous or Next Column"), "Left|Right", nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys",
                       "Right on a measure's last column goes just past it, where a note typed adds a column; "
                       "pressed again, it goes to the next measure")},
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Line or Step Above or Below"), "Up|Down", nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys",
                       "Within the staff: the lines of a tablature staff and its rhythm line, the steps of a "
                       "staff-notation staff; a click moves the caret to another staff")},
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Next Measure"), "Enter", nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys", "On the last measure, a new measure is added")},
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Note on a Tablature Staff"), nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys", "digits or letters"),
     QT_TRANSLATE_NOOP("EditWindowKeys",
                       "The fret on the caret's course, as the tablature style writes it; the caret stays in "
                       "its column. On the rhythm line a digit writes the rhythm sign")},
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Note on a Staff-Notation Staff"), nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys", "digits"),
     QT_TRANSLATE_NOOP("EditWindowKeys",
                       "A note of that value (1 semibreve, 2 minim, 3 crotchet, ...) at the caret's step. At "
                       "the end of a measure the caret moves past the new note by itself, ready for the "
                       "next one: Right then goes to the next measure")},
    {QT_TRANSLATE_NOOP("EditWindowKeys", "Next or Previous Syllable"), "Ctrl+Right|Ctrl+Left", nullptr,
     QT_TRANSLATE_NOOP("EditWindowKeys",
                       "With the lyrics editor open (Edit > Staves > Edit Lyrics); Tab and Enter are typed "
                       "into the syllable")},
};

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

QString KeysText(const KeyRow& row)
{
    if (row.kind)
        return Translated(row.kind);
    QStringList keys;
    // "Ctrl+Right|Ctrl+Left" becomes two sequences, joined as "Ctrl+Right, Ctrl+Left" where the
    // platform writes them so. A comma could not separate them in the table, as in a portable
    // sequence it means keys pressed in turn.
    for (const QString& key : QString::fromLatin1(row.keys).split(u'|'))
        keys << QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}
} // namespace

QString EditWindowKeys::Title() { return QCoreApplication::translate("EditWindowKeys", "In the Edit Window"); }

// Built anew at each call, so the texts follow a change of language.
std::vector<EditWindowKey> EditWindowKeys::Keys()
{
    std::vector<EditWindowKey> keys;
    for (const KeyRow& row : kRows)
        keys.push_back({Translated(row.name), KeysText(row), Translated(row.description)});
    return keys;
}
