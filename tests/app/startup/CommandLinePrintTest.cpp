// Printing from the command line: "/p FILE..." prints each document directly and ends the program,
// on the virtual printer into a PDF beside the document; "/pt FILE PRINTER" names a printer for
// the job; the exit status tells whether everything printed.
#include "app/DocumentFileFixture.h"

#include "support/PdfPages.h"

#include <QFileInfo>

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

} // namespace
