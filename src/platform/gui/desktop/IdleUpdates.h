// Stands in for the framework's idle processing: the update handlers run when the event loop has
// handled the events that can change a command's state and is about to wait for more, once after
// such events and not again until another one comes. What the program draws, lays out or animates
// in answer to an update is no such event, so an update that changes nothing wakes nothing.
#pragma once

#include <QObject>

class QEvent;

class IdleUpdates : public QObject {
    Q_OBJECT
public:
    // The application's one, made on first use; it lives as long as the application object.
    static IdleUpdates& Instance();

    // A pass at the next idle time, for a change that no event of this program brings (the
    // system clipboard taking another program's data).
    void Request() { m_pending = true; }

    // Whether `event` for `receiver` can change what a command's update handler decides: the
    // user's input, focus and activation, windows closing or going away, the program's timers,
    // queued calls and its own messages.
    static bool ChangesCommandStates(const QObject* receiver, const QEvent* event);

signals:
    // The idle pass: the commands' menu items, buttons and panes follow their update handlers.
    void Idle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IdleUpdates();
    void OnAboutToBlock();

    // A pass is due at the start, before any event came.
    bool m_pending = true;
    bool m_running = false;
};
