/*
 * Runs the printer setup, which shows the page setup dialog under another title, and checks the
 * printer settings it returns. RunPrinterSetupDialog does not return until the dialog is closed,
 * so a test must first call Answer, which queues the code that operates the dialog once it is up.
 * A second run needs a second Answer. Kept messages from Qt show whether the virtual printer got
 * through without warnings.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/PrinterSetupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

using D = CMyPageSetupDialog;

// Keeps, for its lifetime, the warnings that Qt writes to the terminal, but for the offscreen
// platform's notes on what it does not support.
class QtWarnings {
public:
    // Clears the list as well, since it is static and would otherwise still hold messages from an
    // earlier object.
    QtWarnings() : m_previous(qInstallMessageHandler(&Keep)) { s_kept.clear(); }
    // Puts back the handler that was there before, so the test framework's own output is
    // undisturbed afterwards.
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    // A copy would restore the earlier handler a second time, and too soon for the object still in
    // use.
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    static const QStringList& Kept() { return s_kept; }

private:
    // Qt takes a plain function pointer as its handler, which cannot carry an object. That is why
    // this function and its list are static, and why only one QtWarnings should live at a time.
    static void Keep(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QStringLiteral("This plugin does not support")))
            s_kept << text;
    }

    static inline QStringList s_kept;
    QtMessageHandler m_previous;
};

// Answers the printer setup once it shows; no page setup of ours fails the test.
void Answer(const std::function<void(CMyPageSetupDialog&)>& answer)
{
    // The timer fires once an event loop runs, which here is the dialog's own. The callback is
    // captured by value, because Answer has returned by then.
    QTimer::singleShot(0, [answer] {
        QWidget* shown = QApplication::activeModalWidget();
        // Gives null both when no modal window is up and when it is of another class.
        auto* dialog = qobject_cast<CMyPageSetupDialog*>(shown);
        if (!dialog) {
            ADD_FAILURE() << "the printer setup is no page setup of ours";
            // Closes a foreign dialog, since otherwise the call that opened it would wait forever.
            if (auto* other = qobject_cast<QDialog*>(shown))
                other->reject();
            return;
        }
        answer(*dialog);
    });
}

TEST_F(DialogTest, PrinterSetupOnTheVirtualPrinterTakesPaperAndOrientationWithoutWarnings)
{
    const QtWarnings warnings;
    const PrinterSettings a4 = PrinterSettings::VirtualDefault();
    // Starts as false, so the check after the run also fails if the callback was never reached.
    bool marginsLocked = false;
    Answer([&marginsLocked](CMyPageSetupDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer Setup"));
        EXPECT_EQ(FindControl<QComboBox>(dialog, D::IDC_PAPER_SIZE)->currentData().toInt(), 9);
        EXPECT_TRUE(FindControl<QRadioButton>(dialog, D::IDC_PORTRAIT)->isChecked());
        // The virtual printer prints to the paper's edges; the page's margins are the document's.
        EXPECT_EQ(FindControl<QLineEdit>(dialog, D::IDC_LEFT_MARGIN)->text(), QStringLiteral("0"));
        marginsLocked = !FindControl<QLineEdit>(dialog, D::IDC_TOP_MARGIN)->isEnabled()
                        && !FindControl<QCheckBox>(dialog, D::IDC_SWITCH_LATERAL_MARGINS)->isEnabled();
        QComboBox& size = *FindControl<QComboBox>(dialog, D::IDC_PAPER_SIZE);
        const int letter = size.findData(1);
        size.setCurrentIndex(letter);
        // Sent by hand because setCurrentIndex does not emit activated, as in the page setup
        // tests.
        emit size.activated(letter);
        FindControl<QRadioButton>(dialog, D::IDC_LANDSCAPE)->click();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<PrinterSettings> chosen = RunPrinterSetupDialog(a4);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(marginsLocked);
    EXPECT_EQ(chosen->paperSize, 1);
    // Printer settings are in tenths of a millimetre: 2159 by 2794 is Letter, 215.9 by 279.4 mm,
    // kept upright although landscape is chosen.
    EXPECT_EQ(chosen->paperWidth, 2159);
    EXPECT_EQ(chosen->paperLength, 2794);
    EXPECT_EQ(chosen->orientation, PrinterSettings::kLandscape);
    EXPECT_TRUE(chosen->IsVirtual());
    EXPECT_TRUE(warnings.Kept().isEmpty()) << warnings.Kept().join(u'\n').toStdString();
    EXPECT_TRUE(Said().isEmpty());

    Answer([](CMyPageSetupDialog& dialog) {
        // Changes something before rejecting, so that an empty result means the change was dropped
        // and not that there was none.
        FindControl<QRadioButton>(dialog, D::IDC_LANDSCAPE)->click();
        dialog.reject();
    });
    EXPECT_FALSE(RunPrinterSetupDialog(a4).has_value()) << "Cancel keeps the printer as it was";
}

TEST_F(DialogTest, PrinterSetupKeepsAPaperOfTheUsersOwnSize)
{
    PrinterSettings printer = PrinterSettings::VirtualDefault();
    printer.paperSize = PaperCode::kUserDefined;
    // 170 by 240 mm in tenths. The dialog works in hundredths, so the values go from 1700 to 17000
    // and back, and must return unchanged when only OK is pressed.
    printer.paperWidth = 1700;
    printer.paperLength = 2400;
    printer.orientation = PrinterSettings::kLandscape;
    Answer([](CMyPageSetupDialog& dialog) {
        EXPECT_TRUE(FindControl<QRadioButton>(dialog, D::IDC_LANDSCAPE)->isChecked());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<PrinterSettings> chosen = RunPrinterSetupDialog(printer);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->paperSize, PaperCode::kUserDefined);
    EXPECT_EQ(chosen->paperWidth, 1700);
    EXPECT_EQ(chosen->paperLength, 2400);
    EXPECT_EQ(chosen->orientation, PrinterSettings::kLandscape);
}

} // namespace
