// What the view lends its attribute boxes, and the boxes closed with the view.
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "dialogs/base/CommandIds.h"
#include "view/CVelmaroView.h"
#include "view/hosts/ViewMeasureBoxHost.h"
#include "view/hosts/ViewNoteBoxHost.h"
#include "view/options/ViewDialogs.h"

#include <QTabWidget>
#include <QWidget>

#include <utility>

// Built on the first call; later calls hand out the same object while the member holds it.
MeasureBoxHost& CVelmaroView::MeasureAttributesHost()
{
    if (!m_measureBoxHost)
        m_measureBoxHost = std::make_unique<ViewMeasureBoxHost>(*this);
    return *m_measureBoxHost;
}

void CVelmaroView::CloseMeasureBox()
{
    // The member is cleared before the window closes, so code that runs during the close already
    // finds no box. Without a box the cast yields null and nothing happens.
    if (auto* window = dynamic_cast<QWidget*>(std::exchange(MeasureBox, nullptr)))
        window->close();
}

NoteAttribHost& CVelmaroView::NoteAttributesHost()
{
    if (!m_noteBoxHost)
        m_noteBoxHost = std::make_unique<ViewNoteBoxHost>(*this);
    return *m_noteBoxHost;
}

void CVelmaroView::CloseNoteBox()
{
    if (auto* window = dynamic_cast<QWidget*>(std::exchange(NoteBox, nullptr)))
        window->close();
}

// Closes and reopens each existing box so that it is built with the new texts, then puts back its
// tab page, corner and visibility.
void CVelmaroView::RetranslateAttributeBoxes()
{
    for (const AttributeBoxKind kind : {AttributeBoxKind::Measure, AttributeBoxKind::Note}) {
        // A reference to the member, not a copy, so that the cast after the two toggles sees the
        // reopened box rather than the old pointer.
        AttributeBox* const& box = kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox;
        const auto* window = dynamic_cast<const QWidget*>(box);
        if (!window)
            continue;
        // Everything to be restored is read now, because the old window must not be touched once
        // it has been toggled away.
        const bool shown = window->isVisible();
        const QRect frame = window->frameGeometry();
        const QRect inside = window->geometry();
        const auto* pages = window->findChild<QTabWidget*>();
        const int page = pages ? pages->currentIndex() : -1;
        // Closing saves the box's place, where it opens again.
        ToggleAttributeBox(kind);
        ToggleAttributeBox(kind);
        auto* reopened = dynamic_cast<QWidget*>(box);
        if (!reopened)
            continue;
        // A page of -1 means the old box had no tab widget; an index beyond the new tabs is
        // skipped too.
        if (auto* tabs = reopened->findChild<QTabWidget*>(); tabs && page >= 0 && page < tabs->count())
            tabs->setCurrentIndex(page);
        // Its texts in another language make it larger or smaller: it keeps its corner.
        if (auto* boxWindow = dynamic_cast<AttributeBoxWindow*>(reopened); boxWindow && shown)
            boxWindow->TakeCornerOf(frame, inside);
        if (!shown)
            reopened->hide();
    }
}

std::vector<AttributeBoxKind> CVelmaroView::ShownAttributeBoxes() const
{
    std::vector<AttributeBoxKind> shown;
    for (const AttributeBoxKind kind : {AttributeBoxKind::Measure, AttributeBoxKind::Note}) {
        // A box that exists but is hidden is left out, and a null pointer casts to null.
        const auto* window = dynamic_cast<const QWidget*>(kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox);
        if (window && window->isVisible())
            shown.push_back(kind);
    }
    return shown;
}

void CVelmaroView::OpenAttributeBoxes(const std::vector<AttributeBoxKind>& kinds)
{
    for (const AttributeBoxKind kind : kinds) {
        // Used as a probe: the command's own update handler decides whether the box may open now.
        CommandUpdate update(kind == AttributeBoxKind::Measure ? ID_VIEW_MEASURE_ATTRIBUTES : ID_VIEW_NOTE_ATTRIBUTES);
        OnUpdateAttributeBox(update, kind);
        // The null test matters because toggling a box that is already open would close it.
        if ((kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox) == nullptr && update.IsEnabled())
            ToggleAttributeBox(kind);
    }
}

void CVelmaroView::RefreshAttributeBoxes()
{
    // Either box may be absent, so each is tested on its own.
    if (MeasureBox)
        MeasureBox->UpdatePages();
    if (NoteBox) {
        NoteBox->UpdatePages();
        NoteBox->RefreshContinuoPage();
    }
}
