// A document window on a long section, as the edit window's and the editing benchmarks measure it:
// 1400 by 600 pixels on a texted voice, a lute and a bass of 300 bars (or another section of 300
// bars), scrolled to the middle of the section with the caret on its middle measure.
#pragma once

#include "view/EditWindowFixtures.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

struct LongSectionWindow {
    static constexpr int kBars = 300;
    static constexpr int kEditedBar = kBars / 2;

    LongSectionWindow() : LongSectionWindow(edit_fixtures::LongSong(kBars)) {}
    // The same window on another section of kBars bars.
    explicit LongSectionWindow(std::unique_ptr<CPiece> section)
    {
        MusicFonts::Load();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(section));
        session = std::make_unique<DocumentSession>(edit_fixtures::LaidOutDocument(std::move(sections)), nullptr);
        frame = std::make_unique<CMDIVelmaroChild>(*session);
        frame->show();
        frame->setWindowState(Qt::WindowNoState);
        frame->resize(1400, 600);
        frame->TabbedView()->OnInitialUpdate();
        view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        view->CurrentPageLine->FirstMeasure = kEditedBar - 2;
        view->EditCaret.Measure = kEditedBar;
        QCoreApplication::processEvents();
        view->viewport()->repaint();
    }

    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<CMDIVelmaroChild> frame;
    CVelmaroView* view = nullptr;
};
