/*
 * Builds the numbered, translated entries of the program list. The English names stand in one
 * constant table, where they are only marked for translation; the lookup happens when Item builds
 * an entry, so the text follows the language installed at that moment. Items collects the entries
 * by calling Item for one program after another. Nothing is cached, so a list filled earlier keeps
 * its language until it is built again.
 */
#include "dialogs/midi/MidiProgramNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

// The names, marked for the language catalogues (whose refresh reads TR as QT_TR_NOOP).
#define TR(text) QT_TR_NOOP(text)

namespace MidiProgramNames {

namespace {

// The names in the language catalogues' context "MidiProgramNames".
struct Texts {
    // Gives the struct a static tr() that looks names up under the context in brackets. The macro
    // ends in private access, so the table needs the public label after it.
    Q_DECLARE_TR_FUNCTIONS(MidiProgramNames)
public:
    // The position in the table is the program, so a name must not be moved, and one inserted
    // would shift those after it. Too many names would not compile; too few would, leaving null
    // pointers at the end.
    static constexpr std::array<const char*, kCount> kNames = {
        TR("Acoustic Grand Piano"), TR("Bright Acoustic Piano"), TR("Electric Grand Piano"), TR("Honky-Tonk Piano"),
        TR("Piano Rhodes"), TR("Chorused Piano"), TR("Harpsichord"), TR("Clavinet"), TR("Celesta"),
        TR("Glockenspiel"), TR("Carillon"), TR("Vibraphone"), TR("Marimba"), TR("Xylophone"), TR("Tubular Bells"),
        TR("Dulcimer"), TR("Hammond Organ"), TR("Percussive Organ"), TR("Rock Organ"), TR("Church Organ"),
        TR("Reed Organ"), TR("Accordion"), TR("Harmonica"), TR("Tango Accordion"), TR("Acoustic Guitar (nylon)"),
        TR("Acoustic Guitar (steel)"), TR("Electric Guitar (jazz)"), TR("Electric Guitar (clean)"),
        TR("Electric Guitar (muted)"), TR("Overdriven Guitar"), TR("Distortion Guitar"), TR("Guitar Harmonics"),
        TR("Acoustic Bass"), TR("Electric Bass (fingered)"), TR("Electric Bass (picked)"), TR("Fretless Bass"),
        TR("Slap Bass 1"), TR("Slap Bass 2"), TR("Synth Bass 1"), TR("Synth Bass 2"), TR("Violin"), TR("Viola"),
        TR("Cello"), TR("Contrabass"), TR("Tremolo Strings"), TR("Pizzicato Strings"), TR("Orchestral Harp"),
        TR("Timpani"), TR("String Ensemble 1"), TR("String Ensemble 2"), TR("Synth Strings 1"),
        TR("Synth Strings 2"), TR("Choir Aahs"), TR("Voice Oohs"), TR("Synth Voice"), TR("Orchestra Hit"),
        TR("Trumpet"), TR("Trombone"), TR("Tuba"), TR("Muted Trumpet"), TR("French Horn"), TR("Brass Section"),
        TR("Synth Brass 1"), TR("Synth Brass 2"), TR("Soprano Sax"), TR("Alto Sax"), TR("Tenor Sax"),
        TR("Baritone Sax"), TR("Oboe"), TR("English Horn"), TR("Bassoon"), TR("Clarinet"), TR("Piccolo"),
        TR("Flute"), TR("Recorder"), TR("Pan Flute"), TR("Blown Bottle"), TR("Shakuhachi"), TR("Whistle"),
        TR("Ocarina"), TR("Lead 1 (square)"), TR("Lead 2 (sawtooth)"), TR("Lead 3 (calliope)"),
        TR("Lead 4 (chiff)"), TR("Lead 5 (charang)"), TR("Lead 6 (voice)"), TR("Lead 7 (fifths)"),
        TR("Lead 8 (bass + lead)"), TR("Pad 1 (new age)"), TR("Pad 2 (warm)"), TR("Pad 3 (polysynth)"),
        TR("Pad 4 (choir)"), TR("Pad 5 (bowed)"), TR("Pad 6 (metallic)"), TR("Pad 7 (halo)"), TR("Pad 8 (sweep)"),
        TR("FX 1 (rain)"), TR("FX 2 (soundtrack)"), TR("FX 3 (crystal)"), TR("FX 4 (atmosphere)"),
        TR("FX 5 (brightness)"), TR("FX 6 (goblins)"), TR("FX 7 (echoes)"), TR("FX 8 (sci-fi)"), TR("Sitar"),
        TR("Banjo"), TR("Shamisen"), TR("Koto"), TR("Kalimba"), TR("Bagpipe"), TR("Fiddle"), TR("Shanai"),
        TR("Tinkle Bell"), TR("Agogo"), TR("Steel Drums"), TR("Woodblock"), TR("Taiko Drum"), TR("Melodic Tom"),
        TR("Synth Drum"), TR("Reverse Cymbal"), TR("Guitar Fret Noise"), TR("Breath Noise"), TR("Seashore"),
        TR("Bird Tweet"), TR("Telephone Ring"), TR("Helicopter"), TR("Applause"), TR("Gunshot"),
    };
};

// Blanks after the point, fewer after longer numbers so that the names start level.
constexpr int kBlanksAfterOneDigit = 5;
// Each further digit costs two blanks, which lines the names up in a font whose digits are twice
// as wide as its blank, not in a fixed-width one.
constexpr int kBlanksAfterTwoDigits = 3;
constexpr int kBlanksAfterThreeDigits = 1;
// The entries whose point stands after a blank, as the list has always shown them.
constexpr std::array kNumbersWithBlankBeforePoint = {66, 67};

} // namespace

QString Item(int program)
{
    // Release builds usually compile this check out, and the table access below has none of its
    // own, so callers must keep to the range.
    Q_ASSERT(program >= 0 && program < kCount);
    const int number = program + 1;
    // The digits are those of the number shown: program 9 is number 10 and gets three blanks,
    // program 99 is number 100 and gets one.
    const int blanks = number < 10 ? kBlanksAfterOneDigit : number < 100 ? kBlanksAfterTwoDigits : kBlanksAfterThreeDigits;
    // The exceptions are numbers as shown, not programs: 66 and 67 are programs 65 and 66, the
    // alto and tenor sax. Number 66 thus reads "66 ." before its three blanks.
    const bool blankBeforePoint = std::ranges::find(kNumbersWithBlankBeforePoint, number) != kNumbersWithBlankBeforePoint.end();
    return QString::number(number) + (blankBeforePoint ? QStringLiteral(" .") : QStringLiteral(".")) + QString(blanks, u' ') +
           Texts::tr(Texts::kNames[size_t(program)]);
}

QStringList Items()
{
    QStringList items;
    items.reserve(kCount);
    for (int program = 0; program < kCount; ++program)
        items << Item(program);
    return items;
}

} // namespace MidiProgramNames
