// The main window's menu bar. It shows no tooltips: the menus' own texts say it all.
#pragma once

#include <QMenuBar>

class CMyMenuBar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

protected:
    bool event(QEvent* event) override;
};
