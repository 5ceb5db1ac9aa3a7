/*
 * Carries page setup between the document, which stores tenths of a millimetre, and the dialog and
 * paper sizes, which are in hundredths. PageSetupValuesFor fills the dialog's values; TakePaper
 * and TakeMargins store what was chosen. TakePaper compares the printer settings from before and
 * after the choice, so the caller has to keep the earlier ones.
 */
#include "pages/printing/PageSetup.h"

#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Stored margins and paper lengths are tenths of a millimetre, the dialog's hundredths.
constexpr int kHundredthsPerTenth = 10;
// Papers that differ by no more than this (hundredths of a millimetre) are the same paper.
constexpr int kPaperTolerance = 10;

// A stored 150 shows as 1500. A stored -1 becomes -10, so a least margin of 0 or more replaces it.
int ShownMargin(int stored, int least) { return std::max(stored * kHundredthsPerTenth, least); }
} // namespace

QSize PaperHundredths(const PrinterSettings& printer)
{
    if (PaperCode::IsUserDefined(printer.paperSize))
        return {printer.paperWidth * kHundredthsPerTenth, printer.paperLength * kHundredthsPerTenth};
    const QSize paper = PortraitHundredths({printer.paperSize, printer.paperWidth, printer.paperLength});
    return printer.orientation == PrinterSettings::kLandscape ? paper.transposed() : paper;
}

PageSetupValues PageSetupValuesFor(const CVelmaroDoc& doc, const PrinterSettings& printer, const QMargins& least)
{
    PageSetupValues values;
    values.paperCode = doc.paperSize;
    values.paperSize = PortraitHundredths({doc.paperSize, doc.paperWidth, doc.paperLength});
    values.orientation = doc.orientation == 1 ? 1 : 0;
    values.minMargins = least;
    values.margins = QMargins(ShownMargin(doc.leftMargin, least.left()), ShownMargin(doc.topMargin, least.top()),
                              ShownMargin(doc.rightMargin, least.right()),
                              ShownMargin(doc.bottomMargin, least.bottom()));
    values.switchLateralMargins = doc.mirroredMargins;
    values.deviceName = printer.deviceName;
    return values;
}

bool TakePaper(CVelmaroDoc& doc, const PrinterSettings& before, const PrinterSettings& after)
{
    const QSize old = PaperHundredths(before);
    const QSize chosen = PaperHundredths(after);
    // The sizes compare the two printer settings, but orientation and code compare the document
    // with the new settings, whose orientation number is one higher. A width going from 21000 to
    // 21010 counts as the same paper, 21011 as another.
    if (std::abs(old.width() - chosen.width()) <= kPaperTolerance
        && std::abs(old.height() - chosen.height()) <= kPaperTolerance && doc.orientation == after.orientation - 1
        && doc.paperSize == after.paperSize)
        return false;
    // A paper of a known code is stored with its own size, whatever the printer was told.
    const PaperSize paper = PaperOfCode({after.paperSize, after.paperWidth, after.paperLength});
    doc.orientation = after.orientation - 1;
    doc.paperSize = paper.code;
    doc.paperWidth = paper.width;
    doc.paperLength = paper.length;
    return true;
}

void TakeMargins(CVelmaroDoc& doc, const PageSetupValues& chosen)
{
    // The division drops the last digit: 1234 is stored as 123. A margin shown at a least of 423
    // is stored as 42 and shows as 423 again, since the least still wins over 420.
    doc.leftMargin = chosen.margins.left() / kHundredthsPerTenth;
    doc.topMargin = chosen.margins.top() / kHundredthsPerTenth;
    doc.rightMargin = chosen.margins.right() / kHundredthsPerTenth;
    doc.bottomMargin = chosen.margins.bottom() / kHundredthsPerTenth;
    doc.mirroredMargins = chosen.switchLateralMargins;
}
