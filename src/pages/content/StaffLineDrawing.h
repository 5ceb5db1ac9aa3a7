// One shown staff of one system on the page: the staff's lines, the marks at each measure's start
// (bar line, bar number, tempo mark, the clef and key at the line's start), every layer's columns
// with their spans, texts and footnote marks through the bar drawing, the signs at the measures'
// ends and at the line's end. Spans that run past the line's end are carried into the next line.
// A section of a single bar longer than the line wraps over as many lines and pages as it needs.
// On pages other than the one drawn, and in counting passes, nothing is drawn, but the page
// counter, the systems, the footnotes and the carried spans move exactly as when drawing.
#pragma once

#include "pages/content/PageScreen.h"
#include "pages/content/SystemFonts.h"
#include "pages/engine/PageContent.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/bar-signs/MeasureMarks.h"
#include "render/bar-signs/StaffGroupSigns.h"
#include "render/layout/StaffRoom.h"

#include <functional>
#include <optional>
#include <vector>

class CBar;
class CVelmaroDoc;
struct ShownStaff;
struct StaffColumnArgs;
struct StaffDrawState;

class StaffLineDrawing {
public:
    StaffLineDrawing(PageWalk& walk, SystemStaffCall& call, SystemFontCache& fonts,
                     const std::optional<PageScreen>& screen, PageScreenOutput& output);
    StaffLineDrawing(const StaffLineDrawing&) = delete;
    StaffLineDrawing& operator=(const StaffLineDrawing&) = delete;

    void Draw();

private:
    // One measure of the line, measured over every shown staff and layer.
    struct Measure {
        int index = 0;
        bool firstOfLine = false;
        bool lastOfLine = false;
        // Steps into the measure where the line enters it and where it leaves it (0: at its end).
        float startPosition = 0.0f;
        float endPosition = 0.0f;
        // L: the line's left edge, or where the measure before ended.
        int left = 0;
        double width = 0;
        int startSpace = 0;
        // Before the columns: a thick-thin opening, a start repeat after it or a start repeat
        // alone, the second line of a double bar that ended the line before.
        int thickThinRoom = 0;
        int repeatAfterThickThin = 0;
        int repeatRoom = 0;
        int doubleBarShift = 0;
        // Every staff's columns move right by the clef and key at the line's start or at a change.
        int clefKeyRoom = 0;
        // C of the first column, and where the measure's start space begins and its width ends.
        int columnsX = 0;
        int startX = 0;
        int end = 0;
        // Every layer of the staff is empty here: a whole-bar rest.
        bool allEmpty = true;
    };

    // A layer of a measure while its columns are drawn.
    struct LayerPass {
        int layer = 0;
        bool current = false;
        CBar* bar = nullptr;
        ColorRef colour = kBlack;
        int clef = 1;
        int key = 0;
        int stemMode = 0;
        // The columns the line shows.
        int firstColumn = 0;
        int lastColumn = -1;
    };

    // ---- The line (StaffLineDrawing.cpp) ----
    void DrawLine();
    void DrawLongMeasure();
    // Lines after the first of a long measure: a new line below, or on the next page. False when
    // a drawing pass passed its page.
    bool Wrap(int lastColumnDrawn);
    void BeginDrawing();
    void EndDrawing();
    Measure MeasureAt(int index, int left, float startPosition, float endPosition, bool firstOfLine,
                      bool lastOfLine);
    int StartSpaceOf(int index, bool firstOfLine) const;
    void DrawStaffLines(int from, int to);
    void Record(const Measure& measure, const LayerPass& pass);
    std::vector<int> LayerOrder() const;
    // The staff notation's signs of the measure just drawn, at their places.
    void DrawHeldSigns();

    // ---- Marks (StaffLineMarks.cpp) ----
    MeasureMarks::Place MarkPlace(const Measure& measure) const;
    void DrawMeasureStart(const Measure& measure);
    std::optional<double> JoinTo(bool firstOfLine) const;
    int BarLineLength() const;
    void DrawClefAndKey(const Measure& measure, LayerPass& pass);
    void DrawLineEnd(const Measure& measure);
    void DrawEdge(const Measure& measure, const CBar& bar, int x, int column, quint16 mask);
    // Whether a measure's bar ends with a closing bar: its own closing signs, the final bar line,
    // or the end of the section.
    bool HasClosingBar(const Measure& measure, const CBar& bar) const;
    void DrawClosingBar(const Measure& measure, const LayerPass& pass, int column, int x);
    // A closing bar meant for x stands at the right edge instead: x lies beyond it, or the
    // section's last bar is stretched to the line's end.
    bool ClosingBarAtEdge(const Measure& measure, int x) const;
    // A bar line at x after a measure, in the opening style of `style`, joined as at a line's end.
    void DrawBarLineAt(const Measure& measure, const CBar& style, int x);

    // ---- Columns (StaffLineColumns.cpp) ----
    void DrawLayer(Measure& measure, int layer);
    LayerPass PassOf(const Measure& measure, int layer);
    // Draws columns first..last of the pass from x; the x after them.
    int DrawColumns(const Measure& measure, LayerPass& pass, int first, int last, int x);
    void DrawColumn(const Measure& measure, const LayerPass& pass, StaffDrawState& state, int column, int x);
    StaffColumnArgs StaffArgs(const Measure& measure, const LayerPass& pass, int column, int x);
    ColorRef ColumnColour(const Measure& measure, const LayerPass& pass, int column) const;
    void ListFootnotes(const CBar& bar, int x);
    // The spacing unit the section prints at (texts and footnote marks scale by the stretch over it).
    double SectionSpacingUnit() const;
    void SpansAt(const Measure& measure, const LayerPass& pass, int column, int x, int stemSide);
    void DrawCarriedSpans(const LayerPass& pass, int measure, int firstColumn, int x);
    std::function<int(int, int)> ColumnShifts(const LayerPass& pass, int firstBar) const;
    const Font& ColumnTextFont();

    PageWalk& m_walk;
    SystemStaffCall& m_call;
    SystemFontCache& m_fontCache;
    const std::optional<PageScreen>& m_screen;
    PageScreenOutput& m_output;
    DeviceContext& m_dc;
    const CVelmaroDoc& m_doc;
    CPiece& m_section;
    const SectionLayout& m_layout;
    const ShownStaff& m_staff;
    const ShownStaff* m_next = nullptr;
    StaffGroupSigns::Groups m_groups;

    // Pitches (negative) and the dimension unit of keys, clefs and tempo marks.
    int m_t = 0;
    int m_q = 0;
    int m_p = 0;
    int m_keyUnit = 0;
    int m_tabPoints = 12;
    double m_stretch = 1.0;
    int m_shift = 0;          // French letters on the spaces: the lines stand lower
    int m_germanShift = 0;    // German tablature alone: bar lines one pitch higher
    bool m_tablature = true;
    bool m_german = false;
    bool m_staffNotation = false;
    int m_lastBar = 0;
    bool m_finalBarLine = false;
    bool m_singleBar = false;

    // The line being drawn: its edges and its staff's top line.
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    // The texts of the line drawn so far.
    BarTextLine m_textLine;
    PageLine* m_record = nullptr;
    // The drawn page; the saved state of the context while drawing on it.
    bool m_drawn = false;
    int m_savedLevel = 0;
    ColorRef m_symbol = kBlack;
    const SystemFonts* m_fonts = nullptr;
    BarDrawParams m_params;
    BarAccidentalMemory m_accidentals;
    // The signs over and under the staff notation's columns, drawn at each measure's end.
    HeldSigns m_heldSigns;
    std::optional<Font> m_columnTextFont;
    // How far the notes of the line reach, which its column texts clear; found at the first column.
    std::optional<StaffRoom::StepReach> m_notesReach;
    int m_entryStaff = 0;
    int m_entryLayer = 0;
};
