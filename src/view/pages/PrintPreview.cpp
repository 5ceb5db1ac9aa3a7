// File > Print Preview: how the edit view hands its place to the print preview and takes it back.
// While the preview shows, the view keeps its printing values, its lyrics editor, overlay windows
// and attribute boxes are gone or hidden, and the main window shows the preview with its toolbar
// and keys in the place of the document windows.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintInfo.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"
#include "view/pages/ViewPreviewHost.h"

#include <QScopeGuard>

namespace {
// The edit views paint nothing while the view restores itself.
class PaintingSuspension {
public:
    PaintingSuspension() : m_before(ViewShell::Instance().PaintingSuspended())
    {
        ViewShell::Instance().SetPaintingSuspended(true);
    }
    ~PaintingSuspension() { ViewShell::Instance().SetPaintingSuspended(m_before); }
    PaintingSuspension(const PaintingSuspension&) = delete;
    PaintingSuspension& operator=(const PaintingSuspension&) = delete;

private:
    bool m_before;
};
} // namespace

void CVelmaroView::RegisterPreviewHandlers()
{
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    OnUpdate(ID_FILE_PRINT_PREVIEW, [this](CommandUpdate& u) { u.Enable(CanPrint() && !PreviewActive); });
}

CVelmaroPreview* CVelmaroView::Preview() const { return m_preview.data(); }

PrintInfo& CVelmaroView::PreviewInfo()
{
    if (!m_previewInfo) {
        m_previewInfo = std::make_unique<PrintInfo>();
        m_previewInfo->preview = true;
    }
    return *m_previewInfo;
}

QBrush CVelmaroView::PaperBrush() const
{
    const ViewShell& shell = ViewShell::Instance();
    const std::optional<DisplayColours> colours = shell.Colours();
    if (!colours)
        return Qt::white;
    const QBrush* texture = shell.PaperBack() > 0 ? shell.PaperTexture(shell.PaperBack()) : nullptr;
    // A black background would hide the black notes.
    return texture ? *texture : QBrush(colours->background == Qt::black ? Qt::white : colours->background);
}

void CVelmaroView::OnFilePrintPreview()
{
    if (!Document || PreviewActive)
        return;
    PreviewActive = 1;
    delete LyricsEditor.data();
    ShowAttributeBoxes(false);
    // The staves hold their names as typed; a picture stays the document's item.
    CloseOverlayWindows();
    ViewShell& shell = ViewShell::Instance();
    shell.ClearStatusPanes();
    if (!StartPrintPreview()) {
        shell.ShowStatusPanes(PageMode != 0);
        PreviewActive = 0;
        ShowAttributeBoxes(true);
        ShowMessage(IDS_COMMAND_FAILED, MessageButtons::Ok, MessageIcon::Error);
    }
}

bool CVelmaroView::StartPrintPreview()
{
    m_previewHost = std::make_unique<ViewPreviewHost>(*this);
    auto* preview = new CVelmaroPreview(*m_previewHost);
    m_preview = preview;
    if (!ViewShell::Instance().ShowPrintPreview(*this, preview, preview->Toolbar())) {
        m_preview = nullptr;
        delete preview;
        m_previewHost.reset();
        return false;
    }
    connect(preview, &CVelmaroPreview::closeRequested, this, [this] { OnEndPrintPreview(); }, Qt::QueuedConnection);

    // The pages laid out on the printer, the printing values and the print fonts in force.
    PrintInfo& info = PreviewInfo();
    info = PrintInfo();
    info.preview = true;
    info.previewPages = preview->ZoomedOutPages();
    bool prepared = false;
    RunReported([&] {
        ComputePageGeometry();
        RepaginationRequest = 1;
        prepared = OnPreparePrinting(info);
        RepaginationRequest = 0;
        if (prepared)
            OnBeginPrinting(info);
    });
    if (!prepared) {
        OnEndPrintPreview();
        return true;
    }
    preview->SetCurrentPage(info.currentPage);
    preview->FocusPrintButton();
    return true;
}

void CVelmaroView::OnEndPrintPreview()
{
    if (!PreviewActive)
        return;
    ViewShell& shell = ViewShell::Instance();
    if (m_printFonts)
        OnEndPrinting(PreviewInfo());
    SelectSection(EditCaret.Section);

    CVelmaroPreview* preview = m_preview.data();
    shell.EndPrintPreview(*this);
    m_preview = nullptr;
    // The preview goes once its own command that closed it has returned; the host it asks stays
    // until the next preview or the view's end.
    if (preview) {
        preview->hide();
        preview->deleteLater();
    }
    shell.ClearStatusPanes();
    shell.ShowStatusPanes(PageMode != 0);
    shell.SetStatusMessage(QString());

    {
        const PaintingSuspension suspension;
        PreviewActive = 0;
        RepaginationRequest = 0;
        if (CurrentSection) {
            if (EditCaret.Measure > CurrentSection->GetLastBarIndex())
                EditCaret.Measure = std::max(CurrentSection->GetLastBarIndex(), 0);
            EditCaret.Column = 0;
            SelectCaretBar();
        }
        ShowSectionAfterPrinting();
        ShowAttributeBoxes(true);
        RefreshAttributeBoxes();
        if (!IsEmbedded())
            ActivateSectionTab(true);
    }
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    setFocus();
}
