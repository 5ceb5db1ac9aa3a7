// Edit views in the application's document windows, as the document templates make them, for the
// tests of what the view does to the windows around it; each test has a scratch profile and
// scripted messages.
#pragma once

#include "view/ViewFixture.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMyTabCtrl.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"

struct DocumentWindowFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::vector<std::unique_ptr<CMDIVelmaroChild>> frames;

    // A new document of `sections` sections, each with one tablature staff and `bars` bars.
    CVelmaroDoc& MakeDocument(int sections, int bars = 1)
    {
        UseDocument(NewDocument(sections, bars));
        return session->Doc();
    }
    void UseDocument(std::unique_ptr<CVelmaroDoc> doc)
    {
        session = std::make_unique<DocumentSession>(std::move(doc), nullptr);
    }
    CVelmaroDoc& Doc() { return session->Doc(); }
    void UseColours(const DisplayColours& colours)
    {
        app.BackgroundColour = colours.background;
        app.SymbolColour = colours.symbol;
        app.DimmedNoteColour = colours.dimmedNote;
        app.SelectionColour = colours.selection;
        app.SelectionShadeColour = colours.selectionShade;
        app.HiddenNoteColour = colours.hiddenNote;
    }

    // A window on the document, shown at the given size, after its first update.
    CVelmaroView* OpenWindow(int width = 800, int height = 600)
    {
        auto frame = std::make_unique<CMDIVelmaroChild>(*session);
        frame->resize(width, height);
        frame->show();
        frame->TabbedView()->OnInitialUpdate();
        CVelmaroView* view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        frames.push_back(std::move(frame));
        QCoreApplication::processEvents();
        return view;
    }

    // The section tabs below a view's window.
    static CMyTabCtrl* TabsOf(const CVelmaroView* view)
    {
        const auto* tabbed = qobject_cast<CTabbedView*>(view->parentWidget());
        return tabbed ? tabbed->TabControl() : nullptr;
    }
};
