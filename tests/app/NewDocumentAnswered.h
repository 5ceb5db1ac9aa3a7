// File > New as the tests run it without a default template: the user takes the first section's
// options as the Section Options sheet shows them.
#pragma once

#include "app/CVelmaroApp.h"
#include "dialogs/CDialogOpts.h"
#include "support/ModalRuns.h"

#include <QPushButton>

inline DocumentSession* NewDocumentWithDefaults(CVelmaroApp& app)
{
    WhenModal<CDialogOpts>([](CDialogOpts& sheet) { sheet.OkButton()->click(); });
    return app.OnFileNew();
}
