// Stands in for the framework's command targets and their message maps: handlers and update
// handlers looked up by numeric command id.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What an update handler may change of one command's menu item, toolbar button or status pane.
class CommandUpdate {
public:
    explicit CommandUpdate(int id) : m_id(id) {}

    int Id() const { return m_id; }

    void Enable(bool on = true) { m_enabled = on; }
    // Ticks the item; an item that is ever given a check state becomes checkable.
    void SetCheck(bool on = true) { m_checked = on; }
    void SetText(const QString& text) { m_text = text; }

    bool IsEnabled() const { return m_enabled; }
    const std::optional<bool>& Checked() const { return m_checked; }
    const std::optional<QString>& Text() const { return m_text; }

private:
    int m_id;
    bool m_enabled = true;
    std::optional<bool> m_checked;
    std::optional<QString> m_text;
};

// A receiver of commands: a view, a document, a frame or the application. Each keeps its own
// map of handlers; the router asks the targets of its route in order.
class CommandTarget {
public:
    using Handler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUpdate&)>;

    virtual ~CommandTarget() = default;

    // Runs this target's handler of the command; false when it has none.
    virtual bool OnCmdMsg(int id);
    // Runs this target's update handler of the command; false when it has none.
    virtual bool OnUpdateCmdUI(CommandUpdate& update);
    virtual bool HasHandler(int id) const;
    // Runs the command as a menu item or a key does: not while its update handler disables it;
    // false when it did not run.
    bool RunIfEnabled(int id);

protected:
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, Handler handler);
    void OnUpdate(int id, UpdateHandler handler);
    void OnUpdateRange(int first, int last, UpdateHandler handler);

private:
    template <typename F>
    struct Range {
        int first;
        int last;
        F handler;
    };

    const Handler* FindHandler(int id) const;
    const UpdateHandler* FindUpdateHandler(int id) const;

    QHash<int, Handler> m_handlers;
    std::vector<Range<Handler>> m_handlerRanges;
    QHash<int, UpdateHandler> m_updateHandlers;
    std::vector<Range<UpdateHandler>> m_updateRanges;
};
