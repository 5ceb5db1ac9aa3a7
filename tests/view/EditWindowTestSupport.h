// A window on a document of real music with the program's fonts and colours, for the edit
// window's tests and pictures. Windows is the fixture that opens the windows: the view's own
// (ViewFixture) or the application's document windows.
#pragma once

#include "EditWindowFixtures.h"
#include "ViewFixture.h"

#include "platform/gui/fonts/MusicFonts.h"
#include "view/drawing/DisplayColours.h"

template <class Windows>
struct EditWindowFixtureOn : Windows {
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    EditWindowFixtureOn() { this->UseColours(DisplayColours::Load(Profile::Instance())); }

    // A window of the given size on the document.
    CVelmaroView* Open(std::unique_ptr<CVelmaroDoc> doc, int width = 1200, int height = 500)
    {
        this->frames.clear();
        this->UseDocument(std::move(doc));
        CVelmaroView* view = this->OpenWindow(width, height);
        // A document window opens maximised, at the size of the screen.
        this->frames.back()->setWindowState(Qt::WindowNoState);
        this->frames.back()->resize(width, height);
        QCoreApplication::processEvents();
        return view;
    }
};

using EditWindowFixture = EditWindowFixtureOn<ViewFixture>;
