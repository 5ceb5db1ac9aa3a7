/*
 * Shows a single splash window over the main window and takes it down when its timer runs out or
 * the user presses a key or mouse button. OpenSplash discards a splash whose picture cannot be
 * used; otherwise it records it in s_instance, and OnCreate then places it, hooks the
 * application's events and starts the timer. Both ways out go through CloseSplash. Painting relies
 * on the geometry and notice text worked out once in the constructor.
 */
#include "app/startup/CSplashWnd.h"

#include "app/CVelmaroApp.h"
#include "model/document/DocumentStringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

#include <utility>

bool CSplashWnd::SplashEnabledFlag = true;
CSplashWnd* CSplashWnd::s_instance = nullptr;

namespace {
const QString kPicture = QStringLiteral(":/icons/splash.svg");
// The picture is drawn for a screen of 96 dots per inch.
constexpr double kPictureDpi = 96.0;
// The notice line on the picture at 96 dots per inch: its top centre and its cell height. Its face
// is that of the bar font (string 2052).
constexpr int kNoticeCentreX = 330;
constexpr int kNoticeTop = 120;
constexpr int kNoticeHeight = 14;
constexpr int kSplashMilliseconds = 2000;

bool IsStartupInput(QEvent::Type type)
{
    // Releases, moves and the wheel do not count. A press on a window's frame arrives as its own
    // event type, hence the third case.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: return true;
    default: return false;
    }
}
} // namespace

SplashGeometry CSplashWnd::Geometry(QSize pictureSize, double dpiX, double dpiY)
{
    SplashGeometry geometry;
    // At 144 dots per inch the scale is 1.5, so the notice goes to (495, 180) with height 21.
    // Fractions are cut off, not rounded.
    geometry.scale = dpiX / kPictureDpi;
    geometry.picture = QSize(int(pictureSize.width() * dpiX / kPictureDpi), int(pictureSize.height() * dpiY / kPictureDpi));
    geometry.noticeAt = QPoint(int(geometry.scale * kNoticeCentreX), int(geometry.scale * kNoticeTop));
    geometry.noticeHeight = int(geometry.scale * kNoticeHeight);
    return geometry;
}

CSplashWnd::CSplashWnd(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(kPicture), m_mainWindow(mainWindow)
{
    // The main window keeps the keyboard focus, so key presses do not reach the splash itself;
    // that is why the event filter sits on the application.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QScreen* display = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const double dpiX = display ? display->logicalDotsPerInchX() : kPictureDpi;
    const double dpiY = display ? display->logicalDotsPerInchY() : kPictureDpi;
    m_geometry = Geometry(m_picture.defaultSize(), dpiX, dpiY);
    setFixedSize(m_geometry.picture);
    // The English text is itself the lookup key, so the language must be installed before the
    // splash is built. Without an application object the notice stays empty.
    if (const CVelmaroApp* app = VelmaroApp())
        m_notice = QCoreApplication::translate("CAboutDlg", app->LegalNoticeText.toUtf8().constData());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
}

CSplashWnd::~CSplashWnd()
{
    // The splash can go as the main window's child, without CloseSplash. The test spares a newer
    // splash that was opened while this one awaited its deferred deletion.
    if (s_instance == this)
        s_instance = nullptr;
}

void CSplashWnd::OpenSplash(QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->show();
    if (!SplashEnabledFlag || s_instance)
        return;
    auto* splash = new CSplashWnd(mainWindow);
    if (!splash->m_picture.isValid() || splash->m_geometry.picture.isEmpty()) {
        delete splash;
        return;
    }
    // Set before OnCreate, because eventFilter acts only for the splash recorded here.
    s_instance = splash;
    splash->OnCreate();
}

void CSplashWnd::OnCreate()
{
    const QRect over = m_mainWindow && m_mainWindow->isVisible() ? m_mainWindow->frameGeometry()
                                                                 : screen()->availableGeometry();
    move(over.center() - rect().center());
    qApp->installEventFilter(this);
    m_timer.start(kSplashMilliseconds);
    show();
    // Paints at once instead of waiting for the event loop, which start-up may not have reached
    // yet.
    repaint();
}

void CSplashWnd::CloseSplash()
{
    // Cleared before the main window is touched, so a call that comes back in here meanwhile finds
    // no splash and returns.
    CSplashWnd* splash = std::exchange(s_instance, nullptr);
    if (!splash)
        return;
    splash->m_timer.stop();
    qApp->removeEventFilter(splash);
    if (QWidget* mainWindow = splash->m_mainWindow) {
        mainWindow->show();
        mainWindow->activateWindow();
        mainWindow->update();
    }
    splash->hide();
    // The input filter may be running on the splash's behalf.
    splash->deleteLater();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (s_instance == this) {
        // No shortcut acts on a key while the splash is up; the key's press takes it down.
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key as an ordinary press instead of
            // running a shortcut; that press then reaches the test below.
            event->accept();
            return true;
        }
        // Only input from the user counts; events the program sends itself pass.
        if (event->spontaneous() && IsStartupInput(event->type())) {
            CloseSplash();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSplashWnd::DrawNotice(DeviceContext& dc, const SplashGeometry& geometry, const QString& notice)
{
    LogFont font;
    font.height = geometry.noticeHeight;
    font.italic = true;
    font.faceName = LoadString(IDS_BAR_FONT_FACE);
    // Only the font is put back at the end; background mode and alignment stay as set here.
    const Font previous = dc.SelectFont(Font(font));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(geometry.noticeAt.x(), geometry.noticeAt.y(), notice);
    dc.SelectFont(previous);
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(m_geometry.picture)));
    PainterDeviceContext dc(painter);
    DrawNotice(dc, m_geometry, m_notice);
}
