// Printing from the command line: "/p FILE..." prints each document directly and ends the program,
// on the virtual printer into a PDF beside the document; "/pt FILE PRINTER" names a printer for
// the job; the exit status tells whether everything printed.
#include "app/DocumentFileFixture.h"

#include "support/PdfPages.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST_F(ScratchFilesFixture, SlashPPrintsEachDocumentBesideItselfAndEnds)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    const QString b = Write(QStringLiteral("B.qv3"));
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("/p"), a, b}));
    EXPECT_EQ(app.ShellCommandExitCode(), std::optional<int>(0));
    EXPECT_EQ(PdfPageCount(FilePath(QStringLiteral("A.pdf"))), 1);
    EXPECT_EQ(PdfPageCount(FilePath(QStringLiteral("B.pdf"))), 1);
    EXPECT_TRUE(app.Documents().empty()) << "the printed documents are closed";
    EXPECT_TRUE(messages->messages.empty());
    app.ExitInstance(0);
}

TEST_F(ScratchFilesFixture, APrintThatFailsEndsTheProgramWithAFailure)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    const struct {
        const char* fault;
        QStringList arguments;
    } cases[] = {
        {"a file that cannot be read", {QStringLiteral("/p"), a, FilePath(QStringLiteral("Missing.qv3"))}},
        {"a printer that does not exist", {QStringLiteral("/pt"), a, QStringLiteral("No such printer")}},
    };
    for (const auto& c : cases) {
        messages->messages.clear();
        QFile::remove(FilePath(QStringLiteral("A.pdf")));
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance(c.arguments)) << c.fault;
        EXPECT_EQ(app.ShellCommandExitCode(), std::optional<int>(1)) << c.fault;
        EXPECT_FALSE(messages->messages.empty()) << c.fault << ": the user is told";
        app.ExitInstance(0);
    }
    EXPECT_FALSE(QFileInfo::exists(FilePath(QStringLiteral("A.pdf")))) << "nothing printed on an unknown printer";
}

TEST_F(ScratchFilesFixture, SlashPtPrintsOnThePrintDialogsPdfWriterBesideTheDocument)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("/pt"), a, QStringLiteral("Print to File (PDF)")}));
    EXPECT_EQ(app.ShellCommandExitCode(), std::optional<int>(0));
    EXPECT_EQ(PdfPageCount(FilePath(QStringLiteral("A.pdf"))), 1);
    EXPECT_TRUE(messages->messages.empty());
    app.ExitInstance(0);
}

// The program as a script or a print menu starts it: from another folder, without a display and
// without a window system named. No message waits for a click: each goes to standard error and
// the program goes on with the next file.
TEST_F(ScratchFilesFixture, UnattendedPrintingNeedsNoDisplayAndWaitsForNoOne)
{
    ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("sw")));
    Write(QStringLiteral("sw/A.qv3"));
    Write(QStringLiteral("sw/B.qv3"));
    const struct {
        const char* what;
        QStringList arguments;
        int status;
        QString told;
        QStringList printed;
    } cases[] = {
        {"two files named from the start folder",
         {QStringLiteral("/p"), QStringLiteral("sw/A.qv3"), QStringLiteral("sw/B.qv3")}, 0, QString(),
         {QStringLiteral("sw/A.pdf"), QStringLiteral("sw/B.pdf")}},
        {"a missing file before another",
         {QStringLiteral("/p"), QStringLiteral("Missing.qv3"), QStringLiteral("sw/B.qv3")}, 1,
         QStringLiteral("Missing.qv3 was not found."), {QStringLiteral("sw/B.pdf")}},
        {"a printer that does not exist", {QStringLiteral("/pt"), QStringLiteral("sw/A.qv3"), QStringLiteral("Nowhere")},
         1, QStringLiteral("The printer \"Nowhere\" does not exist."), {}},
        {"the print dialog's PDF writer",
         {QStringLiteral("/pt"), QStringLiteral("sw/A.qv3"), QStringLiteral("Print to File (PDF)")}, 0, QString(),
         {QStringLiteral("sw/A.pdf")}},
    };
    const QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    for (const auto& c : cases) {
        for (const QString& pdf : {QStringLiteral("sw/A.pdf"), QStringLiteral("sw/B.pdf")})
            QFile::remove(FilePath(pdf));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(files.path());
        program.start(QStringLiteral(VELMARO_PROGRAM), c.arguments);
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << c.what << ": the program waits";
            continue;
        }
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what << ":\n" << qPrintable(errors);
        EXPECT_EQ(program.exitCode(), c.status) << c.what << ":\n" << qPrintable(errors);
        if (!c.told.isEmpty()) {
            EXPECT_TRUE(errors.contains(c.told)) << c.what << ":\n" << qPrintable(errors);
        }
        for (const QString& pdf : c.printed)
            EXPECT_EQ(PdfPageCount(FilePath(pdf)), 1) << c.what << ": " << qPrintable(pdf);
    }
}

} // namespace
