// The application object: starts the program, holds the program-wide settings and resources
// that every part of the program reads, and saves its settings at exit.
#pragma once

#include "app/windows/CMyMultiDocTemplate.h"
#include "app/catalog/CatalogFile.h"
#include "app/catalog/CatalogFolderList.h"
#include "app/catalog/CatalogScan.h"
#include "app/startup/LanguageModule.h"
#include "app/windows/PaperTextures.h"
#include "app/windows/RecentFileList.h"
#include "platform/services/CommandTarget.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVersionNumber>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CMainFrame;
class CMyCommandLineInfo;
class DocumentSession;

class CVelmaroApp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // The one application object; VelmaroApp() returns it while it lives.
    CVelmaroApp();
    ~CVelmaroApp() override;

    // The start-up: false ends the program. `arguments` are those after the program's name.
    bool InitInstance(const QStringList& arguments);
    // After a start-up that printed documents from the command line ("/p FILE...", "/pt FILE
    // PRINTER [DRIVER PORT]"): the program's exit status, not 0 when a document was not printed.
    // None when the program runs on.
    std::optional<int> ShellCommandExitCode() const { return m_shellExitCode; }
    // The shut-down: writes what the program keeps and returns the exit code.
    int ExitInstance(int exitCode);

    // False when the command line keeps the saved window placement from being restored
    // (the switches "m" and "t", or a print command).
    static bool ReloadWindowPlacement(const CMyCommandLineInfo& commandLine);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    // The five document types in the order of the file dialogs: ".qv3", ".qv2", ".qvt",
    // ".tab", ".mid". The first is the main one.
    std::vector<CMyMultiDocTemplate*> Templates() const;
    CMyMultiDocTemplate* MainTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }
    // The type whose extension the path has; the main type for any other path.
    CMyMultiDocTemplate* TemplateFor(const QString& path) const;

    // The open documents; a document leaves the list when its last window closes.
    std::vector<DocumentSession*> Documents() const;
    void AddDocument(std::unique_ptr<DocumentSession> session);
    // Asks, document by document in the order they opened, whether to save each modified one;
    // false as soon as the user cancels (the documents answered so far stay open).
    bool SaveAllModified();
    // Closes every document's windows without asking.
    void CloseAllDocuments();
    // Opens a document file in a window of its type; a file that is open already gets its
    // window activated. None when the file could not be read.
    DocumentSession* OpenDocumentFile(const QString& path);

    // File > New: a new untitled document from "default.qvt" in the program's folder when that
    // file can be read, else a new document of the main type whose first section is defined in
    // the unbound Section Options sheet (none after Cancel).
    DocumentSession* OnFileNew();
    // File > Open: the open-file dialog, then every chosen file in the order given.
    void OnFileOpen();
    // Edit > Insert File: the open-file dialog for the documents whose sections are to be
    // inserted, as chosen (their case kept); none when the user cancels.
    QStringList ChooseInsertFiles();
    // The recent file of a File menu entry (0 to 3); an entry that cannot be opened is removed.
    DocumentSession* OpenRecentFile(int index);
    QString DefaultTemplatePath() const;
    RecentFileList& RecentFiles() { return m_recentFiles; }
    const PaperTextures& Paper() const { return m_paper; }

    // ---- The catalog of document files ----
    // Adds the entries of the catalog file that lie under the catalog folders to Catalog; a file
    // that is missing or is no catalog sets CatalogChanged, so that the exit writes a new one.
    void ReadCatalog();
    // Writes the whole catalog to its file; the old file is replaced only by a complete new one.
    // False when the file could not be written.
    bool WriteCatalog();
    // Scans every catalog folder; CatalogChanged is set when an entry was made or replaced. A file
    // that cannot be read is passed over; such files are returned with the reason, for
    // ReportUnreadableCatalogFiles.
    CatalogScan::UnreadableFiles RescanCatalog();
    void ScanCatalogFolder(const QString& folder, CatalogScan::UnreadableFiles& unreadable);
    // After an edit of the folders: the catalog afresh from its file and the folders, written
    // back; CatalogChanged is cleared only when the file was written. Returns what RescanCatalog
    // returns.
    CatalogScan::UnreadableFiles RebuildCatalog();
    // One message after a scan: how many files could not be read, and in a list each one's path
    // with the reason. Nothing when there are none.
    static void ReportUnreadableCatalogFiles(const CatalogScan::UnreadableFiles& files);
    // File > Catalog.
    void OnFileCatalog();

    // Switches the interface to a language picked while the program runs (LanguageModule::Switch)
    // and rebuilds the main window's menus, toolbars and shortcuts from the texts then in force.
    void SetLanguage(int language);
    // Options > Language: the "Languages" dialog; a pick switches the language at once.
    void OnOptionsLanguage();
    // The paper of the application's printer: a paper code and, for a size of the user's own,
    // its width and length in tenths of a millimetre.
    static void SetPrinterPaper(quint16 paperSize, qint16 paperWidth, qint16 paperLength);
    // Help > About: the About box, modal.
    void ShowAboutBox();

    QColor BackgroundColour;
    QColor SymbolColour;
    QColor DimmedNoteColour;
    QColor HiddenNoteColour;
    QColor SelectionColour;
    QColor SelectionShadeColour;
    // 0 plain BackgroundColour (white when it is black), 1 to 4 a paper texture.
    int PaperBack = 0;
    int PlayRepeats = 1;
    int PlayAllSections = 0;
    // While non-zero the edit views paint nothing (a document opens, a tab or section changes).
    int PaintingSuspended = 0;
    // The whole desktop, in which the floating boxes keep themselves.
    QRect VirtualScreen;
    // The program's version in four parts: major, minor, build, revision.
    QVersionNumber FileVersionInfo;
    QString LegalNoticeText;
    QString ProductVersion;
    // The program's folder with a trailing separator; "default.qvt" and the language modules
    // are looked for there.
    QString ProgramFolder;
    CatalogFolderList CatalogFolders;
    int CatalogChanged = 0;
    CatalogIndex Catalog;

private:
    // The open-file dialog with its title, the patterns of its first filter and the filter chosen
    // last time offered first; the files chosen, none when the user cancels.
    QStringList ChooseDocumentFiles(const QString& title, const QString& firstPatterns);
    // Runs what opens a document's window from the File menu: the attribute boxes shown over the
    // window that was active show over the window opened too.
    DocumentSession* KeepingBoxesShown(const std::function<DocumentSession*()>& open);
    void ReadProgramInformation();
    void LoadLanguageModule(int language);
    static void UpdateSettingsGeneration();
    void LoadDisplaySettings();
    bool ProcessShellCommand(const CMyCommandLineInfo& commandLine);
    // Opens, prints directly and closes each file of the command line; false when one of them was
    // not printed.
    bool PrintDocumentFiles(const CMyCommandLineInfo& commandLine);
    void RegisterHandlers();
    void CreateTemplates();

    PaperTextures m_paper;
    std::vector<std::unique_ptr<CMyMultiDocTemplate>> m_templates;
    std::vector<DocumentSession*> m_documents;
    LanguageModule m_language;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::optional<int> m_shellExitCode;
};

CVelmaroApp* VelmaroApp();

// Sets the application's PaintingSuspended for the lifetime of the guard (when active and an
// application exists) and puts back what it was at the end, so that a guard inside another
// leaves painting suspended.
class PaintingSuspension {
public:
    explicit PaintingSuspension(bool active = true);
    ~PaintingSuspension();
    PaintingSuspension(const PaintingSuspension&) = delete;
    PaintingSuspension& operator=(const PaintingSuspension&) = delete;

private:
    CVelmaroApp* m_app;
    int m_previous = 0;
};
