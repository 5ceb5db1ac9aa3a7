// One of the five document types: its document strings (names, file filter, extension) and
// its count of untitled documents.
#pragma once

#include <QString>
#include <QStringList>

class CMDIVelmaroChild;
class DocumentSession;

class CMyMultiDocTemplate {
public:
    // The seven parts of a document string, in their order.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    // The type whose document string is the text `stringId` of the string table.
    explicit CMyMultiDocTemplate(int stringId);

    int StringId() const { return m_stringId; }
    QString GetDocString(DocStringIndex index) const;
    // The extension with its dot, ".qv3".
    QString FilterExtension() const { return GetDocString(filterExt); }
    // True when the path ends in this type's extension, whatever its case.
    bool MatchesPath(const QString& path) const;
    // Template and MIDI files open as new untitled documents.
    bool OpensUntitled() const;
    bool IsMidiType() const;

    // The title of the next untitled document: the document name and the next running number of
    // this type that no open document's title holds.
    QString NextUntitledTitle();
    int UntitledCount() const { return m_untitledCount; }

    // Opens a document in a new window: the file at `path` (template and MIDI files as new
    // untitled documents), or a new document without one. None, and no window, when the
    // document cannot be made or read; the reader has said why.
    DocumentSession* OpenDocumentFile(const QString& path, bool addToMru = true, bool makeVisible = true);
    // Another window on an open document, and its first update.
    CMDIVelmaroChild* CreateNewFrame(DocumentSession& session);
    void InitialUpdateFrame(CMDIVelmaroChild* frame, DocumentSession* session, bool makeVisible);

private:
    int m_stringId;
    int m_untitledCount = 0;
};
