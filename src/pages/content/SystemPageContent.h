// The systems of the pages and the ends of the sections: each staff of each system drawn through
// the bar drawing (StaffLineDrawing), with the staff labels in the indent of a section's first
// system and the signs of the staff groups; at a section's end the rule under German tablature
// and the section's editorial notes. A document's content (DocumentPageContent) hands it its
// systems and draws the texts around them.
#pragma once

#include "pages/content/PageScreen.h"
#include "pages/content/SystemFonts.h"
#include "pages/engine/PageContent.h"

#include <optional>

class SystemPageContent final : public SystemContent {
public:
    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override;
    void EndSection(PageWalk& walk, const SectionEndCall& call) override;

    // Page editing mode on the screen: the view's colours, selection and caret; none on the
    // printer and in the preview, where everything is black.
    void SetScreen(std::optional<PageScreen> screen) { m_screen = std::move(screen); }
    const std::optional<PageScreen>& Screen() const { return m_screen; }
    // What the drawn page hands back to the view on the screen; the view empties it before a page
    // is drawn.
    PageScreenOutput& ScreenOutput() { return m_output; }
    const PageScreenOutput& ScreenOutput() const { return m_output; }

private:
    // In the indent of a section's first system: on the screen the area of the staff's window; on
    // other output the staff's picture, or its name.
    void StaffLabel(PageWalk& walk, const SystemStaffCall& call);
    void GroupSigns(PageWalk& walk, const SystemStaffCall& call);
    void GermanEndLine(PageWalk& walk, const SectionEndCall& call);
    void EditorialNotes(PageWalk& walk, const SectionEndCall& call);

    std::optional<PageScreen> m_screen;
    PageScreenOutput m_output;
    SystemFontCache m_fonts;
};
