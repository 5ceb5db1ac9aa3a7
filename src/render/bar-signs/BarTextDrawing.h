// The values of the calls that draw a bar's free texts (CBar::DrawTexts) and footnote marks
// (CBar::DrawFootnoteMarks).
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

#include <QString>

#include <functional>
#include <limits>
#include <vector>

class CBar;
struct BarText;

// Texts and footnotes store their positions in tenths of a millimetre; the caller scales them
// (and the texts' point sizes) to its drawing.
struct BarTextScale {
    float x = 1.0f;
    float y = 1.0f;
    float font = 1.0f;
};

// The texts drawn so far on one line of music (a staff of the edit window, of a printed system),
// left to right, and where the line begins. A centred or right-aligned text that would reach left
// of the line's beginning or over a text drawn before it at its height starts right of them
// instead, and is drawn whole from there.
struct BarTextLine {
    int left = std::numeric_limits<int>::min();
    // Where the line ends: a text that would reach past it is drawn ending there, unless it is
    // wider than the line.
    int right = std::numeric_limits<int>::max();
    // The height (tenths of a millimetre over the top line) a text of the bar being drawn stands
    // at; its stored height when not given.
    std::function<int(const BarText&)> height;
    // The room each text drawn takes: x from left to right, y from low to high (y grows upwards).
    struct Room {
        int left = 0;
        int right = 0;
        int low = 0;
        int high = 0;
    };
    std::vector<Room> drawn;
};

enum class FootnoteListMode {
    MarksOnly = 0,
    Append = 1,            // the note lines are appended to the caller's list
    AppendAndMeasure = 2,  // and the running height is lowered by each line's height
};

struct FootnoteMarkCall {
    int x = 0;             // where the footnote positions count from
    int y = 0;             // the staff's top line
    // Where the line the bar stands on ends: a mark stands left of it, however far its position
    // reaches (0: no end).
    int right = 0;
    BarTextScale scale{};  // x and y
    bool drawMarks = true;
    FootnoteListMode listMode = FootnoteListMode::MarksOnly;
    bool letters = false;  // marks a), b), ... instead of 1), 2), ...
    int notesFontSize = 0; // points
    LogFont defaultFont{};
    // Nothing is drawn or measured; the note lines are still appended and the numbers advance.
    bool layoutOnly = false;
};

// The number of lines a stored free text is drawn in (0 for one that draws nothing).
int BarTextLineCount(const QString& stored);

// The font a free text is drawn in: its own face, or defaultFont's where it names none, at its
// point size times fontScale.
LogFont BarTextFont(const BarText& text, const LogFont& defaultFont, float fontScale);

// A position stored in tenths of a millimetre as the drawing places it, scaled; and the least
// position the drawing places at units or beyond (scale above 0).
int BarTextUnits(int tenthsOfMillimetre, float scale);
int BarTextTenthsReaching(int units, float scale);
// The font of the footnote marks of a call, and the mark of a footnote by its running number:
// "1)", "2)", ... or "a)", "b)", ...
LogFont FootnoteMarkFont(const FootnoteMarkCall& call);
QString FootnoteMarkText(int number, bool letters);

// Where a bar's free text stands as CBar::DrawTexts draws it at a scale: its anchor, its offset
// (logical units) from the x at which the bar's start space begins or, for a text attached to a
// column, from that column's left edge (the bar's end past its last column), and how far its lines
// reach left and right of the anchor.
struct BarTextReach {
    int column = -1;  // the column of an attached text; -1 for a free-standing one
    int dx = 0;
    int left = 0;
    int right = 0;
};
// The reach of each free text of the bar that draws something.
std::vector<BarTextReach> BarTextReaches(const CBar& bar, const BarTextScale& scale, const LogFont& defaultFont);
