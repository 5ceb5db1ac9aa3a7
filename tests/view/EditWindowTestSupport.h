// A window on a document of real music with the program's fonts and colours, for the edit
// window's tests and pictures.
#pragma once

#include "EditWindowFixtures.h"
#include "ViewFixture.h"

#include "app/DisplayColours.h"
#include "platform/gui/MusicFonts.h"
#include "platform/gui/RecordingDeviceContext.h"

struct EditWindowFixture : ViewFixture {
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    EditWindowFixture()
    {
        const DisplayColours colours = DisplayColours::Load(Profile::Instance());
        app.BackgroundColour = colours.background;
        app.SymbolColour = colours.symbol;
        app.DimmedNoteColour = colours.dimmedNote;
        app.SelectionColour = colours.selection;
        app.SelectionShadeColour = colours.selectionShade;
        app.HiddenNoteColour = colours.hiddenNote;
    }

    // A window of the given size on the document.
    CVelmaroView* Open(std::unique_ptr<CVelmaroDoc> doc, int width = 1200, int height = 500)
    {
        frames.clear();
        session = std::make_unique<DocumentSession>(std::move(doc), nullptr);
        CVelmaroView* view = OpenWindow(width, height);
        // A document window opens maximised, at the size of the screen.
        frames.back()->setWindowState(Qt::WindowNoState);
        frames.back()->resize(width, height);
        QCoreApplication::processEvents();
        return view;
    }

    // The view's drawing as recorded, on a context of the view's window.
    std::unique_ptr<RecordingDeviceContext> Record(CVelmaroView& view)
    {
        auto dc = std::make_unique<RecordingDeviceContext>(DeviceInfo::Of(*view.viewport()));
        view.OnPrepareDC(*dc);
        view.OnDraw(*dc);
        return dc;
    }
};
