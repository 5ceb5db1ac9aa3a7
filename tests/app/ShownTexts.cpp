/*
 * Reads the texts a window shows and checks how they fit. VisitShown walks the widget tree and
 * gives each widget a path built from class names, object names and positions, never from shown
 * text, so collections made in different languages can be compared key by key. CollectTexts stores
 * what AddWidgetTexts finds under those paths, and menus are followed by AddActions and
 * CollectMenuTexts calling each other. CutTexts and SharedMnemonics use the same walk to report
 * texts without enough room and letters claimed twice; CutTexts needs a window that is already
 * laid out.
 */
#include "ShownTexts.h"

#include "app/commands/CommandCatalog.h"
#include "platform/gui/desktop/WindowTitleRoom.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// A widget's place among its parent's children of the same class, or its object name.
QString Segment(const QWidget& widget)
{
    const QString name = widget.objectName();
    const char* className = widget.metaObject()->className();
    // Names beginning with "qt_" are Qt's own for the inner parts of its widgets, so those are
    // numbered like unnamed ones.
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
        return QStringLiteral("%1#%2").arg(QLatin1StringView(className), name);
    // Counts the earlier siblings of exactly the same class, hidden and named ones included, so
    // hiding one does not renumber the rest. For the children QLabel, QPushButton, QLabel the last
    // is "QLabel[1]"; a widget without a parent gets 0.
    int index = 0;
    if (const QObject* parent = widget.parent()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == &widget)
                break;
            if (qstrcmp(sibling->metaObject()->className(), className) == 0)
                ++index;
        }
    }
    return QStringLiteral("%1[%2]").arg(QLatin1StringView(className)).arg(index);
}

// Visits top and every shown widget below it with its path.
void VisitShown(const QWidget& top, const QString& prefix,
                const std::function<void(const QWidget&, const QString&)>& visit)
{
    // The top widget is visited without any test, even when it is hidden.
    visit(top, prefix);
    for (const QObject* child : top.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // A child that is a window of its own, such as a dialog, is not part of this one.
        // isHidden() is false for a child that merely waits for its parent to show, so texts can
        // be collected before the window is up. Skipping a hidden widget skips everything below it
        // too.
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        VisitShown(*widget, prefix + u'/' + Segment(*widget), visit);
    }
}

void Add(ShownTexts& texts, const QString& key, const QString& text)
{
    // Blank texts leave no key at all. Other texts are stored with their spaces, and a second text
    // under the same key replaces the first.
    if (!text.trimmed().isEmpty())
        texts[key] = text;
}

void AddActions(const QList<QAction*>& actions, ShownTexts& texts, const QString& prefix)
{
    int index = 0;
    for (const QAction* action : actions) {
        // The number advances before the skip below, so separators and invisible actions use one
        // up: in Cut, separator, Paste, the last is action[2] whether or not the others show.
        const QString key = QStringLiteral("%1/action[%2]").arg(prefix).arg(index++);
        if (action->isSeparator() || !action->isVisible())
            continue;
        Add(texts, key + QStringLiteral(" text"), action->text());
        // Without a tooltip of its own an action returns one made from its text. "Open" for
        // "&Open" is such a repeat and is left out.
        if (action->toolTip() != QString(action->text()).remove(u'&'))
            Add(texts, key + QStringLiteral(" tooltip"), action->toolTip());
        Add(texts, key + QStringLiteral(" prompt"), action->statusTip());
        Add(texts, key + QStringLiteral(" whatsthis"), action->whatsThis());
        // The submenu's entries go below this action's key, so nesting shows in the path.
        if (const QMenu* menu = action->menu())
            CollectMenuTexts(*menu, texts, key);
    }
}

void AddItems(const QTreeWidgetItem& item, ShownTexts& texts, const QString& key)
{
    for (int column = 0; column < item.columnCount(); ++column) {
        Add(texts, QStringLiteral("%1 column %2").arg(key).arg(column), item.text(column));
        Add(texts, QStringLiteral("%1 tip %2").arg(key).arg(column), item.toolTip(column));
    }
    // Child positions are appended to the key, as in "entry 0/2 column 1" for the second column of
    // the third child of the first item.
    for (int i = 0; i < item.childCount(); ++i)
        AddItems(*item.child(i), texts, QStringLiteral("%1/%2").arg(key).arg(i));
}

// The tests are separate ifs, not a chain, because a widget can match several: a QSpinBox is also
// a QAbstractSpinBox and gives its suffix, prefix and special text. Each text has its own ending
// on the key, so they do not overwrite each other.
void AddWidgetTexts(const QWidget& widget, ShownTexts& texts, const QString& key)
{
    if (widget.isWindow())
        Add(texts, key + QStringLiteral(" title"), widget.windowTitle());
    Add(texts, key + QStringLiteral(" tooltip"), widget.toolTip());
    Add(texts, key + QStringLiteral(" whatsthis"), widget.whatsThis());
    Add(texts, key + QStringLiteral(" prompt"), widget.statusTip());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        Add(texts, key + QStringLiteral(" text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        Add(texts, key + QStringLiteral(" text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        Add(texts, key + QStringLiteral(" text"), group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        Add(texts, key + QStringLiteral(" placeholder"), edit->placeholderText());
    if (const auto* spin = qobject_cast<const QSpinBox*>(&widget)) {
        Add(texts, key + QStringLiteral(" suffix"), spin->suffix());
        Add(texts, key + QStringLiteral(" prefix"), spin->prefix());
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        Add(texts, key + QStringLiteral(" special"), spin->specialValueText());
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            Add(texts, QStringLiteral("%1 tab %2").arg(key).arg(i), tabs->tabText(i));
            Add(texts, QStringLiteral("%1 tab tip %2").arg(key).arg(i), tabs->tabToolTip(i));
        }
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // An editable box with two or more entries is passed over; a fixed list, or an editable
        // box with at most one entry, is read in full.
        if (!combo->isEditable() || combo->count() < 2) {
            for (int i = 0; i < combo->count(); ++i)
                Add(texts, QStringLiteral("%1 entry %2").arg(key).arg(i), combo->itemText(i));
        }
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        for (int i = 0; i < list->count(); ++i)
            Add(texts, QStringLiteral("%1 entry %2").arg(key).arg(i), list->item(i)->text());
    }
    if (const auto* tree = qobject_cast<const QTreeWidget*>(&widget)) {
        if (!tree->isHeaderHidden())
            AddItems(*tree->headerItem(), texts, key + QStringLiteral(" header"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            AddItems(*tree->topLevelItem(i), texts, QStringLiteral("%1 entry %2").arg(key).arg(i));
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        for (int i = 0; i < table->columnCount(); ++i) {
            // A header item is null until one is set, so each is tested before use. The cells of
            // the table are not collected.
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(i))
                Add(texts, QStringLiteral("%1 column %2").arg(key).arg(i), header->text());
        }
        for (int i = 0; i < table->rowCount(); ++i) {
            if (const QTableWidgetItem* header = table->verticalHeaderItem(i))
                Add(texts, QStringLiteral("%1 row %2").arg(key).arg(i), header->text());
        }
    }
    if (const auto* button = qobject_cast<const QToolButton*>(&widget); button && button->menu())
        CollectMenuTexts(*button->menu(), texts, key + QStringLiteral(" menu"));
    // The entries of a menu are its actions too; they are left to CollectMenuTexts.
    if (!qobject_cast<const QMenu*>(&widget))
        AddActions(widget.actions(), texts, key);
}

// The letter of an item's mnemonic, lower case; empty when it has none.
QString MnemonicLetter(const QString& text)
{
    // For "&File" Qt returns Alt+F. Taking the key alone drops the Alt, which leaves "f"; a
    // doubled "&&" is a plain character and gives no mnemonic.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return QString();
    return QKeySequence(key[0].key()).toString().toLower();
}

// Turns each letter with more than one item into a line such as 'f': "&File", "&Format". The
// multimap keeps equal letters together in the order they were added, so one jump to the end of
// the range passes a whole group.
QStringList Shared(const std::multimap<QString, QString>& byLetter)
{
    QStringList shared;
    for (auto it = byLetter.begin(); it != byLetter.end();) {
        const auto [first, last] = byLetter.equal_range(it->first);
        if (std::distance(first, last) > 1) {
            QStringList items;
            for (auto i = first; i != last; ++i)
                items << u'"' + i->second + u'"';
            shared << QStringLiteral("'%1': %2").arg(it->first, items.join(QStringLiteral(", ")));
        }
        it = last;
    }
    return shared;
}

} // namespace

void CollectTexts(const QWidget& top, ShownTexts& texts, const QString& prefix)
{
    // A caller's prefix replaces the path of the top widget, which gives the same keys wherever
    // that widget sits in its parent.
    VisitShown(top, prefix.isEmpty() ? Segment(top) : prefix,
               [&texts](const QWidget& widget, const QString& path) { AddWidgetTexts(widget, texts, path); });
}

void CollectMenuTexts(const QMenu& menu, ShownTexts& texts, const QString& prefix)
{
    Add(texts, prefix + QStringLiteral(" title"), menu.title());
    AddActions(menu.actions(), texts, prefix);
}

QStringList CutTexts(const QWidget& top)
{
    constexpr int kLeastGapToField = 2;
    QStringList cut;
    // Writes the room a text has and the room it needs; a needed width or height of 0 means that
    // this direction was not measured.
    auto report = [&cut](const QString& path, const QString& text, const QSize& has, const QSize& needs) {
        cut << QStringLiteral("%1 \"%2\": %3x%4 for %5x%6")
                   .arg(path, text)
                   .arg(has.width())
                   .arg(has.height())
                   .arg(needs.width())
                   .arg(needs.height());
    };
    if (top.isWindow() && top.width() < WindowTitleRoom::TitleWidth(top))
        report(Segment(top) + QStringLiteral(" title"), top.windowTitle(), top.size(),
               QSize(WindowTitleRoom::TitleWidth(top), 0));
    VisitShown(top, Segment(top), [&](const QWidget& widget, const QString& path) {
        // Stricter than the walk itself: a widget whose ancestors are not shown has no reliable
        // size yet. The top widget is exempt.
        if (&widget != &top && !widget.isVisible())
            return;
        QString text;
        QSize needs;
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            if (label->text().isEmpty())
                return;
            text = label->text();
            // A wrapped label can trade width for height, so just the height it needs at its
            // present width counts. Other labels are measured both ways.
            needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->minimumSizeHint();
            // A label beside its field keeps a gap to it.
            if (const QWidget* field = label->buddy(); field && field->isVisible()) {
                // The label and its field may have different parents, so both are mapped to the
                // top widget before they are compared.
                const QRect labelRect(label->mapTo(&top, QPoint(0, 0)), label->size());
                const QRect fieldRect(field->mapTo(&top, QPoint(0, 0)), field->size());
                // Beside means that the two overlap in height and the field starts at or right of
                // the label's centre. A label placed above its field fails the first part and
                // needs no gap.
                const bool beside = labelRect.top() < fieldRect.bottom() && fieldRect.top() < labelRect.bottom()
                                    && fieldRect.left() >= labelRect.center().x();
                // QRect's right() is the last column inside, hence the extra 1. A label at 10 with
                // width 50 ends at 59: a field at 61 leaves a gap of 1 and is reported, one at 62
                // leaves 2 and passes.
                if (beside && fieldRect.left() - labelRect.right() - 1 < kLeastGapToField)
                    cut << QStringLiteral("%1 \"%2\": touches its field").arg(path, text);
            }
        } else if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
            // Push buttons have to be tested before the general button branch, which would match
            // them as well.
            if (push->text().isEmpty())
                return;
            // The style's least width of a push button is no need of its text: the text needs the
            // room inside the button's frame.
            text = push->text();
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = text;
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            // The '&' of a mnemonic is not drawn, so it is taken out before the text is measured.
            const int textWidth = push->fontMetrics().horizontalAdvance(CommandCatalog::WithoutMnemonic(text)) + icon;
            if (contents.width() < textWidth)
                report(path, text, contents.size(), QSize(textWidth, 0));
            return;
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            if (button->text().isEmpty())
                return;
            text = button->text();
            needs = button->minimumSizeHint();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            if (group->title().isEmpty())
                return;
            text = group->title();
            needs = QSize(group->fontMetrics().horizontalAdvance(CommandCatalog::WithoutMnemonic(group->title())), 0);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect rect = tabs->tabRect(i);
                const int textWidth = tabs->fontMetrics().horizontalAdvance(CommandCatalog::WithoutMnemonic(tabs->tabText(i)));
                // A tab that reaches outside the bar is reported even when it is wide enough for
                // its text.
                if (!tabs->rect().contains(rect) || rect.width() < textWidth)
                    report(QStringLiteral("%1 tab %2").arg(path).arg(i), tabs->tabText(i), rect.size(),
                           QSize(textWidth, 0));
            }
            return;
        } else {
            return;
        }
        if (widget.width() < needs.width() || widget.height() < needs.height())
            report(path, text, widget.size(), needs);
    });
    return cut;
}

QStringList SharedMnemonics(const QWidget& top)
{
    std::multimap<QString, QString> byLetter;
    VisitShown(top, Segment(top), [&](const QWidget& widget, const QString&) {
        // Widgets on pages that are not showing are left out, so they cannot clash with the
        // current page.
        if (&widget != &top && !widget.isVisible())
            return;
        auto add = [&byLetter](const QString& text) {
            const QString letter = MnemonicLetter(text);
            if (!letter.isEmpty())
                byLetter.emplace(letter, text);
        };
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            // Qt gives a label's mnemonic an effect just when it has a buddy to pass the focus to,
            // so other labels cannot clash.
            if (label->buddy())
                add(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            add(button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            add(group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        }
    });
    return Shared(byLetter);
}

// Compares the entries of one list, such as a single menu. Submenus are not entered, because their
// letters count only among their own entries.
QStringList SharedMnemonics(const QList<QAction*>& entries)
{
    std::multimap<QString, QString> byLetter;
    for (const QAction* action : entries) {
        // An invisible action cannot be chosen by its letter, so it may share one with a visible
        // entry.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString letter = MnemonicLetter(action->text());
        if (!letter.isEmpty())
            byLetter.emplace(letter, action->text());
    }
    return Shared(byLetter);
}
