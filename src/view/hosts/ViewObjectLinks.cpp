// The document's linked and edited pictures, as the view follows them: a picture whose file
// changed is shown again at once.
#include "view/CVelmaroView.h"

#include "pages/text-editor/ObjectLinks.h"
#include "platform/services/ReportedCall.h"

void CVelmaroView::FollowObjectLinks()
{
    if (m_objectLinks)
        return;
    m_objectLinks = ObjectLinks::For(*Document);
    // Pictures whose files changed while the document was closed come up to date before the
    // view first lays them out.
    m_objectLinks->Refresh();
    connect(m_objectLinks.get(), &ObjectLinks::ItemChanged, this, [this] { RunReported([&] { OnObjectChanged(); }); });
}

void CVelmaroView::OnObjectChanged()
{
    OverlayWindows.Clear();
    if (PageMode)
        InvalidateLayout(-1);
    viewport()->update();
}
