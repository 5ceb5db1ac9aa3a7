// "velmaro --help", "-h" and "--version" print their answer and end at once, without a display.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Runs the built program as a separate process for each case and compares its exit and standard
// output with what the case expects.
TEST(CommandLineAnswers, HelpAndVersionPrintAndEndWithoutStartingTheProgram)
{
    // Pieces of the help text, not the whole of it: each is searched for on its own, so the
    // wording and order around them may change.
    const QStringList switches = {QStringLiteral("/p"),     QStringLiteral("/pt"),        QStringLiteral("-nologo"),
                                  QStringLiteral("/m, /t"), QStringLiteral("-Embedding"), QStringLiteral("--version")};
    const struct {
        QStringList arguments;
        QStringList printed;
    } cases[] = {
        {{QStringLiteral("--help")}, switches},
        {{QStringLiteral("-h")}, switches},
        {{QStringLiteral("Lute Book.qv3"), QStringLiteral("--help")}, switches},
        {{QStringLiteral("--version")}, {QStringLiteral("Velmaro " VELMARO_VERSION "\n")}},
    };
    // A program that reached for the window system would fail here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Naming xcb keeps a platform set in the caller's environment, such as offscreen, from letting
    // a start of the window system succeed unnoticed.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto& c : cases) {
        const QString call = c.arguments.join(u' ');
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELMARO_PROGRAM), c.arguments);
        // Waits at most 30 seconds; a failed ASSERT leaves the whole test, so the cases after a
        // hanging one are not run.
        ASSERT_TRUE(program.waitForFinished(30000)) << qPrintable(call) << ": the program did not end";
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << qPrintable(call);
        EXPECT_EQ(program.exitCode(), 0) << qPrintable(call);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        for (const QString& text : c.printed)
            EXPECT_TRUE(out.contains(text)) << qPrintable(call) << " prints " << qPrintable(text) << ":\n"
                                            << qPrintable(out);
    }
}

} // namespace
