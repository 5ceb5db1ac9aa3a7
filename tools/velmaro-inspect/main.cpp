// velmaro-inspect FILE [--resave OUT] [--midi OUT.mid [--section N]] [--quiet] [import options]:
// opens a document file (or a Standard MIDI File, through the program's import with the import
// options given) with the program's own reader, prints its whole content as JSON (unless quiet),
// with --resave writes it back through the writer and with --midi writes a section as a Standard
// MIDI File through the MIDI generator.
#include "DocumentJson.h"
#include "ImportOptions.h"

#include "midi/generation/MidiGenerator.h"
#include "midi/import/MidiImport.h"
#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/DiskFile.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgramMessages.h"
#include "platform/services/Profile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The load flags with which a file of that name is written.
int FlagFor(const QString& path, QLatin1StringView extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive) ? 1 : 0;
}

// Writes the current section, or the one numbered from 1, as the transcriptions have it written:
// short layers padded with rests for the time of the writing, no repeats followed.
bool WriteMidi(CVelmaroDoc& doc, const QString& sectionNumber, const QString& path)
{
    CPiece* piece = doc.GetCurrentSection();
    if (!sectionNumber.isEmpty()) {
        bool ok = false;
        const int number = sectionNumber.toInt(&ok);
        piece = ok ? doc.SetCurrentSection(number - 1) : nullptr;
    }
    if (!piece) {
        PrintProgramMessage(QStringLiteral("no such section"));
        return false;
    }
    try {
        DiskFile file(path, DiskFile::Mode::Write);
        const int padded = piece->PadShortLayers(false);
        const int written = GenerateMidi(*piece, {}, nullptr, nullptr, &file);
        if (padded)
            piece->RemovePaddingRests();
        return written == 1;
    } catch (const VelmaroException& e) {
        ReportException(e);
        return false;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    InstallProgramMessageHandler(argv[0]);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-inspect"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints a Velmaro document file as JSON."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A .qv3, .qv2 or .qvt document file, or a .mid file to import."));
    const QCommandLineOption resave(QStringLiteral("resave"), QStringLiteral("Writes the document to <out>."),
                                    QStringLiteral("out"));
    parser.addOption(resave);
    const QCommandLineOption midi(QStringLiteral("midi"),
                                  QStringLiteral("Writes the current section as a Standard MIDI File to <out>."),
                                  QStringLiteral("out"));
    parser.addOption(midi);
    const QCommandLineOption section(QStringLiteral("section"),
                                     QStringLiteral("The section --midi writes, counted from 1."), QStringLiteral("n"));
    parser.addOption(section);
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Prints no JSON: only writes what --resave and --midi ask for."));
    parser.addOption(quiet);
    parser.addOptions(CommandLineImportOptions::Options());
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    auto importOptions = std::make_unique<CommandLineImportOptions>();
    if (const QString wrong = importOptions->Read(parser); !wrong.isEmpty()) {
        PrintProgramMessage(wrong);
        return 2;
    }

    // The reader remembers the folder of each file in the profile: keep the user's profile out.
    const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));
    // A MIDI file is imported with the options of the command line and the tunings as made.
    MidiImporter::Install(std::make_unique<MidiFileImport>());
    MidiImportOptionsDialog::Install(std::move(importOptions));

    // Both names before reading, which makes the document's folder the current directory.
    const QString path = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const QString out = parser.isSet(resave) ? QFileInfo(parser.value(resave)).absoluteFilePath() : QString();
    const QString midiOut = parser.isSet(midi) ? QFileInfo(parser.value(midi)).absoluteFilePath() : QString();
    CVelmaroDoc doc;
    if (!doc.OnOpenDocument(path))
        return 1;
    if (!parser.isSet(quiet))
        std::fputs(QJsonDocument(DocumentJson(doc)).toJson(QJsonDocument::Indented).constData(), stdout);

    if (!out.isEmpty()) {
        const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, FlagFor(out, CVelmaroDoc::kOldDocumentExtension));
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, FlagFor(out, CVelmaroDoc::kTemplateExtension));
        if (!doc.OnSaveDocument(out))
            return 1;
    }
    if (!midiOut.isEmpty() && !WriteMidi(doc, parser.value(section), midiOut))
        return 1;
    return 0;
}
