// What the Section Options sheet asks of the window that opened it bound: the editing view, or
// the print preview, which passes the applies on to its view. The view implements it; the
// preview adds the two reports that only it receives.
#pragma once

struct SectionOptions;

class SectionOptionsReceiver {
public:
    virtual ~SectionOptionsReceiver() = default;

    // Apply: the values go into the view's current section (those of the pages whose "Apply to
    // all sections" is ticked into every section), which is laid out and drawn again.
    virtual void ApplySectionOptions(const SectionOptions& options) = 0;

    // The view's current section.
    virtual int CurrentSectionIndex() const = 0;
    // Makes a section the view's current one, without scrolling to it; renderPage false keeps
    // page-editing mode from drawing its first page. The view may refuse (a text editor is open,
    // or in the preview the section does not print): it then stays where it was.
    virtual void GoToSection(int index, bool renderPage) = 0;
    // The view plays its section with Animate Playback on.
    virtual bool PlaysAnimated() const = 0;
    // Every view of the document draws again after a move to another section.
    virtual void RedrawAllViews() = 0;

    // The preview only. The sheet moved to another section; applied: pending edits were applied
    // on the way, so the pages must be laid out again.
    virtual void PreviewSectionChanged(bool /*applied*/) {}
    // "Rearrange": the layout from that section on is computed again and its first page shown.
    virtual void PreviewRearrange(int /*sectionIndex*/) {}
};
