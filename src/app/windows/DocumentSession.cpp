/*
 * Ties one document to its type, title and windows, and carries out its save and close commands.
 * DoFileSave turns to DoSaveAs when a name is needed, and that ends in DoSave; a successful save
 * sets the path name again, which also retitles the windows. Closing the document goes through
 * SaveModified, where a failed or cancelled save counts as a refusal to close. The session does
 * not delete itself: it emits Closed once its last window is removed.
 */
#include "app/windows/DocumentSession.h"

#include "app/AppStrings.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "app/CVelmaroApp.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "view/CVelmaroView.h"
#include "view/DocumentTitle.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString kDocumentExtension = QStringLiteral(".qv3");
} // namespace

DocumentSession::DocumentSession(std::unique_ptr<CVelmaroDoc> document, CMyMultiDocTemplate* docTemplate)
    : m_document(std::move(document)), m_template(docTemplate)
{
    RegisterHandlers();
}

// Defined here because the unique_ptr needs the complete CVelmaroDoc, which the header only
// declares.
DocumentSession::~DocumentSession() = default;

void DocumentSession::SetTitle(const QString& title)
{
    m_title = title;
    UpdateFrameTitles();
}

void DocumentSession::SetPathName(const QString& path, bool addToRecentFiles)
{
    // An absolute path still names the same file after the current directory changes.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_document->SetPathName(absolute);
    SetTitle(DocumentTitleForPath(absolute).value_or(QFileInfo(absolute).fileName()));
    if (addToRecentFiles) {
        if (CVelmaroApp* app = VelmaroApp())
            app->RecentFiles().Add(absolute);
    }
}

void DocumentSession::AddFrame(CMDIVelmaroChild* frame)
{
    m_frames.push_back(frame);
    UpdateFrameTitles();
}

void DocumentSession::RemoveFrame(CMDIVelmaroChild* frame)
{
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), frame), m_frames.end());
    // The numbers are given out anew: when one of two windows goes, the other loses its suffix.
    UpdateFrameTitles();
    // Emitted last, so nothing here touches the session after the listeners have run.
    if (m_frames.empty())
        emit Closed(this);
}

void DocumentSession::UpdateFrameTitles()
{
    // Several windows on one document are told apart as "title:1", "title:2".
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const QString suffix = m_frames.size() > 1 ? QStringLiteral(":%1").arg(i + 1) : QString();
        m_frames[i]->setWindowTitle(m_title + suffix);
    }
}

void DocumentSession::StopPlayback(const CMDIVelmaroChild* frame)
{
    // Stop takes the rests of the padding out before the document is saved or dropped.
    if (CVelmaroView* view = CVelmaroView::Of(frame->EditView()))
        view->OnStop();
}

bool DocumentSession::CanCloseFrame(const CMDIVelmaroChild* frame)
{
    StopPlayback(frame);
    // Only the document's last window leads to the save question; closing one of several loses no
    // changes.
    const bool otherWindows = std::any_of(m_frames.begin(), m_frames.end(),
                                          [frame](const CMDIVelmaroChild* f) { return f != frame; });
    return otherWindows || SaveModified();
}

bool DocumentSession::SaveModified()
{
    // An open text editor closes first, as its close box closes it, so that its text is in the
    // document when the question comes.
    for (CMDIVelmaroChild* frame : m_frames) {
        // One editor that stays open stops the whole close; editors already closed before it are
        // not opened again.
        if (!frame->CloseTextEditor())
            return false;
    }
    for (const CMDIVelmaroChild* frame : m_frames)
        StopPlayback(frame);
    // Tested only now, because text stored by a closing editor can be what modified the document.
    if (!m_document->IsModified())
        return true;
    const QString name = m_document->GetPathName().isEmpty() ? m_title : m_document->GetPathName();
    switch (ShowMessage(LoadString(IDS_ASK_TO_SAVE).arg(QDir::toNativeSeparators(name)), MessageButtons::YesNoCancel,
                        MessageIcon::Warning)) {
    // The save's own result is returned, so a failed save or a cancelled file dialog keeps the
    // document open.
    case MessageAnswer::Yes: return DoFileSave();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

bool DocumentSession::DoFileSave()
{
    switch (m_document->DoFileSave()) {
    case CVelmaroDoc::SaveResult::Saved: SetPathName(m_document->GetPathName(), true); return true;
    case CVelmaroDoc::SaveResult::NeedsName: return DoSaveAs();
    case CVelmaroDoc::SaveResult::Failed: return false;
    }
    return false;
}

bool DocumentSession::DoSaveAs()
{
    const QString current = m_document->GetPathName();
    // An untitled "Doc1" is proposed as "Doc1.qv3" in the current directory, a named document
    // under its own path with the extension put right.
    const QString proposed = current.isEmpty() ? QDir::current().filePath(m_title + kDocumentExtension)
                                               : PathForSave(current);
    // The file filter is the application's main type's, whatever type this document was opened as;
    // its own type serves only when there is no application object.
    CMyMultiDocTemplate* main = VelmaroApp() ? VelmaroApp()->MainTemplate() : m_template;
    QFileDialog dialog(VelmaroApp() ? VelmaroApp()->MainFrame() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(main->GetDocString(CMyMultiDocTemplate::filterName));
    // mid(1) drops the dot, leaving "qv3".
    dialog.setDefaultSuffix(kDocumentExtension.mid(1));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return DoSave(PathForSave(dialog.selectedFiles().constFirst()));
}

// This and DoSaveAs can call each other in turn. Each round shows a new file dialog, and
// cancelling it ends the chain with false.
bool DocumentSession::DoSave(const QString& path)
{
    switch (m_document->SaveDocument(path)) {
    case CVelmaroDoc::SaveResult::Saved: SetPathName(path, true); return true;
    // The user took the offer of another name.
    case CVelmaroDoc::SaveResult::NeedsName: return DoSaveAs();
    case CVelmaroDoc::SaveResult::Failed: return false;
    }
    return false;
}

void DocumentSession::OnFileClose()
{
    if (SaveModified())
        CloseWindows();
}

void DocumentSession::CloseWindows()
{
    // With the flag cleared first, a SaveModified reached while the windows close finds no changes
    // to ask about.
    m_document->SetModifiedFlag(false);
    // A copy is walked because RemoveFrame erases from m_frames, which would invalidate the loop's
    // iterators if a closing window calls it.
    const std::vector<CMDIVelmaroChild*> frames = m_frames;
    for (CMDIVelmaroChild* frame : frames)
        frame->close();
}

QString DocumentSession::PathForSave(const QString& path)
{
    if (path.endsWith(kDocumentExtension, Qt::CaseInsensitive))
        return path;
    if (CVelmaroApp* app = VelmaroApp()) {
        for (const CMyMultiDocTemplate* docTemplate : app->Templates()) {
            // With a type for ".mid", "song.mid" loses its last four characters and becomes
            // "song.qv3"; "notes.txt", matching no type, becomes "notes.txt.qv3". Cutting by
            // length works whatever the case of the extension.
            if (docTemplate->MatchesPath(path))
                return path.left(path.size() - docTemplate->FilterExtension().size()) + kDocumentExtension;
        }
    }
    return path + kDocumentExtension;
}

void DocumentSession::RegisterHandlers()
{
    OnCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSaveAs(); });
    // A document with a lock word is saved by no one but its maker's tools. An untitled document
    // has no file yet: Save asks for its name, changed or not.
    OnUpdate(ID_FILE_SAVE, [this](CommandUpdate& u) {
        u.Enable((Doc().IsModified() || Doc().GetPathName().isEmpty()) && Doc().lockWord == 0);
    });
    // Unlike Save, this ignores the modified flag, so an unchanged document can be written under
    // another name.
    OnUpdate(ID_FILE_SAVE_AS, [this](CommandUpdate& u) { u.Enable(Doc().lockWord == 0); });
    OnCommand(ID_FILE_CLOSE, [this] { OnFileClose(); });
}
