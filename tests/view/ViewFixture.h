// Documents in windows with their edit views, as the document templates make them, for the
// view's tests; each test has a scratch profile and scripted messages.
#pragma once

#include "app/AppTestSupport.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CMyTabCtrl.h"
#include "app/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "platform/MessageService.h"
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

struct ViewFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::vector<std::unique_ptr<CMDIVelmaroChild>> frames;

    // A new document of `sections` sections, each with one tablature staff and `bars` bars.
    CVelmaroDoc& MakeDocument(int sections, int bars = 1)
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
        session = std::make_unique<DocumentSession>(std::move(doc), nullptr);
        return session->Doc();
    }
    CVelmaroDoc& Doc() { return session->Doc(); }

    // A window on the document, shown at the given size, after its first update.
    CVelmaroView* OpenWindow(int width = 800, int height = 600)
    {
        auto frame = std::make_unique<CMDIVelmaroChild>(session.get());
        frame->resize(width, height);
        frame->show();
        frame->TabbedView()->OnInitialUpdate();
        CVelmaroView* view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        frames.push_back(std::move(frame));
        QCoreApplication::processEvents();
        return view;
    }
};
