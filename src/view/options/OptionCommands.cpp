// The function-key commands: F2 and F3 show and hide the floating attribute boxes, F5 to F9 open
// the option sheets through the view's dialogs and apply what they give back.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/document/DocumentStringIds.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/options/ViewDialogs.h"

#include <QWidget>

#include <utility>

void CVelmaroView::RegisterOptionHandlers()
{
    OnCommand(ID_VIEW_MEASURE_ATTRIBUTES, [this] { OnMeasureAttributesBox(); });
    OnCommand(ID_VIEW_NOTE_ATTRIBUTES, [this] { OnNoteAttributesBox(); });
    OnCommand(ID_OPTIONS_SECTION, [this] { OnSectionOptions(); });
    OnCommand(ID_OPTIONS_PAGE_LAYOUT, [this] { OnPageLayoutOptions(); });
    OnCommand(ID_OPTIONS_NOTATION_STYLE, [this] { OnNotationStyle(); });
    OnCommand(ID_OPTIONS_FONTS, [this] { OnFonts(); });
    OnCommand(ID_OPTIONS_ALTERNATIVE_SYMBOLS, [this] { OnAlternativeSymbols(); });
    OnUpdate(ID_VIEW_MEASURE_ATTRIBUTES,
             [this](CommandUpdate& u) { OnUpdateAttributeBox(u, AttributeBoxKind::Measure); });
    OnUpdate(ID_VIEW_NOTE_ATTRIBUTES, [this](CommandUpdate& u) { OnUpdateAttributeBox(u, AttributeBoxKind::Note); });
    // The section's options, its styles and the fonts change the music as an edit does; the page
    // layout only where it prints.
    const auto changesMusic = [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection && !(Playing && AnimatePlayback)
                 && (IsEmbedded() || !Document->locked) && !TextEditorShown());
    };
    OnUpdate(ID_OPTIONS_SECTION, changesMusic);
    OnUpdate(ID_OPTIONS_NOTATION_STYLE, changesMusic);
    OnUpdate(ID_OPTIONS_FONTS, changesMusic);
    OnUpdate(ID_OPTIONS_PAGE_LAYOUT, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection && !(Playing && AnimatePlayback) && !TextEditorShown());
    });
    // The alternative shapes exist in the French letters of the program's own tablature font only.
    OnUpdate(ID_OPTIONS_ALTERNATIVE_SYMBOLS, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection && CurrentSection->tabFormat == TabFormat::French
                 && Document->tablatureFont.faceName == LoadString(IDS_TABLATURE_FONT_FACE));
    });
}

// ---- F2, F3: the floating boxes ----

void CVelmaroView::OnUpdateAttributeBox(CommandUpdate& update, AttributeBoxKind kind) const
{
    const ViewDialogs* dialogs = ViewDialogs::Installed();
    const bool offered = dialogs && dialogs->HasAttributeBox(kind) && CurrentSection;
    update.Enable(offered
                  && (IsEmbedded() || (!Document->locked && !TextEditorShown() && !(Playing && AnimatePlayback))));
    const auto* window = dynamic_cast<const QWidget*>(kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox);
    update.SetCheck(window && window->isVisible());
}

void CVelmaroView::OnMeasureAttributesBox() { ToggleAttributeBox(AttributeBoxKind::Measure); }

void CVelmaroView::OnNoteAttributesBox() { ToggleAttributeBox(AttributeBoxKind::Note); }

void CVelmaroView::RunBoxKey(AttributeBoxKind box, int id)
{
    // The boxes stand hidden while the preview shows, which takes its own keys.
    if (PreviewActive)
        return;
    // A box can always be closed, also while its command is disabled (a text editor open).
    if (id == (box == AttributeBoxKind::Measure ? ID_VIEW_MEASURE_ATTRIBUTES : ID_VIEW_NOTE_ATTRIBUTES))
        ToggleAttributeBox(box);
    else
        RunIfEnabled(id);
}

void CVelmaroView::ToggleAttributeBox(AttributeBoxKind kind)
{
    AttributeBox*& box = kind == AttributeBoxKind::Measure ? MeasureBox : NoteBox;
    if (box) {
        if (auto* window = dynamic_cast<QWidget*>(std::exchange(box, nullptr)))
            window->close();
        return;
    }
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !dialogs->HasAttributeBox(kind) || !CurrentSection)
        return;
    AttributeBoxRequest request;
    request.kind = kind;
    request.caption = LoadString(kind == AttributeBoxKind::Measure ? IDS_MEASURE_ATTRIBUTES_CAPTION
                                                                   : IDS_NOTE_ATTRIBUTES_CAPTION);
    request.staffKind = CurrentSection->GetCurrentStaffKind();
    if (kind == AttributeBoxKind::Note)
        request.continuoType = CurrentSection->GetContinuoType();
    AttributeBox* opened = dialogs->OpenAttributeBox(*this, request);
    auto* window = dynamic_cast<QWidget*>(opened);
    if (!window) {
        delete opened;
        return;
    }
    box = opened;
    // A box that closes itself (its close button, Esc) goes, and the view forgets it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, &m_boxWatch, [this, opened] {
        if (MeasureBox == opened)
            MeasureBox = nullptr;
        if (NoteBox == opened)
            NoteBox = nullptr;
    });
}

// ---- F5 to F9 ----

void CVelmaroView::OnSectionOptions()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    if (const std::optional<SectionOptions> options = dialogs->EditSectionOptions(this, *Document, *this))
        ApplySectionOptions(*options);
}

void CVelmaroView::OnPageLayoutOptions()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    const PageLayoutOptions values = PageLayoutOptions::FromDocument(*Document);
    // The pages work on the document's current section.
    Document->SetCurrentSection(EditCaret.Section);
    if (const std::optional<PageLayoutOptions> options = dialogs->EditPageLayout(this, *Document, *this, values))
        ApplyPageLayoutOptions(*options);
}

void CVelmaroView::OnNotationStyle()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    const std::optional<StyleOptions> styles = dialogs->EditNotationStyles(this, *Document, EditCaret.Section);
    if (!styles || !SelectSection(EditCaret.Section))
        return;
    // The Styles page alone goes in as the Section Options take it (the rhythmic relation
    // converting the note values, every section when the page says so); the other pages as the
    // section holds them change nothing.
    SectionOptions options = SectionOptions::FromSection(*Document, EditCaret.Section);
    options.styles = *styles;
    ApplySectionOptions(options);
}

void CVelmaroView::OnFonts()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    // The page measures the headings of the document's current section again.
    Document->SetCurrentSection(EditCaret.Section);
    const std::optional<PageLayoutOptions> fonts =
        dialogs->EditFonts(this, *Document, PageLayoutOptions::FromDocument(*Document));
    if (!fonts || !SelectSection(EditCaret.Section))
        return;
    // Fonts taken as the document has them change nothing, as styles do.
    if (!RunUndoStepIfChanged(UndoMode::WholeDocument, [&] { fonts->FontsToDocument(*Document); }))
        return;
    RebuildEditMetrics();
    LayOutSectionAgain();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}

void CVelmaroView::OnAlternativeSymbols()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return;
    const std::optional<CAltLetters::Flags> flags =
        dialogs->EditAlternativeLetters(this, Document->tablatureFont.faceName, Document->alternativeLetters);
    if (!flags)
        return;
    RunUndoStepIfChanged(UndoMode::WholeDocument, [&] { Document->alternativeLetters = *flags; });
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::RebuildEditMetrics()
{
    BuildEditFonts();
    MeasureLyricsSpaces();
    LayoutFontHeight = EditFont.height;
    LastFontHeight = EditFontHeight;
    ComputeLinePitches();
    // Scroll mode's system starts by the new pitches; page mode takes the printed page's.
    if (!PageMode)
        PlaceSystemOrigin();
    SetCurrentStaff(EditCaret.Staff);
    ComputeSpacingUnit();
}

void CVelmaroView::LayOutSectionAgain()
{
    // Page editing mode lays the pages out again at once.
    InvalidateLayout(EditCaret.Section);
    if (!PageMode)
        FormatMeasures(-1, 0);
}
