// Opens arbitrary bytes as a document in the running program, as File > Open opens a file: the first
// byte chooses the file's extension (".qv3", ".qvt" or ".qv2"), the rest are the file. A document
// that opens has every section painted in the edit window, then page editing mode switched on with
// its first pages painted and switched off again, and is closed. Nothing may crash, hang, read out
// of bounds or overflow.
#include "FuzzApplication.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <cstddef>
#include <cstdint>

namespace {
const QString kExtensions[] = {QStringLiteral(".qv3"), QStringLiteral(".qvt"), QStringLiteral(".qv2")};
// Pages painted in page editing mode: enough to pass a section's end, few enough to stay quick.
constexpr int kPagesPainted = 4;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzApplication::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CVelmaroApp& app = FuzzApplication::Start(nullptr, nullptr);
    const QString& extension = kExtensions[data[0] % std::size(kExtensions)];
    const QString path = FuzzApplication::WriteScratch(QStringLiteral("input") + extension,
                                                       QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    DocumentSession* session = app.OpenDocumentFile(path);
    CVelmaroView* view = session ? FuzzApplication::ViewOf(*session) : nullptr;
    if (view) {
        for (int section = 0; section <= session->Doc().GetLastSectionIndex(); ++section) {
            view->GoToSection(section, 1, 1);
            FuzzApplication::Paint(*view);
        }
        CommandRouter& router = app.MainFrame()->Router();
        if (router.Execute(ID_OPTIONS_PAGE_EDITING_MODE) && view->PageMode) {
            FuzzApplication::Paint(*view);
            for (int page = 1; page < kPagesPainted && router.Execute(ID_NEXT_PAGE); ++page)
                FuzzApplication::Paint(*view);
            router.Execute(ID_OPTIONS_PAGE_EDITING_MODE);
            FuzzApplication::Paint(*view);
        }
    }
    FuzzApplication::CloseAll(app);
    return 0;
}
