// The page setup of a document: the Page Setup dialog's values filled from the document and its
// printer, and what the dialog chose stored back (the printer takes the chosen paper through
// PrinterWithPaper). File > Page Setup, File > Printer Setup and the print preview's Page Setup
// store the paper the same way.
#pragma once

#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/PrinterSetupDialog.h"
#include "platform/services/PrinterSettings.h"

#include <QMargins>
#include <QSize>

class CVelmaroDoc;

// A printer's paper in hundredths of a millimetre, as it lies in the printer: a paper of the
// user's own as its width and length, any other as its page stands in the orientation.
QSize PaperHundredths(const PrinterSettings& printer);

// The dialog's values: the document's paper and orientation on the printer, the document's
// margins each raised to the printer's least on that side (`least`, for the page as it stands;
// a margin of -1 shows the least), the lateral-margin switch and the printer's name.
PageSetupValues PageSetupValuesFor(const CVelmaroDoc& doc, const PrinterSettings& printer, const QMargins& least);

// The document takes the paper and orientation of `after` when its paper differs from `before`'s
// by more than 0.1 mm, or its orientation or paper code from the document's; true when it took
// them (every page must then be laid out again). A paper of a known code is stored with the width
// and length of that code.
bool TakePaper(CVelmaroDoc& doc, const PrinterSettings& before, const PrinterSettings& after);

// The document takes the margins and the lateral-margin switch chosen.
void TakeMargins(CVelmaroDoc& doc, const PageSetupValues& chosen);
