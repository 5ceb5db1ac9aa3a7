// The OK and Cancel buttons of a modal dialog.
#pragma once

class QDialog;
class QDialogButtonBox;

// A row of OK, which accepts the dialog, and Cancel, which rejects it.
QDialogButtonBox* MakeOkCancelButtons(QDialog& dialog);
