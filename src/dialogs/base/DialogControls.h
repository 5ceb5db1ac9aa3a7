// The controls of the dialogs and pages, made the way the dialogs need them, and the numbers that
// name them for the context help and the tests: a control's id is its object name.
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

inline void SetControlId(QWidget& control, int id) { control.setObjectName(QString::number(id)); }

// The control of parent with that id, or nullptr.
template <class Control>
Control* FindControl(const QWidget& parent, int id)
{
    return parent.findChild<Control*>(QString::number(id));
}

enum class EditKind { Text, Numbers };

// An edit field. A Numbers field asks an on-screen keyboard for digits, but takes whatever is
// typed, as it is typed: a key it swallowed would leave the field showing a value the user did not
// mean without a word, where the data exchange refuses what is no number with its message.
QLineEdit* MakeEdit(QWidget& parent, int id, EditKind kind = EditKind::Text);
QCheckBox* MakeCheckBox(QWidget& parent, int id, const QString& text);
// A radio button whose mark the dialog sets itself: a click does not clear the others.
QRadioButton* MakeRadioButton(QWidget& parent, int id, const QString& text);
QPushButton* MakeButton(QWidget& parent, int id, const QString& text);
// A label; with a buddy its mnemonic moves the focus there.
QLabel* MakeLabel(QWidget& parent, const QString& text, QWidget* buddy = nullptr);
