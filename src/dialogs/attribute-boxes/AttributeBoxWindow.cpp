#include "dialogs/attribute-boxes/AttributeBoxWindow.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// A saved coordinate this near the far edge of the desktop would leave the window out of reach.
constexpr int kEdgeMargin = 50;
// How far inside the main window's corner a box first opens.
constexpr int kCornerInset = 24;
const QString kPositionFormat = QStringLiteral("%1,%2");

constexpr std::array<std::pair<int, int>, 9> kFunctionKeys = {{
    {Qt::Key_Escape, ID_VIEW_MEASURE_ATTRIBUTES},
    {Qt::Key_F2, ID_VIEW_MEASURE_ATTRIBUTES},
    {Qt::Key_F3, ID_VIEW_NOTE_ATTRIBUTES},
    {Qt::Key_F4, ID_OPTIONS_MIDI},
    {Qt::Key_F5, ID_OPTIONS_SECTION},
    {Qt::Key_F6, ID_OPTIONS_PAGE_LAYOUT},
    {Qt::Key_F7, ID_OPTIONS_NOTATION_STYLE},
    {Qt::Key_F8, ID_OPTIONS_FONTS},
    {Qt::Key_F9, ID_OPTIONS_ALTERNATIVE_SYMBOLS},
}};

// Reads "x,y" as far as it goes: a missing or malformed number counts as 0.
QPoint ParsePosition(const QString& text)
{
    const auto leadingInt = [](QStringView part) {
        qsizetype end = 0;
        while (end < part.size() && (part[end].isDigit() || (end == 0 && part[end] == u'-')))
            ++end;
        bool ok = false;
        const int value = part.left(end).toInt(&ok);
        return ok ? value : 0;
    };
    const QStringView view(text);
    const qsizetype comma = view.indexOf(u',');
    const int x = leadingInt(view.trimmed());
    const int y = comma < 0 ? 0 : leadingInt(view.mid(comma + 1).trimmed());
    return {x, y};
}
} // namespace

std::optional<int> AttributeBoxWindow::FunctionKeyCommand(int key)
{
    for (const auto& [k, command] : kFunctionKeys) {
        if (k == key)
            return command;
    }
    return std::nullopt;
}

AttributeBoxWindow::AttributeBoxWindow(QWidget* owner, const QString& entry, const QRect& virtualScreen,
                                       Qt::Corner firstCorner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_entry(entry),
      m_virtualScreen(virtualScreen),
      m_firstCorner(firstCorner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    qApp->installEventFilter(this);
}

AttributeBoxWindow::~AttributeBoxWindow() { qApp->removeEventFilter(this); }

bool AttributeBoxWindow::ReadsAsPosition(const QString& saved)
{
    const QStringList parts = saved.split(QLatin1Char(','));
    bool x = false;
    bool y = false;
    if (parts.size() == 2) {
        parts[0].trimmed().toInt(&x);
        parts[1].trimmed().toInt(&y);
    }
    return x && y;
}

std::optional<QPoint> AttributeBoxWindow::ShowPosition(const QString& saved, const QRect& virtualScreen)
{
    QPoint p = ParsePosition(saved);
    // A box closed in the top left corner of the screen was saved there, as "0,0".
    if (p.isNull() && !ReadsAsPosition(saved))
        return std::nullopt;
    if (p.x() > virtualScreen.right() + 1 - kEdgeMargin || p.x() < virtualScreen.left())
        p.setX(virtualScreen.left() + 1);
    if (p.y() > virtualScreen.bottom() + 1 - kEdgeMargin || p.y() < virtualScreen.top())
        p.setY(virtualScreen.top() + 1);
    return p;
}

QPoint AttributeBoxWindow::SavedPosition(const QRect& frame, const QRect& virtualScreen)
{
    QPoint p = frame.topLeft();
    if (frame.right() > virtualScreen.right())
        p.rx() -= frame.right() - virtualScreen.right();
    if (frame.bottom() > virtualScreen.bottom())
        p.ry() -= frame.bottom() - virtualScreen.bottom();
    p.setX(std::max(p.x(), virtualScreen.left()));
    p.setY(std::max(p.y(), virtualScreen.top()));
    return p;
}

namespace {
// The screen on which the mouse can take a frame by its caption: its top edge crosses the screen
// over some length; -1 for none.
qsizetype CaptionScreen(const QRect& frame, const QList<QRect>& screens)
{
    const int needed = std::min(kEdgeMargin, frame.width());
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect& screen = screens[i];
        const int overlap = std::min(frame.right(), screen.right()) - std::max(frame.left(), screen.left()) + 1;
        if (frame.top() >= screen.top() && frame.top() <= screen.bottom() && overlap >= needed)
            return i;
    }
    return -1;
}

QPoint CornerOf(const QRect& area, QSize frame, Qt::Corner corner)
{
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const int x = right ? area.right() + 1 - kCornerInset - frame.width() : area.left() + kCornerInset;
    const int y = bottom ? area.bottom() + 1 - kCornerInset - frame.height() : area.top() + kCornerInset;
    return {x, y};
}
} // namespace

QPoint AttributeBoxWindow::Placement(std::optional<QPoint> saved, QSize frame, const Desktop& desktop,
                                     Qt::Corner firstCorner)
{
    const QRect savedFrame = saved ? QRect(*saved, frame) : QRect();
    if (const qsizetype on = saved ? CaptionScreen(savedFrame, desktop.screens) : -1; on >= 0)
        return SavedPosition(savedFrame, on < desktop.available.size() ? desktop.available[on] : desktop.screens[on]);
    const QRect& screen = desktop.ownerScreen;
    const QRect window = desktop.ownerWindow.isValid() ? desktop.ownerWindow.intersected(screen) : QRect();
    const QRect area = window.isEmpty() ? screen : window;
    return SavedPosition(QRect(CornerOf(area, frame, firstCorner), frame), screen);
}

std::optional<QPoint> AttributeBoxWindow::ReadPosition(const QString& saved) const
{
    return ShowPosition(saved, m_virtualScreen);
}

AttributeBoxWindow::Desktop AttributeBoxWindow::CurrentDesktop() const
{
    Desktop desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop.screens << screen->geometry();
        desktop.available << screen->availableGeometry();
    }
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (screen)
        desktop.ownerScreen = screen->availableGeometry();
    if (main && main->isVisible())
        desktop.ownerWindow = main->geometry();
    return desktop;
}

QSize AttributeBoxWindow::FrameSize() const
{
    if (m_shownOnce)
        return frameGeometry().size();
    // The window system draws the box's frame like the main window's.
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QSize frame = main ? main->frameGeometry().size() - main->geometry().size() : QSize(0, 0);
    return size() + frame;
}

void AttributeBoxWindow::Place()
{
    if (QLayout* boxLayout = layout())
        boxLayout->activate();
    const QString saved = Profile::Instance().GetString(ProfileSection::kDefaults, m_entry);
    const std::optional<QPoint> at = ReadPosition(saved);
    if (!at && m_shownOnce)
        return;
    // Before the window exists, a move places its frame; once it was shown, the frame is known.
    PlaceFrameAt(Placement(at, FrameSize(), CurrentDesktop(), m_firstCorner));
}

void AttributeBoxWindow::PlaceFrameAt(QPoint frame)
{
    move(frame);
    m_wantedFrame = frame;
}

void AttributeBoxWindow::MoveFrameWhereWanted()
{
    // Some window managers put the window itself, not its frame, where a window not yet shown was
    // moved: once the frame is there, it goes where it was meant to be, once.
    const std::optional<QPoint> wanted = std::exchange(m_wantedFrame, std::nullopt);
    if (wanted && frameGeometry().topLeft() != *wanted)
        move(*wanted);
}

void AttributeBoxWindow::setVisible(bool visible)
{
    if (!visible || isVisible() || m_closed) {
        QWidget::setVisible(visible);
        return;
    }
    // A window moved once it exists, before the window manager framed it, stands with its inside,
    // not its frame, at the point: the box takes the size of its pages before it is placed.
    BuildPages();
    Place();
    // The box takes its size as it shows, at its place: it has no corner to keep yet.
    m_showing = true;
    QWidget::setVisible(true);
    m_showing = false;
    m_shownOnce = true;
    m_settledSize = WantedSize();
}

QPoint AttributeBoxWindow::KeptCorner(const QRect& before, QSize now, const QRect& screen)
{
    QPoint at = before.topLeft();
    if (before.center().x() > screen.center().x())
        at.setX(before.right() + 1 - now.width());
    if (before.center().y() > screen.center().y())
        at.setY(before.bottom() + 1 - now.height());
    return SavedPosition(QRect(at, now), screen);
}

QSize AttributeBoxWindow::WantedSize() const
{
    return minimumSize() == maximumSize() ? minimumSize() : size();
}

QSize AttributeBoxWindow::FrameMargins() const
{
    // Until the window system framed the box, it is framed like the box it took the place of, or
    // else like the main window.
    const QSize own = frameGeometry().size() - size();
    if (!own.isNull())
        return own;
    if (m_framedLike)
        return *m_framedLike;
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    return main ? main->frameGeometry().size() - main->geometry().size() : QSize(0, 0);
}

void AttributeBoxWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window system tells of sizes it gave the box on the way to the one the box asked for,
    // and of that size again: only a size the box asks for anew moves it.
    const QSize wanted = WantedSize();
    if (m_showing || !isVisible() || wanted == m_settledSize)
        return;
    // The window system may still be carrying out the change of size: the box moves once it has.
    if (!m_beforeResize) {
        m_beforeResize = QRect(FramePosition(), m_settledSize + FrameMargins());
        QMetaObject::invokeMethod(this, &AttributeBoxWindow::KeepCorner, Qt::QueuedConnection);
    }
    m_settledSize = wanted;
}

void AttributeBoxWindow::TakeCornerOf(const QRect& frame, const QRect& inside)
{
    if (!isVisible())
        return;
    m_framedLike = frame.size() - inside.size();
    if (!m_beforeResize)
        QMetaObject::invokeMethod(this, &AttributeBoxWindow::KeepCorner, Qt::QueuedConnection);
    m_beforeResize = frame;
}

void AttributeBoxWindow::KeepCorner()
{
    const std::optional<QRect> before = std::exchange(m_beforeResize, std::nullopt);
    const QScreen* shownOn = screen();
    if (!before || !shownOn || !isVisible())
        return;
    const QPoint at = KeptCorner(*before, m_settledSize + FrameMargins(), shownOn->availableGeometry());
    if (m_wantedFrame)
        PlaceFrameAt(at);
    else if (at != frameGeometry().topLeft())
        move(at);
}

QPoint AttributeBoxWindow::FramePosition() const { return m_wantedFrame.value_or(frameGeometry().topLeft()); }

void AttributeBoxWindow::CloseBox() { close(); }

void AttributeBoxWindow::hideEvent(QHideEvent* event)
{
    // Hidden with its document window, the box comes back where the user left it.
    if (!m_closed && m_shownOnce)
        SavePosition();
    QWidget::hideEvent(event);
}

void AttributeBoxWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        SavePosition();
        OnBoxClosed();
    }
    QWidget::closeEvent(event);
}

void AttributeBoxWindow::SavePosition() const
{
    const QPoint p = SavedPosition(frameGeometry(), m_virtualScreen);
    Profile::Instance().WriteString(ProfileSection::kDefaults, m_entry, kPositionFormat.arg(p.x()).arg(p.y()));
}

bool AttributeBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The window shows on the screen, framed by the window manager.
    if (type == QEvent::Expose && watched == windowHandle() && m_wantedFrame)
        MoveFrameWhereWanted();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<int> command = FunctionKeyCommand(key->key());
    if (!command || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // The key comes as a key press to the box, not as a shortcut of the main window.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (m_runner)
        m_runner(*command);
    return true;
}
