// Printing from the command line: "/p FILE..." prints each document directly and ends the program,
// on the virtual printer into a PDF beside the document; "/pt FILE PRINTER" names a printer for
// the job; the exit status tells whether everything printed, or that an argument is missing.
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
// without a window system named; its exit status and what it wrote on standard error.
struct ProgramRun {
    int status = -1;
    QString errors;
};
ProgramRun RunUnattended(const QString& folder, const QStringList& arguments)
{
    const QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(VELMARO_PROGRAM), arguments);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << qPrintable(arguments.join(u' ')) << ": the program waits";
        return {};
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << qPrintable(arguments.join(u' '));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// Each line the program writes on standard error is its own and says so.
void ExpectOwnMessages(const QString& errors, const char* what)
{
    for (const QString& line : errors.split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("velmaro: "))) << what << ": " << qPrintable(line);
    }
}

// No message waits for a click: each goes to standard error and the program goes on with the next
// file.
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
    for (const auto& c : cases) {
        for (const QString& pdf : {QStringLiteral("sw/A.pdf"), QStringLiteral("sw/B.pdf")})
            QFile::remove(FilePath(pdf));
        const ProgramRun run = RunUnattended(files.path(), c.arguments);
        EXPECT_EQ(run.status, c.status) << c.what << ":\n" << qPrintable(run.errors);
        if (!c.told.isEmpty()) {
            EXPECT_TRUE(run.errors.contains(c.told)) << c.what << ":\n" << qPrintable(run.errors);
        }
        ExpectOwnMessages(run.errors, c.what);
        for (const QString& pdf : c.printed)
            EXPECT_EQ(PdfPageCount(FilePath(pdf)), 1) << c.what << ": " << qPrintable(pdf);
    }
}

// A print switch without the arguments its synopsis needs prints nothing, not even on the default
// printer: the program says what is missing and how the switch is written, and ends with a failure.
TEST_F(ScratchFilesFixture, APrintSwitchWithoutItsArgumentsSaysWhatIsMissing)
{
    Write(QStringLiteral("A.qv3"));
    const QString print = QStringLiteral("velmaro: Usage: velmaro /p FILE...");
    const QString printTo = QStringLiteral("velmaro: Usage: velmaro /pt FILE PRINTER [DRIVER PORT]");
    const QString pdfWriter = QStringLiteral("Print to File (PDF)");
    const struct {
        QStringList arguments;
        const char* missing;
        QString synopsis;
    } cases[] = {
        {{QStringLiteral("/p")}, "/p needs the FILE to print", print},
        {{QStringLiteral("/pt")}, "/pt needs the FILE to print and the PRINTER", printTo},
        {{QStringLiteral("/pt"), QStringLiteral("A.qv3")}, "/pt needs the PRINTER after the FILE", printTo},
        {{QStringLiteral("/pt"), QStringLiteral("A.qv3"), pdfWriter, QStringLiteral("driver")},
         "/pt needs the PORT after the DRIVER", printTo},
        {{QStringLiteral("/pt"), QStringLiteral("A.qv3"), pdfWriter, QStringLiteral("driver"), QStringLiteral("port"),
          QStringLiteral("B.qv3")},
         "/pt prints one FILE and takes nothing after the PORT: B.qv3", printTo},
    };
    for (const auto& c : cases) {
        const QString call = c.arguments.join(u' ');
        const ProgramRun run = RunUnattended(files.path(), c.arguments);
        EXPECT_EQ(run.status, 2) << qPrintable(call);
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("velmaro: ") + QLatin1String(c.missing)))
            << qPrintable(call) << ":\n" << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(c.synopsis)) << qPrintable(call) << ":\n" << qPrintable(run.errors);
        ExpectOwnMessages(run.errors, qPrintable(call));
        EXPECT_FALSE(QFileInfo::exists(FilePath(QStringLiteral("A.pdf")))) << qPrintable(call) << ": nothing printed";
    }
}

} // namespace
