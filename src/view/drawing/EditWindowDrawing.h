// One drawing of the edit window (CVelmaroView::OnDraw). In scroll mode the current section is one
// endless line of its visible staves: the drawing places the window over the measures, draws the
// frame of every staff (its lines and group sign, the overlay window of its name or picture), then
// the measures of the staff from the window's first measure to its right edge, each bar through the
// bar's own drawing methods, and finally keeps the caret in the window. It records where it put
// every staff and measure in the view's line record, which the caret, the mouse and the partial
// redraws read. The drawing reads the model and never changes it.
//
// The same drawing makes the selection picture: a fixed range of measures of a range of staves,
// drawn from x = 0 downwards from y = 0, all in black, without the window (no edge, no clip), the
// caret, the overlay windows or the scroll bars, and without touching the view's line record.
#pragma once

#include "pages/engine/PageLineTable.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/BarDrawParams.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/bar-signs/MeasureMarks.h"
#include "render/bar-signs/StaffGroupSigns.h"
#include "render/layout/StaffRoom.h"
#include "view/input/EditCaret.h"

#include <optional>
#include <vector>

class CBar;
class CPiece;
class CVelmaroDoc;
class CVelmaroView;
struct PageLine;
struct StaffColumnArgs;
struct StaffDrawState;

class EditWindowDrawing {
public:
    // Draws on dc, prepared by the view's OnPrepareDC; the view's current section must be valid.
    EditWindowDrawing(CVelmaroView& view, DeviceContext& dc);
    // The selection picture of a range that lies in the view's current section.
    EditWindowDrawing(CVelmaroView& view, DeviceContext& dc, const MeasureRange& picture);
    EditWindowDrawing(const EditWindowDrawing&) = delete;
    EditWindowDrawing& operator=(const EditWindowDrawing&) = delete;

    void Draw();

    // The frame of one bar's footnote marks, as the drawing finds it for that bar: where its marks'
    // positions count from, at what scale and in what font. None while the bar is not drawn.
    struct FootnoteFrame {
        const CBar* bar = nullptr;
        std::optional<FootnoteMarkCall> call;
    };
    // The drawing fills in the frame of frame.bar as it draws that bar.
    void FindFootnoteFrame(FootnoteFrame& frame) { m_footnoteFrame = &frame; }

private:
    // One visible staff of the window, from the top staff down.
    struct StaffFrame {
        int staff = 0;
        int kind = 0;
        int pitch = 0;         // p: the staff's line pitch
        int lines = 0;         // n
        int gap = 0;           // staff distance to the next staff
        int top = 0;           // y of the top line
        int lettersShift = 0;  // l: French letters on the spaces draw their lines lower
        int currentLayer = 0;  // drawn last; selecting the other layers to draw them moves it
        bool joined = false;   // the group rule runs its bar lines on to the next visible staff
        // German tablature: letters in rows without lines, bar lines over every row (GermanTabLayout).
        bool letterRows = false;
        // Staff notation: how far the notes of the section reach, which its column texts clear.
        std::optional<StaffRoom::StepReach> notesReach;
    };

    // A measure of the staff being drawn, measured over every visible staff.
    struct Measure {
        int index = 0;         // m
        int x = 0;             // x_m, where the opening bar line stands
        double width = 0;      // drawn width, after the window's skipped columns
        int e1 = 0;            // shifts of the thick-thin opening and the start repeat
        int e2 = 0;
        int e3 = 0;
        bool allEmpty = true;
        bool first = false;    // the window's first measure
        int closingX = 0;      // x_b of the layer drawn last
        bool lineEnded = false;   // a layer's columns reached the window's right edge
        int columnsReached = 0;   // the x the columns of the layer drawn last reached
    };

    // The values of one layer of a measure while its columns are drawn.
    struct LayerPass {
        int layer = 0;
        bool current = false;       // the staff's current layer
        CBar* bar = nullptr;
        ColorRef colour = kBlack;
        int firstColumnOfLine = 0;  // fc
        int contentX = 0;           // x_c
        int firstColumnX = 0;       // x_1
        int clef = 1;               // in force, for the columns
        int key = 0;                // for the columns
        int stemMode = 0;           // in force in the measure
    };

    // ---- The selection picture (EditWindowDrawing.cpp) ----
    void DrawPicture();
    bool IsPicture() const { return m_picture.has_value(); }
    // The bar a staff's measure is measured by in the picture: layer 0's, or on staff notation the
    // first layer's that does not begin with a placeholder; none when every layer does.
    const CBar* PictureWidthBar(int staff, int measure) const;

    // ---- Prologue (EditWindowDrawing.cpp) ----
    void CheckCaretMeasure();
    void SetCaption();

    // ---- Scroll mode (EditWindowDrawing.cpp) ----
    void ComputeGeometry();
    void PrepareContext();
    void MakeFonts();
    void SetWindowAndClip();
    void PlaceWindow();
    // The window shows whole the measure it was asked to end with, and leaves no room after the
    // section's end while measures before it are hidden: it starts at the earliest measure from
    // which the section's end still lies inside, with the first system's indent before measure 0.
    void KeepWindowWithinSection();
    // Whether every staff's measures from the window's first one through `measure` end inside the
    // window, with room for the caret after them.
    bool ShowsWhole(int measure) const;
    // Where the window starts: its first measure and the part of it left of the window.
    struct WindowStart {
        int measure = 0;
        LineValues columns;
        int column = 0;
        double skipped = 0;
        int left = 0;
    };
    WindowStart CurrentStart() const;
    void StartAt(const WindowStart& start);
    // Starts the window at the first column of a measure.
    void StartAtMeasure(int measure);
    // Asks for a drawing of the whole window once this one is over.
    void RedrawWholeWindowLater() const;
    void ComputeSkippedWidth(const CBar* walked);
    // The first system's indent at the edit zoom.
    int IndentWidth() const;
    void KeepCaretInWindow();
    void PlaceCaret();
    void UpdateScrollBars();
    void FollowCaret();
    bool IsActiveView() const;

    // ---- Staff frames (EditStaffFrame.cpp) ----
    void BuildStaffFrames();
    // Each staff: its frame, lines and measures; in the picture its lines and closing bar line come
    // after its measures.
    void DrawStaves();
    void DrawGroups(const StaffFrame& frame);
    void DrawStaffLines(const StaffFrame& frame, int index, int from, int to);
    void SelectMusicFontFor(int kind);
    void PlaceOverlayWindow(const StaffFrame& frame);
    // The y of a visible staff's top line, also for staves above the window; 0 for a hidden one.
    int StaffTop(int staff) const;
    int StaffBottom(int staff) const;
    // The sizes of this drawing's staves for measuring what they draw beyond their lines.
    StaffRoom::Metrics RoomMetrics() const;
    const StaffFrame* NextVisible(const StaffFrame& frame) const;

    // ---- Measures (EditMeasureDrawing.cpp) ----
    void DrawMeasures(const StaffFrame& frame);
    // The picture's measures of a staff; the x they reached, none when the picture stops.
    std::optional<int> DrawPictureMeasures(const StaffFrame& frame);
    // A measure measured over the visible staves; none when a picture's staff gives no width.
    std::optional<Measure> MeasureAt(int index, int x) const;
    void DrawMeasureLayers(const StaffFrame& frame, Measure& measure);
    void DrawLayer(const StaffFrame& frame, Measure& measure, int layer);
    void DrawOpeningBarLine(const StaffFrame& frame, const Measure& measure, const CBar& bar);
    // How far below the staff's top line a bar line at the line's start (or inside it) runs on to
    // the next visible staff; none when it stops at the staff.
    std::optional<double> JoinTo(const StaffFrame& frame, bool lineStart) const;
    void DrawClosingBarLine(const StaffFrame& frame, int x);
    void DrawBarNumber(const StaffFrame& frame, const Measure& measure, const CBar& bar, ColorRef colour);
    void DrawTempoMark(const StaffFrame& frame, const Measure& measure, const CBar& bar);
    int DrawClefAndKey(const StaffFrame& frame, const Measure& measure, LayerPass& pass);
    // Where a layer's columns begin, after the clef and key that end at keyX and the meter.
    int ContentX(const Measure& measure, const CBar& bar, int keyX, int firstColumnOfLine) const;
    // Where the staff's measures from the window's first one to the section's last (or to
    // lastMeasure) end, as DrawMeasures would draw them; none when the window's right edge comes
    // first.
    std::optional<int> MeasuresEndX(const StaffFrame& frame, std::optional<int> lastMeasure = std::nullopt) const;
    MeasureMarks::Place MarkPlace(const StaffFrame& frame, const Measure& measure) const;
    void DrawSpansFromLeft(const StaffFrame& frame, const Measure& measure, const LayerPass& pass, int firstDrawn);
    void DrawOpeningMarks(const StaffFrame& frame, const Measure& measure, const LayerPass& pass, int keyX);
    void DrawEdge(const StaffFrame& frame, const Measure& measure, const CBar& bar, int x, int column, quint16 mask,
                  ColorRef colour);
    int BarLineLength(const StaffFrame& frame) const;
    bool InRange(int x) const;
    void SetLastColumn(int staff, int measure);

    // ---- Columns (EditColumnDrawing.cpp) ----
    // Draws the columns of the layer; the x they reached.
    int DrawColumns(const StaffFrame& frame, Measure& measure, LayerPass& pass, int firstDrawn);
    void DrawColumn(const StaffFrame& frame, const Measure& measure, const LayerPass& pass, StaffDrawState& state,
                    int column, int x, bool firstInWindow);
    StaffColumnArgs StaffArgs(const StaffFrame& frame, const Measure& measure, const LayerPass& pass, int column,
                              int x, bool drawLyrics);
    void DrawGroupFromLeft(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                           StaffDrawState& state, int column, int x, bool firstInWindow);
    void EnterAccidentalsBefore(const StaffFrame& frame, int measure, float position);
    ColorRef ColumnColour(const StaffFrame& frame, const Measure& measure, const LayerPass& pass, int column) const;
    int FirstColumnDrawn(const CBar& bar, const Measure& measure) const;
    void UpdateLyricsEditor(const CBar& bar, const std::optional<DcRect>& lyric, const Font& font);
    Font& ColumnTextFont(const StaffFrame& frame, int measure);

    void SetStaffParams(const StaffFrame& frame);
    PageLine& Line() const;

    CVelmaroView& m_view;
    DeviceContext& m_dc;
    CVelmaroDoc& m_doc;
    CPiece& m_section;

    // Pitches and units, negative where they measure downwards.
    int m_tabPitch = 0;        // t
    int m_staffPitch = 0;      // the staff-notation pitch
    int m_keyUnit = 0;         // k
    int m_unit = 1;            // the spacing unit
    int m_baseUnit = 1;
    int m_tabSize = 12;        // the document's tablature font size, points
    bool m_hasStaffNotation = false;

    // The drawing values and fonts of this drawing.
    BarDrawParams m_params;
    // m_params for the staff being drawn: its pitch, lines and music font.
    BarDrawParams m_staffParams;
    Font m_tabFont;
    Font m_musicFont;
    Font m_staffFont;
    int m_headWidth = 0;
    int m_germanShift = 0;     // g
    MeasureDrawingRules::LayerColours m_colours;
    ColorRef m_hiddenColour = kBlack;
    std::optional<Font> m_barNumberFont;
    std::optional<Font> m_columnTextFont;
    int m_columnTextFontStaff = -1;
    int m_columnTextFontMeasure = -1;

    // The window: its rectangle, the drawing limits and the part of the first measure left of it.
    int m_windowLeft = 0;
    int m_windowRight = 0;
    // The window's left edge before the first system's indent.
    int m_lineLeft = 0;
    // The measure the window was asked to end with, when it is to show it whole.
    std::optional<int> m_endsWith;
    // Whether this drawing renews the whole window, not a part of it.
    bool m_wholeWindow = true;
    int m_clipLeft = 0;
    int m_clipRight = 0;
    double m_skipped = 0;
    int m_firstColumn = 0;

    // The staves, and what the staff loop carries from staff to staff.
    std::vector<StaffFrame> m_frames;
    // The gap under every staff (ViewMetrics::ScrollStaffGaps), by which the staves above the
    // window stand too.
    std::vector<int> m_gaps;
    StaffGroupSigns::Groups m_groups;
    int m_firstVisibleStaff = -1;
    int m_footnoteNumber = 1;
    FootnoteFrame* m_footnoteFrame = nullptr;
    // The texts of the staff being drawn.
    BarTextLine m_textLine;
    bool m_groupSeen = false;
    BarAccidentalMemory m_accidentals;
    // The signs over and under the columns of the staff-notation staff being drawn.
    HeldSigns m_heldSigns;

    // The picture's range and its own line record; the tablature font's Lute Tablature test
    // (none in the picture).
    std::optional<MeasureRange> m_picture;
    mutable PageLine m_pictureLine;
    bool m_luteTabFont = false;
};
