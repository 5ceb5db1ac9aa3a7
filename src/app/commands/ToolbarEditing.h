// Moving commands onto, along and off the toolbars with the mouse. While Customize is open every
// button of every toolbar can be dragged, and commands come from its Commands page; at any time a
// button dragged with Alt held moves too. A button dropped on a toolbar stands where it was
// dropped; one dropped anywhere else leaves its toolbar.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMimeData;
class QToolBar;
class QToolButton;
class ToolbarSet;

class ToolbarEditing : public QObject {
    Q_OBJECT
public:
    // The drag data of a command: its id, then the toolbar and the entry it is dragged from.
    static inline const QString kMimeType = QStringLiteral("application/x-velmaro-command");

    explicit ToolbarEditing(ToolbarSet& toolbars);

    // Takes the drags and drops of the toolbar and its buttons; called again after its buttons
    // changed.
    void Watch(QToolBar* bar);
    void SetCustomizing(bool on) { m_customizing = on; }

    // The data of a command dragged from a list of commands.
    static QMimeData* CommandData(int id);
    // The entry before which a drop at `pos` of the toolbar puts a button.
    static int DropIndex(const QToolBar& bar, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ButtonEvent(QToolButton* button, QEvent* event);
    bool BarEvent(QToolBar* bar, QEvent* event);
    void Drop(QToolBar* bar, const QMimeData& data, const QPoint& pos);
    void StartDrag(QToolBar* bar, int index);

    ToolbarSet& m_toolbars;
    bool m_customizing = false;
    QPointer<QToolButton> m_pressed;
    QPoint m_pressPos;
};
