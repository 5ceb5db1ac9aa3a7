// The option sheets' Apply as window messages: WM_APPLY_PAGE_LAYOUT and WM_APPLY_SECTION_OPTIONS
// reach the same handlers as the sheets' direct calls.
#include "view/CVelmaroView.h"

#include "dialogs/section-options/ApplyOptionsEvents.h"
#include "platform/services/ReportedCall.h"

void CVelmaroView::customEvent(QEvent* event)
{
    if (event->type() == WM_APPLY_PAGE_LAYOUT)
        RunReported([&] { ApplyPageLayoutOptions(static_cast<ApplyPageLayoutEvent*>(event)->Options()); });
    else if (event->type() == WM_APPLY_SECTION_OPTIONS)
        RunReported([&] { ApplySectionOptions(static_cast<ApplySectionOptionsEvent*>(event)->Options()); });
    else
        QAbstractScrollArea::customEvent(event);
}
