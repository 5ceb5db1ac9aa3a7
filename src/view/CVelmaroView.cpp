// The edit view's object: construction, the first update from the document and the profile,
// the captions' formats, marking the document modified, and teardown.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "model/document/DrawingMends.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintInfo.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/text-editor/CText.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "view/ViewProfile.h"
#include "view/ViewStrings.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewMeasureBoxHost.h"
#include "view/hosts/ViewNoteBoxHost.h"
#include "view/hosts/ViewShell.h"
#include "view/hosts/ViewTextHost.h"
#include "view/input/CaretLedgers.h"
#include "view/input/ViewCaret.h"
#include "view/pages/ViewPreviewHost.h"
#include "view/playback/CPlayMIDI.h"

#include <QScrollBar>

#include <algorithm>

namespace {
QString Caption(int id) { return LoadString(id).left(CVelmaroView::kMaxCaptionLength); }
} // namespace

CVelmaroView::CVelmaroView(CVelmaroDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_document(document),
      m_caret(new ViewCaret(viewport())),
      m_ledgers(std::make_unique<CaretLedgers>(viewport())),
      m_textHost(std::make_unique<ViewTextHost>(*this))
{
    setObjectName(QStringLiteral("EditView"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The cursor tells at every move what a click would do.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { RunReported([&] { OnVScroll(action, verticalScrollBar()->sliderPosition()); }); });
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { RunReported([&] { OnHScroll(action, horizontalScrollBar()->sliderPosition()); }); });

    for (size_t i = 0; i < m_timers.size(); ++i) {
        QTimer& timer = m_timers[i];
        timer.setSingleShot(true);
        const int id = int(i) + 1;
        connect(&timer, &QTimer::timeout, this, [this, id] { RunReported([&] { OnTimer(id); }); });
    }

    LoadCaptionFormats();
    RegisterHandlers();
}

void CVelmaroView::LoadCaptionFormats()
{
    SectionCaptionFormat = Caption(IDS_SECTION_CAPTION);
    StaffCaptionFormat = Caption(IDS_STAFF_CAPTION);
    StaffLayerCaptionFormat = Caption(IDS_STAFF_LAYER_CAPTION);
    LayerCaptionFormat = Caption(IDS_LAYER_CAPTION);
}

void CVelmaroView::RetranslateCaptions()
{
    LoadCaptionFormats();
    RefreshSectionTabs();
    UpdateStaffCaption();
}

CVelmaroView::~CVelmaroView()
{
    // The teardown reaches nothing of the shell around the view: its windows may be going too. What
    // the view showed there (status panes, toolbar checks, progress) the shell clears as the
    // document window closes.
    // The playback ends with the window: its padding goes and no callback comes afterwards.
    Player.reset();
    Playing = 0;
    // A preview shown for this view goes first: it asks the view for its pages.
    delete m_preview.data();
    OnDestroy();
    delete LyricsEditor.data();
    OverlayWindows.Clear();
}

void CVelmaroView::OnDestroy()
{
    // An editor still open stores its text; the view that goes shows nothing more.
    m_textHost->SetViewClosing();
    if (auto* editor = qobject_cast<CText*>(TextEditorWindow.data()))
        editor->CloseNow();
    CloseMeasureBox();
    CloseNoteBox();
    // The boxes answer to hosts that go with the view before its child windows do: every box,
    // open or closed and still waiting for its deletion, goes now, while the hosts are there.
    qDeleteAll(findChildren<AttributeBoxWindow*>(Qt::FindDirectChildrenOnly));
}

CVelmaroView* CVelmaroView::Of(QWidget* editView) { return qobject_cast<CVelmaroView*>(editView); }

bool CVelmaroView::IsEmbedded() const { return ViewShell::Instance().IsEmbedded(*this); }

void CVelmaroView::OnInitialUpdate()
{
    MouseDrag = {};
    DisplacementMode = 0;
    TextEditorWindow.clear();
    TextEditorOpen = 0;
    ReadScreenMetrics();
    PageLineTable.Clear();
    ResetPageLine(0);
    Document = &m_document;
    // The pages are laid out on the document's own paper, which it may have taken after the view
    // made its printer context (a document made from sections takes its header after its view).
    PageLayout().ResetPrinter();
    FollowObjectLinks();
    DrawingMends::MendDocument(*Document);
    m_undoShape = DocumentShape::Of(*Document);
    EditCaret.Line = 2;
    FirstShownStaff = 0;
    SwallowNextChar = 0;
    PeakStaffIndex = 0;
    UpdateDocumentTitle();
    ViewFullPage = ViewProfile::Read(ViewProfile::kViewFullPage, ViewProfile::kViewFullPageDefault);
    ReplaceNotes = ViewProfile::Read(ViewProfile::kReplaceNotes, ViewProfile::kReplaceNotesDefault);
    const bool hasSection = SelectSection(0);
    SetPageDefaults();
    BuildEditFonts();
    AutoRebeam = ViewProfile::Read(ViewProfile::kAutoRebeam, ViewProfile::kAutoRebeamDefault);
    AutoVerify = ViewProfile::Read(ViewProfile::kAutoVerify, ViewProfile::kAutoVerifyDefault);
    HighlightLayer = ViewProfile::Read(ViewProfile::kHighlightLayer, ViewProfile::kHighlightLayerDefault);
    HiddenNotes = ViewProfile::Read(ViewProfile::kHiddenNotes, ViewProfile::kHiddenNotesDefault);
    PlayOctaves = ViewProfile::Read(ViewProfile::kPlayOctaves, ViewProfile::kPlayOctavesDefault);
    ReadMidiDevice();
    MeasureLyricsSpaces();
    LastFontHeight = EditFontHeight;
    if (!hasSection)
        return;

    ComputeLinePitches();
    ComputeSpacingUnit();
    LayoutFontHeight = EditFont.height;
    PlaceSystemOrigin();
    CaretStaffY = OriginY;

    SelectSection(0);
    SetCurrentStaff(0);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    FirstShownStaff = 0;
    EditCaret.Staff = 0;
    EditCaret.Measure = 0;
    EditCaret.Column = 0;
    SelectCaretBar();
    CurrentPageLine->FirstMeasure = 0;
    CurrentPageLine->FirstColumnRef() = 0;
    PeakStaffIndex = std::max(PeakStaffIndex, LastStaffIndex);
    ComputeSpacingUnit();

    if (ViewProfile::Read(ViewProfile::kPageMode, ViewProfile::kPageModeDefault) == 0 || IsEmbedded()) {
        FormatMeasures(-1, 0);
    } else {
        PageMode = 0;
        TogglePageMode();
    }
    RefreshSectionTabs();
    OverlayWindows.Clear();
    SyncScrollBars();
    if (!PageMode)
        OnSize();
    UpdateCaret();
}

void CVelmaroView::MarkModified()
{
    if (Document && !Document->locked)
        MarkModifiedEvenIfLocked();
}

void CVelmaroView::MarkModifiedEvenIfLocked()
{
    if (!Document)
        return;
    // An edit may leave what the drawing must not find; it is mended here, not while drawing.
    if (CurrentSection)
        DrawingMends::MendSection(*CurrentSection);
    Document->SetModifiedFlag(true);
}
