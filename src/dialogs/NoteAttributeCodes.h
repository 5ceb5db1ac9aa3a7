// What the Note Attributes box and the view's mouse handlers say to each other: the note
// attribute code of every button (an ornament, sign or fingering value of a note's flag word, or
// the remove-fingering code), the span kinds the slur pages arm, and the mark values the Marks
// page writes into a column's rhythm word. The control ids are the buttons' object names.
#pragma once

#include "model/BarSpan.h"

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

// One button of a page: its control id, the code it applies or arms, and what its picture shows.
struct NoteAttribButton {
    int control;
    int code;
    const char* picture;
};

// Ornaments page (tablature), in the page's order; the remove button last.
inline constexpr std::array<NoteAttribButton, 25> kOrnamentButtons = {{
    {228, 0x400, "\u266F"},  {229, 0x800, "+"},     {230, 0xC00, "\u00D7"}, {231, 0x1000, ","},
    {232, 0x1400, "'"},      {233, 0x1800, "\u203F"}, {224, 0x1C00, "("},   {235, 0x2000, "^"},
    {236, 0x2400, "v"},      {237, 0x2800, "~"},    {248, 0x3000, "\u2030"}, {354, 0x3800, "#"},
    {338, 0x3C00, "/"},      {339, 0x4000, "*"},    {340, 0x4400, "\u22A3"}, {341, 0x4A00, "\u00B7"},
    {342, 0x4C00, ":"},      {343, 0x5000, "\u2234"}, {344, 0x5400, "\u2237"}, {345, 0x5800, "\u2025"},
    {350, 0x5C00, "2\u0323"}, {351, 0x6400, "4\u0323"}, {352, 0x6800, "5\u0323"}, {353, 0x6C00, "6\u0323"},
    {246, NoteAttributeCode::Remove, "\u2716"},
}};

// Signs page (staff notation): the 21 signs, then the remove button.
inline constexpr std::array<NoteAttribButton, 22> kSignButtons = {{
    {384, 0x10000, "tr"},  {385, 0x18000, "\u223F"}, {386, 0x20000, "\u2307"}, {387, 0x28000, "\u223D"},
    {388, 0x30000, "<"},   {389, 0x38000, "\u2228"}, {390, 0x48000, "\u2227"}, {391, 0x50000, "\u2013"},
    {392, 0x58000, "\u2022"}, {393, 0x60000, "ppp"}, {394, 0x68000, "pp"},    {395, 0x70000, "p"},
    {396, 0x78000, "mp"},  {397, 0x80000, "mf"},     {398, 0x88000, "f"},      {399, 0x90000, "ff"},
    {400, 0x98000, "fff"}, {401, 0xA0000, "+"},      {402, 0xA8000, "sfz"},    {403, 0xB0000, "sffz"},
    {404, 0xB8000, "\u2AFD"}, {246, NoteAttributeCode::Remove, "\u2716"},
}};

// Fingering page of tablature, in the page's order.
inline constexpr std::array<NoteAttribButton, 9> kTabFingeringButtons = {{
    {238, 32, "1"}, {239, 64, "2"}, {240, 128, "3"}, {241, 256, "4"}, {242, 2, "|"}, {243, 4, "\u00B7"},
    {244, 8, "\u2025"}, {245, 16, "\u2026"}, {246, NoteAttributeCode::RemoveFingering, "\u2716"},
}};

// Fingering page of staff notation, in the page's order.
inline constexpr std::array<NoteAttribButton, 11> kStaffFingeringButtons = {{
    {450, 0x1000000, "0"}, {238, 0x2000000, "1"}, {239, 0x3000000, "2"}, {240, 0x4000000, "3"},
    {241, 0x5000000, "4"}, {460, 0x6000000, "\u00B0"}, {463, 0x8000000, "p"}, {464, 0x10000000, "i"},
    {465, 0x18000000, "m"}, {467, 0x20000000, "a"}, {246, NoteAttributeCode::RemoveFingering, "\u2716"},
}};

// Slurs page (tablature). The arcs 247 and 293 arm 1 and 6, swapped in Italian tablature.
inline constexpr std::array<NoteAttribButton, 11> kSlurButtons = {{
    {247, SpanKind::Slur, "\u2312"}, {293, SpanKind::SlurOtherSide, "\u203F"},
    {249, SpanKind::Arc, "("}, {250, SpanKind::Line, "|"},
    {251, SpanKind::AdjustableLine, "/"}, {253, SpanKind::Tuplet, "3\u0311"},
    {327, SpanKind::HandleTool, "\u21C4"}, {328, SpanKind::CurvatureTool, "\u21C5"},
    {223, SpanKind::ChordBracketLeft, "["}, {234, SpanKind::ChordBracketRight, "]"},
    {252, SpanKind::Eraser, "\u2716"},
}};

// Slurs / Forks page (staff notation).
inline constexpr std::array<NoteAttribButton, 13> kSlurForkButtons = {{
    {247, SpanKind::Slur, "\u2312"}, {293, SpanKind::SlurOtherSide, "\u203F"},
    {253, SpanKind::Tuplet, "3\u0311"}, {368, SpanKind::TupletOtherSide, "3\u032E"},
    {365, SpanKind::Diminuendo, ">"}, {366, SpanKind::Crescendo, "<"},
    {418, SpanKind::Bracket, "\u23B4"}, {251, SpanKind::AdjustableLine, "/"},
    {327, SpanKind::HandleTool, "\u21C4"}, {328, SpanKind::CurvatureTool, "\u21C5"},
    {223, SpanKind::ChordBracketLeft, "["}, {234, SpanKind::ChordBracketRight, "]"},
    {252, SpanKind::Eraser, "\u2716"},
}};

// Guitar page (staff notation). The barré button arms the barré kind chosen in the list.
inline constexpr std::array<NoteAttribButton, 13> kGuitarButtons = {{
    {327, SpanKind::HandleTool, "\u21C4"},
    {452, SpanKind::FirstCircledNumber, "\u24EA"}, {453, SpanKind::FirstCircledNumber + 1, "\u2460"},
    {454, SpanKind::FirstCircledNumber + 2, "\u2461"}, {455, SpanKind::FirstCircledNumber + 3, "\u2462"},
    {456, SpanKind::FirstCircledNumber + 4, "\u2463"}, {457, SpanKind::FirstCircledNumber + 5, "\u2464"},
    {458, SpanKind::FirstCircledNumber + 6, "\u2465"}, {462, SpanKind::FirstBarre, "C"},
    {461, SpanKind::FirstArpeggio, "\u2307"}, {471, SpanKind::FirstArpeggio + 1, "\u2191"},
    {472, SpanKind::LastArpeggio, "\u2193"}, {252, SpanKind::Eraser, "\u2716"},
}};

// Marks page.
inline constexpr std::array<NoteAttribButton, 4> kMarkButtons = {{
    {257, int(RhythmMark::Congruence), "\u2295"}, {258, int(RhythmMark::Segno), "\U0001D10B"},
    {260, int(RhythmMark::Coda), "\U0001D10C"}, {246, NoteAttributeCode::Remove, "\u2716"},
}};
