#include "dialogs/measure-attributes/KeyRewriting.h"

#include "model/bars/BarColumn.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"

#include <limits>

namespace KeyRewriting {
namespace {
using KeySignature::kSharpLetters;
using NoteFlags::Flat;
using NoteFlags::Sharp;

constexpr int kLetterC = 0;
constexpr int kLetterE = 2;
constexpr int kLetterF = 3;
constexpr int kLetterB = 6;

int Order(int i) { return kSharpLetters[size_t(i)]; }
} // namespace

bool IsStorableCode(int code)
{
    return code >= std::numeric_limits<qint8>::min() && code <= std::numeric_limits<qint8>::max()
           && code != BarColumn::kBlank;
}

Note Rewrite(Note note, int oldKey, int newKey)
{
    if ((oldKey < 0 && newKey > 0) || (oldKey > 0 && newKey < 0))
        return note;
    const int j = KeySignature::Letter(note.code);
    // The second pass of an added accidental looks at the signs the note came with, not at those
    // the first pass gave it.
    const quint32 original = note.flags;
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
                    f &= ~Sharp;
                    d = 1;
                } else {
                    f |= Sharp;
                }
            }
            for (int x = oldKey + 6; x >= newKey + 7; --x) {
                if (j == Order(x) - 1 && (original & Sharp) && (f & Sharp)) {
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
                } else if (j != kLetterF && j != kLetterC) {
                    f |= Flat;
                } else {
                    // F flat is E, C flat is B: the step below, natural in the new key.
                    if (KeySignature::Alteration(newKey, KeySignature::Letter(note.code - 1)) != 0)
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
            } else if (j == kLetterE || j == kLetterB) {
                // E sharp is F, B sharp is C: the step above, natural in the new key.
                if (KeySignature::Alteration(newKey, KeySignature::Letter(note.code + 1)) != 0)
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
            if (j == Order(x) + 1 && (original & Flat) && (f & Flat)) {
                f &= ~Flat;
                d = -1;
            }
        }
    }
    note.code += d;
    return note;
}

} // namespace KeyRewriting
