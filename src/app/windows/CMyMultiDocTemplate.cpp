/*
 * Opens documents of one type. The type's names and extension are the lines of a single string
 * table text, and the extension decides which paths match and which files open untitled. Opening
 * builds a session and a window, reads or creates the document, titles it, hands the session to
 * the application and only then runs the window's first update. Until that hand-over both objects
 * are held locally, so an early return discards them.
 */
#include "app/windows/CMyMultiDocTemplate.h"

#include "app/AppStrings.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/CVelmaroView.h"

#include <new>

namespace {
const QString kTemplateExtension = QStringLiteral(".qvt");
const QString kMidiExtension = QStringLiteral(".mid");
} // namespace

CMyMultiDocTemplate::CMyMultiDocTemplate(int stringId) : m_stringId(stringId) {}

QString CMyMultiDocTemplate::GetDocString(DocStringIndex index) const
{
    // The names follow the language in use; the extension and the type's id are the same in
    // every language.
    const bool named = index != filterExt && index != regFileTypeId;
    const StringTable& table = StringTable::Instance();
    // The index counts lines from 0, so filterExt (4) picks the fifth; value() gives an empty
    // string when the text has fewer lines.
    return (named ? table.Get(m_stringId) : table.English(m_stringId)).split(u'\n').value(index);
}

bool CMyMultiDocTemplate::MatchesPath(const QString& path) const
{
    const QString extension = FilterExtension();
    // Every path ends in an empty string, so a type without an extension must be ruled out first.
    return !extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive);
}

bool CMyMultiDocTemplate::OpensUntitled() const
{
    return FilterExtension().compare(kTemplateExtension, Qt::CaseInsensitive) == 0 || IsMidiType();
}

bool CMyMultiDocTemplate::IsMidiType() const
{
    return FilterExtension().compare(kMidiExtension, Qt::CaseInsensitive) == 0;
}

QString CMyMultiDocTemplate::NextUntitledTitle()
{
    // The types share their document name, so a number another type gave, or that an open
    // document took otherwise, is passed over: no two open documents are called alike.
    QStringList taken;
    if (const CVelmaroApp* app = VelmaroApp()) {
        for (const DocumentSession* session : app->Documents())
            taken << session->Title();
    }
    QString title;
    // The count only goes up: with a document name "Doc", a count of 0 and "Doc1" open, the result
    // is "Doc2" and the count stays at 2.
    do
        title = GetDocString(docName) + QString::number(++m_untitledCount);
    while (taken.contains(title, Qt::CaseInsensitive));
    return title;
}

DocumentSession* CMyMultiDocTemplate::OpenDocumentFile(const QString& path, bool addToMru, bool makeVisible)
{
    // Declared before the window's owner, so an early return deletes the window first, while its
    // session still exists.
    std::unique_ptr<DocumentSession> session;
    CMDIVelmaroChild* frame = nullptr;
    try {
        session = std::make_unique<DocumentSession>(std::make_unique<CVelmaroDoc>(), this);
        frame = CreateNewFrame(*session);
    } catch (const std::bad_alloc&) {
        ShowMessage(IDS_FAILED_TO_CREATE_DOC, MessageButtons::Ok, MessageIcon::Error);
        return nullptr;
    }
    // Until the document is read the window belongs to this function; it is deleted on failure.
    std::unique_ptr<CMDIVelmaroChild> pending(frame);
    CVelmaroDoc& doc = session->Doc();
    if (!path.isEmpty()) {
        WaitCursor wait;
        const bool isTemplate = FilterExtension().compare(kTemplateExtension, Qt::CaseInsensitive) == 0;
        // A template is read into a document already set up as new.
        if (isTemplate && !doc.OnNewDocument())
            return nullptr;
        if (!doc.OnOpenDocument(path))
            return nullptr;
        // This branch sets no path name, so addToMru has no effect on it.
        if (OpensUntitled())
            session->SetTitle(NextUntitledTitle());
        else
            session->SetPathName(path, addToMru);
    } else {
        session->SetTitle(NextUntitledTitle());
        // Set before the first update, which reads it to decide about the focus.
        session->SetEmbedded(!makeVisible);
        if (!doc.OnNewDocument())
            return nullptr;
    }
    // Taken before the move below empties the unique_ptr.
    DocumentSession* opened = session.get();
    VelmaroApp()->AddDocument(std::move(session));
    {
        const PaintingSuspension suspended(!opened->IsEmbedded());
        InitialUpdateFrame(pending.release(), opened, makeVisible);
    }
    return opened;
}

CMDIVelmaroChild* CMyMultiDocTemplate::CreateNewFrame(DocumentSession& session)
{
    return new CMDIVelmaroChild(session);
}

void CMyMultiDocTemplate::InitialUpdateFrame(CMDIVelmaroChild* frame, DocumentSession* session, bool makeVisible)
{
    CMainFrame* main = VelmaroApp()->MainFrame();
    if (makeVisible && main)
        main->AddChild(frame);
    frame->TabbedView()->OnInitialUpdate();
    // An edit view that yields no CVelmaroView is left without this update.
    if (CVelmaroView* view = CVelmaroView::Of(frame->EditView()))
        RunReported([view] { view->OnInitialUpdate(); });
    if (!session->IsEmbedded())
        frame->TabbedView()->EditView()->setFocus();
}
