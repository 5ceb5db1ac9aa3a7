// The print dialog as a print job shows it: the printer, the range, the copies and the output
// file are the user's, and the page stays the job's unless the user chose another paper, another
// orientation or other margins in the dialog.
#pragma once

#include <QAbstractPrintDialog>

class QPrinter;
class QWidget;

// True when the user accepted the dialog.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, QAbstractPrintDialog::PrintDialogOptions options, int minPage,
                    int maxPage);
