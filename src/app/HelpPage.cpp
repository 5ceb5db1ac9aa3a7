/*
 * Finds the help page for the current language under the program folder and hands it to the
 * desktop, reporting to the user if that fails.
 */
#include "app/HelpPage.h"

#include "app/AppStrings.h"
#include "app/CVelmaroApp.h"
#include "platform/MessageService.h"
#include "platform/StringTable.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString kEnglish = QStringLiteral("en");
} // namespace

QString HelpPage::Path(const QString& programFolder, const QString& language)
{
    // The folder is joined as it stands, with no separator added.
    return programFolder + (language == kEnglish ? QStringLiteral("help/index.html")
                                                 : QStringLiteral("help/index_%1.html").arg(language));
}

bool HelpPage::Show()
{
    const CVelmaroApp* app = VelmaroApp();
    const QString folder = app ? app->ProgramFolder : QString();
    QString path = Path(folder, StringTable::Instance().Language());
    // The path itself is replaced, so a later error message names the English page, not the
    // translated one that was tried first.
    if (!QFileInfo(path).isFile())
        path = Path(folder);
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    ShowMessage(LoadString(IDS_HELP_PAGE_NOT_OPENED).arg(QDir::toNativeSeparators(path)), MessageButtons::Ok,
                MessageIcon::Error);
    return false;
}
