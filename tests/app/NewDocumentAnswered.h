// File > New and the other commands that ask for a section's options, as the tests run them: the
// user takes the options as the Section Options sheet shows them (File > New: when there is no
// default template).
#pragma once

#include "app/CVelmaroApp.h"
#include "dialogs/section-options/CDialogOpts.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// Runs a command that asks for a section's options: the user takes them as the Section Options
// sheet shows them. The answer lives only as long as the command, so that no later sheet is
// answered by it.
template <class Command>
auto WithSectionOptionsTaken(Command command)
{
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (auto* sheet = qobject_cast<CDialogOpts*>(QApplication::activeModalWidget())) {
            poll.stop();
            sheet->OkButton()->click();
        }
    });
    poll.start();
    return command();
}

inline DocumentSession* NewDocumentWithDefaults(CVelmaroApp& app)
{
    return WithSectionOptionsTaken([&app] { return app.OnFileNew(); });
}
