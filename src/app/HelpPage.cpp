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
const QString kHelpPage = QStringLiteral("help/index.html");
} // namespace

QString HelpPage::Path(const QString& programFolder) { return programFolder + kHelpPage; }

bool HelpPage::Show()
{
    const CVelmaroApp* app = VelmaroApp();
    const QString path = Path(app ? app->ProgramFolder : QString());
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    ShowMessage(LoadString(IDS_HELP_PAGE_NOT_OPENED).arg(QDir::toNativeSeparators(path)), MessageButtons::Ok,
                MessageIcon::Error);
    return false;
}
