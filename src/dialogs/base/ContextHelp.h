// Stands in for the context-help popups of the dialogs: a right click on an enabled control of a
// dialog's help list shows that control's "What's This" text; a right click elsewhere does nothing.
// The texts are in the string table under kTextBase + the control's id.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Keeps the help texts of a control apart from the other numbered texts.
    static constexpr int kTextBase = 0x50000;

    // Watches the right clicks on dialog and on its listed controls, which must exist already.
    ContextHelp(QWidget& dialog, QList<int> controlIds);

    // The first control of the list, in list order, that is enabled and shown and whose rectangle
    // holds pos (in the dialog's coordinates); nullptr when there is none.
    QWidget* ControlAt(QPoint pos) const;

    static QString Text(int controlId);

signals:
    // The text of that control was shown.
    void Shown(int controlId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_dialog;
    QList<int> m_controlIds;
};
