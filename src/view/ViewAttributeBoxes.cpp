// The view's command that opens and closes its Measure Attributes box.
#include "dialogs/AttributeBox.h"
#include "dialogs/AttributeBoxWindow.h"
#include "dialogs/CommandIds.h"
#include "view/CVelmaroView.h"
#include "view/ViewDialogs.h"
#include "view/ViewMeasureBoxHost.h"

void CVelmaroView::RegisterAttributeBoxHandlers()
{
    OnCommand(ID_VIEW_MEASURE_ATTRIBUTES, [this] { OnMeasureAttributesBox(); });
    OnUpdate(ID_VIEW_MEASURE_ATTRIBUTES, [this](CommandUpdate& u) {
        u.Enable(MeasureBox || (ViewDialogs::Installed() && Document && CurrentSection));
        const auto* window = dynamic_cast<const QWidget*>(MeasureBox);
        u.SetCheck(window && window->isVisible());
    });
}

void CVelmaroView::OnMeasureAttributesBox()
{
    if (MeasureBox) {
        CloseMeasureBox();
        return;
    }
    if (!ViewDialogs::Installed() || !Document || !CurrentSection)
        return;
    if (!m_measureBoxHost)
        m_measureBoxHost = std::make_unique<ViewMeasureBoxHost>(*this);
    MeasureBox = ViewDialogs::Installed()->MeasureAttributesBox(*m_measureBoxHost, this);
    if (auto* window = dynamic_cast<QWidget*>(MeasureBox))
        window->show();
}

void CVelmaroView::CloseMeasureBox()
{
    if (auto* window = dynamic_cast<AttributeBoxWindow*>(MeasureBox))
        window->CloseBox();
    MeasureBox = nullptr;
}
