/*
 * Handles two separate matters without keeping state: the text of continuo figures and the
 * division of a note in two. Figure text has an edited and a stored form; FromTyped and Insert
 * change the edited one, and Checked reports the first fault in it, measuring the total length on
 * the stored one. For a division, Splits lists the choices for a note, each with a row number, and
 * SplitNote looks up that row in the table for the note's dots.
 */
#include "dialogs/note-attributes/ContinuoFigures.h"

#include "model/bars/NoteFlags.h"
#include "platform/strings/TextLines.h"

#include <QStringList>

#include <array>

namespace ContinuoFigures {
namespace {
const QChar kLineFeed = QLatin1Char('\n');
const QChar kNine = QLatin1Char('9');

// One row of the split table: the rhythm steps (halvings) and dots of the head and the new column.
struct SplitRow {
    // A step adds one to the rhythm character and halves the duration.
    int headSteps;
    quint32 headDots;
    int addedSteps;
    quint32 addedDots;
};
constexpr quint32 kNone = 0;
constexpr quint32 kOne = NoteFlags::Dot;
constexpr quint32 kTwo = NoteFlags::DoubleDot;

// Each row adds up to the undivided note. With the plain value as 1, a double-dotted note lasts
// 1.75, and row 0 gives 1.5 + 0.25.
constexpr std::array<SplitRow, 4> kTwoDots = {{{0, kOne, 2, kNone}, {0, kNone, 1, kOne}, {1, kOne, 0, kNone}, {2, kNone, 0, kOne}}};
constexpr std::array<SplitRow, 3> kOneDot = {{{0, kNone, 1, kNone}, {1, kOne, 1, kOne}, {1, kNone, 0, kNone}}};
// The last row gives 0.125 + 0.875, the latter being a double-dotted half of the value.
constexpr std::array<SplitRow, 4> kNoDot = {{{1, kOne, 2, kNone}, {1, kNone, 1, kNone}, {2, kNone, 1, kOne}, {3, kNone, 1, kTwo}}};

constexpr int kLastSplitRhythm = '4';
} // namespace

QString Stored(const QString& edited) { return TextLines::Stored(edited); }

QString Edited(const QString& stored) { return TextLines::Edited(stored); }

// Characters are tested in all lines before any length, so a wrong character is reported ahead of
// a line that is too long.
Check Checked(const QString& edited)
{
    const QStringList lines = Edited(edited).split(kLineFeed);
    for (const QString& line : lines) {
        for (const QChar c : line) {
            if (c < kFirstFigure || c > kLastFigure)
                return {Fault::Character, c};
        }
    }
    for (const QString& line : lines) {
        if (line.size() > kMaxLineLength)
            return {Fault::LineLength, {}};
    }
    if (Stored(edited).size() > kMaxTextLength)
        return {Fault::TextLength, {}};
    return {};
}

bool IsValid(const QString& edited) { return Checked(edited).fault == Fault::None; }

Typed FromTyped(const QString& edited, int caret)
{
    QString text;
    int shown = caret;
    for (int i = 0; i < edited.size(); ++i) {
        const QChar c = edited[i];
        // The plus joins a 6 that is already in the output: "6+" with the caret at 2 becomes one
        // character with the caret at 1. A further plus finds no 6 at the end and stays a plus.
        if (c == QLatin1Char('#'))
            text += kSharp;
        else if (c == QLatin1Char('b'))
            text += kFlat;
        else if (c == QLatin1Char('+') && text.endsWith(QLatin1Char('6'))) {
            text.back() = kSixPlus;
            // Only a join to the left of the caret moves it.
            if (i < caret)
                --shown;
        } else if (c == QLatin1Char('+'))
            text += kPlus;
        else
            text += c;
    }
    return {text, shown};
}

std::optional<Insertion> Insert(Button button, const QString& edited, int p, Refusal* refusal)
{
    const auto refuse = [refusal](Refusal why) -> std::optional<Insertion> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    if (refusal)
        *refusal = Refusal::None;
    // A position outside the text gives no insertion but leaves the refusal at None, which sets it
    // apart from a refused button.
    if (p < 0 || p > edited.size())
        return std::nullopt;
    if (Stored(edited).size() >= kMaxTextLength)
        return refuse(Refusal::FullText);
    const QChar before = p > 0 ? edited[p - 1] : QChar();
    const bool lineStart = p == 0 || before == kLineFeed;
    QString text = edited;
    switch (button) {
    case Button::Sharp:
    case Button::Flat:
    case Button::Natural: {
        // Characters above '9' count as signs; an accidental may follow a digit but not a sign.
        if (!lineStart && before > kNine)
            return refuse(Refusal::AccidentalAfterSign);
        const QChar figure = button == Button::Sharp ? kSharp : button == Button::Flat ? kFlat : kNatural;
        return Insertion{text.insert(p, figure), p + 1};
    }
    case Button::Plus: {
        const bool atLineEnd = p == edited.size() || edited[p] == kLineFeed || edited[p] == QLatin1Char('\r');
        // A plus alone begins a line; after a figure it ends it.
        if (lineStart)
            return Insertion{text.insert(p, kPlus), p + 1};
        if (before > kNine || !atLineEnd)
            return refuse(Refusal::PlaceOfPlus);
        if (before == QLatin1Char('6')) {
            // The figure is replaced, not extended, so the caret position stays p.
            text[p - 1] = kSixPlus;
            return Insertion{text, p};
        }
        return Insertion{text.insert(p, kPlus), p + 1};
    }
    case Button::Minus: {
        // The button shows the struck 5: alone at the start of a line it writes that figure.
        if (lineStart)
            return Insertion{text.insert(p, kFiveMinus), p + 1};
        if (p > 2 && edited[p - 2] != kLineFeed)
            return refuse(Refusal::PlaceOfStroke);
        // Only 5 and 7 have a struck form here; it takes the digit's place, and the caret stays.
        if (before == QLatin1Char('5'))
            text[p - 1] = kFiveMinus;
        else if (before == QLatin1Char('7'))
            text[p - 1] = kSevenMinus;
        else
            return refuse(Refusal::PlaceOfStroke);
        return Insertion{text, p};
    }
    }
    return std::nullopt;
}

std::vector<Split> Splits(const Note& note)
{
    std::vector<Split> splits;
    if (note.rhythm < '0' || note.rhythm > kLastSplitRhythm)
        return splits;
    const int v = note.rhythm - '0';
    const bool twoDots = note.dots & kTwo;
    const bool dotted = note.dots & (kOne | kTwo);
    // Each candidate in the order of the note's split table; those below the names are left out.
    std::vector<int> names;
    // The position in this list is the row in the split table, so entries must be added in table
    // order.
    if (twoDots)
        names = {2 * v - 2, 2 * v - 1, 2 * v};
    else if (dotted)
        names = {2 * v - 1, 2 * v, 2 * v + 1};
    else
        names = {2 * v, 2 * v + 1};
    // Becomes row 3 for a double-dotted note and row 2 for an undotted one; a single-dotted note
    // has just three rows.
    if (note.rhythm <= '3' && (twoDots || !dotted))
        names.push_back(2 * v + 3);
    // Row 3 of the undotted table; a rhythm up to '2' has also passed the test above, so row 2 is
    // already filled.
    if (note.rhythm <= '2' && !dotted)
        names.push_back(2 * v + 5);
    for (int row = 0; row < int(names.size()); ++row) {
        // Left out names do not renumber the rest: a double-dotted '0' has the names -2, -1, 0 and
        // 3, and offers rows 2 and 3.
        if (names[size_t(row)] >= 0)
            splits.push_back({names[size_t(row)], row});
    }
    return splits;
}

// Expects a row from Splits, which also limits the rhythm; a row outside the table gives no
// result.
std::optional<SplitResult> SplitNote(const Note& note, int row)
{
    const SplitRow* entry = nullptr;
    // The double dot is tested first, as in Splits, so both functions settle on the same table.
    if (note.dots & kTwo) {
        if (row >= 0 && row < int(kTwoDots.size()))
            entry = &kTwoDots[size_t(row)];
    } else if (note.dots & kOne) {
        if (row >= 0 && row < int(kOneDot.size()))
            entry = &kOneDot[size_t(row)];
    } else if (row >= 0 && row < int(kNoDot.size())) {
        entry = &kNoDot[size_t(row)];
    }
    if (!entry)
        return std::nullopt;
    // An undotted '1' with row 0 gives a dotted '2' as head and an undotted '3' as the new column.
    return SplitResult{{quint8(note.rhythm + entry->headSteps), entry->headDots},
                       {quint8(note.rhythm + entry->addedSteps), entry->addedDots}};
}
} // namespace ContinuoFigures
