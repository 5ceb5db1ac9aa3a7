/*
 * Builds the texts of a numbered list of MIDI instruments: Item makes the line of one program from
 * its number and name, and Items collects the lines in order. Programs count from 0 while the
 * shown numbers start at 1.
 */
#include "dialogs/MidiProgramNames.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace MidiProgramNames {

namespace {

// The position is the program number, so the order must not change. One name too many does not
// compile, but a missing one leaves a null pointer at the end.
constexpr std::array<const char*, kCount> kNames = {
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honky-Tonk Piano",
    "Piano Rhodes", "Chorused Piano", "Harpsichord", "Clavinet",
    "Celesta", "Glockenspiel", "Carillon", "Vibraphone",
    "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
    "Hammond Organ", "Percussive Organ", "Rock Organ", "Church Organ",
    "Reed Organ", "Accordion", "Harmonica", "Tango Accordion",
    "Acoustic Guitar (nylon)", "Acoustic Guitar (steel)", "Electric Guitar (jazz)", "Electric Guitar (clean)",
    "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics",
    "Acousti Bass", "Electric Bass (fingered)", "Electric Bass (picked)", "Fretless Bass",
    "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2",
    "Violin", "Viola", "Cello", "Contrabass",
    "Tremolo Strings", "Pizzicato Strings", "Orchestral Harp", "Timpani",
    "String Ensemble 1", "String Ensemble 2", "Synth Strings 1", "Synth Strings 2",
    "Choir Aahs", "Voice Oohs", "Synth Voice", "Orchestra Hit",
    "Trumpet", "Trombone", "Tuba", "Muted Trumpet",
    "French Horn", "Brass Section", "Synth Brass 1", "Synth Brass 2",
    "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax",
    "Oboe", "English Horn", "Basson", "Clarinet",
    "Piccolo", "Flute", "Recorder", "Pan Flute",
    "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina",
    "Lead 1 (square)", "Lead 2 (sawtooth)", "Lead 3 (calliope)", "Lead 4 (chiff)",
    "Lead 5 (charang)", "Lead 6 (voice)", "Lead 7 (fifths)", "Lead 8 (bass + lead)",
    "Pad 1 (new age)", "Pad 2 (warm)", "Pad 3 (polysinth)", "Pad 4 (choir)",
    "Pad 5 (bowed)", "Pad 6 (metallic)", "Pad 7 (halo)", "Pad 8 (sweep)",
    "FX 1 (rain)", "FX 2 (soundtrack)", "FX 3 (crystal)", "FX 4 (atmosphere)",
    "FX 5 (brightness)", "FX 6 (goblins)", "FX 7 (echoes)", "FX 8 (sci-fi)",
    "Sitar", "Banjo", "Shamisen", "Koto",
    "Kalimba", "Bagpipe", "Fiddle", "Shanai",
    "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock",
    "Taiko Drum", "Melodic Tom", "Synth Drum", "Reverse Cymbal",
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet",
    "Telephone Ring", "Helicopter", "Applause", "Gunshot",};

// Blanks after the point, fewer after longer numbers so that the names start level.
constexpr int kBlanksAfterOneDigit = 5;
// Two blanks go for each extra digit, so the names line up only in a font whose digits are as wide
// as two blanks.
constexpr int kBlanksAfterTwoDigits = 3;
constexpr int kBlanksAfterThreeDigits = 1;
// The entries whose point stands after a blank, as the list has always shown them.
constexpr std::array kNumbersWithBlankBeforePoint = {66, 67};

} // namespace

QString Item(int program)
{
    // The caller must keep program within 0 to kCount - 1; in a release build this assertion is
    // normally compiled out.
    Q_ASSERT(program >= 0 && program < kCount);
    const int number = program + 1;
    const int blanks = number < 10 ? kBlanksAfterOneDigit : number < 100 ? kBlanksAfterTwoDigits : kBlanksAfterThreeDigits;
    const bool blankBeforePoint = std::ranges::find(kNumbersWithBlankBeforePoint, number) != kNumbersWithBlankBeforePoint.end();
    // Program 0 gives "1.", five blanks and "Acoustic Grand Piano"; program 65 gives "66 .", three
    // blanks and "Alto Sax"; program 127 gives "128.", one blank and "Gunshot".
    return QString::number(number) + (blankBeforePoint ? QStringLiteral(" .") : QStringLiteral(".")) + QString(blanks, u' ') +
           QString::fromLatin1(kNames[size_t(program)]);
}

// A line's index in the list equals its program number.
QStringList Items()
{
    QStringList items;
    items.reserve(kCount);
    for (int program = 0; program < kCount; ++program)
        items << Item(program);
    return items;
}

} // namespace MidiProgramNames
