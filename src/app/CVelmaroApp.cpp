#include "app/CVelmaroApp.h"

#include "app/AppProfile.h"
#include "app/AppStrings.h"
#include "app/CMainFrame.h"
#include "app/CMyCommandLineInfo.h"
#include "app/CommandIds.h"
#include "platform/MessageService.h"
#include "platform/Profile.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QToolTip>

namespace {
CVelmaroApp* g_app = nullptr;

const QString kLegalNotice = QStringLiteral("Copyright (C) the Velmaro developers");

// The tooltips' colours: white fill, dark grey-green text.
const QColor kTooltipFill(0xFF, 0xFF, 0xFF);
const QColor kTooltipText(0x3D, 0x53, 0x50);

int DefaultsInt(const QString& entry, int defaultValue)
{
    return Profile::Instance().GetInt(AppProfile::kDefaults, entry, defaultValue);
}
} // namespace

CVelmaroApp* VelmaroApp() { return g_app; }

CVelmaroApp::CVelmaroApp() : MusicFontCharset(CMainFrame::kSymbolCharset)
{
    Q_ASSERT(!g_app);
    g_app = this;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        VirtualScreen = screen->virtualGeometry();
    RegisterHandlers();
}

CVelmaroApp::~CVelmaroApp()
{
    m_mainFrame.reset();
    g_app = nullptr;
}

bool CVelmaroApp::InitInstance(const QStringList& arguments)
{
    Profile& profile = Profile::Instance();
    ReadProgramInformation();
    m_paper = std::make_unique<PaperTextures>();
    LoadLanguageModule(profile.GetInt(AppProfile::kApplicationKey, AppProfile::kLanguage, AppProfile::kLanguageDefault));
    UpdateSettingsGeneration();
    m_recentFiles.Load(profile);
    CreateTemplates();

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->setAcceptDrops(true);

    CMyCommandLineInfo commandLine;
    commandLine.Parse(arguments);

    PlayRepeats = DefaultsInt(AppProfile::kPlayRepeats, AppProfile::kPlayRepeatsDefault);
    PlayAllSections = DefaultsInt(AppProfile::kPlayAllSections, AppProfile::kPlayAllSectionsDefault);

    if (commandLine.m_nShellCommand == CMyCommandLineInfo::FileNew) {
        commandLine.m_nShellCommand = CMyCommandLineInfo::FileNothing;
        const QString folder = profile.GetString(AppProfile::kDefaults, AppProfile::kDocumentsDir);
        if (!folder.isEmpty())
            QDir::setCurrent(folder);
    }
    if (!ProcessShellCommand(commandLine))
        return false;

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, kTooltipFill);
    tips.setColor(QPalette::ToolTipText, kTooltipText);
    QToolTip::setPalette(tips);

    LoadDisplaySettings();
    CatalogFolders.Load(profile);

    if (ReloadWindowPlacement(commandLine))
        m_mainFrame->RestoreWorkspace();
    m_mainFrame->show();
    return true;
}

int CVelmaroApp::ExitInstance(int exitCode)
{
    Profile& profile = Profile::Instance();
    CatalogFolders.Save(profile);
    profile.WriteInt(AppProfile::kDefaults, AppProfile::kPlayRepeats, PlayRepeats);
    profile.WriteInt(AppProfile::kDefaults, AppProfile::kPlayAllSections, PlayAllSections);
    m_recentFiles.Save(profile);
    m_mainFrame.reset();
    m_language.Unload();
    profile.Sync();
    return exitCode;
}

bool CVelmaroApp::ReloadWindowPlacement(const CMyCommandLineInfo& commandLine)
{
    switch (commandLine.m_nShellCommand) {
    case CMyCommandLineInfo::FilePrint:
    case CMyCommandLineInfo::FilePrintTo:
    case CMyCommandLineInfo::FileDDENoShow: return false;
    default: return commandLine.SwitchM != 1 && commandLine.SwitchT != 1;
    }
}

void CVelmaroApp::ReadProgramInformation()
{
    ProgramFolder = QCoreApplication::applicationDirPath();
    if (!ProgramFolder.isEmpty() && !ProgramFolder.endsWith(u'/'))
        ProgramFolder += u'/';
    ProductVersion = QStringLiteral(VELMARO_VERSION);
    FileVersionInfo = QVersionNumber::fromString(ProductVersion);
    LegalNoticeText = kLegalNotice;
}

void CVelmaroApp::SetLanguage(int language)
{
    Profile::Instance().WriteInt(AppProfile::kApplicationKey, AppProfile::kLanguage, language);
    LoadLanguageModule(language);
}

void CVelmaroApp::LoadLanguageModule(int language)
{
    m_language.Load(language, LanguageModule::CatalogueFolder(ProgramFolder), ProductVersion);
}

void CVelmaroApp::UpdateSettingsGeneration()
{
    Profile& profile = Profile::Instance();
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
    PaperBack = DefaultsInt(AppProfile::kPaperBack, AppProfile::kPaperBackDefault);
}

bool CVelmaroApp::ProcessShellCommand(const CMyCommandLineInfo& commandLine)
{
    switch (commandLine.m_nShellCommand) {
    case CMyCommandLineInfo::FilePrint:
    case CMyCommandLineInfo::FilePrintTo:
        ShowMessage(IDS_PRINT_NOT_AVAILABLE, MessageButtons::Ok, MessageIcon::Error);
        return false;
    default: return true;
    }
}

void CVelmaroApp::CreateTemplates()
{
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

CMyMultiDocTemplate* CVelmaroApp::TemplateFor(const QString& path) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->MatchesPath(path))
            return docTemplate.get();
    }
    return MainTemplate();
}

void CVelmaroApp::RegisterHandlers()
{
    OnCommand(ID_APP_EXIT, [this] {
        if (m_mainFrame)
            m_mainFrame->close();
    });
}
