/*
 * Gives the pages their life cycle and routes what their controls do into undo steps. Showing a
 * page builds it on first use, then lets it fill its controls; m_quiet is above 0 during this, and
 * RunControlAction reads it to tell the page's own changes from the user's. The helpers below find
 * the bars at the caret through the host, afresh on each call.
 */
#include "dialogs/measure-attributes/BarAttribPage.h"

#include "dialogs/controls/ClampedNumberEdit.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "platform/strings/TextLines.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {
// A control that the user types into, one key after the other.
bool TakesTyping(const QObject* control)
{
    // ClampedNumberEdit needs its own test because it is a plain widget around a line edit, not a
    // QLineEdit itself.
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
           || qobject_cast<const ClampedNumberEdit*>(control);
}
} // namespace

BarAttribPage::BarAttribPage(MeasureBoxHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}

void BarAttribPage::showEvent(QShowEvent* event)
{
    // A counter instead of a flag lets the calls nest: a first show goes 0, 1, 2 in EnsureBuilt,
    // then back to 1 for OnShown and to 0 at the end. The rollback also restores it when something
    // throws.
    const QScopedValueRollback<int> quiet(m_quiet, m_quiet + 1);
    m_shown = true;
    RunReported([this] {
        EnsureBuilt();
        OnShown();
    });
    QWidget::showEvent(event);
}

void BarAttribPage::EnsureBuilt()
{
    if (m_built)
        return;
    const QScopedValueRollback<int> quiet(m_quiet, m_quiet + 1);
    // Set before Build, so that an EnsureBuilt reached from within Build returns at once.
    m_built = true;
    Build();
}

void BarAttribPage::RefreshQuietly()
{
    const QScopedValueRollback<int> quiet(m_quiet, m_quiet + 1);
    Refresh();
}

void BarAttribPage::RunControlAction(const QObject* control, const std::function<void()>& action)
{
    // In quiet time the action still runs, but opens no undo step. Otherwise the host gets the
    // control only if it takes typing, which lets it join successive keys in one field; a button
    // passes null.
    if (m_quiet > 0)
        action();
    else
        m_host.RunUndoStep(TakesTyping(control) ? control : nullptr, action);
}

CPiece& BarAttribPage::Section() const { return m_host.Section(); }

CBar& BarAttribPage::CaretBar() const
{
    CPiece& section = Section();
    const int staff = m_host.CaretStaff();
    return section.BarAt(staff, CPiece::SelectedLayerOf(section.Staff(staff)), m_host.CaretMeasure());
}

void BarAttribPage::ForEachLayer(int staff, const std::function<void(CBar&)>& change) const
{
    CPiece& section = Section();
    // lastLayer is an index, not a count: a value of 2 visits layers 0, 1 and 2.
    const int measure = m_host.CaretMeasure();
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer)
        change(section.BarAt(staff, layer, measure));
}

void BarAttribPage::ForEachStaffLayer(const std::function<void(int staff, CBar&)>& change) const
{
    for (int staff = 0; staff <= Section().GetLastStaffIndex(); ++staff)
        ForEachLayer(staff, [&](CBar& bar) { change(staff, bar); });
}

void BarAttribPage::Changed(int hint) const
{
    m_host.SelectCaret();
    m_host.MarkModified();
    m_host.UpdateAllViews(hint);
}

QString BarAttribPage::ShownLines(const QString& stored) { return TextLines::Edited(stored); }

QString BarAttribPage::StoredLines(const QString& shown) { return TextLines::Stored(shown); }
