// What the view lends its attribute boxes, and the boxes closed with the view.
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "view/CVelmaroView.h"
#include "view/hosts/ViewMeasureBoxHost.h"
#include "view/hosts/ViewNoteBoxHost.h"
#include "view/options/ViewDialogs.h"

#include <QTabWidget>
#include <QWidget>

#include <utility>

MeasureBoxHost& CVelmaroView::MeasureAttributesHost()
{
    if (!m_measureBoxHost)
        m_measureBoxHost = std::make_unique<ViewMeasureBoxHost>(*this);
    return *m_measureBoxHost;
}

void CVelmaroView::CloseMeasureBox()
{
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

void CVelmaroView::RetranslateAttributeBoxes()
{
    for (const AttributeBoxKind kind : {AttributeBoxKind::Measure, AttributeBoxKind::Note}) {
        AttributeBox* const& box = kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox;
        const auto* window = dynamic_cast<const QWidget*>(box);
        if (!window)
            continue;
        const bool shown = window->isVisible();
        const auto* pages = window->findChild<QTabWidget*>();
        const int page = pages ? pages->currentIndex() : -1;
        // Closing saves the box's place, where it opens again.
        ToggleAttributeBox(kind);
        ToggleAttributeBox(kind);
        auto* reopened = dynamic_cast<QWidget*>(box);
        if (!reopened)
            continue;
        if (auto* tabs = reopened->findChild<QTabWidget*>(); tabs && page >= 0 && page < tabs->count())
            tabs->setCurrentIndex(page);
        if (!shown)
            reopened->hide();
    }
}

void CVelmaroView::RefreshAttributeBoxes()
{
    if (MeasureBox)
        MeasureBox->UpdatePages();
    if (NoteBox) {
        NoteBox->UpdatePages();
        NoteBox->RefreshContinuoPage();
    }
}
