// The edit view of a document window: it shows one section of the document at a time, in scroll
// mode as one long line of staves or in page editing mode as the printed page, and holds what
// every editing command works on: the caret, the selection, the line pitches and spacing unit of
// the edit zoom, the undo ring, the floating attribute boxes and the overlay windows.
#pragma once

#include "dialogs/PageOptionsReceiver.h"
#include "dialogs/SectionOptionsReceiver.h"
#include "pages/CMyEdit.h"
#include "pages/DocumentPageContent.h"
#include "pages/PageEngine.h"
#include "pages/PageLineTable.h"
#include "pages/SystemPageContent.h"
#include "platform/CommandTarget.h"
#include "platform/MemoryFile.h"
#include "platform/gui/DeviceContext.h"
#include "model/StaffTuning.h"
#include "platform/gui/DrawingFont.h"
#include "render/PaintMessages.h"
#include "view/DocumentShape.h"
#include "view/EditCaret.h"
#include "view/OverlayWindowTable.h"
#include "view/SectionTabClient.h"
#include "view/UndoRing.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AttributeBox;
class CPlayMIDI;
class CaretLedgers;
struct MidiPositionCallback;
struct InstrumentPageValues;
class CBar;
class CPiece;
class CText;
class CVelmaroDoc;
class InformationContext;
struct PageLayoutOptions;
struct PrintInfo;
struct PrinterSettings;
struct SectionPageOptions;
struct SpacingOptions;
struct StaffOptions;
struct StyleOptions;
class ViewCaret;
struct NoteSignKey;
struct UndoRecord;
class ViewTextHost;

class CVelmaroView : public QAbstractScrollArea,
                     public CommandTarget,
                     public SectionTabClient,
                     public PageOptionsReceiver,
                     public SectionOptionsReceiver {
    Q_OBJECT
    friend class EditWindowDrawing;
    friend class CPlayMIDI;

public:
    // The view's one-shot timers.
    enum Timer { TIMER_PLAY_NEXT_SECTION = 1, TIMER_DRAG_HOVER = 2, TIMER_PRESS_HOLD = 3 };
    static constexpr int kPlayNextSectionDelay = 4000;
    static constexpr int kDragHoverDelay = 500;
    static constexpr int kPressHoldDelay = 200;
    static constexpr int kMaxCaptionLength = 63;

    // A view of the document; the document is bound by OnInitialUpdate. The view reaches the
    // windows around it through the installed ViewShell.
    explicit CVelmaroView(CVelmaroDoc& document, QWidget* parent = nullptr);
    ~CVelmaroView() override;

    // The view of a document window's frame, or nullptr.
    static CVelmaroView* Of(QWidget* editView);

    // ---- The document window's life ----
    // The first update of a new window (and of a duplicated one): binds the document, reads the
    // view's profile values, builds the edit fonts and pitches, puts the caret on section 0,
    // staff 0, measure 0 and starts in scroll or page mode as the profile says.
    void OnInitialUpdate();
    // File > New without a default template: the first section takes the profile's presets of
    // style, horizontal step and first staff, and the view lays it out afresh.
    void ApplyNewDocumentPresets();

    // ---- Update hints ----
    // Tells the views of the document what changed: every view when sender is nullptr, else
    // every view but the sender. hintView is the view whose caret the hint is about.
    void UpdateAllViews(CVelmaroView* sender, int hint, CVelmaroView* hintView);
    // Redraws as little as the hint needs, or shifts the caret over inserted or deleted
    // measures and sections of another view.
    void OnUpdate(CVelmaroView* sender, int hint, CVelmaroView* hintView);
    // Clears the layout-valid flag of a section and of every later one (-1: of every section)
    // and, in page mode, lays the pages out again and shows the caret's page anew.
    void InvalidateLayout(int section);
    // Marks the document modified after an edit, unless it is locked, and mends in the current
    // section what the drawing relies on (DrawingMends).
    void MarkModified();

    // ---- Drawing ----
    // Gives a device context the edit window's mapping: thousandths of an inch with y upwards,
    // in page mode on the screen scaled so that the printed page fits the window. A context that
    // prints also gets black text, a transparent background and glyph alignment.
    void OnPrepareDC(DeviceContext& dc, bool printing = false);
    // Draws the current section: the background, then the edit window's contents.
    void OnDraw(DeviceContext& dc);
    // Spaces the columns of measures first to last of the current section (first -1: every
    // measure; last -1: the first alone) on dc, or on the printer information context.
    void FormatMeasures(int first, int last, DeviceContext* dc = nullptr);

    // ---- Zoom: the edit font ----
    // The edit zoom one point smaller (not below 6) or larger (not above 36), remembered in the
    // profile; the pitches, units, origin, caret and lyrics spaces follow.
    void OnReduceEditFont();
    void OnEnlargeEditFont();

    // ---- Sections and measures ----
    bool GoToSection(int section, int repaginate, int scrollIntoView) override;
    // Rebuilds the section tabs: one per section, labelled with the caption format and its
    // number, with the section's headings as tooltip.
    void RefreshSectionTabs();
    // The tooltip of a section's tab as the last rebuild made it.
    QString SectionTabTooltip(int section) const;
    void OnPreviousSection();
    void OnNextSection();
    // Edit > Insert File: inserts the sections of other documents after the current section.
    void OnInsertFile();
    // Inserts the sections of the document files, in order, after the current section and shows
    // the last one inserted; the other views move on over them.
    void InsertDocumentFiles(const QStringList& paths);
    // Makes a measure of the caret staff's current layer the caret measure (clamped to the
    // section's measures), column 0; in page mode shows the page that holds it.
    void GoToBar(int measure);
    // ---- Navigation (ViewNavigation.cpp) ----
    // View > Go To Measure: the measure whose number, as the section shows it, the user typed.
    void OnGoToMeasure();
    // The measure index of a measure number as displayed (the section's numbering offset taken
    // off); GoToBar keeps it inside the section.
    int MeasureOfNumber(int number) const;
    // View > Go To Section: the section chosen in the dialog.
    void OnGoToSection();
    // Options > Edit Window Colours: the five colours, however the dialog closes, into the
    // program, the profile and the section tabs; every view is drawn again.
    void OnEditWindowColours();
    // The right-click menu at a point of the screen; none during a column or bar-line drag, for
    // an embedded document or in measure displacement mode.
    void OnContextMenu(const QPoint& globalPos);
    // Ctrl+Home and Ctrl+End: the first measure of the first section, the last column of the last
    // measure of the last section, on staff 0, with the section's tab active.
    void GoToDocumentEdge(bool end);
    // Ctrl+PgDn and Ctrl+PgUp in page editing mode: the next or previous page, the caret on its
    // first printed line.
    void TurnPage(bool next);
    // Alt+Down and Alt+Up in page editing mode: the next or previous printed line, over pages
    // without music, the caret at its first measure on line 2.
    void StepPrintedLine(bool down);
    // The wheel's turn in eighths of a degree (positive: away from the user), added up to whole
    // notches: in page mode each scrolls the page, in scroll mode each goes to the previous or
    // next staff.
    void OnMouseWheel(int delta);
    // Ctrl+T: the tempo marking of the caret measure, on every staff and layer.
    void OnMidiTempo();
    // Shift+Insert: a blank column after the caret's column, the caret on it.
    void OnInsertColumn();

    // Options > Page Editing Mode: switches between scroll mode and page editing mode and
    // remembers the mode in the profile.
    void TogglePageMode();
    // Makes a staff of the current section current with its pitch and staff distance; false,
    // with nothing changed, for a staff that does not exist.
    bool SetCurrentStaff(int staff);
    // Puts the caret on a line of a column of a measure of a staff of the current section, in
    // the staff's current layer, and shows it there; the column may stand one past the measure's
    // last. False, with nothing changed, for a place the section does not have.
    bool PlaceCaret(int staff, int measure, int column, int line);

    // ---- Applying the section options ----
    // The Instrument page's step: each tablature staff of the current section whose tuning the
    // page changed takes the page's copy. With "&Transcribe" its notes are first re-fitted to the
    // new tuning as they sound, with "Tra&nspose && transcribe" moved by the new first course
    // against the old one. One undo snapshot of the section comes before the first change. When
    // notes do not fit, the "Instrument Tuning" sheet offers another tuning; Cancel there, or
    // Abort, gives the section back as it was. The caller marks the document and redraws.
    void ApplyInstrumentPage(const InstrumentPageValues& page);

    // ---- Display options ----
    // Edit > Colored Tablature Signs: typed tablature characters carry the colour bit.
    void OnColoredTabSigns();
    // Options > Paper Background: the paper chosen in the dialog, kept in the profile.
    void OnPaperBackground();
    // Edit > Auto Verify Measure Length, kept in the profile.
    void OnAutoVerify();
    // Options > Full Page View and Full Width View of page editing mode, kept in the profile.
    void OnFullPageView();
    void OnFullWidthView();
    // Edit > Default Measure Layout: every section is laid out afresh.
    void OnDefaultMeasureLayout();
    // File > Printer Setup: the printer and paper; a document whose paper changed takes it and is
    // laid out again.
    void OnFilePrinterSetup();
    // What Printer Setup does once the printer was `before` and is now `after`.
    void ApplyPrinterSetup(const PrinterSettings& before, const PrinterSettings& after);
    // A printer's paper in hundredths of a millimetre, as it lies in the printer.
    static QSize PaperHundredths(const PrinterSettings& printer);

    // ---- Pages (ViewPages.cpp): the view's state around the document's page layout ----
    // The page layout of the document; the view passes it its caret and its line table.
    PageEngine& PageLayout();
    // The application printer's information context, on which every layout is measured; the
    // page layout makes it for the document's paper and keeps it.
    InformationContext& PrinterContext();
    // Re-paginates the document: lays every page out on the printer (resuming at the first
    // section that changed), counts them (PageCount) and notes where each section starts
    // (SectionFirstPage, SectionFirstLine); info's current page becomes the first page of the
    // caret's section. The printer and the preview leave out the sections not to be printed.
    void OnPreparePrinting(PrintInfo& info);
    // Page editing mode's re-pagination: the view's table, the view's current page.
    void OnPreparePrinting();
    // One pass of the page layout on dc: a drawing pass draws info's current page and records its
    // lines (into info's table, else the view's), a counting pass (countAll) walks every page and
    // returns the page count, with measure the measuring pass of re-pagination. caretPage receives
    // the page of the system that holds the caret.
    int RenderPages(DeviceContext& dc, PrintInfo& info, int* caretPage = nullptr, bool countAll = false,
                    bool measure = false);
    // Page editing mode: lays page `page` out into the view's page line table.
    void RenderPages(int page);

    // ---- The option sheets' Apply (ApplyPageLayoutOptions.cpp, ApplySectionOptions.cpp) ----
    // WM_APPLY_PAGE_LAYOUT: writes the Page & Layout Options into the document, rebuilds the
    // edit fonts and pitches and lays the pages out again (in the print preview the document
    // changes, the views do not).
    void ApplyPageLayoutOptions(const PageLayoutOptions& options);
    // WM_APPLY_SECTION_OPTIONS and the Section Options sheet's Apply: the Styles, Note Spacing
    // and Bar Numbers pages go into the caret's section, or into every section when the page says
    // so (a change of the rhythmic relation converting the note values when the user agrees); the
    // Section and Staves pages, then the Instrument page (when given), into the caret's section
    // alone; the section is laid out again, the document marked modified and the views updated.
    void ApplySectionOptions(const SectionOptions& options) override;
    void ApplySectionOptions(const SectionOptions& options, const InstrumentPageValues* instrument);
    // SectionOptionsReceiver: the sheet moves the view from section to section (renderPage false
    // keeps page editing mode from laying out the section's first page), asks whether the view
    // plays with Animate Playback, and has every view drawn again.
    void GoToSection(int index, bool renderPage) override;
    bool PlaysAnimated() const override { return Playing && AnimatePlayback; }
    void RedrawAllViews() override;
    // PageOptionsReceiver: the Page & Layout Options sheet's Apply, the print parity the Layout
    // page sets at once, and whether the view shows pages (page editing mode or the preview).
    void ApplyPageLayout(const CDialogPrintOpt& sheet) override;
    int PrintParity() const override { return m_printParity; }
    void SetPrintParity(int parity) override { m_printParity = parity; }
    bool ShowsPages() const override { return PageMode != 0 || PreviewActive != 0; }

    // ---- Keys, scroll bars, timers ----
    // The key handler (ViewKeyboard.cpp): moves the caret with the arrows, Home, End, Page Up and
    // Page Down (CaretMovement.cpp) and edits with Enter, Insert, Delete and the keypad's digits and
    // decimal key (EditingKeys.cpp).
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Character entry (ViewKeyboard.cpp, CharacterEntry.cpp): a typed character becomes an edit at
    // the caret; scanCode is the key's scan code (KeyScanCode), 0 for none.
    void OnChar(QChar character, int scanCode = 0);
    // The clef in force at a measure of the caret staff's current layer: the clef of the nearest
    // measure at or before it that sets one; 1 when none does.
    int ClefInForce(int measure) const;

    // ---- What the keys hand to the note attributes and to the measure-length check
    //      (KeyedNoteAttributes.cpp) ----
    // A sign key applied to the note at the caret; true when the note or its spans changed. An
    // ornament or a span takes its own undo step; the ornament side takes none.
    bool ApplyNoteSignKey(const NoteSignKey& sign);
    // Enter at the last measure with Auto Verify on: the selected caret measure is checked against
    // its meter; true when the user chose to stop there.
    bool StopAtMeasureLengths();
    // A scroll bar action (QAbstractSlider::SliderAction) at a position.
    void OnVScroll(int action, int position);
    void OnHScroll(int action, int position);
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    void OnTimer(int id);

    // ---- Overlay windows ----
    // Keeps a rich-text window placed over a staff line of a section; the view owns it from now
    // on and follows its selection changes.
    void PlaceOverlayWindow(int section, int staff, QTextEdit* window);
    // Puts the text of every staff-line window back into its section and closes the windows.
    void CloseOverlayWindows();

    // ---- Undo and redo (ViewUndo.cpp; how a command uses them: view/UndoRing.h) ----
    // Snapshots the state before an edit at the caret's section and measure; clearRedo empties
    // the redo record once the snapshot is taken. When memory runs out the user is asked whether
    // to go on without one (message 1024); the answer says whether the command goes on.
    UndoSave SaveUndoState(UndoMode mode, bool clearRedo = true);
    // Drops the newest snapshot while it is the one the token names; true when it was dropped.
    bool DropUndoState(UndoToken token);
    // Puts the music of the newest snapshot back, while it is the one the token names, and drops
    // it: a refused edit leaves the music as it was, while the caret, the redo record and the
    // modified flag stay as they are. False when the token names no snapshot.
    bool TakeBackUndoState(UndoToken token);
    void ClearRedo();
    // Runs a change that may find nothing to do as one undo step: the snapshot first, dropped
    // again when the change reports that it changed nothing (Undo and Redo then stay as they
    // were), the redo record emptied when it changed something. False when nothing changed or the
    // user chose not to go on without a snapshot.
    bool RunUndoStep(UndoMode mode, const std::function<bool()>& change);
    // Edit > Undo: puts the newest snapshot back; the state it replaces becomes the redo record.
    void RestoreUndoState();
    // Edit > Redo: puts the redo record back, after a snapshot of what it replaces.
    void OnEditRedo();
    // Empties this view's ring and redo record.
    void DiscardUndoHistory();
    // Every other view of the document empties its ring and redo record.
    void DiscardOtherUndoHistories();

    // ---- Measure commands (MeasureCommands.cpp), on every staff and layer at the caret ----
    void OnSplitMeasure();
    void OnJoinToLeftMeasure();
    void OnDeleteMeasure();
    void OnInsertNewMeasure();

    // ---- Rhythm operations (RhythmOperations.cpp) on the current section ----
    // Edit > Rebeam Notes: the beams of every layer of the caret's staff, by each measure's meter;
    // one undo step.
    void RebeamNotes();
    // The same without an undo snapshot or a redraw, for a change that took its snapshot itself.
    void RebeamCaretStaff();
    // Takes out of every tablature staff the rhythm signs that repeat the sign before them. No
    // undo snapshot; the views are redrawn. True when anything changed.
    bool CleanRhythmicValues();
    // Gives every chord of the tablature staves without a rhythm sign the sign before it. No undo
    // snapshot, no redraw. True when anything changed.
    bool FillRhythmicValues();
    // The commands: each one undo step.
    void OnCleanRhythmicValues();
    void OnFillRhythmicValues();
    void OnRhythmicSignOnMainBeat();

    // ---- Playback (ViewPlayback.cpp) ----
    // Play: the current section from the caret's measure, with the highlight following the
    // measures as they sound while Animate Playback is on.
    void OnPlay();
    // Pause: holds the playback, or plays on from where it was held.
    void OnPause();
    // Stop: ends the playback, paused or not, or the wait before the next section is played.
    void OnStop();
    void OnContinuousRepeat();
    // A played event of the playback that carries the callback flag: the progress, a measure
    // marker's highlight, the end. A callback of a playback that is over is dropped.
    void OnMidiPositionCallback(const MidiPositionCallback& callback);
    // The output device failed while playing: the user is told with the stop icon.
    void OnMidiFailure(quint64 playback, const QString& text);

    // ---- MIDI options (ViewMidiOptions.cpp) ----
    // Options > MIDI Device: the output device, kept in the profile.
    void OnMidiDevice();
    // Options > MIDI Options: every staff's MIDI settings, the first measure's tempo and the
    // playback options.
    void OnMidiOptions();

    // ---- Text editors ----
    // Opens a text editor over the view: its commands hand the editor its title, the kind and the
    // document's text. One at a time: false, with the editor deleted, while another is open, and
    // false when it could not be set up.
    bool OpenTextEditor(CText* editor);
    // A text editor's title: the document window's followed by a suffix (a string id).
    QString TextEditorTitle(int suffixId) const;
    // Closes the open text editor as its close box does: its text reaches the document.
    void CloseTextEditor();
    // The view as its text editor and its windows on the score see it.
    ViewTextHost& TextHost();
    // Edit > Cover page, Edit > Sections > Text at Beginning and Text at End of Section.
    void OnEditCoverPage();
    void OnEditTextAtBeginning();
    void OnEditTextAtEnd();
    // The open editor closed; in page editing mode the pages are laid out again and the edited
    // section's first page shows with the caret on its first measure.
    void OnTextEditorClosed(int section);

    // ---- Commands ----
    // While a text editor is open the rich-text formatting commands go to it.
    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CommandUpdate& update) override;
    bool HasHandler(int id) const override;

    // ---- Section tabs ----
    int CurrentSectionIndex() const override { return EditCaret.Section; }
    bool IsLaidOut() const override { return ViewSpacingUnit.Unit >= 1; }
    void SetTabsRebuilding(bool rebuilding) override { TabsRebuilding = rebuilding ? 1 : 0; }

    // ---- Editing state ----
    ::EditCaret EditCaret;
    CPiece* CurrentSection = nullptr;
    CBar* CurrentBar = nullptr;
    int LastStaffIndex = 0;
    int PeakStaffIndex = 0;
    int MensuralStaffCount = 0;
    int FirstShownStaff = 0;
    ::MeasureSelection MeasureSelection;
    ::LayerExchangeMark LayerExchangeMark;

    // ---- View options, mirrored in the profile ----
    int ViewFullPage = 0;
    int ReplaceNotes = 1;
    int EditFontHeight = 0;
    int MidiDeviceId = -1;
    int AutoRebeam = 1;
    int AutoVerify = 0;
    int HighlightLayer = 1;
    int HiddenNotes = 1;
    int PlayOctaves = 0;
    int PageMode = 0;
    int MidiDeviceCount = 0;
    int AnimatePlayback = 1;
    int ContinuousRepeat = 0;
    // 0x800000 while Colored Tablature Signs is on: the flag word of typed tablature characters.
    quint32 ColoredSignsFlag = 0;

    // ---- Geometry, thousandths of an inch with y upwards ----
    LogFont EditFont;
    LogFont StaffFont;
    QString StaffFontName;
    QString TabFontFamily;
    int TabLinePitch = 0;
    int StaffLinePitch = 0;
    int LinePitch = 0;
    int StaffDistance = 0;
    int OriginX = 0;
    int OriginY = 0;
    struct {
        int Base = 0;
        // Base scaled by the document's note spacing: the unit of every layout and drawing.
        int Unit = 0;
    } ViewSpacingUnit;
    int LyricsSpaceWidthZoomed = 0;
    int LyricsSpaceWidth = 0;
    int LayoutFontHeight = 0;
    int LastFontHeight = 0;
    // Set by the drawing: the tablature font has the extended rhythm glyphs (its pitch is then its
    // ascent), and the music font is drawn at 1/1.2 of the edit font.
    int LuteTabFont = 0;
    int NotationFontShrunk = 0;
    // From the staff to its lyrics, at the edit zoom.
    int LyricsDistance = 0;
    int LogPixelsX = 96;
    int LogPixelsY = 96;
    float ScreenDpiX = 96.0f;
    float ScreenDpiY = 96.0f;
    // The screen width in pixels / 64: the page's margin in the window.
    int ScreenStep = 0;
    QPoint CaretPos;
    int CaretStaffY = 0;
    // Scroll mode: the client area in logical units; page mode: the page in the window, pixels.
    DcRect ClientRect;
    DcRect CaretRect;
    int ScrollY = 0;
    int ClientBottomY = 0;
    // Page height / page width.
    float PageAspect = 0.0f;

    // ---- Page mode and the page layout ----
    int PreviewActive = 0;
    int RenderOnSectionSwitch = 1;
    int CurrentPage = 1;
    int PageCount = 0;
    // While set the page layout keeps its pages as they are.
    int PaginationHold = 0;
    ::PageLineTable PageLineTable;
    PageLine* CurrentPageLine = nullptr;
    int CurrentPageLineIndex = 0;
    // The line count, the last line's last measure and the last line's section of the page
    // GoToSection last laid out.
    std::array<int, 3> PageSignature{};
    // By section: its first page and the index of its first line on that page.
    std::vector<int> SectionFirstPage;
    std::vector<int> SectionFirstLine;
    int PageLeftX = 0;
    int PageRightX = 0;
    // The paper in thousandths of an inch and the printer's unprintable margins in logical units.
    int PageWidth = 0;
    int PageHeight = 0;
    DcRect PrinterMargins;
    int DisplacementMode = 0;
    // Page units per item unit of the staff pictures on the printed page, kept by the page
    // layout; 0 until it gave one.
    float PageDrawingScale = 0.0f;

    // ---- Mouse drags, armed by the button handlers and the timers ----
    struct {
        // 0 none, 1 a note or sign is dragged, 2 the drag hovered.
        int DragMode = 0;
        int ColumnDragActive = 0;
        int DragFirstMove = 0;
        // Press and hold: the button stayed down.
        int SpanDragActive = 0;
        DcRect SpanDragRect;
        // The span whose handle is being dragged, -1 none.
        int DraggedSpan = -1;
        int BarLineDragActive = 0;
        // Page mode: bars are moved between printed lines with the right button.
        int RightDragActive = 0;
    } MouseDrag;

    // ---- Windows, objects and streams ----
    CVelmaroDoc* Document = nullptr;
    // The measure clipboard that the main frame shares with every view.
    MemoryFile* SelectionStream = nullptr;
    ::UndoRing UndoRing;
    MemoryFile RedoStream;
    AttributeBox* MeasureBox = nullptr;
    AttributeBox* NoteBox = nullptr;
    // The lyrics editor watches its keys through this view's event filter.
    QPointer<CMyEdit> LyricsEditor;
    // The open text editor; while it is open the formatting commands and the keys go to it.
    QPointer<QWidget> TextEditorWindow;
    int TextEditorOpen = 0;
    // The playback of the current section while it plays or is paused.
    std::unique_ptr<CPlayMIDI> Player;
    // Set while the section plays, and while the next section waits to be played (without a
    // player then).
    int Playing = 0;
    // The generated ticks of the playback's start and its last event: the progress's range.
    int PlaybackStartTick = 0;
    int PlaybackEndTick = 0;
    int SwallowNextChar = 0;
    OverlayWindowTable OverlayWindows;
    int TabsRebuilding = 0;
    // Set while the measures are laid out or a staff picture is inserted: the view does not paint.
    int LayoutBusy = 0;
    // Set when a drawing starts.
    int DrawingPending = 0;
    // The lyrics editor's rectangle over the caret's syllable, device units.
    QRect LyricRect;
    // What the last drawing wants of the child windows; windows are not made, moved or destroyed
    // inside a paint, so they follow it once the paint is over.
    std::vector<OverlayRequest> PendingOverlays;
    struct {
        bool pending = false;
        QRect rect;
        QString text;
    } PendingLyrics;
    // The scroll bars as scroll mode's drawing found them: the measures over the bar's range when
    // the window shows part of the section, the staves when it shows two or more.
    struct ScrollBarState {
        bool horizontal = false;
        int lastBar = 0;
        int firstMeasure = 0;
        bool vertical = false;
        int lastStaff = 0;
        int caretStaff = 0;
    };
    std::optional<ScrollBarState> PendingScrollBars;
    QString SectionCaptionFormat;
    QString LayerCaptionFormat;
    QString StaffCaptionFormat;
    QString StaffLayerCaptionFormat;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // WM_APPLY_PAGE_LAYOUT and WM_APPLY_SECTION_OPTIONS.
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The view scrolls itself: by staves and measures in scroll mode, by ScrollY in page mode.
    void scrollContentsBy(int, int) override {}

private:
    // Registers update handlers; OnUpdate of the view itself takes the update hints.
    using CommandTarget::OnUpdate;

    bool IsEmbedded() const;
    void RegisterHandlers();

    // Applying the Instrument page: re-fits a staff's notes to a tuning, offering the "Instrument
    // Tuning" sheet while they do not fit; false when the user gave up (the section may then be
    // partly re-fitted).
    bool RefitStaff(int staff, StaffTuning tuning, bool transpose);
    void RegisterDisplayHandlers();
    void OnUpdateColoredTabSigns(CommandUpdate& update) const;
    void OnUpdateFullView(CommandUpdate& update, bool fullPage) const;
    void OnUpdateMeasureDisplacementMode(CommandUpdate& update) const;
    void RegisterZoomHandlers();
    void RegisterTextEditorHandlers();
    bool CanOpenSectionText() const;
    void StepEditFont(int points);
    void RegisterUndoHandlers();
    void RegisterMeasureHandlers();
    void RegisterRhythmHandlers();
    void RegisterPlaybackHandlers();
    void RegisterMidiOptionHandlers();
    void RegisterNavigationHandlers();
    // Page editing mode, not while playing with Animate Playback.
    bool PagesNavigable() const;
    // Line `line` of page `page`, just laid out into the table, becomes the caret's line, its
    // section current; the caret goes to the line's first measure and column, on line 2 of a
    // tablature staff with caretOnLineTwo.
    void ShowPrintedLine(int page, int line, bool caretOnLineTwo);
    void WheelNotch(bool away);
    // The usual condition of an editing command: the document embedded, or neither locked nor
    // playing with Animate Playback; no text editor open.
    bool CanEdit() const;
    bool TextEditorShown() const { return TextEditorOpen != 0 || !TextEditorWindow.isNull(); }

    // Undo steps (ViewUndo.cpp).
    UndoSave TakeUndoSnapshot(UndoMode mode, bool clearRedo, int section, int measure);
    // Puts a record read from the ring or the redo record into the document and places the caret
    // as its mode says; then re-lays the pages, refreshes the boxes and redraws every view.
    void PutBackUndoRecord(UndoRecord& record);
    void PlaceCaretAfterSectionRestore();
    void PlaceCaretAfterKeepCaretRestore(int keptLayer, int keptLastLayer);
    void PlaceCaretAfterMeasureRestore();
    // A change of the document's shape since this view last looked empties the other views'
    // histories.
    void FollowDocumentShape();

    // Measure commands: a change of the section's measures at the caret's staff as one undo step,
    // the selection cleared after it; false when it changed nothing. The end of each command.
    bool ChangeMeasures(const std::function<bool(CPiece& section)>& change);
    void EndMeasureCommand();

    // Rhythm operations: gives chords without a rhythm sign the sign before them, every such
    // chord or only the first chord of each measure.
    bool FillRhythmSigns(bool firstChordsOnly);
    void OnDestroy();

    // Playback (ViewPlayback.cpp): the end of the playback, repeated or over.
    void OnPlaybackEnd();
    // The highlight moves to a measure as it sounds: in scroll mode the line scrolls to it, in
    // page mode the page turns to it.
    void FollowPlayedMeasure(int measure);
    void RedrawPlayedMeasure(int measure);
    void ShowPlayedPageLine();
    // Pause or Stop: the caret goes to the measure highlighted last and the highlight goes.
    void LeavePlaybackHighlight();
    // Resume: the highlight comes back on the measure it left.
    void ResumePlaybackHighlight(int measure);
    // Shows or hides the floating attribute boxes that are open.
    void ShowAttributeBoxes(bool show);

    // Initial update steps.
    void ReadScreenMetrics();
    void UpdateDocumentTitle();
    void SetPageDefaults();
    void BuildEditFonts();
    void MeasureLyricsSpaces();
    void ReadMidiDevice();

    // Selects section EditCaret.Section (or `section`) in the document as CurrentSection and
    // counts its staves; false when the document has no such section.
    bool SelectSection(int section);
    // The line pitches of the edit zoom for the current section and staff.
    void ComputeLinePitches();
    // The spacing unit of the current section; the line record carries it too.
    void ComputeSpacingUnit();
    // The caret's measure of the current layer as CurrentBar, or nullptr.
    CBar* SelectCaretBar();
    // The first printed line of the table, or in page mode the one the caret stands on.
    void ResetPageLine(int index);
    // The edges of the page's text area, shifted on even pages of a facing-pages document.
    void UpdatePageEdges();
    void RefreshAttributeBoxes();

    // Painting and redrawing.
    void OnPaint(QPaintEvent* event);
    // Makes, moves and takes down the overlay windows, moves the lyrics editor and sets the scroll
    // bars as the last drawing asked; a staff name typed into a window that goes reaches its
    // section.
    void ApplyPendingWindows();
    void TakeDownOverlayWindows(const std::function<bool(int row, int staff)>& remove);
    QTextEdit* MakeOverlayWindow(const OverlayRequest& request);
    // The window over a staff's label area (device pixels): the staff's picture at the zoom, or its
    // name in the staff-name font at the zoom, on the paper's colour.
    OverlayRequest StaffOverlay(int section, int staff, const QRect& rect, double zoom) const;
    // The lyrics editor goes over a syllable (logical units) with its text once the paint is over.
    void PlaceLyricsEditor(DeviceContext& dc, const DcRect& syllable, const QString& text);
    void PaintBackground(QPainter& painter, const QRect& area) const;
    // Page editing mode's drawing (PageModeDrawing.cpp): the paper's edge and shadow and the page
    // shown, its systems in the view's colours, selection and caret; the label windows and the
    // lyrics editor follow the paint.
    void DrawPage(DeviceContext& dc);
    // Before the page is drawn: when the caret's printed line is on another page (an edit, a search
    // or playback took it there), that page becomes the one shown, scrolled to its top when it
    // follows and to its foot when it comes before; true when the page was turned.
    bool TurnToCaretPage();
    PageScreen ScreenOfPage() const;
    // The paper and the printer's margins in page units, from the printer information context.
    void ComputePageGeometry();
    // Page editing mode: the page in the window, the whole page centred or its full width with
    // the scroll bar over its height.
    void FitPageToWindow();
    // A device context of the view's window prepared with OnPrepareDC, for conversions.
    std::unique_ptr<InformationContext> ClientDC();
    QRect ToDevice(DeviceContext& dc, const DcRect& logical) const;
    void RedrawAll();
    void RedrawNow(const QRect& area);
    // After another view inserted or deleted measures: the caret's measure (kept inside the
    // section) selected again, the column kept inside it.
    void FollowChangedMeasures();
    void PartialRedraw(CVelmaroView* from, DeviceContext& dc);
    void InvalidateCaretLine(CVelmaroView* from, DeviceContext& dc);
    // Marks the strip of a measure of the current line for painting.
    void InvalidateMeasure(int measure, DeviceContext& dc);
    void ScrollCaretStaffIntoView();
    void ResetCaretRect();
    void OnSize();
    void SetPageScrollBar(int range, int pageSize);
    void ScrollPageTo(int position);
    void FollowPageScroll(bool down);
    void SyncScrollBars();
    void UpdateCaret();
    // The x of the caret's column by the caret rule, on the line record (CurrentBar: the caret's).
    int CaretX() const;
    void CreateCaret();
    // The caret at CaretPos, shown; made again only when its size changed.
    void ShowCaret();
    QSize CaretSize(InformationContext& dc) const;

    // Keys.
    bool PreTranslateKey(QKeyEvent* event);
    void MoveLyricsCaret(int key, Qt::KeyboardModifiers modifiers);
    // The caret's staff, layer and measure selected afresh; a caret measure that another view took
    // away leaves the caret on the last measure. False without a measure to stand on.
    bool SelectCaretMeasure();
    // In page editing mode, a page without a printed line takes no keys.
    bool OnEmptyPage() const { return PageMode && PageLineTable.LineCount == 0; }
    // The measure's width in spacing units: its start space and its columns.
    static float MeasureWidth(const CBar& bar);
    // Character entry, after the caret column was made ready under the snapshot: refusing puts the
    // measure and the caret column back.
    struct Entry {
        QChar typed;
        // The character after the scan-code rule of tablature.
        QChar character;
        quint8 key;
        UndoToken snapshot;
        int formerColumn;
        float formerWidth;
        // A blank column was appended for the character.
        bool appended;
    };
    void EnterTablatureCharacter(const Entry& entry);
    void EnterStaffCharacter(const Entry& entry);
    void RefuseEntry(const Entry& entry);
    // Staff notation: the accidental of the nearest earlier note on the caret's step in the caret
    // measure of any layer of the staff; 0 when there is none.
    quint32 CarriedAccidental(int clef) const;
    // Staff notation: the other layers of the caret's measure follow a typed character: an
    // accidental goes to the note sounding with the typed one, and a layer without a rhythm of its
    // own becomes a placeholder copy of the caret's layer.
    void KeepOtherLayersInStep(QChar typed, int clef);
    // The caret's tablature measure takes the rhythm signs its chords lack and its beams, when
    // Auto Rebeam is on and the style beams tablature.
    void FillRhythmAndBeams();
    // Scroll mode: a caret in the window's last measure near its right edge makes the window start
    // at the caret's measure.
    void KeepCaretInSight();
    // The hint of an edit of the caret's measure: by how much its width changed.
    int WidthChangeHint(float formerWidth, bool sectionHint);
    // Caret movement.
    void ClearSelectedColumn();
    // Left or Right.
    void MoveAcross(bool right);
    // Up or Down within the caret's column.
    void MoveUpOrDown(bool down);
    void MoveHome();
    void MoveEnd();
    void MovePage(bool down);
    void MovePageInPageMode(bool down);
    // Page editing mode: the printed line that shows the caret becomes current, the page turned
    // when it is on another; `fromEnd` scrolls a turned page to its bottom.
    void FollowCaretOnPage(bool fromEnd);
    // The index of the page's printed line that shows the caret's column; -1 when none does.
    int PrintedLineOfCaret() const;
    // One step of the arrows; false when the caret stays.
    bool StepLeft();
    bool StepRight();
    // With the lyrics editor open the arrows pass over columns without a syllable.
    bool LyricsPassOver(int column) const;
    // Whether a column of the caret's bar is a hidden rest.
    bool IsHiddenRestColumn(int column) const;
    // The editing keys.
    void OnEnterKey();
    void OnInsertKey();
    void OnDeleteKey();
    bool MergeContinuoColumns();
    void DeleteMarkColumns();
    void OnKeypadDigit(int digit);
    void OnKeypadDecimal();

    // Section tabs and pages.
    void ActivateSectionTab(bool revealNeighbours);
    void ShowSectionPage(int repaginate, int scrollIntoView);
    // Page editing mode: lays out the page that holds the caret's measure and puts the current
    // line on the caret's system (or on line `fallbackLine` of the section's first page when no
    // system holds it).
    void ShowCaretPage(int fallbackLine = 0);
    // Page editing mode: the line of page `page`, laid out in the table, that holds the caret's
    // measure becomes the current line; false when the page has none.
    bool ShowCaretLineOfPage(int page);
    // Page editing mode: scrolls until the current line's top and the caret staff show.
    void ScrollCaretLineIntoView();
    // Page editing mode: line `line` of page `page`, just laid out into the table, becomes the
    // current line; the edges, the origin, the pitches and the spacing unit are the printed page's.
    void ShowPageLine(int page, int line);
    // Page editing mode: the pages laid out again after a change, the caret kept where it was
    // and its page shown.
    void RepaginateAtCaret();
    // The tablature and staff-notation pitches of the printed page.
    void UsePrintPitches();
    // Applying the section options to one section: the Styles, Note Spacing and Staves pages
    // (true when its systems must be broken again) and the Section page (true when a heading
    // changed).
    bool ApplySectionStyles(CPiece& section, const StyleOptions& styles);
    bool ApplySectionSpacing(CPiece& section, const SpacingOptions& spacing);
    bool ApplySectionStaves(CPiece& section, const StaffOptions& staves);
    bool ApplySectionPage(CPiece& section, const SectionPageOptions& page);
    // The end of applying the section options, with the caret's section current: its pitches and
    // spacing unit, its layout invalidated from relayoutFrom on (-1: not at all), the pages laid
    // out again or the section formatted, the document marked modified and the views updated.
    void FinishSectionOptions(int relayoutFrom, bool headingsChanged);
    // The rhythmic relation of the current section, with its note values converted when the
    // relation asks for it and the user agrees; true when they were converted.
    bool ApplyRhythmicRelation(int relation);

    // Commands and notifications.
    void OnOverlaySelectionChange(QTextEdit* window);
    void OnUpdateSectionStep(CommandUpdate& update, int step) const;
    bool CanNavigate() const;
    void OnUpdateStatusSection(CommandUpdate& update) const;
    void OnUpdateStatusPosition(CommandUpdate& update) const;
    void OnUpdateStatusPage(CommandUpdate& update) const;

    CVelmaroDoc& m_document;
    // The page layout of the document with the systems, texts, headings and page furniture it draws.
    SystemPageContent m_systemContent;
    DocumentPageContent m_pageContent{m_document, m_systemContent};
    PageEngine m_engine{m_document, m_pageContent};
    ViewCaret* m_caret;
    // The ledger lines of a staff-notation caret outside the staff.
    std::unique_ptr<CaretLedgers> m_ledgers;
    std::array<QTimer, 3> m_timers;
    // A drawing that failed is reported once, not on every paint after it.
    bool m_paintFailed = false;
    // What the drawing had to say, shown once the paint is over.
    PaintMessages m_paintMessages;
    bool m_windowsPending = false;
    QStringList m_sectionTooltips;
    // The shape of the document that the undo history was last checked against.
    DocumentShape m_undoShape;
    std::unique_ptr<ViewTextHost> m_textHost;
    int m_printParity = PageOptionsReceiver::kAllPages;
    // The wheel's turn not yet making a whole notch.
    int m_wheelDelta = 0;
};
