// Pastes arbitrary bytes as the measure clipboard's data (application/x-velmaro-selection) into a
// document of the running program, through Edit > Paste, and paints the window. The first byte
// places the caret: bit 0 the section, bits 1-2 the staff, bits 3-5 the measure, bit 6 turns Replace
// Notes on; the rest are the clipboard's bytes. Nothing may crash, hang, read out of bounds or
// overflow; a paste that is refused leaves the document as it was.
#include "FuzzApplication.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"
#include "view/clipboard/SelectionClipboard.h"

#include <QApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzApplication::Start(argc, argv);
    FuzzApplication::SampleDocument();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CVelmaroApp& app = FuzzApplication::Start(nullptr, nullptr);
    CVelmaroView& view = FuzzApplication::OpenSample(app);
    const uint8_t place = data[0];
    view.GoToSection(place & 1, 1, 1);
    const int staff = std::min((place >> 1) & 3, view.CurrentSection->GetLastStaffIndex());
    const int measure = std::min((place >> 3) & 7, view.CurrentSection->GetLastBarIndex());
    view.PlaceCaret(staff, measure, 0, 0);
    CommandRouter& router = app.MainFrame()->Router();
    if (place & 0x40)
        router.Execute(ID_EDIT_REPLACE_NOTES);
    SelectionClipboard::PutMeasures(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    QApplication::processEvents();
    router.Execute(ID_EDIT_PASTE);
    FuzzApplication::Paint(view);
    if (place & 0x40)
        router.Execute(ID_EDIT_REPLACE_NOTES);
    FuzzApplication::CloseAll(app);
    return 0;
}
