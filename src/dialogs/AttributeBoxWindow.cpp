/*
 * Gives a tool window a remembered position and the first hold on a set of keys. showEvent reads
 * the saved text through ShowPosition; the first closeEvent writes it back through SavedPosition
 * and then calls OnBoxClosed. Keys arrive through an event filter on the application, in place
 * from constructor to destructor, which looks up the command and hands it to the runner.
 */
#include "dialogs/AttributeBoxWindow.h"

#include "dialogs/CommandIds.h"
#include "model/ProfileSections.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// A saved coordinate this near the far edge of the desktop would leave the window out of reach.
constexpr int kEdgeMargin = 50;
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
        // A minus counts in first place alone. "12px" gives 12; a lone "-" or a number too large
        // for int gives 0.
        while (end < part.size() && (part[end].isDigit() || (end == 0 && part[end] == u'-')))
            ++end;
        bool ok = false;
        const int value = part.left(end).toInt(&ok);
        return ok ? value : 0;
    };
    const QStringView view(text);
    const qsizetype comma = view.indexOf(u',');
    // The whole text will do for x, as the scan stops at the comma: "120,80" gives 120 and 80,
    // "120" gives 120 and 0.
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

AttributeBoxWindow::AttributeBoxWindow(QWidget* owner, const QString& entry, const QRect& virtualScreen)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_entry(entry),
      m_virtualScreen(virtualScreen)
{
    // Closing deletes the box, so whoever holds a pointer to it must drop it by OnBoxClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    qApp->installEventFilter(this);
}

AttributeBoxWindow::~AttributeBoxWindow() { qApp->removeEventFilter(this); }

std::optional<QPoint> AttributeBoxWindow::ShowPosition(const QString& saved, const QRect& virtualScreen)
{
    QPoint p = ParsePosition(saved);
    // Unreadable text also parses to 0,0 and so leaves the window where it is.
    if (p.isNull())
        return std::nullopt;
    // QRect::right() is the last pixel, hence the + 1. On a desktop 1920 wide from 0 the limit is
    // 1870: 1870 stays, 1871 becomes 1.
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
    // Done last, so a frame larger than the desktop keeps its top-left corner in view.
    p.setX(std::max(p.x(), virtualScreen.left()));
    p.setY(std::max(p.y(), virtualScreen.top()));
    return p;
}

void AttributeBoxWindow::CloseBox() { close(); }

void AttributeBoxWindow::showEvent(QShowEvent* event)
{
    const QString saved = Profile::Instance().GetString(ProfileSection::kDefaults, m_entry, QStringLiteral("0,0"));
    if (const std::optional<QPoint> p = ShowPosition(saved, m_virtualScreen))
        move(*p);
    QWidget::showEvent(event);
}

void AttributeBoxWindow::closeEvent(QCloseEvent* event)
{
    // Set before the calls below, so a further close event neither saves nor reports again.
    if (!m_closed) {
        m_closed = true;
        SavePosition();
        OnBoxClosed();
    }
    QWidget::closeEvent(event);
}

void AttributeBoxWindow::SavePosition() const
{
    // The frame's geometry, because move() places a window by its frame too.
    const QPoint p = SavedPosition(frameGeometry(), m_virtualScreen);
    Profile::Instance().WriteString(ProfileSection::kDefaults, m_entry, kPositionFormat.arg(p.x()).arg(p.y()));
}

bool AttributeBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of the whole application. A popup, such as a combo box's list, is
    // a window of its own and keeps its keys.
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<int> command = FunctionKeyCommand(key->key());
    // Shift is not tested, so Shift+F2 acts like F2.
    if (!command || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // The key comes as a key press to the box, not as a shortcut of the main window.
    if (type == QEvent::ShortcutOverride) {
        // Once the override is accepted, Qt sends the key as a key press, which comes back to this
        // filter and runs the command there, once.
        event->accept();
        return true;
    }
    if (m_runner)
        m_runner(*command);
    // The key is used up even when no runner is set.
    return true;
}
