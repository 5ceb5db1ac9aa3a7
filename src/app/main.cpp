#include "app/startup/CMyCommandLineInfo.h"
#include "app/CVelmaroApp.h"
#include "dialogs/midi/MidiImportOptionsPrompt.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "midi/import/MidiImport.h"
#include "platform/files/FileSizeSignal.h"
#include "platform/gui/desktop/MessageBoxService.h"
#include "platform/gui/desktop/OffscreenPlatform.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/services/ProgramMessages.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {
// The status of a command line that lacks an argument, apart from the 1 of a document not printed.
constexpr int kArgumentMissing = 2;
} // namespace

int main(int argc, char* argv[])
{
    // Every write past a file-size limit fails with a message; none ends the program.
    IgnoreFileSizeSignal();
    InstallProgramMessageHandler(argv[0]);

    // "--help", "--version" and a print switch that lacks an argument are answered before the
    // window system is reached, so that they need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CMyCommandLineInfo commandLine;
    commandLine.Parse(arguments);
    if (const std::optional<QString> answer = commandLine.InformationText()) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }
    if (const std::optional<QString> fault = commandLine.ArgumentError()) {
        PrintProgramMessage(*fault);
        return kArgumentMissing;
    }
    // Printing from the command line needs no display, and no message may wait for a click: each
    // goes to standard error and the program goes on.
    const bool unattended = commandLine.PrintsUnattended();
    if (unattended)
        UseOffscreenPlatformWithoutDisplay(argc, argv);

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmaro"));
    QApplication::setApplicationName(QStringLiteral("Velmaro"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("velmaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmaro.svg")));
    MidiImporter::Install(std::make_unique<MidiFileImport>());
    if (unattended) {
        // A MIDI file is printed as the untouched import options dialog would import it.
        MessageService::Install(std::make_unique<LoggingMessageService>());
    } else {
        MessageService::Install(std::make_unique<MessageBoxService>());
        MidiImportOptionsDialog::Install(std::make_unique<MidiImportOptionsPrompt>());
        InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
    }
    MusicFonts::Load();

    CVelmaroApp app;
    if (!app.InitInstance(QCoreApplication::arguments().mid(1)))
        return app.ExitInstance(EXIT_FAILURE);
    if (const std::optional<int> printed = app.ShellCommandExitCode())
        return app.ExitInstance(*printed);
    return app.ExitInstance(QApplication::exec());
}
