// One open document of the running program: the document itself, its type, its title and the
// windows that show it. It handles the document's own commands (Save, Save As, Close) and
// ends when its last window closes.
#pragma once

#include "platform/services/CommandTarget.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class CMDIVelmaroChild;
class CMyMultiDocTemplate;
class CVelmaroDoc;

class DocumentSession : public QObject, public CommandTarget {
    Q_OBJECT
public:
    DocumentSession(std::unique_ptr<CVelmaroDoc> document, CMyMultiDocTemplate* docTemplate);
    ~DocumentSession() override;

    CVelmaroDoc& Doc() const { return *m_document; }
    CMyMultiDocTemplate* Template() const { return m_template; }

    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    // Names the document's file; the title becomes the file's name without its extension.
    void SetPathName(const QString& path, bool addToRecentFiles);

    // A document embedded in another program's window: no section tabs, no playback progress.
    bool IsEmbedded() const { return m_embedded; }
    void SetEmbedded(bool embedded) { m_embedded = embedded; }

    const std::vector<CMDIVelmaroChild*>& Frames() const { return m_frames; }
    void AddFrame(CMDIVelmaroChild* frame);
    void RemoveFrame(CMDIVelmaroChild* frame);
    // True when the window may close (its playback is stopped first): another window shows the
    // document, or the user saved or dropped its changes.
    bool CanCloseFrame(const CMDIVelmaroChild* frame);
    // Asks whether to save a modified document, after its open text editors closed and stored
    // their texts and the playback of its windows stopped; false when the user cancels.
    bool SaveModified();

    // File > Save: false when the document was not saved.
    bool DoFileSave();
    // File > Save As, or Save of a document that needs a name: asks for a ".qv3" file name.
    bool DoSaveAs();
    // Writes the document to `path` and names it so.
    bool DoSave(const QString& path);
    // File > Close: closes every window of the document after the save question.
    void OnFileClose();
    // Closes every window of the document without asking; its changes are dropped.
    void CloseWindows();

    // The ".qv3" name under which a document is written: a name ending in another document
    // type's extension gets ".qv3" in its place, any other name gets ".qv3" appended.
    static QString PathForSave(const QString& path);

signals:
    // The last window closed; the session is deleted later.
    void Closed(DocumentSession* session);

private:
    // Ends the playback of a window's view, paused or waiting for the next section.
    static void StopPlayback(const CMDIVelmaroChild* frame);
    void UpdateFrameTitles();
    void RegisterHandlers();

    std::unique_ptr<CVelmaroDoc> m_document;
    CMyMultiDocTemplate* m_template;
    QString m_title;
    bool m_embedded = false;
    std::vector<CMDIVelmaroChild*> m_frames;
};
