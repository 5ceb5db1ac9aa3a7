/*
 * Adapts one note to a change of key signature, where a negative key counts flats and a positive
 * one sharps. Rewrite compares the note's letter with the steps whose signature sign comes or
 * goes, then changes the Sharp and Flat flags, which act relative to the key, and may shift the
 * code by one step.
 */
#include "dialogs/KeyRewriting.h"

#include "model/BarColumn.h"
#include "model/KeySignature.h"
#include "model/NoteFlags.h"

#include <limits>

namespace KeyRewriting {
namespace {
using KeySignature::kSharpLetters;
using NoteFlags::Flat;
using NoteFlags::Sharp;

// The list of sharps read from its end gives the flats: from 0 to -2 the loop visits indexes 6 and
// 5. Keys from -7 to 7 keep the index within 0 to 6.
int Order(int i) { return kSharpLetters[size_t(i)]; }
} // namespace

// A code must fit a signed byte, -128 to 127, and differ from kBlank. Rewrite makes no such test
// on the code it returns.
bool IsStorableCode(int code)
{
    return code >= std::numeric_limits<qint8>::min() && code <= std::numeric_limits<qint8>::max()
           && code != BarColumn::kBlank;
}

Note Rewrite(Note note, int oldKey, int newKey)
{
    // A change straight from flats to sharps or back, such as -2 to 3, leaves the note as it is;
    // equal keys do too, as no loop runs for them.
    if ((oldKey < 0 && newKey > 0) || (oldKey > 0 && newKey < 0))
        return note;
    // Taken once, and d is added only at the end, so the loops all test the step the note had on
    // entry.
    const int j = KeySignature::Letter(note.code);
    quint32& f = note.flags;
    int d = 0;
    if (oldKey <= 0 && newKey <= 0) {
        if (newKey < oldKey) {
            // Flats added: their steps keep sounding natural.
            for (int x = oldKey + 6; x >= newKey + 7; --x) {
                if (j != Order(x))
                    continue;
                if (f & Flat) {
                    f &= ~Flat;
                } else if (f & Sharp) {
                    // A raised note on the new flat's step moves up: from 0 to -1, B sharp becomes
                    // an unmarked C.
                    f &= ~Sharp;
                    d = 1;
                } else {
                    f |= Sharp;
                }
            }
            for (int x = oldKey + 6; x >= newKey + 7; --x) {
                if (j == Order(x) - 1 && (f & Sharp)) {
                    f &= ~Sharp;
                    d = 1;
                }
            }
        } else {
            // Flats removed: their steps keep sounding flat.
            for (int x = oldKey + 6; x <= newKey + 5; ++x) {
                if (j != Order(x + 1))
                    continue;
                if (f & Sharp) {
                    f &= ~Sharp;
                } else if (j != 3 && j != 0) {
                    f |= Flat;
                } else {
                    f |= Sharp;
                    d = -1;
                }
            }
        }
    } else if (oldKey > newKey) {
        // Sharps removed: their steps keep sounding sharp.
        for (int x = oldKey; x >= newKey + 1; --x) {
            if (j != Order(x - 1))
                continue;
            if (f & Flat) {
                f &= ~Flat;
            } else if (j == 2 || j == 6) {
                f |= Flat;
                d = 1;
            } else {
                f |= Sharp;
            }
        }
    } else if (oldKey < newKey) {
        // Sharps added: their steps keep sounding natural.
        for (int x = oldKey; x <= newKey - 1; ++x) {
            if (j != Order(x))
                continue;
            if (f & Sharp) {
                f &= ~Sharp;
            } else if (f & Flat) {
                f &= ~Flat;
                d = -1;
            } else {
                f |= Flat;
            }
        }
        for (int x = oldKey; x <= newKey - 1; ++x) {
            if (j == Order(x) + 1 && (f & Flat)) {
                f &= ~Flat;
                d = -1;
            }
        }
    }
    note.code += d;
    return note;
}

} // namespace KeyRewriting
