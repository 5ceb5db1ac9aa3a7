// The rules of continuo figures, apart from the page that edits them: the check of a figure
// text, the figure buttons' insertions, the note values offered for a figure in the middle of a
// note and how Add splits the note for each of them.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace ContinuoFigures {
// Lines of at most three characters, each "0" to "9", ":" to "?" or "@".
constexpr int kMaxLineLength = 3;
constexpr QChar kFirstFigure = QChar(0x30);
constexpr QChar kLastFigure = QChar(0x40);
// The stored text (lines joined by CR LF) holds at most 63 characters.
constexpr int kMaxTextLength = 63;
// Figures the buttons write.
constexpr QChar kSharp = QChar('=');
constexpr QChar kFlat = QChar('>');
constexpr QChar kNatural = QChar('?');
constexpr QChar kPlus = QChar('@');
constexpr QChar kSixPlus = QChar(';');
constexpr QChar kFiveMinus = QChar(':');
constexpr QChar kSevenMinus = QChar('<');

// The stored form of an edit text (lines joined by CR LF) and back.
QString Stored(const QString& edited);
QString Edited(const QString& stored);
// What keeps an edit text from being stored.
enum class Fault { None, Character, LineLength, TextLength };
struct Check {
    Fault fault = Fault::None;
    QChar character;  // the first character that is no figure
};
Check Checked(const QString& edited);
// Whether an edit text may be stored.
bool IsValid(const QString& edited);
// The typed signs of the figures the buttons write, as the buttons write them: "#" the sharp, "b"
// the flat, "+" the plus (after a 6 the 6 with plus). The caret, the index after the last typed
// character, moves back by what the text lost.
struct Typed {
    QString text;
    int caret = 0;
};
Typed FromTyped(const QString& edited, int caret);

// An edit of the figure text by a button: the new text and the edit caret after it.
struct Insertion {
    QString text;
    int caret = 0;
};
enum class Button { Sharp, Flat, Natural, Plus, Minus };
// Why a button inserts nothing.
enum class Refusal { None, FullText, AccidentalAfterSign, PlaceOfPlus, PlaceOfStroke };
// What a figure button does to an edit text with the caret at p: a sharp, flat or natural before a
// figure; a plus at the end of a figure (a 6 becomes the 6 with plus) or alone at the start of a
// line; the stroke through a 5 or a 7 that begins a line, or a struck 5 alone at the start of a line.
std::optional<Insertion> Insert(Button button, const QString& edited, int p, Refusal* refusal = nullptr);

// A rhythm column of a continuo bar: its rhythm character and dot bits (0x10 one dot, 0x20 two).
struct Note {
    quint8 rhythm = '0';
    quint32 dots = 0;
};
// An entry of the list of note values at which a figure may start: the index of its name (string
// 37721), and the row of the split table for the note.
struct Split {
    int nameIndex = 0;
    int row = 0;
};
// The entries offered for a note; none for a rhythm character above "4".
std::vector<Split> Splits(const Note& note);
// The head and the new column of a split of a note at a row; nothing for a row the note lacks.
struct SplitResult {
    Note head;
    Note added;
};
std::optional<SplitResult> SplitNote(const Note& note, int row);
} // namespace ContinuoFigures
