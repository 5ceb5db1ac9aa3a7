// The layout of the current section's measures, measured against the printer.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintMetrics.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/MeasureFormatter.h"
#include "render/layout/PageUnits.h"
#include "view/drawing/ViewMetrics.h"

MeasureSettlingWatch CVelmaroView::SettlingIntoUndo()
{
    // A command looks at its step when it ends; anything else once the event that laid the
    // music out is done with it.
    return MeasureSettlingWatch([this](CPiece& section, int measure) { CoverSettledMeasure(section, measure); },
                                [this] {
                                    if (!m_commandRunning)
                                        QMetaObject::invokeMethod(this, [this] { DropStepSettledAway(); },
                                                                  Qt::QueuedConnection);
                                });
}

void CVelmaroView::FormatMeasures(int first, int last, DeviceContext* dc)
{
    if (!Document || !CurrentSection)
        return;
    // Both modes measure on the printer context of the page layout; scroll mode prepares it as the
    // edit window's.
    if (!dc) {
        InformationContext& printer = PrinterContext();
        if (!PageMode)
            OnPrepareDC(printer);
        dc = &printer;
    }

    const bool atEditZoom = !PageMode && !PreviewActive;
    // The pages lay the bars out at their lines' units; the columns' least room stays the
    // section's own.
    const int roomUnit = atEditZoom ? ViewSpacingUnit.Unit
                                    : ::PrintSpacingUnit(Document->noteSpacing, CurrentSection->minimumSpacing);
    MeasureLayoutMetrics metrics{TabLinePitch, ViewSpacingUnit.Unit, EditFontHeight, atEditZoom,
                                 atEditZoom ? LyricsSpaceWidthZoomed : LyricsSpaceWidth, roomUnit};
    if (atEditZoom) {
        // The edit window's texts; the pages draw them at the room unit as they are stored.
        const BarTextScale texts = ViewMetrics::EditTextScale(ViewSpacingUnit.Base, CurrentSection->minimumSpacing,
                                                              EditFontHeight, PageUnits::PointsOrDefault(Document->tablatureFont.size));
        metrics.textOffsetScale = texts.x;
        metrics.textFontScale = texts.font;
    }
    const MeasureSettlingWatch watch = SettlingIntoUndo();
    MeasureFormatter(*CurrentSection, *Document, *dc, metrics).Format(first, last);

    if (PageMode && CurrentPageLine && CurrentPageLine->SpacingUnit != 0)
        ViewSpacingUnit.Unit = CurrentPageLine->SpacingUnit;
}
