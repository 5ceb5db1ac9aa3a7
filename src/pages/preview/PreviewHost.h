// What the print preview asks of the view whose pages it shows: the pages of the page layout
// (laid out again first when a change asked for it), each drawn into the rectangle of its sheet
// with its printed lines recorded, the conversion of a click into the page's units, the measure
// displacement on a printed line, and the commands that work on the document: the option sheets,
// page setup, printing, recomputing the layout and closing. The edit view implements it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>

class DeviceContext;
class QPainter;
struct PageLineTable;

class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // The pages there are, after a re-pagination when one was asked for since the last call.
    virtual int PreviewPageCount() = 0;
    // The sheet of paper, inches.
    virtual QSizeF PaperInches() = 0;
    // Draws page `page` so that the sheet fills `paper` (device units of dc), recording its printed
    // lines into `table`.
    virtual void DrawPreviewPage(DeviceContext& dc, const QRect& paper, int page, PageLineTable& table) = 0;
    // A device point on a sheet drawn into `paper`, in the page's units (thousandths of an inch, y
    // upwards), as the drawing placed it.
    virtual QPoint ToPageUnits(const QRect& paper, QPoint device) = 0;
    // A click with the left or the right button at a point of a page (page units) whose printed
    // lines `table` holds moves a measure between two of them; true when the breaks changed.
    virtual bool DisplaceMeasure(const PageLineTable& table, bool leftButton, bool shift, QPoint point) = 0;
    // The paper inside a sheet's frame, as the edit window shows it.
    virtual void PaintPaper(QPainter& painter, const QRect& paper) = 0;
    // The number a page carries as printed (its sheet counted from 1 where the pages print none).
    virtual QString PrintedPageNumber(int page) = 0;
    // The page numbers shown, for the status bar.
    virtual void ShowPageNumbers(const QString& text) = 0;
    // The commands of the preview that work on the view and its document (PreviewCommandIds.h):
    // whether one is enabled, and running it.
    virtual bool PreviewCommandEnabled(int id) = 0;
    virtual void RunPreviewCommand(int id) = 0;
};
