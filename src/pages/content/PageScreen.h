// What page editing mode adds to a page drawn on the screen: the display colours, the selection,
// the caret and the lyrics editor of the view; and what the drawing hands back to the view: where
// the windows over the staff labels and the lyrics editor go, and where the fingering marks went,
// for the mouse. On the printer and in the preview a page is drawn without it, in black.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"
#include "render/DrawnFingerings.h"
#include "render/layout/MeasureDrawingRules.h"

#include <optional>
#include <vector>

struct PageScreen {
    MeasureDrawingRules::LayerColours colours;
    ColorRef hidden = kBlack;
    bool highlightLayer = true;
    bool showHiddenNotes = true;
    // The view's measure selection: measures and staves of its section; none when section is -1.
    struct Selection {
        int section = -1;
        int firstMeasure = -1;
        int lastMeasure = -1;
        int firstStaff = -1;
        int lastStaff = -1;
        bool Contains(int sectionIndex, int measure, int staff) const
        {
            return section == sectionIndex && firstMeasure != -1 && firstStaff != -1 && measure >= firstMeasure
                   && measure <= lastMeasure && staff >= firstStaff && staff <= lastStaff;
        }
    } selection;
    struct Caret {
        int section = -1;
        int staff = 0;
        int measure = 0;
        int column = 0;
    } caret;
    // A prepared exchange of notes between layers at the caret.
    MeasureDrawingRules::ExchangeRange exchange;
    // The lyrics editor is open over the caret's syllable.
    bool lyricsEditorOpen = false;
    // A bar line is being dragged: the staff labels get no windows meanwhile.
    bool dragging = false;
};

// A staff's label area in the indent of its section's first system (logical units), where the
// view puts the window over the staff's name or picture.
struct StaffLabelArea {
    int section = 0;
    int staff = 0;
    DcRect rect;
    bool operator==(const StaffLabelArea&) const = default;
};

struct PageScreenOutput {
    std::vector<StaffLabelArea> labels;
    // The extent of the caret's syllable, where the lyrics editor goes (logical units), and the
    // font the syllable is drawn in.
    std::optional<DcRect> lyricRect;
    Font lyricFont;
    DrawnFingerings fingerings;

    void Clear()
    {
        labels.clear();
        lyricRect.reset();
        fingerings.Clear();
    }
};
