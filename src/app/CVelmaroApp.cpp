/*
 * Runs the program from start to exit and owns its open documents. InitInstance loads settings,
 * language and document types, makes the main window and then carries out the command line;
 * ExitInstance writes the settings back. File openings from the menu, the recent list and the
 * command line meet in OpenDocumentFile, which returns a session that is already open or passes
 * the path to the matching type. Sessions enter m_documents through AddDocument and leave it on
 * their Closed signal.
 */
#include "app/CVelmaroApp.h"

#include "app/AppProfile.h"
#include "app/AppStrings.h"
#include "app/windows/ApplicationDialogs.h"
#include "app/windows/ApplicationShell.h"
#include "app/startup/CAboutDlg.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/startup/CMyCommandLineInfo.h"
#include "app/startup/CSplashWnd.h"
#include "app/windows/DocumentSession.h"
#include "app/windows/OpenFilesDialog.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/small/CDialogLanguages.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"
#include "platform/services/Profile.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/desktop/ScreenFit.h"
#include "platform/gui/desktop/WindowTitleRoom.h"
#include "view/CVelmaroView.h"
#include "view/ViewProfile.h"
#include "view/drawing/DisplayColours.h"
#include "view/options/ViewDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// Set first thing in the constructor and cleared last in the destructor, so VelmaroApp() still
// answers while the main window and the documents are being destroyed. Outside that span it is
// null.
CVelmaroApp* g_app = nullptr;

// Translated where it shows, in the About box and on the splash window.
const char* const kLegalNotice = QT_TRANSLATE_NOOP("CAboutDlg", "Copyright (C) the Velmaro developers");
// The file version has four parts, as the build's version gives them or padded with zeros.
constexpr int kFileVersionParts = 4;
const QString kDefaultTemplateName = QStringLiteral("default.qvt");
// The patterns of the first filter of File > Open and of Edit > Insert File; Insert File takes
// documents of both versions and MIDI files (CVelmaroDoc::InsertDocument).
const QString kAllDocumentPatterns = QStringLiteral("*.qv3;*.qv2;*.qvt;*.tab;*.mid");
const QString kInsertDocumentPatterns = QStringLiteral("*.qv3;*.qv2;*.mid");

// The tooltips' colours: white fill, dark grey-green text.
const QColor kTooltipFill(0xFF, 0xFF, 0xFF);
const QColor kTooltipText(0x3D, 0x53, 0x50);

int DefaultsInt(const QString& entry, int defaultValue)
{
    return Profile::Instance().GetInt(ProfileSection::kDefaults, entry, defaultValue);
}
} // namespace

CVelmaroApp* VelmaroApp() { return g_app; }

PaintingSuspension::PaintingSuspension(bool active) : m_app(active ? g_app : nullptr)
{
    if (m_app)
        m_previous = std::exchange(m_app->PaintingSuspended, 1);
}

PaintingSuspension::~PaintingSuspension()
{
    // Nested guards unwind by value: the outer one saves 0 and sets 1, the inner one saves 1 and
    // sets 1, then the inner puts back 1 and the outer 0. Guards must therefore end in the reverse
    // order of their making, as scopes do.
    if (m_app)
        m_app->PaintingSuspended = m_previous;
}

CVelmaroApp::CVelmaroApp()
{
    Q_ASSERT(!g_app);
    g_app = this;
    // Without a primary screen VirtualScreen stays an empty rectangle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        VirtualScreen = screen->virtualGeometry();
    ViewShell::Install(std::make_unique<ApplicationShell>(*this));
    ViewDialogs::Install(std::make_unique<ApplicationDialogs>(*this));
    RegisterHandlers();
}

CVelmaroApp::~CVelmaroApp()
{
    // The window goes before the sessions because a document window calls RemoveFrame on its
    // session as it is destroyed. The sessions are children of this object, but are deleted here
    // rather than by the QObject destructor, which would run only after m_documents and the other
    // members are gone.
    m_mainFrame.reset();
    qDeleteAll(m_documents);
    ViewDialogs::Install(nullptr);
    ViewShell::Install(nullptr);
    g_app = nullptr;
}

bool CVelmaroApp::InitInstance(const QStringList& arguments)
{
    Profile& profile = Profile::Instance();
    // Must come before the language is loaded, which needs ProgramFolder and ProductVersion.
    ReadProgramInformation();
    LoadLanguageModule(profile.GetInt(AppProfile::kApplicationKey, AppProfile::kLanguage, AppProfile::kLanguageDefault));
    UpdateSettingsGeneration();
    m_recentFiles.Load(profile);
    // Needed before the command line is carried out: without types TemplateFor returns null and no
    // file can be opened.
    CreateTemplates();
    if (!MusicFonts::Load())
        qWarning("the music fonts could not all be loaded");

    m_mainFrame = std::make_unique<CMainFrame>();
    // A dialog first grows to its title's width, and is then fitted on the screen.
    WindowsOnScreen::Install();
    WindowTitleRoom::Install();

    CMyCommandLineInfo commandLine;
    commandLine.Parse(arguments);
    // Relative names are resolved against the folder the program was started in, before the
    // current folder can change below.
    commandLine.ResolveFileNames(QDir::current());

    PlayRepeats = DefaultsInt(AppProfile::kPlayRepeats, AppProfile::kPlayRepeatsDefault);
    PlayAllSections = DefaultsInt(AppProfile::kPlayAllSections, AppProfile::kPlayAllSectionsDefault);

    // A start with the FileNew command makes no document. It is turned into FileNothing, and the
    // saved documents folder, if there is one, becomes the current folder.
    if (commandLine.m_nShellCommand == CMyCommandLineInfo::FileNew) {
        commandLine.m_nShellCommand = CMyCommandLineInfo::FileNothing;
        const QString folder = profile.GetString(ProfileSection::kDefaults, AppProfile::kDocumentsDir);
        if (!folder.isEmpty())
            QDir::setCurrent(folder);
    }
    // Fails only for FileOpen when not one of the files could be opened; the program then ends.
    if (!ProcessShellCommand(commandLine))
        return false;
    // The documents are printed: the program ends without showing its window.
    if (m_shellExitCode)
        return true;

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, kTooltipFill);
    tips.setColor(QPalette::ToolTipText, kTooltipText);
    QToolTip::setPalette(tips);

    LoadDisplaySettings();
    // Must be set before OpenSplash below.
    CSplashWnd::SplashEnabledFlag = commandLine.ShowSplash;
    CatalogFolders.Load(profile);

    if (ReloadWindowPlacement(commandLine))
        m_mainFrame->RestoreWorkspace();
    // The main window shows, with the splash over it.
    CSplashWnd::OpenSplash(m_mainFrame.get());
    return true;
}

// The main window is destroyed while the language is still loaded, and Sync comes after all the
// writes so that it covers them. The exit code passes through unchanged.
int CVelmaroApp::ExitInstance(int exitCode)
{
    Profile& profile = Profile::Instance();
    if (CatalogChanged)
        WriteCatalog();
    CatalogFolders.Save(profile);
    profile.WriteInt(ProfileSection::kDefaults, AppProfile::kPlayRepeats, PlayRepeats);
    profile.WriteInt(ProfileSection::kDefaults, AppProfile::kPlayAllSections, PlayAllSections);
    m_recentFiles.Save(profile);
    m_mainFrame.reset();
    m_language.Unload();
    profile.Sync();
    return exitCode;
}

// Either switch alone is enough to prevent the restore, and so is FileDDENoShow, which shows no
// window to place.
bool CVelmaroApp::ReloadWindowPlacement(const CMyCommandLineInfo& commandLine)
{
    switch (commandLine.m_nShellCommand) {
    case CMyCommandLineInfo::FilePrint:
    case CMyCommandLineInfo::FilePrintTo:
    case CMyCommandLineInfo::FileDDENoShow: return false;
    default: return commandLine.SwitchM != 1 && commandLine.SwitchT != 1;
    }
}

void CVelmaroApp::SetPrinterPaper(quint16 paperSize, qint16 paperWidth, qint16 paperLength)
{
    // Changes only the three paper fields of the shared printer settings; the other settings keep
    // their values.
    PrinterSettings& printer = ApplicationPrinter();
    printer.paperSize = paperSize;
    printer.paperWidth = paperWidth;
    printer.paperLength = paperLength;
}

void CVelmaroApp::ShowAboutBox() { CAboutDlg(FileVersionInfo, LegalNoticeText, m_mainFrame.get()).exec(); }

void CVelmaroApp::ReadProgramInformation()
{
    ProgramFolder = QCoreApplication::applicationDirPath();
    // DefaultTemplatePath appends the file name directly to this folder, so the separator has to
    // be there, but not twice.
    if (!ProgramFolder.isEmpty() && !ProgramFolder.endsWith(u'/'))
        ProgramFolder += u'/';
    ProductVersion = QStringLiteral(VELMARO_VERSION);
    QList<int> versionParts = QVersionNumber::fromString(ProductVersion).segments();
    versionParts.resize(kFileVersionParts);
    FileVersionInfo = QVersionNumber(versionParts);
    LegalNoticeText = QString::fromLatin1(kLegalNotice);
}

void CVelmaroApp::SetLanguage(int language)
{
    m_language.Switch(language, LanguageModule::CatalogueFolder(ProgramFolder), ProductVersion);
    // The document windows' captions, section tabs and attribute boxes in the language now in force.
    for (const DocumentSession* document : m_documents) {
        for (const CMDIVelmaroChild* frame : document->Frames()) {
            if (CVelmaroView* view = CVelmaroView::Of(frame->EditView())) {
                view->RetranslateCaptions();
                view->RetranslateAttributeBoxes();
            }
        }
    }
    if (m_mainFrame)
        m_mainFrame->RetranslateMenus();
}

void CVelmaroApp::OnOptionsLanguage()
{
    CDialogLanguages dialog(m_mainFrame.get());
    dialog.Available = LanguageModule::Available(LanguageModule::CatalogueFolder(ProgramFolder));
    dialog.Language = Profile::Instance().GetInt(AppProfile::kApplicationKey, AppProfile::kLanguage,
                                                 AppProfile::kLanguageDefault);
    if (dialog.exec() == QDialog::Accepted)
        SetLanguage(dialog.Language);
}

void CVelmaroApp::LoadLanguageModule(int language)
{
    m_language.Load(language, LanguageModule::CatalogueFolder(ProgramFolder), ProductVersion);
}

void CVelmaroApp::UpdateSettingsGeneration()
{
    Profile& profile = Profile::Instance();
    // A missing entry reads as the old value, so a first start is marked as current too. Any other
    // stored value is left alone, including one written by a different generation.
    if (profile.GetInt(AppProfile::kApplicationKey, AppProfile::kCurrentVersion, AppProfile::kCurrentVersionOld)
        == AppProfile::kCurrentVersionOld)
        profile.WriteInt(AppProfile::kApplicationKey, AppProfile::kCurrentVersion, AppProfile::kCurrentVersionNow);
}

void CVelmaroApp::LoadDisplaySettings()
{
    const DisplayColours colours = DisplayColours::Load(Profile::Instance());
    BackgroundColour = colours.background;
    SymbolColour = colours.symbol;
    DimmedNoteColour = colours.dimmedNote;
    SelectionColour = colours.selection;
    SelectionShadeColour = colours.selectionShade;
    HiddenNoteColour = colours.hiddenNote;
    PaperBack = DefaultsInt(ViewProfile::kPaperBack, ViewProfile::kPaperBackDefault);
}

// Returns whether the start-up goes on. A print command returns true even when printing failed,
// because its outcome travels in m_shellExitCode instead.
bool CVelmaroApp::ProcessShellCommand(const CMyCommandLineInfo& commandLine)
{
    switch (commandLine.m_nShellCommand) {
    case CMyCommandLineInfo::FileOpen: {
        bool opened = false;
        for (const QString& path : commandLine.FileNames)
            opened = OpenDocumentFile(path) != nullptr || opened;
        return opened;
    }
    case CMyCommandLineInfo::FilePrint:
    case CMyCommandLineInfo::FilePrintTo:
        m_shellExitCode = PrintDocumentFiles(commandLine) ? EXIT_SUCCESS : EXIT_FAILURE;
        return true;
    default: return true;
    }
}

bool CVelmaroApp::PrintDocumentFiles(const CMyCommandLineInfo& commandLine)
{
    const QString printTo = commandLine.m_nShellCommand == CMyCommandLineInfo::FilePrintTo ? commandLine.PrinterName
                                                                                            : QString();
    // An empty list counts as a failure, since nothing was printed. With three files of which the
    // second does not open, the third is still printed, but the result is false.
    bool allPrinted = !commandLine.FileNames.isEmpty();
    for (const QString& path : commandLine.FileNames) {
        DocumentSession* session = OpenDocumentFile(path);
        CVelmaroView* view = session && !session->Frames().empty() ? CVelmaroView::Of(session->Frames().front()->EditView())
                                                                   : nullptr;
        // A document that fails is reported and counts as not printed; the next ones still print.
        bool printed = false;
        if (view)
            RunReported([&] { printed = view->OnFilePrintDirect(printTo); });
        allPrinted = allPrinted && printed;
        // Each document is closed before the next one opens, whether or not it was printed.
        if (session)
            session->CloseWindows();
    }
    return allPrinted;
}

void CVelmaroApp::CreateTemplates()
{
    // Destroys the existing types, so pointers handed out earlier by Templates or TemplateFor must
    // not be used after this call.
    m_templates.clear();
    for (const int stringId : {IDR_VELMARO_TYPE, IDR_VELMARO2_TYPE, IDR_TEMPLATE_TYPE, IDR_TAB_TYPE, IDR_MIDI_TYPE})
        m_templates.push_back(std::make_unique<CMyMultiDocTemplate>(stringId));
}

std::vector<CMyMultiDocTemplate*> CVelmaroApp::Templates() const
{
    std::vector<CMyMultiDocTemplate*> templates;
    for (const auto& docTemplate : m_templates)
        templates.push_back(docTemplate.get());
    return templates;
}

// The first match in template order wins, and case is ignored: "song.MID" finds the ".mid" type,
// while "notes.txt" falls back to the main type. The result is null only when there are no types.
CMyMultiDocTemplate* CVelmaroApp::TemplateFor(const QString& path) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->MatchesPath(path))
            return docTemplate.get();
    }
    return MainTemplate();
}

std::vector<DocumentSession*> CVelmaroApp::Documents() const { return m_documents; }

// Ownership passes from the unique_ptr to the QObject parent; m_documents only lists the session.
void CVelmaroApp::AddDocument(std::unique_ptr<DocumentSession> session)
{
    DocumentSession* added = session.release();
    added->setParent(this);
    m_documents.push_back(added);
    connect(added, &DocumentSession::Closed, this, [this](DocumentSession* closed) {
        m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), closed), m_documents.end());
        // The session is still emitting its signal at this point, so deleting it directly would
        // destroy an object whose code is running. It is deleted once control is back in the event
        // loop.
        closed->deleteLater();
    });
}

bool CVelmaroApp::SaveAllModified()
{
    const std::vector<DocumentSession*> documents = m_documents;
    return std::all_of(documents.begin(), documents.end(), [](DocumentSession* session) { return session->SaveModified(); });
}

void CVelmaroApp::CloseAllDocuments()
{
    // Works on a copy, because a session that closes its last window removes itself from
    // m_documents, which would invalidate the iterators of a loop over the list itself.
    const std::vector<DocumentSession*> documents = m_documents;
    for (DocumentSession* session : documents)
        session->CloseWindows();
}

DocumentSession* CVelmaroApp::OpenDocumentFile(const QString& path)
{
    // Sessions are compared by absolute path, so "a.qv3" given while the current folder is "/work"
    // finds the document opened as "/work/a.qv3". A session that has no window is passed over, as
    // there would be nothing to activate.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (DocumentSession* session : m_documents) {
        if (session->Doc().GetPathName() == absolute && !session->Frames().empty()) {
            if (m_mainFrame)
                m_mainFrame->ActivateChild(session->Frames().front());
            return session;
        }
    }
    CMyMultiDocTemplate* docTemplate = TemplateFor(absolute);
    return docTemplate ? docTemplate->OpenDocumentFile(absolute) : nullptr;
}

QString CVelmaroApp::DefaultTemplatePath() const { return ProgramFolder + kDefaultTemplateName; }

// Returns null when the user cancels or the opening fails. The template route goes through
// OpenDocumentFile like any other file, and the ".qvt" type opens its files untitled.
DocumentSession* CVelmaroApp::OnFileNew()
{
    DocumentSession* session = nullptr;
    const QFileInfo defaultTemplate(DefaultTemplatePath());
    if (defaultTemplate.isFile() && defaultTemplate.isReadable()) {
        session = OpenDocumentFile(defaultTemplate.filePath());
    } else if (CMyMultiDocTemplate* main = MainTemplate()) {
        // The first section's options are asked for before the document exists: Cancel makes none.
        const SectionOptions defaults = SectionOptions::ForNewDocument();
        ViewDialogs* dialogs = ViewDialogs::Installed();
        // With no dialogs installed the default options are used without a question.
        const std::optional<SectionOptions> options = dialogs ? dialogs->DefineSection(m_mainFrame.get(), defaults)
                                                              : std::optional<SectionOptions>(defaults);
        if (!options)
            return nullptr;
        // An empty path asks the type for a new document. The section can be built only
        // afterwards, since that is done through the view of the new window.
        session = main->OpenDocumentFile(QString());
        if (session && !session->Frames().empty()) {
            if (CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView()))
                view->BuildFirstSection(*options);
        }
    }
    // Making its first section, or reading it from the template, is no change of the user's: a new
    // document closes without a question until it is edited.
    if (session)
        session->Doc().SetModifiedFlag(false);
    return session;
}

void CVelmaroApp::OnFileOpen()
{
    const QStringList paths = ChooseDocumentFiles(LoadString(IDS_OPEN), kAllDocumentPatterns);
    // Wrapped file by file, so each one takes over the boxes of the window that is active at the
    // moment it opens.
    for (const QString& path : paths)
        KeepingBoxesShown([&] { return OpenDocumentFile(path); });
}

DocumentSession* CVelmaroApp::KeepingBoxesShown(const std::function<DocumentSession*()>& open)
{
    const CMDIVelmaroChild* active = m_mainFrame ? m_mainFrame->ActiveChild() : nullptr;
    const CVelmaroView* before = active ? CVelmaroView::Of(active->EditView()) : nullptr;
    // Read before open() runs, because opening a document can change which window is active.
    const std::vector<AttributeBoxKind> shown = before ? before->ShownAttributeBoxes() : std::vector<AttributeBoxKind>();
    DocumentSession* session = open();
    if (!session || shown.empty() || session->Frames().empty())
        return session;
    CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView());
    // When the file was already open in the active window, both pointers are the same view and its
    // boxes are showing already. The old view is only compared here, not used.
    if (view && view != before)
        view->OpenAttributeBoxes(shown);
    return session;
}

QStringList CVelmaroApp::ChooseInsertFiles()
{
    return ChooseDocumentFiles(LoadString(IDS_INSERT_FILE), kInsertDocumentPatterns);
}

QStringList CVelmaroApp::ChooseDocumentFiles(const QString& title, const QString& firstPatterns)
{
    Profile& profile = Profile::Instance();
    const OpenFilesSetup setup = OpenFilesSetup::Make(
        firstPatterns, Templates(),
        profile.GetInt(ProfileSection::kDefaults, AppProfile::kDefaultFileType, AppProfile::kDefaultFileTypeDefault));
    OpenFilesResult result;
    if (!RunOpenFilesDialog(m_mainFrame.get(), title, setup, result))
        return {};
    // Stored only after the dialog is accepted, so Cancel leaves the remembered filter as it was.
    profile.WriteInt(ProfileSection::kDefaults, AppProfile::kDefaultFileType, result.filterIndex);
    return result.paths;
}

DocumentSession* CVelmaroApp::OpenRecentFile(int index)
{
    const QStringList& entries = m_recentFiles.Entries();
    // With two entries, index 2 returns null and leaves the list untouched; an entry is removed
    // only after an attempt to open it has failed.
    if (index < 0 || index >= entries.size())
        return nullptr;
    DocumentSession* opened = OpenDocumentFile(entries[index]);
    if (!opened)
        m_recentFiles.Remove(index);
    return opened;
}

// The commands that open documents are wrapped in KeepingBoxesShown here, not inside
// OpenDocumentFile, so files from the command line open without taking over boxes.
void CVelmaroApp::RegisterHandlers()
{
    OnCommand(ID_FILE_NEW, [this] { KeepingBoxesShown([this] { return OnFileNew(); }); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](int id) {
        KeepingBoxesShown([this, id] { return OpenRecentFile(id - ID_FILE_MRU_FILE1); });
    });
    OnUpdateRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](CommandUpdate& update) {
        // The offset from the first id is the index in the list, which needs the four ids to be
        // consecutive. With two recent files, offsets 0 and 1 are enabled and 2 and 3 are not.
        update.Enable(update.Id() - ID_FILE_MRU_FILE1 < m_recentFiles.Entries().size());
    });
    OnCommand(ID_APP_ABOUT, [this] { ShowAboutBox(); });
    OnCommand(ID_OPTIONS_LANGUAGE, [this] { OnOptionsLanguage(); });
    OnCommand(ID_FILE_CATALOG, [this] { OnFileCatalog(); });
    // Exit closes the main window instead of quitting directly, so it takes the same route through
    // the close event as closing the window by hand.
    OnCommand(ID_APP_EXIT, [this] {
        if (m_mainFrame)
            m_mainFrame->close();
    });
}
