// File > New as the tests run it: when the program asks for the first section's options (no
// default template), the user takes them as the Section Options sheet shows them.
#pragma once

#include "app/CVelmaroApp.h"
#include "dialogs/section-options/CDialogOpts.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

inline DocumentSession* NewDocumentWithDefaults(CVelmaroApp& app)
{
    // Lives only as long as File > New, so that no later sheet is answered by it.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (auto* sheet = qobject_cast<CDialogOpts*>(QApplication::activeModalWidget())) {
            poll.stop();
            sheet->OkButton()->click();
        }
    });
    poll.start();
    return app.OnFileNew();
}
