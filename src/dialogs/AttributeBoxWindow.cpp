#include "dialogs/AttributeBoxWindow.h"

#include "model/ProfileSections.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace {
// A corner this close to the far edge would leave too little of the window to grab.
constexpr int kEdgeReserve = 50;

QRect VirtualScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}
} // namespace

AttributeBoxWindow::AttributeBoxWindow(const QString& title, const QString& positionEntry, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_positionEntry(positionEntry)
{
    setWindowTitle(title);
    qApp->installEventFilter(this);
}

AttributeBoxWindow::~AttributeBoxWindow() = default;

std::optional<QPoint> AttributeBoxWindow::ShownPosition(const QString& saved, const QRect& virtualScreen)
{
    const QStringList parts = saved.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool xRead = false;
    bool yRead = false;
    int x = parts[0].trimmed().toInt(&xRead);
    int y = parts[1].trimmed().toInt(&yRead);
    if (!xRead || !yRead || (x == 0 && y == 0))
        return std::nullopt;
    if (x > virtualScreen.left() + virtualScreen.width() - kEdgeReserve || x < virtualScreen.left())
        x = virtualScreen.left() + 1;
    if (y > virtualScreen.top() + virtualScreen.height() - kEdgeReserve || y < virtualScreen.top())
        y = virtualScreen.top() + 1;
    return QPoint(x, y);
}

QPoint AttributeBoxWindow::SavedPosition(const QRect& frame, const QRect& virtualScreen)
{
    int x = frame.left();
    int y = frame.top();
    const int right = virtualScreen.left() + virtualScreen.width();
    const int bottom = virtualScreen.top() + virtualScreen.height();
    if (x + frame.width() > right)
        x -= x + frame.width() - right;
    if (y + frame.height() > bottom)
        y -= y + frame.height() - bottom;
    return {std::max(x, virtualScreen.left()), std::max(y, virtualScreen.top())};
}

void AttributeBoxWindow::SavePosition() const
{
    const QPoint corner = SavedPosition(frameGeometry(), VirtualScreen());
    Profile::Instance().WriteString(ProfileSection::kDefaults, m_positionEntry,
                                    QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y()));
}

bool AttributeBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    return TakeKey(*static_cast<QKeyEvent*>(event));
}

void AttributeBoxWindow::showEvent(QShowEvent* event)
{
    const QString saved = Profile::Instance().GetString(ProfileSection::kDefaults, m_positionEntry,
                                                        QStringLiteral("0,0"));
    if (const std::optional<QPoint> corner = ShownPosition(saved, VirtualScreen()))
        move(*corner);
    QWidget::showEvent(event);
}

void AttributeBoxWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        OnActivated();
    else
        SavePosition();
}

void AttributeBoxWindow::closeEvent(QCloseEvent* event)
{
    SavePosition();
    QWidget::closeEvent(event);
}
