// velmaro-inspect FILE [--resave OUT]: opens a document file through the program's own reader,
// prints its whole content as JSON and, with --resave, writes it back through the writer.
#include "DocumentJson.h"

#include "model/LoadFlags.h"
#include "model/VelmaroDoc.h"
#include "platform/Profile.h"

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
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-inspect"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints a Velmaro document file as JSON."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .qv3, .qv2 or .qvt document file."));
    const QCommandLineOption resave(QStringLiteral("resave"), QStringLiteral("Writes the document to <out>."),
                                    QStringLiteral("out"));
    parser.addOption(resave);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // The reader remembers the folder of each file in the profile: keep the user's profile out.
    const QTemporaryDir profileDir;
    Profile::UseFile(profileDir.filePath(QStringLiteral("profile.ini")));

    // Both names before reading, which makes the document's folder the current directory.
    const QString path = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const QString out = parser.isSet(resave) ? QFileInfo(parser.value(resave)).absoluteFilePath() : QString();
    CVelmaroDoc doc;
    if (!doc.OnOpenDocument(path))
        return 1;
    std::fputs(QJsonDocument(DocumentJson(doc)).toJson(QJsonDocument::Indented).constData(), stdout);

    if (!out.isEmpty()) {
        const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, FlagFor(out, CVelmaroDoc::kOldDocumentExtension));
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, FlagFor(out, CVelmaroDoc::kTemplateExtension));
        if (!doc.OnSaveDocument(out))
            return 1;
    }
    return 0;
}
