// What the view lends its attribute boxes, and the boxes closed with the view.
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "view/CVelmaroView.h"
#include "view/hosts/ViewMeasureBoxHost.h"
#include "view/hosts/ViewNoteBoxHost.h"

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

void CVelmaroView::RefreshAttributeBoxes()
{
    if (MeasureBox)
        MeasureBox->UpdatePages();
    if (NoteBox) {
        NoteBox->UpdatePages();
        NoteBox->RefreshContinuoPage();
    }
}
