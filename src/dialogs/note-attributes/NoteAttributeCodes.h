// What the Note Attributes box and the view's mouse handlers say to each other: the note
// attribute code of every button (an ornament, sign or fingering value of a note's flag word, or
// the remove-fingering code), the span kinds the slur pages arm, and the mark values the Marks
// page writes into a column's rhythm word; with the tables of the pages' buttons and their
// pictures. The control ids are the buttons' object names.
#pragma once

#include "dialogs/controls/PictureSpec.h"
#include "dialogs/note-attributes/ContinuoFigures.h"
#include "model/bars/BarSpan.h"

#include <QtGlobal>

#include <array>

namespace NoteAttributeCode {
// Ornament and sign buttons apply at once; this removes the ornament or sign.
constexpr int Remove = 0;
// The one-dot ornament with the ornament-side flag: the button sets both.
constexpr int OrnamentDotOtherSide = 0x4A00;
// Armed by either Fingering page: clears every fingering of the clicked note. A code of its own,
// never written into a flag word.
constexpr quint32 RemoveFingering = 0x200;
// The Signs page's own toggle: the sign drawn on the other side of the note.
constexpr quint32 SignOtherSide = 0x40000000;
} // namespace NoteAttributeCode

// What the slur pages arm for the mouse is a span kind (0 none): a kind of span to draw, or one of
// the editing tools that pick existing spans.
namespace ArmedSpan {
constexpr int None = 0;
// The barré kinds the Guitar page's list arms, "C I" to "C XVIII"; the last stored kind is never armed.
constexpr int BarreCount = SpanKind::LastBarre - SpanKind::FirstBarre;

// The view shows the span handles while a tool is armed.
constexpr bool IsTool(int kind)
{
    return kind == SpanKind::Eraser || kind == SpanKind::HandleTool || kind == SpanKind::CurvatureTool;
}
} // namespace ArmedSpan

// Mark values of a column's rhythm word (the Marks page).
namespace RhythmMark {
constexpr quint32 Mask = 0xC00;
constexpr quint32 Congruence = 0x400;
constexpr quint32 Segno = 0x800;
constexpr quint32 Coda = 0xC00;
} // namespace RhythmMark

// Control ids of the buttons, shared by several pages.
namespace NoteAttribControl {
constexpr int Remove = 246;        // red cross on every page
constexpr int OrnamentSide = 302;  // Ornaments
constexpr int SignSide = 475;      // Signs
constexpr int ArcAbove = 247;
constexpr int ArcBelow = 293;
constexpr int RemoveSpan = 252;
constexpr int EndPoint = 327;
constexpr int Curvature = 328;
constexpr int Barre = 462;
constexpr int BarreList = 459;
// The dotted-digit ornaments, usable in Italian tablature only.
constexpr std::array<int, 4> DottedDigits = {350, 351, 352, 353};
} // namespace NoteAttribControl

// One button of a page: its control id, the code it applies or arms, its picture and the name of
// what the picture shows (its tooltip).
struct NoteAttribButton {
    int control;
    int code;
    PictureSpec picture;
    const char* tooltip;
};

namespace NoteAttribPictures {
using namespace Picture;
constexpr PictureSpec kRemove = Svg("remove");
} // namespace NoteAttribPictures

// Ornaments page (tablature), in the page's order; the remove button last. The pictures are the
// glyphs the score draws.
inline constexpr std::array<NoteAttribButton, 25> kOrnamentButtons = {{
    {228, 0x400, Picture::Glyphs("3"), QT_TRANSLATE_NOOP("NoteAttribButton", "Sharp-like double cross")},
    {229, 0x800, Picture::Glyphs("6"), QT_TRANSLATE_NOOP("NoteAttribButton", "Plus sign")},
    {230, 0xC00, Picture::Glyphs("5"), QT_TRANSLATE_NOOP("NoteAttribButton", "Diagonal cross")},
    {231, 0x1000, Picture::Glyphs("9"), QT_TRANSLATE_NOOP("NoteAttribButton", "Comma below")},
    {232, 0x1400, Picture::Glyphs(":"), QT_TRANSLATE_NOOP("NoteAttribButton", "Raised comma")},
    {233, 0x1800, Picture::Glyphs("7"), QT_TRANSLATE_NOOP("NoteAttribButton", "Arc below")},
    {224, 0x1C00, Picture::Glyphs("8"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left parenthesis")},
    {235, 0x2000, Picture::Glyphs(";"), QT_TRANSLATE_NOOP("NoteAttribButton", "Caret pointing up")},
    {236, 0x2400, Picture::Glyphs("<"), QT_TRANSLATE_NOOP("NoteAttribButton", "Caret pointing down")},
    {237, 0x2800, Picture::Glyphs("="), QT_TRANSLATE_NOOP("NoteAttribButton", "Tilde")},
    {248, 0x3000, Picture::Glyphs(">"), QT_TRANSLATE_NOOP("NoteAttribButton", "Slash between two dots")},
    {354, 0x3800, Picture::Glyphs("4"), QT_TRANSLATE_NOOP("NoteAttribButton", "Double cross of diagonal strokes")},
    {338, 0x3C00, Picture::Glyphs("G"), QT_TRANSLATE_NOOP("NoteAttribButton", "Short rising stroke")},
    {339, 0x4000, Picture::Glyphs("F"), QT_TRANSLATE_NOOP("NoteAttribButton", "Asterisk")},
    {340, 0x4400, Picture::Glyphs("H"), QT_TRANSLATE_NOOP("NoteAttribButton", "Vertical stroke with a short bar on its left")},
    {341, NoteAttributeCode::OrnamentDotOtherSide, Picture::Glyphs("R"), QT_TRANSLATE_NOOP("NoteAttribButton", "One dot")},
    {342, 0x4C00, Picture::Glyphs("U"), QT_TRANSLATE_NOOP("NoteAttribButton", "Two dots one above the other")},
    {343, 0x5000, Picture::Glyphs("T"), QT_TRANSLATE_NOOP("NoteAttribButton", "Three dots in a triangle")},
    {344, 0x5400, Picture::Glyphs("V"), QT_TRANSLATE_NOOP("NoteAttribButton", "Four dots in a square")},
    {345, 0x5800, Picture::Glyphs("S"), QT_TRANSLATE_NOOP("NoteAttribButton", "Two dots side by side")},
    {350, 0x5C00, Picture::Glyphs("B"), QT_TRANSLATE_NOOP("NoteAttribButton", "Digit 2 drawn in dots")},
    {351, 0x6400, Picture::Glyphs("C"), QT_TRANSLATE_NOOP("NoteAttribButton", "Digit 4 drawn in dots")},
    {352, 0x6800, Picture::Glyphs("D"), QT_TRANSLATE_NOOP("NoteAttribButton", "Digit 5 drawn in dots")},
    {353, 0x6C00, Picture::Glyphs("E"), QT_TRANSLATE_NOOP("NoteAttribButton", "Digit 6 drawn in dots")},
    {NoteAttribControl::Remove, NoteAttributeCode::Remove, NoteAttribPictures::kRemove,
     QT_TRANSLATE_NOOP("NoteAttribButton", "Remove the ornament")},
}};
inline constexpr NoteAttribButton kOrnamentSideButton = {NoteAttribControl::OrnamentSide, 0,
                                                         Picture::Svg("ornament-side"),
                                                         QT_TRANSLATE_NOOP("NoteAttribButton", "Ornament to the other side of the letter")};

// Signs page (staff notation): the 21 signs, then the remove button.
inline constexpr std::array<NoteAttribButton, 22> kSignButtons = {{
    {384, 0x10000, Picture::Glyphs("`"), QT_TRANSLATE_NOOP("NoteAttribButton", "Trill")},
    {385, 0x18000, Picture::Glyphs("a"), QT_TRANSLATE_NOOP("NoteAttribButton", "Short wavy line")},
    {386, 0x20000, Picture::Glyphs("b"), QT_TRANSLATE_NOOP("NoteAttribButton", "Mordent")},
    {387, 0x28000, Picture::Glyphs("c"), QT_TRANSLATE_NOOP("NoteAttribButton", "Turn")},
    {388, 0x30000, Picture::Glyphs("d"), QT_TRANSLATE_NOOP("NoteAttribButton", "Accent")},
    {389, 0x38000, Picture::Glyphs("e"), QT_TRANSLATE_NOOP("NoteAttribButton", "Wedge opening upwards")},
    {390, 0x48000, Picture::Glyphs("f"), QT_TRANSLATE_NOOP("NoteAttribButton", "Wedge opening downwards")},
    {391, 0x50000, Picture::Glyphs("j"), QT_TRANSLATE_NOOP("NoteAttribButton", "Tenuto")},
    {392, 0x58000, Picture::Glyphs("R"), QT_TRANSLATE_NOOP("NoteAttribButton", "Staccato")},
    {393, 0x60000, Picture::Glyphs("ggg"), QT_TRANSLATE_NOOP("NoteAttribButton", "ppp")},
    {394, 0x68000, Picture::Glyphs("gg"), QT_TRANSLATE_NOOP("NoteAttribButton", "pp")},
    {395, 0x70000, Picture::Glyphs("g"), QT_TRANSLATE_NOOP("NoteAttribButton", "p")},
    {396, 0x78000, Picture::Glyphs("ig"), QT_TRANSLATE_NOOP("NoteAttribButton", "mp")},
    {397, 0x80000, Picture::Glyphs("ih"), QT_TRANSLATE_NOOP("NoteAttribButton", "mf")},
    {398, 0x88000, Picture::Glyphs("h"), QT_TRANSLATE_NOOP("NoteAttribButton", "f")},
    {399, 0x90000, Picture::Glyphs("hh"), QT_TRANSLATE_NOOP("NoteAttribButton", "ff")},
    {400, 0x98000, Picture::Glyphs("hhh"), QT_TRANSLATE_NOOP("NoteAttribButton", "fff")},
    {401, 0xA0000, Picture::Glyphs("6"), QT_TRANSLATE_NOOP("NoteAttribButton", "Plus sign")},
    {402, 0xA8000, Picture::Glyphs("k"), QT_TRANSLATE_NOOP("NoteAttribButton", "sfz")},
    {403, 0xB0000, Picture::Glyphs("l"), QT_TRANSLATE_NOOP("NoteAttribButton", "sffz")},
    {404, 0xB8000, Picture::Glyphs("o"), QT_TRANSLATE_NOOP("NoteAttribButton", "Tremolo")},
    {NoteAttribControl::Remove, NoteAttributeCode::Remove, NoteAttribPictures::kRemove,
     QT_TRANSLATE_NOOP("NoteAttribButton", "Remove the sign")},
}};
inline constexpr NoteAttribButton kSignSideButton = {NoteAttribControl::SignSide, 0, Picture::Svg("sign-side"),
                                                     QT_TRANSLATE_NOOP("NoteAttribButton", "Sign to the other side of the note")};

// Fingering page of tablature, in the page's order.
inline constexpr std::array<NoteAttribButton, 9> kTabFingeringButtons = {{
    {238, 32, Picture::Glyphs("W"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 1")},
    {239, 64, Picture::Glyphs("X"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 2")},
    {240, 128, Picture::Glyphs("Y"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 3")},
    {241, 256, Picture::Glyphs("Z"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 4")},
    {242, 2, Picture::Glyphs("Q"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: stroke")},
    {243, 4, Picture::Glyphs("R"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: one dot")},
    {244, 8, Picture::Glyphs("S"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: two dots")},
    {245, 16, Picture::Glyphs("T"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: three dots")},
    {NoteAttribControl::Remove, int(NoteAttributeCode::RemoveFingering), NoteAttribPictures::kRemove,
     QT_TRANSLATE_NOOP("NoteAttribButton", "Remove the fingering")},
}};

// Fingering page of staff notation, in the page's order; p, i, m, a are letters, as the score
// writes them.
inline constexpr std::array<NoteAttribButton, 11> kStaffFingeringButtons = {{
    {450, 0x1000000, Picture::Glyphs("\xB7"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 0")},
    {238, 0x2000000, Picture::Glyphs("W"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 1")},
    {239, 0x3000000, Picture::Glyphs("X"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 2")},
    {240, 0x4000000, Picture::Glyphs("Y"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 3")},
    {241, 0x5000000, Picture::Glyphs("Z"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left-hand finger 4")},
    {460, 0x6000000, Picture::Glyphs("m"), QT_TRANSLATE_NOOP("NoteAttribButton", "Left hand: small circle")},
    {463, 0x8000000, Picture::Letters("p"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: p")},
    {464, 0x10000000, Picture::Letters("i"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: i")},
    {465, 0x18000000, Picture::Letters("m"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: m")},
    {467, 0x20000000, Picture::Letters("a"), QT_TRANSLATE_NOOP("NoteAttribButton", "Right hand: a")},
    {NoteAttribControl::Remove, int(NoteAttributeCode::RemoveFingering), NoteAttribPictures::kRemove,
     QT_TRANSLATE_NOOP("NoteAttribButton", "Remove the fingering")},
}};

namespace NoteAttribPictures {
constexpr NoteAttribButton kSlurAbove = {NoteAttribControl::ArcAbove, SpanKind::Slur, Svg("slur-above"),
                                         QT_TRANSLATE_NOOP("NoteAttribButton", "Slur above")};
constexpr NoteAttribButton kSlurBelow = {NoteAttribControl::ArcBelow, SpanKind::SlurOtherSide, Svg("slur-below"),
                                         QT_TRANSLATE_NOOP("NoteAttribButton", "Slur below")};
constexpr NoteAttribButton kTupletAbove = {253, SpanKind::Tuplet, Svg("tuplet-above"),
                                           QT_TRANSLATE_NOOP("NoteAttribButton", "Triplet slur above")};
constexpr NoteAttribButton kSlantingLine = {251, SpanKind::AdjustableLine, Svg("slanting-line"),
                                            QT_TRANSLATE_NOOP("NoteAttribButton", "Slanting line")};
constexpr NoteAttribButton kEndPoint = {NoteAttribControl::EndPoint, SpanKind::HandleTool, Svg("end-point"),
                                        QT_TRANSLATE_NOOP("NoteAttribButton", "Move the end of a span")};
constexpr NoteAttribButton kCurvature = {NoteAttribControl::Curvature, SpanKind::CurvatureTool, Svg("curvature"),
                                         QT_TRANSLATE_NOOP("NoteAttribButton", "Change the curvature of a span")};
constexpr NoteAttribButton kLeftBracket = {223, SpanKind::ChordBracketLeft, Glyphs("["),
                                           QT_TRANSLATE_NOOP("NoteAttribButton", "Left square bracket")};
constexpr NoteAttribButton kRightBracket = {234, SpanKind::ChordBracketRight, Glyphs("]"),
                                            QT_TRANSLATE_NOOP("NoteAttribButton", "Right square bracket")};
constexpr NoteAttribButton kRemoveSpan = {NoteAttribControl::RemoveSpan, SpanKind::Eraser, kRemove,
                                          QT_TRANSLATE_NOOP("NoteAttribButton", "Remove a span")};
} // namespace NoteAttribPictures

// Slurs page (tablature). The arcs 247 and 293 arm 1 and 6, swapped in Italian tablature.
inline constexpr std::array<NoteAttribButton, 11> kSlurButtons = {{
    NoteAttribPictures::kSlurAbove,
    NoteAttribPictures::kSlurBelow,
    {249, SpanKind::Arc, Picture::Glyphs("8"), QT_TRANSLATE_NOOP("NoteAttribButton", "Curved vertical bracket")},
    {250, SpanKind::Line, Picture::Svg("vertical-line"), QT_TRANSLATE_NOOP("NoteAttribButton", "Straight vertical line")},
    NoteAttribPictures::kSlantingLine,
    NoteAttribPictures::kTupletAbove,
    NoteAttribPictures::kEndPoint,
    NoteAttribPictures::kCurvature,
    NoteAttribPictures::kLeftBracket,
    NoteAttribPictures::kRightBracket,
    NoteAttribPictures::kRemoveSpan,
}};

// Slurs / Forks page (staff notation).
inline constexpr std::array<NoteAttribButton, 13> kSlurForkButtons = {{
    NoteAttribPictures::kSlurAbove,
    NoteAttribPictures::kSlurBelow,
    NoteAttribPictures::kTupletAbove,
    {368, SpanKind::TupletOtherSide, Picture::Svg("tuplet-below"), QT_TRANSLATE_NOOP("NoteAttribButton", "Triplet slur below")},
    {365, SpanKind::Diminuendo, Picture::Svg("diminuendo"), QT_TRANSLATE_NOOP("NoteAttribButton", "Diminuendo fork")},
    {366, SpanKind::Crescendo, Picture::Svg("crescendo"), QT_TRANSLATE_NOOP("NoteAttribButton", "Crescendo fork")},
    {418, SpanKind::Bracket, Picture::Svg("bracket-above"), QT_TRANSLATE_NOOP("NoteAttribButton", "Square bracket above")},
    NoteAttribPictures::kSlantingLine,
    NoteAttribPictures::kEndPoint,
    NoteAttribPictures::kCurvature,
    NoteAttribPictures::kLeftBracket,
    NoteAttribPictures::kRightBracket,
    NoteAttribPictures::kRemoveSpan,
}};

// Guitar page (staff notation). The barré button arms the barré kind chosen in the list. A circled
// number is the circle with its digit drawn in it.
inline constexpr std::array<NoteAttribButton, 13> kGuitarButtons = {{
    NoteAttribPictures::kEndPoint,
    {452, SpanKind::FirstCircledNumber, Picture::Stacked("\x8C" "r"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 0 in a circle")},
    {453, SpanKind::FirstCircledNumber + 1, Picture::Stacked("\x8C" "s"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 1 in a circle")},
    {454, SpanKind::FirstCircledNumber + 2, Picture::Stacked("\x8C" "t"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 2 in a circle")},
    {455, SpanKind::FirstCircledNumber + 3, Picture::Stacked("\x8C" "u"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 3 in a circle")},
    {456, SpanKind::FirstCircledNumber + 4, Picture::Stacked("\x8C" "v"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 4 in a circle")},
    {457, SpanKind::FirstCircledNumber + 5, Picture::Stacked("\x8C" "w"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 5 in a circle")},
    {458, SpanKind::FirstCircledNumber + 6, Picture::Stacked("\x8C" "x"), QT_TRANSLATE_NOOP("NoteAttribButton", "String 6 in a circle")},
    {NoteAttribControl::Barre, SpanKind::FirstBarre, Picture::Glyphs("8"), QT_TRANSLATE_NOOP("NoteAttribButton", "Barré")},
    {461, SpanKind::FirstArpeggio, Picture::Glyphs("\x9A"), QT_TRANSLATE_NOOP("NoteAttribButton", "Arpeggio")},
    {471, SpanKind::FirstArpeggio + 1, Picture::Stacked("\x9A" "\x9C"), QT_TRANSLATE_NOOP("NoteAttribButton", "Arpeggio with an arrow up")},
    {472, SpanKind::LastArpeggio, Picture::Stacked("\x9A" "\x9B"), QT_TRANSLATE_NOOP("NoteAttribButton", "Arpeggio with an arrow down")},
    NoteAttribPictures::kRemoveSpan,
}};

// Marks page.
inline constexpr std::array<NoteAttribButton, 4> kMarkButtons = {{
    {257, int(RhythmMark::Congruence), Picture::Glyphs("K"), QT_TRANSLATE_NOOP("NoteAttribButton", "Sign of congruence")},
    {258, int(RhythmMark::Segno), Picture::Glyphs("L"), QT_TRANSLATE_NOOP("NoteAttribButton", "Segno")},
    {260, int(RhythmMark::Coda), Picture::Glyphs("M"), QT_TRANSLATE_NOOP("NoteAttribButton", "Coda")},
    {NoteAttribControl::Remove, NoteAttributeCode::Remove, NoteAttribPictures::kRemove,
     QT_TRANSLATE_NOOP("NoteAttribButton", "Remove the mark")},
}};

// Continuo page: the figure buttons, their pictures the figure font's own signs; the code is the
// figure button (ContinuoFigures::Button).
inline constexpr std::array<NoteAttribButton, 5> kFigureButtons = {{
    {512, int(ContinuoFigures::Button::Sharp), Picture::Figure("="), QT_TRANSLATE_NOOP("NoteAttribButton", "Sharp")},
    {513, int(ContinuoFigures::Button::Flat), Picture::Figure(">"), QT_TRANSLATE_NOOP("NoteAttribButton", "Flat")},
    {514, int(ContinuoFigures::Button::Natural), Picture::Figure("?"), QT_TRANSLATE_NOOP("NoteAttribButton", "Natural")},
    {515, int(ContinuoFigures::Button::Plus), Picture::Figure("@"), QT_TRANSLATE_NOOP("NoteAttribButton", "Plus")},
    {516, int(ContinuoFigures::Button::Minus), Picture::Figure(":"),
     QT_TRANSLATE_NOOP("NoteAttribButton", "Minus stroke")},
}};
