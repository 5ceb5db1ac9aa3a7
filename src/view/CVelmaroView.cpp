// The edit view's object: construction, the first update from the document and the profile,
// and teardown.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "midi/MidiOutputDevices.h"
#include "model/DocumentStringIds.h"
#include "model/DrawingMends.h"
#include "model/MusicFontCharset.h"
#include "pages/text-editor/ObjectLinks.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "model/StaffAttributes.h"
#include "model/VelmaroDoc.h"
#include "pages/text-editor/CText.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PrintInfo.h"
#include "platform/Profile.h"
#include "platform/ReportedCall.h"
#include "platform/StringTable.h"
#include "platform/gui/InformationContext.h"
#include "render/LyricsFont.h"
#include "view/playback/CPlayMIDI.h"
#include "view/input/CaretLedgers.h"
#include "view/DocumentTitle.h"
#include "view/input/ViewCaret.h"
#include "view/hosts/ViewMeasureBoxHost.h"
#include "view/hosts/ViewNoteBoxHost.h"
#include "view/drawing/ViewMetrics.h"
#include "view/pages/ViewPreviewHost.h"
#include "view/ViewProfile.h"
#include "view/hosts/ViewShell.h"
#include "view/ViewStrings.h"
#include "view/hosts/ViewTextHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {
// Page settings of a document that never had any: margins and gaps in tenths of a millimetre,
// the gap from title to staff in hundredths.
constexpr int kDefaultTopMargin = 100;
constexpr int kDefaultBottomMargin = 100;
constexpr int kDefaultRightMargin = 200;
constexpr int kDefaultLeftMargin = 200;
constexpr int kDefaultGapBetweenSystems = 150;
constexpr int kDefaultFirstStaffGap = 100;
constexpr int kDefaultGapTitleToStaff = 1500;

constexpr int kScreenStepDivisor = 64;
constexpr double kCentimetresPerInch = 2.54;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

int Defaults(const QString& entry, int defaultValue)
{
    return Profile::Instance().GetInt(ProfileSection::kDefaults, entry, defaultValue);
}

void SetPointHeight(DocumentFont& font) { font.height = ViewMetrics::FontHeight(font.size); }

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
    FollowObjectLinks();
    DrawingMends::MendDocument(*Document);
    m_undoShape = DocumentShape::Of(*Document);
    EditCaret.Line = 2;
    FirstShownStaff = 0;
    SwallowNextChar = 0;
    PeakStaffIndex = 0;
    UpdateDocumentTitle();
    ViewFullPage = Defaults(ViewProfile::kViewFullPage, ViewProfile::kViewFullPageDefault);
    ReplaceNotes = Defaults(ViewProfile::kReplaceNotes, ViewProfile::kReplaceNotesDefault);
    const bool hasSection = SelectSection(0);
    SetPageDefaults();
    BuildEditFonts();
    AutoRebeam = Defaults(ViewProfile::kAutoRebeam, ViewProfile::kAutoRebeamDefault);
    AutoVerify = Defaults(ViewProfile::kAutoVerify, ViewProfile::kAutoVerifyDefault);
    HighlightLayer = Defaults(ViewProfile::kHighlightLayer, ViewProfile::kHighlightLayerDefault);
    HiddenNotes = Defaults(ViewProfile::kHiddenNotes, ViewProfile::kHiddenNotesDefault);
    PlayOctaves = Defaults(ViewProfile::kPlayOctaves, ViewProfile::kPlayOctavesDefault);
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

    if (Defaults(ViewProfile::kPageMode, ViewProfile::kPageModeDefault) == 0 || IsEmbedded()) {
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

void CVelmaroView::ReadScreenMetrics()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    LogPixelsX = qRound(screen->logicalDotsPerInchX());
    LogPixelsY = qRound(screen->logicalDotsPerInchY());
    const QSize pixels = screen->size();
    ScreenStep = pixels.width() / kScreenStepDivisor;
    // From the screen's size in whole centimetres, as the display reports it; a display that
    // reports none measures by its logical resolution.
    const QSizeF millimetres = screen->physicalSize();
    const int centimetresX = int(millimetres.width()) / 10;
    const int centimetresY = int(millimetres.height()) / 10;
    ScreenDpiX = centimetresX > 0 ? float(pixels.width() / (centimetresX / kCentimetresPerInch)) : float(LogPixelsX);
    ScreenDpiY = centimetresY > 0 ? float(pixels.height() / (centimetresY / kCentimetresPerInch)) : float(LogPixelsY);
}

void CVelmaroView::UpdateDocumentTitle()
{
    if (const std::optional<QString> title = DocumentTitleForPath(Document->GetPathName()))
        ViewShell::Instance().SetDocumentTitle(*this, *title);
}

void CVelmaroView::SetPageDefaults()
{
    if (Document->topMargin != CVelmaroDoc::kUnsetMargin)
        return;
    Document->topMargin = kDefaultTopMargin;
    Document->bottomMargin = kDefaultBottomMargin;
    Document->rightMargin = kDefaultRightMargin;
    Document->leftMargin = kDefaultLeftMargin;
    Document->gapBetweenSystems = kDefaultGapBetweenSystems;
    if (Document->GetLastSectionIndex() >= 0 && Document->GetSection(0).GetStaffCount() > 0)
        Document->GetSection(0).Staff(0).gap = kDefaultFirstStaffGap;
    Document->gapTitleToStaff = kDefaultGapTitleToStaff;
}

void CVelmaroView::BuildEditFonts()
{
    EditFont = FontDescription(Document->tablatureFont, Document->tablatureFont.height);
    SetPointHeight(Document->tablatureFont);
    const int tablaturePoints = Document->tablatureFont.size;
    EditFontHeight = ViewMetrics::StartingEditZoom(Defaults(ViewProfile::kEditFontHeight, tablaturePoints),
                                                   tablaturePoints);
    EditFont.height = ViewMetrics::FontHeight(EditFontHeight);
    StaffFontName = LoadString(IDS_STAFF_NOTATION_FONT);
    TabFontFamily = LoadString(IDS_TABLATURE_FONT_FACE);
    StaffFont = LogFont();
    StaffFont.height = EditFont.height;
    StaffFont.weight = Document->notationBold ? kBoldWeight : kNormalWeight;
    StaffFont.charSet = MusicFontCharset();
    StaffFont.faceName = StaffFontName;
    for (DocumentFont* font : {&Document->titleFont, &Document->subtitleFont, &Document->barFont,
                               &Document->composerFont, &Document->staffFont})
        SetPointHeight(*font);
}

void CVelmaroView::PlaceSystemOrigin()
{
    SetCurrentStaff(0);
    OriginX = ViewMetrics::SystemOriginX(IsEmbedded(), CurrentSection->staffGroups.size() > 0, TabLinePitch,
                                         StaffLinePitch);
    if (IsEmbedded())
        OriginY = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation ? StaffDistance / 2
                                                                                          : TabLinePitch;
    else
        OriginY = 3 * TabLinePitch + StaffDistance / 2;
}

void CVelmaroView::MeasureLyricsSpaces()
{
    LyricsSpaceWidthZoomed = Font(LyricsFontAtEditZoom(*Document, EditFontHeight)).Extent(u" ").cx;
    SetPointHeight(Document->lyricsFont);
    LyricsSpaceWidth = Font(LyricsFontAtPrintSize(*Document)).Extent(u" ").cx;
}

void CVelmaroView::ReadMidiDevice()
{
    // Without an output port of its own the machine plays through the program's synthesizer,
    // the MIDI mapper.
    MidiDeviceCount = int(MidiOutputDevices::Instance().PortNames().size());
    if (MidiDeviceCount > 0)
        MidiDeviceId = Defaults(ViewProfile::kMidiDeviceId, ViewProfile::kMidiDeviceIdDefault);
}

bool CVelmaroView::SelectSection(int section)
{
    CPiece* selected = Document ? Document->SetCurrentSection(section) : nullptr;
    if (!selected)
        return false;
    CurrentSection = selected;
    EditCaret.Section = Document->GetCurrentSectionIndex();
    LastStaffIndex = selected->GetLastStaffIndex();
    MensuralStaffCount = 0;
    for (int staff = 0; staff <= LastStaffIndex; ++staff) {
        if (selected->GetStaffKind(staff) == StaffAttributes::StaffNotation)
            ++MensuralStaffCount;
    }
    return true;
}

void CVelmaroView::ComputeLinePitches()
{
    TabLinePitch = ViewMetrics::TabLinePitch(EditFont.height);
    StaffLinePitch = ViewMetrics::StaffLinePitch(TabLinePitch, CurrentSection->mensStyle, MensuralStaffCount,
                                                 Document->notationFontSize, Document->tablatureFont.size);
    LinePitch = ViewMetrics::StaffPitch(CurrentSection->GetCurrentStaffKind(), CurrentSection->tabFormat,
                                        TabLinePitch, StaffLinePitch);
}

void CVelmaroView::ComputeSpacingUnit()
{
    const SpacingUnit spacing = ViewMetrics::SectionSpacing(*CurrentSection, TabLinePitch, LinePitch,
                                                            Document->tablatureFont.size, Document->noteSpacing);
    ViewSpacingUnit.Base = spacing.base;
    ViewSpacingUnit.Unit = spacing.unit;
    if (CurrentPageLine && !PageMode)
        CurrentPageLine->SpacingUnit = spacing.unit;
}

CBar* CVelmaroView::SelectCaretBar()
{
    CurrentBar = CurrentSection ? CurrentSection->SelectBar(EditCaret.Measure) : nullptr;
    if (CurrentBar)
        CurrentBar->SetCurrentColumn(EditCaret.Column);
    return CurrentBar;
}

void CVelmaroView::ResetPageLine(int index)
{
    CurrentPageLineIndex = std::max(index, 0);
    CurrentPageLine = &PageLineTable.Line(CurrentPageLineIndex);
    CurrentPageLine->PointColumnsAt(EditCaret.Staff);
}

void CVelmaroView::UpdatePageEdges()
{
    PageLeftX = PageLineTable.DrawingRect.left;
    PageRightX = PageLineTable.DrawingRect.right;
}

void CVelmaroView::RefreshAttributeBoxes()
{
    if (MeasureBox)
        MeasureBox->UpdatePages();
    if (NoteBox) {
        NoteBox->UpdatePages();
        NoteBox->RefreshContinuoPage();
    }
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
