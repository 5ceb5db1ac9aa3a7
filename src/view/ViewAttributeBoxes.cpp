// What the view lends its Measure Attributes box, and the box closed with the view.
#include "dialogs/AttributeBox.h"
#include "view/CVelmaroView.h"
#include "view/ViewMeasureBoxHost.h"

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
