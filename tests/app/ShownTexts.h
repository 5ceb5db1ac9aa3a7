// What a window shows a user, for the language tests: every text of its shown widgets and of a
// menu's entries, each under a path that is the same in every language; the labels and buttons
// too narrow for their texts; and the mnemonic letters that two items of one window or menu share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class QAction;
class QMenu;
class QWidget;

// The texts by their widget's path and kind ("…/QLabel[2] text").
using ShownTexts = std::map<QString, QString>;

// Every text of the shown widgets of a window (or of one page, with its window's own buttons
// and tabs): titles, labels, buttons, group titles, tabs, list, table and combo entries, tooltips
// and What's This texts, and the texts, prompts and tooltips of their actions.
void CollectTexts(const QWidget& top, ShownTexts& texts, const QString& prefix = QString());
// The entries of a menu and of its submenus: texts, prompts and tooltips.
void CollectMenuTexts(const QMenu& menu, ShownTexts& texts, const QString& prefix);

// The shown labels, buttons, group boxes and tabs whose text does not fit their size, a label
// that touches the field beside it, and a window narrower than its title; one line each, naming
// the widget and the text.
QStringList CutTexts(const QWidget& top);

// The mnemonic letters that two or more shown items of a window share, or two entries of a menu
// (the menu bar counted as one menu); one line per letter, naming the items.
QStringList SharedMnemonics(const QWidget& top);
QStringList SharedMnemonics(const QList<QAction*>& entries);
