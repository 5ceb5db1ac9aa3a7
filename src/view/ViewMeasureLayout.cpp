// The layout of the current section's measures, measured against the printer.
#include "view/CVelmaroView.h"

#include "model/VelmaroDoc.h"
#include "platform/gui/InformationContext.h"
#include "render/MeasureFormatter.h"
#include "render/PrinterInformationContext.h"

void CVelmaroView::FormatMeasures(int first, int last, DeviceContext* dc)
{
    if (!Document || !CurrentSection)
        return;
    // Scroll mode keeps the printer context for later calls; page mode measures on the context of
    // its page layout, or on one made for this call alone.
    std::unique_ptr<InformationContext> forThisCall;
    if (!dc && !PageMode) {
        if (!PrinterDC)
            PrinterDC = CreatePrinterInformationContext(*Document);
        OnPrepareDC(*PrinterDC);
        dc = PrinterDC.get();
    } else if (!dc) {
        if (!PrinterDC)
            forThisCall = CreatePrinterInformationContext(*Document);
        dc = PrinterDC ? PrinterDC.get() : forThisCall.get();
    }

    const bool atEditZoom = !PageMode && !PreviewActive;
    const MeasureLayoutMetrics metrics{TabLinePitch, ViewSpacingUnit.Unit, EditFontHeight, atEditZoom,
                                       atEditZoom ? LyricsSpaceWidthZoomed : LyricsSpaceWidth};
    MeasureFormatter(*CurrentSection, *Document, *dc, metrics).Format(first, last);

    if (PageMode && CurrentPageLine && CurrentPageLine->SpacingUnit != 0)
        ViewSpacingUnit.Unit = CurrentPageLine->SpacingUnit;
}
