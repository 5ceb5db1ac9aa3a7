// What the print preview asks of its edit view, and the option sheets opened from the preview
// tell it: the pages laid out and drawn as the printer gets them, the measure displacement on a
// printed line, the option sheets with their Apply and section moves, page setup, the preview's
// print job and Recompute layout. The view makes one for each preview it shows.
#pragma once

#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "pages/preview/PreviewHost.h"

class CVelmaroPreview;
class CVelmaroView;
class DeviceContext;
struct PageLayoutOptions;
struct PageLine;

class ViewPreviewHost final : public PreviewHost, public PageOptionsReceiver, public SectionOptionsReceiver {
public:
    explicit ViewPreviewHost(CVelmaroView& view) : m_view(view) {}

    // ---- PreviewHost ----
    int PreviewPageCount() override;
    QSizeF PaperInches() override;
    void DrawPreviewPage(DeviceContext& dc, const QRect& paper, int page, PageLineTable& table) override;
    QPoint ToPageUnits(const QRect& paper, QPoint device) override;
    bool DisplaceMeasure(const PageLineTable& table, bool leftButton, bool shift, QPoint point) override;
    void PaintPaper(QPainter& painter, const QRect& paper) override;
    void ShowPageNumbers(const QString& text) override;
    bool PreviewCommandEnabled(int id) override;
    void RunPreviewCommand(int id) override;

    // ---- The Page & Layout Options and Print Selection sheets ----
    void ApplyPageLayout(const CDialogPrintOpt& sheet) override;
    int PrintParity() const override;
    void SetPrintParity(int parity) override;
    // WM_APPLY_PAGE_LAYOUT: the view applies the values; a new note spacing recomputes the layout,
    // new fonts make the print fonts again, and the pages are laid out again.
    void OnApplyPageLayout(const PageLayoutOptions& options);

    // ---- The Section Options sheet in preview mode ----
    // WM_APPLY_SECTION_OPTIONS.
    void ApplySectionOptions(const SectionOptions& options) override;
    int CurrentSectionIndex() const override;
    void GoToSection(int index, bool renderPage) override;
    bool PlaysAnimated() const override;
    void RedrawAllViews() override;
    // WM_PREVIEW_SECTION_CHANGED and WM_PREVIEW_REARRANGE.
    void PreviewSectionChanged(bool applied) override;
    void PreviewRearrange(int sectionIndex) override;

    // The section whose pages hold `page`: the last printed section starting on it or before.
    int SectionOfPage(int page) const;

private:
    CVelmaroPreview* Preview() const;
    // Shows page `page` (the preview's current page when 0) after laying the pages out again.
    void Repaginate(int page = 0);
    // The mapping that puts the printed sheet into `paper`, page units over device pixels.
    void MapPageInto(DeviceContext& dc, const QRect& paper);
    // The commands.
    void OnSectionOptions();
    void OnPageLayoutOptions();
    void OnPrintSelection();
    void OnRecomputeLayout();
    void OnPageSetup();
    void OnPrint();
    // After a new printer or paper: the pages laid out on it, the current page kept within them.
    void SetUpAgain();
    // The print fonts made again for the preview's record (the values stay the printing ones).
    void RemakePrintFonts();

    CVelmaroView& m_view;
};
