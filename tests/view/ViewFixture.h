// Edit views on documents for the view's tests, each view a window of its own in a fake shell;
// each test has a scratch profile, scripted messages and scripted dialogs.
#pragma once

#include "FakeViewShell.h"
#include "view/options/ScriptedViewDialogs.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintInfo.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "support/ScratchProfile.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Records the paint events of a widget: whether it was repainted, and where.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintRecorder() override { m_widget->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    bool Nothing() const { return painted.isEmpty(); }
    bool Whole() const { return (QRegion(m_widget->rect()) - painted).isEmpty(); }
    bool Partly() const { return !Nothing() && !Whole(); }
    void Reset() { painted = QRegion(); }

    QRegion painted;

private:
    QWidget* m_widget;
};

// A new document of `sections` sections, each with one tablature staff and `bars` bars.
inline std::unique_ptr<CVelmaroDoc> NewDocument(int sections, int bars = 1)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnNewDocument());
    for (int i = 1; i < sections; ++i)
        doc->AddSection();
    for (int i = 0; i < sections; ++i) {
        CPiece& section = doc->GetSection(i);
        while (section.GetLastBarIndex() < bars - 1)
            section.AppendBar();
    }
    doc->SetCurrentSection(0);
    doc->SetModifiedFlag(false);
    return doc;
}

struct ViewFixture : ::testing::Test {
    // The program loads its music fonts before any window opens; so does every view test,
    // whichever test runs first.
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    // Laying a document out gives the application's printer its paper, which new documents take:
    // each test leaves the printer as it found it.
    struct KeptApplicationPrinter {
        PrinterSettings saved = ApplicationPrinter();
        ~KeptApplicationPrinter() { ApplicationPrinter() = saved; }
    } keptPrinter;
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    ScopedFakeShell shell;
    ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellDocument> session;
    std::vector<std::unique_ptr<CVelmaroView>> frames;

    // A new document of `sections` sections, each with one tablature staff and `bars` bars.
    CVelmaroDoc& MakeDocument(int sections, int bars = 1)
    {
        UseDocument(NewDocument(sections, bars));
        return session->Doc();
    }
    // The windows on the document before go with it: none outlives the document it shows.
    void UseDocument(std::unique_ptr<CVelmaroDoc> doc)
    {
        frames.clear();
        session = std::make_unique<ShellDocument>(std::move(doc));
    }
    CVelmaroDoc& Doc() { return session->Doc(); }
    void UseColours(const DisplayColours& colours) { shell->colours = colours; }

    // A window on the document after its first update, maximised as a document window opens.
    CVelmaroView* OpenWindow(int width = 800, int height = 600)
    {
        auto view = std::make_unique<CVelmaroView>(session->Doc());
        shell->AddWindow(*view, *session);
        view->resize(width, height);
        view->setWindowState(Qt::WindowMaximized);
        view->show();
        view->OnInitialUpdate();
        frames.push_back(std::move(view));
        QCoreApplication::processEvents();
        return frames.back().get();
    }

    // The view's drawing as recorded, on a context of the view's window.
    static std::unique_ptr<RecordingDeviceContext> Record(CVelmaroView& view)
    {
        auto dc = std::make_unique<RecordingDeviceContext>(DeviceInfo::Of(*view.viewport()));
        view.OnPrepareDC(*dc);
        view.OnDraw(*dc);
        return dc;
    }

    // Page `page` drawn through the view's page layout as the printer draws it, its lines recorded
    // into `table`.
    static std::unique_ptr<RecordingDeviceContext> RecordPage(CVelmaroView& view, int page, PageLineTable& table)
    {
        auto dc = std::make_unique<RecordingDeviceContext>(view.PrinterContext().Device());
        PrintInfo info;
        info.preview = true;
        info.currentPage = page;
        info.table = &table;
        view.RenderPages(*dc, info);
        return dc;
    }
};
