// What is wrong with how a window or a page lays out its controls, one line each: controls that
// cover each other, controls that stick out of it, tabs cut off. No line for a sound layout. The
// widget must have been shown, so that its layouts have placed the controls.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace layout_faults {
// A control the user acts on or reads; the widgets inside it are its parts, not controls.
inline bool IsControl(const QWidget& w)
{
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w)
           || qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w)
           || qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QLabel*>(&w)
           || qobject_cast<const QTabBar*>(&w);
}

inline QString Name(const QWidget& w)
{
    const QString id = w.objectName().isEmpty() ? QString() : QStringLiteral(" ") + w.objectName();
    const auto* button = qobject_cast<const QAbstractButton*>(&w);
    const QString text = button ? button->text() : qobject_cast<const QLabel*>(&w) ? static_cast<const QLabel&>(w).text()
                                                                                    : QString();
    return QString::fromLatin1(w.metaObject()->className()) + id + (text.isEmpty() ? QString() : " \"" + text + '"');
}

inline QString Rect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace layout_faults

inline QStringList LayoutFaults(const QWidget& area)
{
    using namespace layout_faults;
    struct Placed {
        const QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (const QWidget* w : area.findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(&area) || (!IsControl(*w) && !qobject_cast<const QGroupBox*>(w)))
            continue;
        bool part = false;
        for (const QWidget* p = w->parentWidget(); p && p != &area; p = p->parentWidget())
            part = part || IsControl(*p);
        if (!part)
            placed.push_back({w, QRect(w->mapTo(&area, QPoint(0, 0)), w->size())});
    }
    QStringList faults;
    const QRect inside = area.rect();
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        if (!inside.contains(a.rect))
            faults << Name(*a.widget) + " " + Rect(a.rect) + " sticks out of " + Rect(inside);
        if (const auto* tabs = qobject_cast<const QTabBar*>(a.widget)) {
            for (int t = 0; t < tabs->count(); ++t) {
                if (!tabs->rect().contains(tabs->tabRect(t)))
                    faults << "tab \"" + tabs->tabText(t) + "\" is cut off";
            }
        }
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            if (a.rect.intersects(b.rect))
                faults << Name(*a.widget) + " " + Rect(a.rect) + " covers " + Name(*b.widget) + " " + Rect(b.rect);
        }
    }
    return faults;
}
