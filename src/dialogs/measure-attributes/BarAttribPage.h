// The base of the Measure Attributes pages: each builds its controls before the box first shows
// or the first time its tab is shown, reads and writes the bars at the caret through its host, and after a change marks the
// document modified and tells the views with an update hint. What a control does is one undo step
// of its own (none when it changed nothing); keys typed on into one field are one step.
#pragma once

#include "platform/services/ReportedCall.h"

#include <QWidget>

#include <functional>
#include <type_traits>

class CBar;
class CPiece;
class MeasureBoxHost;

class BarAttribPage : public QWidget {
    Q_OBJECT
public:
    BarAttribPage(MeasureBoxHost& host, QWidget* parent = nullptr);

    bool IsBuilt() const { return m_built; }
    // Whether the page was shown once: the box refreshes only such pages, the others show the
    // caret's measure when they come to the front.
    bool WasShown() const { return m_shown; }
    // Makes the controls now, unless the page has them.
    void EnsureBuilt();
    // The box's refresh after the caret moved or the measure changed; built pages only.
    virtual void Refresh() {}
    // Refresh as the box runs it: what the controls signal meanwhile is the page's own doing, no
    // edit of the user's.
    void RefreshQuietly();

protected:
    // Makes the controls; runs once, before the page first shows.
    virtual void Build() = 0;
    // Runs every time the page shows.
    virtual void OnShown() {}
    void showEvent(QShowEvent* event) override;

    MeasureBoxHost& Host() const { return m_host; }
    CPiece& Section() const;
    // The caret measure of the caret staff's current layer.
    CBar& CaretBar() const;
    // The bar at the caret's measure in every layer of a staff.
    void ForEachLayer(int staff, const std::function<void(CBar&)>& change) const;
    // The same on every staff.
    void ForEachStaffLayer(const std::function<void(int staff, CBar&)>& change) const;
    // The end of a change: the caret selected again, the document marked modified, the views told.
    void Changed(int hint) const;
    // Connects a control's signal to an action of the page (given the signal's arguments when it
    // takes them), run as the control's undo step; what the action raises is reported and goes
    // no further than the page.
    template <class Sender, class Signal, class Action>
    void ConnectReported(Sender* sender, Signal signal, Action action)
    {
        connect(sender, signal, this, [this, sender, action](auto... args) {
            RunReported([&] { RunControlAction(sender, [&] { Invoke(action, args...); }); });
        });
    }
    // Runs what a control does as its undo step, unless the page itself set the control.
    void RunControlAction(const QObject* control, const std::function<void()>& action);
    // The action given the signal's arguments when it takes them. A function of its own: some
    // compilers lose the arguments in an `if constexpr` of a lambda nested in a generic one.
    template <class Action, class... Args>
    static void Invoke(const Action& action, const Args&... args)
    {
        if constexpr (std::is_invocable_v<const Action&, const Args&...>)
            action(args...);
        else
            action();
    }
    // Texts are stored with CR LF between their lines and edited with LF.
    static QString ShownLines(const QString& stored);
    static QString StoredLines(const QString& shown);

private:
    MeasureBoxHost& m_host;
    bool m_built = false;
    bool m_shown = false;
    // While above 0 the page builds or refreshes its controls.
    int m_quiet = 0;
};
