/*
 * Checks how a note is rewritten for a new key. A key is a number of sharps, or of flats when
 * negative, and a note's flag works on top of what the key does to its letter: with one sharp a
 * plain F sounds F sharp, and Flat makes it natural. The cases hand Rewrite a note with both keys
 * and compare code and flag; a separate test covers which codes may be stored.
 */
#include "dialogs/measure-attributes/KeyRewriting.h"

#include "model/bars/NoteFlags.h"

#include <gtest/gtest.h>

namespace {

using NoteFlags::Flat;
using NoteFlags::Sharp;

// Note codes by letter: C = 28 (0 mod 7) .. B = 34, and below middle C a negative code.
constexpr int C = 28, D = 29, E = 30, F = 31, G = 32, A = 33, B = 34;

TEST(KeyRewriting, NotesKeepSoundingInTheNewKey)
{
    struct Case {
        const char* what;
        int oldKey, newKey;
        KeyRewriting::Note before, after;
    };
    // The code moves when another letter has to carry the sound: with seven sharps a plain E
    // sounds F, and as one sharp raises F, it becomes F with Flat. With seven flats C sounds as
    // the B below it, 34 - 7 = 27. From a sharp key straight to a flat key the note is expected
    // unchanged.
    const Case cases[] = {
        {"C to G: F gets the natural (a flat)", 0, 1, {F, 0}, {F, Flat}},
        {"C to G: F sharp loses its sharp", 0, 1, {F, Sharp}, {F, 0}},
        {"C to G: G flat becomes F", 0, 1, {G, Flat}, {F, 0}},
        {"C to G: C stays", 0, 1, {C, 0}, {C, 0}},
        {"C to F: B gets the natural (a sharp)", 0, -1, {B, 0}, {B, Sharp}},
        {"C to F: B flat loses its flat", 0, -1, {B, Flat}, {B, 0}},
        {"C to F: A sharp becomes B", 0, -1, {A, Sharp}, {B, 0}},
        {"G to F: sharps to flats change nothing", 1, -1, {F, 0}, {F, 0}},
        {"F to C: B gets its flat", -1, 0, {B, 0}, {B, Flat}},
        {"G to C: F gets its sharp", 1, 0, {F, 0}, {F, Sharp}},
        {"C to seven sharps: E gets the natural", 0, 7, {E, 0}, {E, Flat}},
        {"C to seven sharps: B sharp loses it", 0, 7, {B, Sharp}, {B, 0}},
        {"C to seven flats: F gets the natural", 0, -7, {F, 0}, {F, Sharp}},
        {"C to seven flats: C flat loses it", 0, -7, {C, Flat}, {C, 0}},
        {"seven sharps to C: E sharp is F", 7, 0, {E, 0}, {F, 0}},
        {"seven sharps to one: E sharp is F natural", 7, 1, {E, 0}, {F, Flat}},
        {"seven flats to C: C flat is B", -7, 0, {C, 0}, {B - 7, 0}},
        {"seven flats to six: F flat is E natural", -7, -6, {F, 0}, {E, Sharp}},
        {"C to A: G keeps sounding natural", 0, 3, {G, 0}, {G, Flat}},
        {"C to A: G flat becomes F", 0, 3, {G, Flat}, {F, 0}},
        {"C to E flat: A keeps sounding natural", 0, -3, {A, 0}, {A, Sharp}},
        {"C to E flat: A sharp becomes B", 0, -3, {A, Sharp}, {B, 0}},
        {"below middle C: F of a low octave", 0, 1, {F - 14, 0}, {F - 14, Flat}},
        {"below middle C: a negative code", 0, 1, {F - 35, 0}, {F - 35, Flat}},
        {"D unchanged from C to D major's neighbours", 0, 2, {D, 0}, {D, 0}},
    };
    for (const Case& c : cases) {
        const KeyRewriting::Note after = KeyRewriting::Rewrite(c.before, c.oldKey, c.newKey);
        EXPECT_EQ(after.code, c.after.code) << c.what;
        EXPECT_EQ(after.flags, c.after.flags) << c.what;
    }
}

TEST(KeyRewriting, ACodeMustStayInItsByteAndOffTheBlank)
{
    EXPECT_TRUE(KeyRewriting::IsStorableCode(-128));
    EXPECT_TRUE(KeyRewriting::IsStorableCode(127));
    EXPECT_FALSE(KeyRewriting::IsStorableCode(128));
    EXPECT_FALSE(KeyRewriting::IsStorableCode(-129));
    // The space is 32, inside the byte's range of -128 to 127 and refused all the same.
    EXPECT_FALSE(KeyRewriting::IsStorableCode(' '));
}

} // namespace
