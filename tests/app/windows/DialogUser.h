// A user at an open dialog: its controls found by their ids or by the dialog's own accessors, its
// pages shown by a click on their tab, and worked with keys and clicks as the window system
// delivers them.
#pragma once

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/UpDownControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace DialogUser {

inline void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the page that holds a control, as a click on the page's tab does.
inline void ShowPageOf(QWidget& control)
{
    for (QWidget* page = &control; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index < 0)
            continue;
        if (tabs->currentIndex() != index) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
            Settle();
        }
        return;
    }
}

// The dialog's control of that id with its page shown; a failure and nullptr without one.
template <class Control>
Control* Find(QWidget& dialog, int id)
{
    auto* control = FindControl<Control>(dialog, id);
    if (!control) {
        ADD_FAILURE() << "the dialog has no control " << id;
        return nullptr;
    }
    ShowPageOf(*control);
    return control;
}

// Picks another entry of a list with the arrow keys: the next, or the one before at the end.
inline void PickAnother(QComboBox* list)
{
    if (!list)
        return;
    list->setFocus();
    QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    Settle();
}
inline void PickAnother(QListWidget* list)
{
    if (!list)
        return;
    list->setFocus();
    QTest::keyClick(list, list->currentRow() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    Settle();
}
// Picks the entry at `index` with the arrow keys.
inline void Pick(QComboBox* list, int index)
{
    if (!list)
        return;
    list->setFocus();
    while (list->currentIndex() < index && list->currentIndex() + 1 < list->count())
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index && list->currentIndex() > 0)
        QTest::keyClick(list, Qt::Key_Up);
    Settle();
}

// Replaces a field's text by typing.
inline void Type(QLineEdit* field, const QString& text)
{
    if (!field)
        return;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    Settle();
}

// Where a click hits the button: a check box or radio button laid out across its dialog takes
// clicks on its indicator and text only, which its middle may miss.
inline QPoint HitPoint(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    if (qobject_cast<QCheckBox*>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &button).center();
    if (qobject_cast<QRadioButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button).center();
    return button.rect().center();
}

inline void Click(QAbstractButton* button)
{
    if (!button)
        return;
    QTest::mouseClick(button, Qt::LeftButton, {}, HitPoint(*button));
    Settle();
}

// Clicks the spin's up arrow, or its down arrow where `up` is false.
inline void Step(UpDownControl* spin, bool up = true)
{
    if (spin)
        Click(up ? spin->UpButton() : spin->DownButton());
}

// What WhileModal does with a dialog that the user left open.
enum class LeftOpen {
    // A failure: the user was meant to close it. It is cancelled.
    Fails,
    // Closed quietly; a modeless dialog that `open` left showing is handed to the user as well.
    Closed,
};

// Runs `open`, which comes back once the modal dialog it opens has closed; inside it, `user` acts
// on the dialog and closes it (or leaves it to be closed, as `leftOpen` says). False when no
// dialog came up.
inline bool WhileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& user,
                       LeftOpen leftOpen = LeftOpen::Fails)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before)
            return;
        poll.stop();
        seen = true;
        QPointer<QWidget> shown = modal;
        Settle();
        user(*modal);
        if (!shown || !shown->isVisible())
            return;
        if (leftOpen == LeftOpen::Fails)
            ADD_FAILURE() << "the dialog stayed open";
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            dialog->reject();
        else
            shown->close();
    });
    poll.start();
    open();
    poll.stop();
    if (seen || leftOpen == LeftOpen::Fails)
        return seen;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) && window->isVisible() && !windowsBefore.contains(window)) {
            Settle();
            user(*window);
            window->close();
            Settle();
            return true;
        }
    }
    return false;
}

} // namespace DialogUser
