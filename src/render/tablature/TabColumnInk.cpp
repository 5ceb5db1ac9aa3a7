/*
 * Measures the current column through the painter's own course drawing in measuring mode, so the
 * boxes follow what is drawn.
 */
#include "render/tablature/TabColumnInk.h"

#include "model/bars/Bar.h"
#include "render/BarDrawParams.h"
#include "render/tablature/TabColumnPainter.h"

std::vector<TabLineInk> MeasureTabColumn(CBar& bar, DeviceContext& dc, const BarDrawParams& params, int x, int y)
{
    if (!bar.GetColumn(bar.GetCurrentColumn()))
        return {};
    TabColumnPainter column(bar, dc, params, x, y);
    return column.MeasureCourses();
}
