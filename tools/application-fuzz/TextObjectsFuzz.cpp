// Pastes arbitrary bytes as the text editors' objects (application/x-velmaro-text-objects: the rich
// text of a copied part and the objects in it) into a text editor of the running program, through
// its Paste, then closes the editor, which stores the text with its objects, and opens it again,
// which reads them back. The first byte chooses the text: bit 0 the cover page or the text at the
// beginning of the first section. Nothing may crash, hang, read out of bounds or overflow.
#include "FuzzApplication.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/base/CommandIds.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/RichEditControl.h"
#include "pages/text-editor/TextClipboard.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
CText* OpenEditor(CVelmaroApp& app, CVelmaroView& view, int command)
{
    app.MainFrame()->Router().Execute(command);
    return qobject_cast<CText*>(view.TextEditorWindow.data());
}

void CloseEditor(CText* editor)
{
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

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
    const int command = (data[0] & 1) != 0 ? ID_EDIT_TEXT_AT_BEGINNING : ID_EDIT_COVER_PAGE;
    CText* editor = OpenEditor(app, view, command);
    if (!editor)
        std::abort();
    auto* copied = new QMimeData;
    copied->setData(QString::fromLatin1(TextClipboard::kObjectsMimeType),
                    QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    QGuiApplication::clipboard()->setMimeData(copied);
    editor->RichEdit().paste();
    CloseEditor(editor);
    if (CText* again = OpenEditor(app, view, command))
        CloseEditor(again);
    FuzzApplication::CloseAll(app);
    return 0;
}
