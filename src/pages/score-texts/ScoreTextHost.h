// What the rich-text windows on the score (the lyrics editor and the staff pictures) ask of the
// edit view they stand in: the caret's measure and column, the measure's layout and the views'
// redrawing, the document's modified flag, the lyrics font and the scale of staff pictures. The
// view implements it (src/view/ViewTextHost); the pages' tests install a fake.
#pragma once

#include <QColor>
#include <QtGlobal>

#include <functional>

class CBar;
class CVelmaroCntrItem;
class QObject;
struct DocumentFont;

// How the edit view shows staff pictures: at the edit zoom in scroll mode, at the page's drawing
// scale in page editing mode.
struct StaffPictureScale {
    bool pageMode = false;
    // The document's tablature font size (points) and the view's last edit font height.
    int tablatureSize = 0;
    int lastFontHeight = 0;
    // The view's pixels per inch.
    int dpiX = 0;
    int dpiY = 0;
    // Page units per item unit of the page drawing; 0 until the page layout gave one.
    double pageScale = 0;
};

class ScoreTextHost {
public:
    virtual ~ScoreTextHost() = default;

    // ---- The lyrics editor ----
    // The caret's measure of the caret staff's current layer as the document holds it now;
    // nullptr when there is none.
    virtual CBar* CaretBar() = 0;
    virtual int CaretColumn() const = 0;
    // The caret's measure is laid out again.
    virtual void FormatCaretMeasure() = 0;
    // Runs a change of the text typed into a window (`field`) as an undo step: the text typed on
    // into the same window at the same caret measure is one step with it.
    virtual void RunTypedChange(const QObject* field, const std::function<void()>& change) = 0;
    // Every view of the document redraws the caret's measure (update hint 0x20004).
    virtual void UpdateCaretMeasure() = 0;
    // The lyrics font and its height in the view's pixels.
    virtual const DocumentFont& LyricsFont() const = 0;
    virtual int LyricsFontPixels() = 0;
    // The edit window's background.
    virtual QColor BackgroundColour() const = 0;

    // ---- Staff pictures ----
    virtual StaffPictureScale PictureScale() const = 0;
    // The document's item, or nullptr.
    virtual CVelmaroCntrItem* Item(quint64 itemId) = 0;
    // Every view of the document redraws all.
    virtual void UpdateAllViews() = 0;

    // The document becomes modified.
    virtual void SetModified() = 0;
};
