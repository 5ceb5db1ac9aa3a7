#include "app/startup/HelpWindow.h"

#include "app/AppStrings.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The window first opens at this share of its screen's free area, as a reader wants it.
constexpr double kScreenShare = 0.6;
// How long the desktop may take to say which program opens web pages.
constexpr int kQueryMilliseconds = 2000;
} // namespace

HelpWindow::HelpWindow(bool browserAvailable, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_browser(new QTextBrowser(this)),
      m_back(new QPushButton(tr("&Back"), this)),
      m_forward(new QPushButton(tr("&Forward"), this)),
      m_openInBrowser(new QPushButton(tr("&Open in Browser"), this))
{
    setWindowTitle(tr("Velmaro Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Pages beside the help are followed here; addresses on the web go to the browser.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    auto* close = new QPushButton(tr("&Close"), this);
    m_openInBrowser->setVisible(browserAvailable);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    buttons->addWidget(m_openInBrowser);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_openInBrowser, &QPushButton::clicked, this, &HelpWindow::OpenInBrowser);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window wherever the focus is in it, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpWindow::UpdateButtons);
    UpdateButtons();
    if (const QScreen* shown = screen())
        resize(shown->availableGeometry().size() * kScreenShare);
}

void HelpWindow::ShowPage(const QString& path)
{
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

void HelpWindow::OpenInBrowser()
{
    const QUrl page = m_browser->source();
    if (!QDesktopServices::openUrl(page))
        ShowMessage(LoadString(IDS_HELP_PAGE_NOT_OPENED).arg(QDir::toNativeSeparators(page.toLocalFile())),
                    MessageButtons::Ok, MessageIcon::Error);
}

void HelpWindow::UpdateButtons()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
}

bool HelpWindow::DesktopHasBrowser()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop opens pages through xdg-open, which needs a program that takes web pages.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    QProcess mime;
    mime.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    return mime.waitForFinished(kQueryMilliseconds) && !mime.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}
