// Every window of the program under a window manager, which frames and places them: the main
// window, each dialog the menus open (and the dialogs their buttons open), each page of the option
// sheets, the attribute boxes, the text editors, the help window and the print preview open with
// their frames whole inside the screen's available area. The CTest tests
// windows_under_a_window_manager and windows_on_a_small_screen run them on virtual displays of
// 1400 x 900 and 1024 x 768; elsewhere they are skipped.
#include "app/DocumentFileFixture.h"
#include "app/ProgramTour.h"
#include "support/WindowManagerFrames.h"

#include "app/startup/HelpPage.h"
#include "app/startup/HelpWindow.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "pages/text-editor/CRulerBar.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/RichEditControl.h"
#include "view/CVelmaroView.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "model/sections/Piece.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTest>

namespace {

QString FrameText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

struct WindowsUnderAWindowManager : DocumentFixture {
    std::unique_ptr<InstrumentTuningSheet> previousTuningSheet;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (qEnvironmentVariableIsSet("VELMARO_WINDOW_MANAGER"))
                FAIL() << "the window manager's display is not in use";
            GTEST_SKIP() << "needs X11 and a window manager";
        }
        DocumentFixture::SetUp();
        previousTuningSheet = InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
        const QString path = FilePath(QStringLiteral("windows.qv3"));
        ASSERT_TRUE(ProgramTour::SaveDocument(path));
        ASSERT_NE(app.OpenDocumentFile(path), nullptr);
        app.MainFrame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame()));
    }
    void TearDown() override
    {
        if (previousTuningSheet)
            InstrumentTuningSheet::Install(std::move(previousTuningSheet));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            DocumentFixture::TearDown();
    }
};

TEST_F(WindowsUnderAWindowManager, EveryWindowOpensWholeOnTheScreen)
{
    QStringList outside;
    QStringList unframed;
    ProgramTour tour;
    tour.look = [&](const QString& name, QWidget& shown) {
        QWidget& window = *shown.window();
        const QRect frame = WindowManagerFrames::Settled(window);
        const QRect available = window.screen()->availableGeometry();
        if (frame == window.geometry() && !(window.windowFlags() & Qt::FramelessWindowHint))
            unframed << name;
        if (!available.contains(frame))
            outside << QStringLiteral("%1: %2 on %3").arg(name, FrameText(frame), FrameText(available));
    };
    tour.lookMenu = [](const QString&, const QMenu&) {};
    tour.lookMenuBar = [](const QString&, const QWidget&) {};
    QStringList missing = tour.Walk(app);
    // Help > Contents, on the help pages the build makes.
    app.ProgramFolder = QStringLiteral(VELMARO_TRANSLATIONS "/../");
    ASSERT_TRUE(app.MainFrame()->Router().Execute(ID_HELP_CONTENTS));
    if (HelpWindow* help = HelpPage::Window(); help && help->isVisible()) {
        tour.look(QStringLiteral("help window"), *help);
        help->close();
    } else {
        missing << QStringLiteral("help window");
    }
    EXPECT_TRUE(missing.isEmpty()) << "did not come up: " << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(unframed.isEmpty()) << "no frame: " << unframed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(outside.isEmpty()) << "not whole on the screen:\n  "
                                   << outside.join(QStringLiteral("\n  ")).toStdString();
}

// A text editor of a page wider than the screen (A3 lying), framed and placed by the window
// manager, opens whole on the screen at the page's left edge, its scroll bar at the left; the
// bar's end shows the page's end. The cover page's editor and the preface's alike.
TEST_F(WindowsUnderAWindowManager, AWidePagesEditorOpensAtItsLeftEdge)
{
    CVelmaroView* view = ProgramTour::ActiveView(app);
    ASSERT_NE(view, nullptr);
    CVelmaroDoc& doc = *view->Document;
    doc.paperSize = 8;
    doc.paperWidth = 2970;
    doc.paperLength = 4200;
    doc.orientation = 1;
    view->PageLayout().ResetPrinter();
    doc.coverText = QStringLiteral("{\\rtf1 Il primo libro de intavolatura di liuto\\par}");
    doc.prefaceChapters[0] = doc.coverText;
    for (const int command : {ID_EDIT_COVER_PAGE, ID_EDIT_PREFACE}) {
        SCOPED_TRACE(command == ID_EDIT_COVER_PAGE ? "cover page" : "preface");
        ASSERT_TRUE(app.MainFrame()->Router().Execute(command));
        auto* editor = qobject_cast<CText*>(view->TextEditorWindow.data());
        ASSERT_NE(editor, nullptr);
        const QRect frame = WindowManagerFrames::Settled(*editor);
        EXPECT_TRUE(editor->screen()->availableGeometry().contains(frame)) << FrameText(frame).toStdString();
        QTextEdit& edit = editor->RichEdit();
        QScrollBar* sideways = edit.horizontalScrollBar();
        ASSERT_GT(sideways->maximum(), sideways->minimum()) << "the page is wider than the screen";
        const auto textStart = [&] { return edit.cursorRect(QTextCursor(edit.document())).left(); };
        EXPECT_EQ(sideways->value(), sideways->minimum());
        EXPECT_LE(std::abs(textStart()), 2) << "the view shows the page's left edge";
        EXPECT_EQ(editor->Ruler().Origin(), editor->Ruler().LeftBorder());
        sideways->triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
        EXPECT_EQ(textStart(), -sideways->value()) << "the view goes as far as the bar";
        view->CloseTextEditor();
        QCoreApplication::processEvents();
    }
}

} // namespace
