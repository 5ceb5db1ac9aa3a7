/*
 * Builds each control as a child of the given parent, so Qt deletes it with that parent. Except
 * for labels, the controls get their id as object name through SetControlId, which is the name
 * FindControl later searches for.
 */
#include "dialogs/base/DialogControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QLineEdit* MakeEdit(QWidget& parent, int id, EditKind kind)
{
    auto* edit = new QLineEdit(&parent);
    SetControlId(*edit, id);
    if (kind == EditKind::Numbers)
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return edit;
}

QCheckBox* MakeCheckBox(QWidget& parent, int id, const QString& text)
{
    auto* box = new QCheckBox(text, &parent);
    SetControlId(*box, id);
    return box;
}

QRadioButton* MakeRadioButton(QWidget& parent, int id, const QString& text)
{
    auto* button = new QRadioButton(text, &parent);
    button->setAutoExclusive(false);
    SetControlId(*button, id);
    return button;
}

QPushButton* MakeButton(QWidget& parent, int id, const QString& text)
{
    auto* button = new QPushButton(text, &parent);
    // Push buttons in a QDialog are auto-default, so Enter would press one that has the focus
    // instead of the dialog's default button.
    button->setAutoDefault(false);
    SetControlId(*button, id);
    return button;
}

QLabel* MakeLabel(QWidget& parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, &parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}
