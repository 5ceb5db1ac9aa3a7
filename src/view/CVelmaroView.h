// The edit view of a document window: it shows one section of the document at a time, in scroll
// mode as one long line of staves or in page editing mode as the printed page, and holds what
// every editing command works on: the caret, the selection, the line pitches and spacing unit of
// the edit zoom, the undo ring, the floating attribute boxes and the overlay windows.
#pragma once

#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "model/tablature/StaffTuning.h"
#include "pages/content/DocumentPageContent.h"
#include "pages/content/PrintFonts.h"
#include "pages/content/SystemPageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageLineTable.h"
#include "pages/printing/PrintLoop.h"
#include "pages/score-texts/CMyEdit.h"
#include "platform/services/CommandTarget.h"
#include "platform/files/MemoryFile.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "render/layout/MeasureFormatter.h"
#include "render/DrawnFingerings.h"
#include "render/PaintMessages.h"
#include "view/hosts/OverlayWindowTable.h"
#include "view/hosts/SectionTabClient.h"
#include "view/input/EditCaret.h"
#include "view/undo/DocumentShape.h"
#include "view/undo/UndoRing.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QLine>
#include <QPointer>
#include <QPolygon>
#include <QRegion>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AttributeBox;
class CPlayMIDI;
enum class AttributeBoxKind;
class CaretLedgers;
class CMyEdit3;
struct MidiPositionCallback;
struct InstrumentPageValues;
class Archive;
enum class LoadFlag;
class CBar;
class CPiece;
class CText;
class CVelmaroCntrItem;
class CVelmaroDoc;
class InformationContext;
struct PageLayoutOptions;
struct CMyPrintInfo;
struct PrintInfo;
class PrintTarget;
struct PrinterSettings;
struct SectionPageOptions;
struct SpacingOptions;
struct StaffOptions;
struct StyleOptions;
struct TabLineInk;
class ViewCaret;
struct NoteSignKey;
class KeptMeasures;
struct KeyContext;
struct UndoRecord;
class ViewTextHost;
class ObjectLinks;
class ViewDialogs;
class MeasureBoxHost;
class ViewMeasureBoxHost;
class CVelmaroPreview;
class ViewPreviewHost;
class NoteAttribHost;
class ViewNoteBoxHost;

// One fill of the edit window's background: an area of the window (pixels) and its brush.
struct BackgroundFill {
    QRegion area;
    QBrush brush;
};

class CVelmaroView : public QAbstractScrollArea,
                     public CommandTarget,
                     public SectionTabClient,
                     public PageOptionsReceiver,
                     public SectionOptionsReceiver {
    Q_OBJECT
    friend class EditWindowDrawing;
    friend class ViewMeasureBoxHost;
    friend class ViewNoteBoxHost;
    friend class CPlayMIDI;
    friend class ViewPreviewHost;

public:
    // The view's one-shot timers.
    enum Timer { TIMER_PLAY_NEXT_SECTION = 1, TIMER_DRAG_HOVER = 2, TIMER_PRESS_HOLD = 3 };
    static constexpr int kPlayNextSectionDelay = 4000;
    static constexpr int kDragHoverDelay = 500;
    static constexpr int kPressHoldDelay = 200;
    static constexpr int kMaxCaptionLength = 63;
    // Page editing mode scrolls by a twentieth of the page to bring a staff into the window, with
    // this many tablature pitches above it and below it.
    static constexpr int kPageScrollSteps = 20;
    static constexpr int kScrollPitchesAbove = 4;
    static constexpr int kScrollPitchesBelow = 2;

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
    // A picture of the document changed outside the program (a linked file, a picture edited in
    // another program): the staves and pages that show it are drawn anew.
    void OnObjectChanged();
    // File > New without a default template: the first section takes the values of the unbound
    // Section Options sheet (SectionOptions::ToNewSection), and the view lays it out afresh.
    void BuildFirstSection(const SectionOptions& options);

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
    // The same in a locked document, for the edits that keep the music's sound.
    void MarkModifiedEvenIfLocked();

    // ---- Drawing ----
    // Gives a device context the edit window's mapping: thousandths of an inch with y upwards,
    // in page mode on the screen scaled so that the printed page fits the window. A context that
    // prints also gets black text, a transparent background and glyph alignment.
    void OnPrepareDC(DeviceContext& dc, bool printing = false);
    // Draws the current section: the background, then the edit window's contents.
    void OnDraw(DeviceContext& dc);
    // The background under a paint of `clip` (window pixels), painted before the drawing: none
    // without a document or for an embedded one (the window's own erasing stays); the surround
    // grey all over while the view is not laid out; in page editing mode the grey around the page
    // and the paper on it, or only the paper inside the caret rectangle while
    // LimitEraseToCaretRect is set; the paper all over in scroll mode. The paper is the paper
    // texture chosen, else the background colour (white for black).
    std::vector<BackgroundFill> BackgroundFills(const QRect& clip) const;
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
    // After a language switch: the captions' formats in the language now in force, the window's
    // caption and the section tabs with them.
    void RetranslateCaptions();
    // After a language switch: an open attribute box opens again in the language now in force, on
    // the page it showed, shown or hidden (with its document window) as it was.
    void RetranslateAttributeBoxes();
    // The attribute boxes open over this view and shown.
    std::vector<AttributeBoxKind> ShownAttributeBoxes() const;
    // Opens those of the boxes that are not open, where their commands are enabled.
    void OpenAttributeBoxes(const std::vector<AttributeBoxKind>& kinds);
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
    // Ctrl+Right and Ctrl+Left: the caret's tablature note to the free place on its line in the
    // next or previous column (not in German tablature), or the caret's staff-notation column over
    // its blank neighbour; the caret follows.
    void OnMoveToNextColumn();
    void OnMoveToPreviousColumn();
    // Ctrl+Up and Ctrl+Down: the caret's tablature note to the free line above or below, with its
    // fret, flags and fingering marks' offset (German tablature: shown one row higher or lower),
    // or the caret's staff-notation chord one step up or down; the caret line follows.
    void OnMoveToLineAbove();
    void OnMoveToLineBelow();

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

    // ---- Function keys: the attribute boxes and the option sheets (OptionCommands.cpp) ----
    // F2 and F3: the Measure Attributes or Note Attributes box shown over the view, or closed when
    // it is open.
    void OnMeasureAttributesBox();
    void OnNoteAttributesBox();
    // A function key, or Esc, pressed in one of the boxes: the box's own key closes it; any other
    // runs its command only while the command is enabled, and none while the preview shows.
    void RunBoxKey(AttributeBoxKind box, int id);
    // F5: the Section Options sheet on the caret's section, with the Instrument page; its values
    // are applied after OK as by its Apply.
    void OnSectionOptions();
    // F6: the Page & Layout Options sheet on the document, the caret's section current; its values
    // are applied after OK as by its Apply.
    void OnPageLayoutOptions();
    // F7: the Styles page alone on the caret's section; after OK its eight drawing styles go into
    // the section (not the rhythmic relation), which is laid out again with the pitches that
    // follow them.
    void OnNotationStyle();
    // F8: the Fonts page alone; after OK the document takes the fonts, and the edit fonts, pitches
    // and spacing unit follow them.
    void OnFonts();
    // F9: the seven alternative letters of French tablature.
    void OnAlternativeSymbols();

    // ---- Moving a note between lines (NoteMoves.cpp) ----
    // Shift+Down and Shift+Up: the note on the caret line goes to the next or previous line with
    // the same sound, and the caret follows it; one undo step, also in a locked document. A move
    // that cannot be made changes nothing and leaves no undo step.
    void OnMoveNoteDown();
    void OnMoveNoteUp();
    // Moves the note of the caret column on a line one line down (a tablature course further, a
    // staff step lower) or up, pushing a tablature note that stands in the way on; 1 when it
    // moved, 0 with nothing changed. Tablature lines count as in French tablature.
    int MoveNoteToNextLine(int line);
    int MoveNoteToPreviousLine(int line);

    // ---- The mouse cursor (ViewCursor.cpp) ----
    // Shows over the window what a click would do at a point of the window (viewport pixels):
    // move measures, drag or grab a bar line, drop a dragged note or sign, use the tool armed in
    // the Note Attributes box, or the usual arrow.
    void OnSetCursor(const QPoint& point);
    // The same at the mouse pointer, after the drag state or a mode changed.
    void UpdateCursor();
    // The armed tool whose cursor of our own the window shows (an EditCursor), so that each move
    // of the mouse does not draw it again.
    int ShownToolCursor = 0;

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

    // ---- Page setup (ViewPageSetup.cpp) ----
    // File > Page Setup: the document's paper, orientation, margins and lateral-margin switch; a
    // new paper or orientation lays every section out again, and any change marks the document
    // modified.
    void OnFilePageSetup();
    // File > Printer Setup: the printer and paper; a document whose paper changed takes it and is
    // laid out again.
    void OnFilePrinterSetup();
    // What Printer Setup does once the printer was `before` and is now `after`.
    void ApplyPrinterSetup(const PrinterSettings& before, const PrinterSettings& after);

    // ---- Printing (ViewPrinting.cpp) ----
    // File > Print: the print dialog over the pages, then the job; nothing after Cancel.
    void OnFilePrint();
    // Print direct: every page on the application's printer (or on `printTo`, for this job alone),
    // without a dialog; on the virtual printer the PDF goes beside the document, named after it.
    // False when nothing was printed: the printer does not exist, the job could not start, a
    // page failed or the user cancelled.
    bool OnFilePrintDirect(const QString& printTo = QString());
    // One print job: the pages counted, the print dialog (unless direct), the file a job to a file
    // goes to, the pages printed on the job's printer with the progress dialog; afterwards, however
    // the job ended, the view is not printing and shows its section again with its own spacing
    // and pitches. True when the pages were printed.
    bool RunPrintJob(CMyPrintInfo& job);
    // The print loop over the job's pages on a target, between the beginning and the end of
    // printing.
    PrintResult PrintPages(CMyPrintInfo& job, PrintTarget& target, PrintProgress* progress = nullptr);
    // The beginning of printing (or of a preview): the editing spacing unit and pitches are kept
    // and the printing values take their place, and the print fonts are made. Nothing happens
    // while the print preview shows and the job is not the preview's, nor while printing values
    // are in force already.
    void OnBeginPrinting(const PrintInfo& info);
    // A page's preparation: the printer's mapping; a page outside the document is not printed.
    void OnPrepareDC(DeviceContext& dc, CMyPrintInfo& job);
    // Draws the job's current page.
    void OnPrint(DeviceContext& dc, PrintInfo& info);
    // The end of printing: the sections' measures, the editing spacing unit and pitches come back
    // (not the preview's own while a job of the preview prints), then the print fonts go.
    void OnEndPrinting(const PrintInfo& info);
    // 1: keeps the spacing unit and the two pitches and puts the printing values in their place;
    // 0: gives every section back its measure of before the print preparation and, while the
    // printing values are in force, puts the kept values back.
    void SavePrintState(int save);
    // The print fonts while printing values are in force.
    const std::optional<PrintFonts>& PrintFontsInForce() const { return m_printFonts; }

    // ---- The print preview (PrintPreview.cpp, ViewPreviewHost.cpp) ----
    // File > Print Preview: the lyrics editor, the overlay windows and the attribute boxes go, and
    // the preview takes the place of the document windows; "Command failed." with everything as
    // it was when it cannot be shown.
    void OnFilePrintPreview();
    // Makes the preview and shows it in the main window, laid out on the printer; false when it
    // could not be shown. A preview whose pages cannot be set up closes at once (true then).
    bool StartPrintPreview();
    // The end of the preview (its Close, Esc, closing the main window): the printing values go,
    // the document windows, bars, keys, status panes, boxes and section tabs come back as they
    // were and the view shows its section again.
    void OnEndPrintPreview();
    // The preview while it is shown, else nullptr.
    CVelmaroPreview* Preview() const;
    // The preview's print-information record: its current page and its page tables.
    PrintInfo& PreviewInfo();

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
    // Before, each section's measure is kept for the end of printing, and a section with right
    // justified bars whose widest bar is wider than the page gets a smaller horizontal step (or,
    // with one tablature staff, loses its right justification). False, with nothing done, for the
    // preview's own pages while the preview shows and no re-pagination was asked for.
    bool OnPreparePrinting(PrintInfo& info);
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
    // Section and Staves pages, then the Instrument page (when the sheet had one), into the
    // caret's section alone; the section is laid out again, the document marked modified and the
    // views updated.
    void ApplySectionOptions(const SectionOptions& options) override;
    // SectionOptionsReceiver: the sheet moves the view from section to section (renderPage false
    // keeps page editing mode from laying out the section's first page), asks whether the view
    // plays with Animate Playback, and has every view drawn again.
    void GoToSection(int index, bool renderPage) override;
    bool PlaysAnimated() const override { return Playing && AnimatePlayback; }
    void RedrawAllViews() override;
    // PageOptionsReceiver: the Page & Layout Options sheet's Apply and the print parity the Layout
    // page sets at once.
    void ApplyPageLayout(const CDialogPrintOpt& sheet) override;
    int PrintParity() const override { return m_printParity; }
    void SetPrintParity(int parity) override { m_printParity = parity; }

    // ---- Keys, scroll bars, timers ----
    // The key handler (ViewKeyboard.cpp): moves the caret with the arrows, Home, End, Page Up and
    // Page Down (CaretMovement.cpp) and edits with Enter, Insert, Delete and the keypad's digits and
    // decimal key (EditingKeys.cpp).
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Character entry (ViewKeyboard.cpp, CharacterEntry.cpp): a typed character becomes an edit at
    // the caret; scanCode is the key's scan code (KeyScanCode), 0 for none.
    void OnChar(QChar character, int scanCode = 0);

    // ---- What the keys hand to the note attributes and to the measure-length check
    //      (KeyedNoteAttributes.cpp) ----
    // A sign key applied to the note at the caret; true when the note or its spans changed. An
    // ornament or a span takes its own undo step; the ornament side takes none.
    bool ApplyNoteSignKey(const NoteSignKey& sign);
    // Enter at the last measure with Auto Verify on: the selected caret measure is checked against
    // its meter and the other staves; true when a mismatch was reported and the user went on
    // (Cancel), and Enter then appends no measure.
    bool StopAtMeasureLengths();
    // A scroll bar action (QAbstractSlider::SliderAction) at a position.
    void OnVScroll(int action, int position);
    void OnHScroll(int action, int position);
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    void OnTimer(int id);

    // ---- The mouse (ViewMouse.cpp, CaretPlacement.cpp, MouseDrags.cpp, ViewDisplacement.cpp) ----
    // Puts the caret on the staff, measure, column and line under a point of the window (pixels):
    // in page editing mode on the printed line under it, going to that line's section first. dc
    // is a device context of the window prepared by OnPrepareDC. False, the caret only shown,
    // when the point lies beside the page, on a page without music, or while playback animates.
    bool PlaceCaretAt(QPoint point, DeviceContext& dc);
    // The left button going down, moving while held, going up and clicking twice, and the right
    // button going down (points in the window's pixels).
    void OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnLButtonDblClk(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnRButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);

    // ---- The selection picture (SelectionPicture.cpp) ----
    // What the picture shows: the selected measures of the selected staves, kept inside the
    // current section, or the whole current section when nothing is selected; none without music.
    std::optional<MeasureRange> SelectionRange() const;
    // The picture's size in logical units: left and top 0, right its width and bottom its
    // (negative) height.
    DcRect GetSelectionExtent();
    // Draws the picture into dc in the context's mapping, its top left corner at (0, 0) and y
    // growing upwards. The document stays as it is.
    void DrawSelection(DeviceContext& dc);
    // File > Save Selection as SVG: the picture of the selected measures written as an SVG file
    // chosen in the save dialog; a file that cannot be written is reported and left as it was.
    void OnFileSaveAsMetaFile();

    // ---- Overlay windows ----
    // Keeps a rich-text window placed over a staff line of a section; the view owns it from now
    // on and stores the name typed into a staff name's window as it is typed.
    void PlaceOverlayWindow(int section, int staff, QTextEdit* window);
    // Closes every staff-line window, as the undo code does before it puts a section back and the
    // print preview before it shows the pages.
    void CloseOverlayWindows();

    // ---- Undo and redo (ViewUndo.cpp; how a command uses them: view/undo/UndoRing.h) ----
    // Snapshots the state before an edit at the caret's section and measure; clearRedo empties
    // the redo records once the snapshot is taken. When memory runs out the user is asked whether
    // to go on without one (message 1024); the answer says whether the command goes on. While a
    // step is open (RunUndoStep) whose snapshot holds what this one would, no snapshot is taken:
    // the answer carries a token that joined the open step, and the step's end empties the redo
    // records.
    UndoSave SaveUndoState(UndoMode mode, bool clearRedo = true);
    // Drops the newest snapshot while it is the one the token names; true when it was dropped.
    // A snapshot that overwrote the oldest of a full ring gives it back.
    bool DropUndoState(UndoToken token);
    // Puts the music of the newest snapshot back, while it is the one the token names, and drops
    // it: a refused edit leaves the music as it was, while the caret, the redo records and the
    // modified flag stay as they are. A token that joined an open step puts back the music of
    // the step's snapshot, which stays the step's. False when the token names no snapshot.
    bool TakeBackUndoState(UndoToken token);
    // Drops the newest snapshot, while it is the one the token names, when the document still
    // holds what it holds apart from the laid-out values (LaidOutValues): an edit that changed
    // nothing is no undo step, and the document is as modified as the snapshot found it. True
    // when dropped.
    bool DropUndoStateIfUnchanged(UndoToken token, SettledBreaks breaks = SettledBreaks::Compared);
    // Drops every redo record (a new edit); while a step is open, its end does.
    void ClearRedo();
    // Runs a change that may find nothing to do as one undo step: the snapshot first, dropped
    // again when the change reports that it changed nothing (Undo and Redo then stay as they
    // were), the redo records emptied when it changed something. While the change runs, the step
    // is open: the snapshots the change takes join it. False when nothing changed or the user
    // chose not to go on without a snapshot.
    bool RunUndoStep(UndoMode mode, const std::function<bool()>& change);
    // RunUndoStep for a change that cannot tell whether it changed anything: the document is
    // compared with the snapshot instead.
    bool RunUndoStepIfChanged(UndoMode mode, const std::function<void()>& change);
    // RunUndoStepIfChanged at the given section and measure.
    bool RunUndoStepIfChangedAt(UndoMode mode, int section, int measure, const std::function<void()>& change);
    // Runs a change as a part of the newest step, while the token names it: text typed on into a
    // box's field is one step with the keys typed before. False when the token names no newest
    // step (nothing runs) or the step, with the change, holds what it held before the step (the
    // step goes).
    bool ContinueUndoStep(UndoToken token, const std::function<void()>& change);
    // Whether a step is open: the change of RunUndoStep is running.
    bool UndoStepOpen() const { return m_openStep.has_value(); }
    // Runs what a control of an attribute box does as one undo step of the mode at the caret,
    // dropped when it changed nothing; keys typed on into one field (typingField; nullptr for any
    // other control) at the same caret measure continue the step of the first key. Inside an open
    // step it is a part of that one.
    void RunControlUndoStep(UndoMode mode, const QObject* typingField, const std::function<void()>& action);
    // Edit > Undo: puts the newest snapshot back; the state it replaces goes in front of the redo
    // records.
    void RestoreUndoState();
    // Edit > Redo: puts the front redo record back, after a snapshot of what it replaces.
    void OnEditRedo();
    // How many steps Redo can go forward.
    int RedoCount() const;
    // Empties this view's ring and redo records.
    void DiscardUndoHistory();
    // Every other view of the document empties its ring and redo records.
    void DiscardOtherUndoHistories();
    // After a command that moved sections or staves (or added a layer, which moves none): its own
    // snapshot, which the token names, remembers the move, and the records of the other views
    // follow the music to its new places.
    void NoteMoved(UndoToken token, const UndoRenumbering& moved);
    // Adds a measure that the measure layout is about to settle to the newest undo record, unless
    // the record already holds it: Undo brings the measure back as it was.
    void CoverSettledMeasure(const CPiece& section, int measure);
    // While it lives, the measures the layout settles go into the newest undo record; after it,
    // a step that the settling left holding the music as it is goes (DropStepSettledAway).
    MeasureSettlingWatch SettlingIntoUndo();
    // The layout settled measures into the newest step after that step ended: when the music is
    // again as the step found it (a blank column inserted, then laid out), the step goes, and the
    // document is as modified as the step found it. A step still under way is left alone.
    void DropStepSettledAway();

    // ---- The measure clipboard (MeasureClipboard.cpp, PasteMeasures.cpp) ----
    // It travels on the system clipboard (SelectionClipboard), so that measures go between the
    // documents of this program and of other instances of it.
    // Edit > Set Selection: the "Bar Selection" dialog's measures and staves, brought into the
    // section and put in order.
    void OnSetSelection();
    // Edit > Select All: every measure of every staff of the section.
    void OnSelectAll();
    // Edit > Copy: the selected block on the clipboard; the selection is cleared.
    void OnEditCopy();
    // Edit > Cut: the selected block on the clipboard, then its measures deleted (all staves) or
    // emptied (some staves); one undo step.
    void OnEditCut();
    // Edit > Sections > Copy Section: the current section on the clipboard.
    void OnCopySection();
    // Edit > Copy to Clipboard: the selection's picture on the clipboard for other programs.
    void OnCopyToClipboard();
    // Edit > Paste: the clipboard's block at the caret, or its section after the current one.
    void OnEditPaste();
    // Writes the selected block into the stream (emptied first): the clef and key in force at its
    // first measure on each staff, the tempo and beat, then the bars. False, after message 61706
    // and with the stream emptied, when the stream cannot take the bytes.
    bool SerializeSelection(MemoryFile& stream);
    // Pastes measure clipboard bytes; every check is made before anything changes, and a refusal
    // or damaged bytes leave the document and the undo ring as they were. True when pasted.
    bool PasteSelection(const QByteArray& bytes);

    // ---- Section commands (SectionCommands.cpp) ----
    // Edit > Sections > Add New Section: a new section after the last one.
    void OnAddNewSection();
    // Edit > Sections > Insert New Section: a new section at the caret's section index, from the
    // default template (then Section Options for it) or from the Section Options sheet.
    void OnInsertNewSection();
    // Edit > Sections > Delete Section: one undo step.
    void OnDeleteSection();
    // Edit > Sections > Reorder Sections: the sections as the dialog leaves them.
    void OnReorderSections();

    // ---- New documents from sections (NewDocumentsFromSections.cpp) ----
    // Edit > Sections > Copy Sections in a New Document: the chosen sections in a new document
    // with this document's fonts, page and text settings; this document is not touched.
    void OnCopySectionsToNewDocument();
    // File > Extract Parts: one new document per shown staff (or shown staves of a kind-3 group)
    // of the current section.
    void OnExtractParts();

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
    // Takes out of every tablature staff (of staff `onlyStaff` alone, when it is not negative) the
    // rhythm signs that repeat the sign before them. No undo snapshot; the views are redrawn. True
    // when anything changed.
    bool CleanRhythmicValues(int onlyStaff = -1);
    // Gives every chord of the tablature staves without a rhythm sign the sign before it. No undo
    // snapshot, no redraw. True when anything changed.
    bool FillRhythmicValues();
    // The commands: each one undo step.
    void OnCleanRhythmicValues();
    void OnFillRhythmicValues();
    void OnRhythmicSignOnMainBeat();

    // ---- The view's state for editing ----
    // Edits are taken: no playback with Animate Playback, the document embedded or not locked, and
    // no text editor open. The update handlers of the editing commands enable them by it.
    bool IsEditable() const;
    // The clef in force at a measure of the caret staff's current layer: the clef of the nearest
    // measure at or before it that sets one; 1 when none does.
    int ClefInForce(int measure) const;

    // ---- Note attributes at the caret (NoteAttributes.cpp) ----
    // Puts an ornament (tablature) or a sign (staff notation) on the note at the caret as one undo
    // step: the ornament the note carries already, or 0, takes it off; a sign replaces the sign
    // the note has. A refused code changes nothing, not even the undo history. True when changed.
    bool SetNoteAttribute(int code);
    // Moves the ornament of the tablature note at the caret to the other side of its letter. No
    // undo step. True when changed.
    bool ToggleOrnamentSide();
    // Adds a slur (kind 6, forward non-zero) or a slur on the other side (kind 1) from the note at
    // the caret to the next note, or takes off the one that starts there; one undo step. True when
    // changed.
    bool ToggleSpanToNextNote(int forward);

    // ---- Measure lengths (MeasureVerification.cpp) ----
    // Adds up every staff and layer of the selected measures (else of the whole section) and
    // compares each with its meter and with the first staff; each mismatch moves the caret there
    // and asks whether to stop. 1 when a mismatch was reported and the check went on to the end,
    // else 0. fromEnter: the Enter key checks the caret measure.
    int VerifyMeasureLengths(int fromEnter);

    // ---- Staves (StaffCommands.cpp) ----
    // View > Previous Staff and Next Staff: the caret to the staff before or after, round the
    // section, passing hidden staves (but stopping at the first staff and the last).
    void OnPreviousStaff();
    void OnNextStaff();
    // Makes EditCaret.Staff the caret's staff: column 0 of the caret measure in the staff's current
    // layer on its first line, the staff brought into the window, the caption and the boxes.
    void ChangeStaff();
    // Ctrl+Shift+Up and Ctrl+Shift+Down: the caret's staff trades places with the one above or
    // below, with its pictures and windows. No undo step: the undo histories are emptied.
    void OnMoveStaffUp();
    void OnMoveStaffDown();

    // ---- Layers and visibility (ViewLayerCommands.cpp) ----
    // Edit > Staves > Merge Staves: the next staff's layers join the caret's staff-notation staff,
    // its picture goes and the staff groups close up; one undo step.
    void OnMergeStaves();
    // Edit > Staves > Explode Staff: each layer after the first becomes a staff of its own after
    // the caret's staff, the staff groups and pictures making room; one undo step. Nothing at all
    // when the section would pass its largest number of staves.
    void OnExplodeStaff();
    // Edit > Layers > Delete Layer: the caret staff's current layer; one undo step.
    void OnDeleteLayer();
    // Edit > Layers > Add Layer: a layer on the caret's staff-notation staff, which becomes current.
    // It takes no snapshot, so the undo histories are emptied.
    void OnAddLayer();
    // View > Show All Staves: every hidden staff shown, its measures padded with blank columns to
    // the other staves' column counts.
    void OnShowAllStaves();
    // View > Hide Staff: the caret's staff hidden; the caret goes to the next visible staff, else
    // to the nearest one before it.
    void OnHideStaff();
    // Edit > Delete Chord Displacements (ChordDisplacement.cpp): in the selected measures every
    // staff's start space and the selected staves' chords lose their pushes; the selection goes.
    // No undo step.
    void OnDeleteChordDisplacements();
    // ---- Transcribe (TranspositionCommands.cpp, Transcription.cpp) ----
    // Transpose Section and Transpose Staff: every staff of the section, or the caret's, by the
    // half steps of the "Transpose" dialog, one undo step. Notes that do not fit a tablature staff
    // offer the "Instrument Tuning" sheet; giving up gives the section back as it was.
    void OnTransposeSection();
    void OnTransposeStaff();
    // Change Instrument: the caret's tablature staff takes a tuning of the "Instrument Tuning"
    // sheet, its notes re-fitted (moved by the new first course with "Tra&nspose && transcribe").
    void OnChangeInstrument();
    // Tablature to Mensural and Mensural to Tablature: the caret's staff played into a MIDI file in
    // memory and imported back as new staves after the last, on the caret staff's channel; one
    // undo step. A failed generation or import changes nothing.
    void OnTabToMensural();
    void OnMensuralToTab();

    // ---- Layer exchange (LayerExchange.cpp) ----
    // Edit > Layers > Exchange with Layer #1 to #4: the selected measures, else the music at the
    // caret, trade places with layer 1 to 4 of the caret's staff. Music of several columns is first
    // only shown; the same command again exchanges it.
    void OnExchangeWithLayer1();
    void OnExchangeWithLayer2();
    void OnExchangeWithLayer3();
    void OnExchangeWithLayer4();

    // ---- Chord displacement keys (ChordDisplacement.cpp), each an undo step ----
    // Alt+Left and Alt+Right: the caret's chord a tenth of a spacing unit aside, the next chord
    // staying; Alt+Shift+Left and Alt+Shift+Right: the chords at the caret's time in every staff
    // and layer, everything after them moving along. A locked document refuses them.
    void OnDisplaceChordLeft();
    void OnDisplaceChordRight();
    void OnDisplaceTimeLeft();
    void OnDisplaceTimeRight();

    // Edit > Sections > Section Annotations (SectionAnnotations.cpp): the section's annotation in
    // the "Section annotations" dialog.
    void OnSectionAnnotations();

    // Edit > Staves > Delete Staff: the caret's staff, its pictures and its place in the staff
    // groups; one undo step.
    void OnDeleteStaff();
    // Edit > Staves > Add Mensural Staff and Add Tablature Staff: a staff after the last, with the
    // caret's measures; one undo step. Nothing at 128 staves.
    void OnAddMensuralStaff();
    void OnAddTablatureStaff();

    // ---- Staff pictures and lyrics (StaffPictures.cpp) ----
    // Edit > Staves > Add Staff Picture: a picture file in front of the caret's staff, in place of
    // its name; one undo step. A file that is no picture is reported and changes nothing.
    void OnAddStaffPicture();
    // Edit > Staves > Delete Staff Picture: the caret staff's picture; one undo step.
    void OnDeleteStaffPicture();
    // Edit > Staves > Edit Lyrics: opens the lyrics editor at the caret's note, or closes it.
    void OnEditLyrics();
    // The picture in front of a staff of the caret's section, or nullptr.
    CVelmaroCntrItem* StaffPicture(int staff) const;

    // ---- Octaves and staff groups (StaffNotationCommands.cpp) ----
    // Edit > Notation One Octave Lower and Higher: every note of every layer of the caret's
    // staff-notation staff, and the spans' starts with them, as one undo step; nothing when a note
    // or span would leave its range.
    void OnOctaveLower();
    void OnOctaveHigher();
    // Edit > Staves > Group Staves: the "Staff Groups" dialog on the section.
    void OnGroupStaves();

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
    // playback options; what the user changed is one undo step.
    void OnMidiOptions();
    // The Animate Playback option; changed while a section plays, the highlight and the attribute
    // boxes follow at once.
    void SetAnimatePlayback(bool animate);

    // ---- Text editors ----
    // Opens a text editor over the view: its commands hand the editor its title, the kind and the
    // document's text. One at a time: false, with the editor deleted, while another is open, and
    // false when it could not be set up. What the editor writes into the document is one undo
    // step, which its end keeps (opened) or gives up.
    bool OpenTextEditor(CText* editor);
    void EndTextEditorStep(bool opened);
    // A text editor's title: the document window's followed by a suffix (a string id).
    QString TextEditorTitle(int suffixId) const;
    // Closes the open text editor as its close box does: its text reaches the document. False when
    // it stays open (a contents editor whose entry size it cannot read keeps the user there).
    bool CloseTextEditor();
    // The view as its text editor and its windows on the score see it.
    ViewTextHost& TextHost();
    // Edit > Cover page, Edit > Sections > Text at Beginning and Text at End of Section, Edit >
    // Preface, Postscript and Table of Contents.
    void OnEditCoverPage();
    void OnEditTextAtBeginning();
    void OnEditTextAtEnd();
    void OnEditPreface();
    void OnEditPostscript();
    void OnEditTableOfContents();
    // The open editor closed; in page editing mode the pages are laid out again and the edited
    // section's first page shows with the caret on its first measure.
    void OnTextEditorClosed(int section);

    // ---- The Measure Attributes box (ViewAttributeBoxes.cpp) ----
    // What the box asks of the view; made when a box first asks for it.
    MeasureBoxHost& MeasureAttributesHost();
    // Closes the box as its close box does (its position saved).
    void CloseMeasureBox();
    // The same for the Note Attributes box.
    NoteAttribHost& NoteAttributesHost();
    void CloseNoteBox();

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
    // While set in page editing mode, the background is painted inside CaretRect only.
    int LimitEraseToCaretRect = 0;
    int ScrollY = 0;
    int ClientBottomY = 0;
    // Page height / page width.
    float PageAspect = 0.0f;

    // ---- Page mode, printing and the page layout ----
    int PreviewActive = 0;
    // Set for the whole of a print job.
    int Printing = 0;
    // Set while the print preview shows and the layout changed: the preview lays the pages out
    // again before it next draws.
    int RepaginationRequest = 0;
    // Set while the pages are laid out for another program: the layout is not redone on every
    // change and the sections keep the measures the layout leaves them at.
    int OutsideRendering = 0;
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

    // ---- Mouse drags, armed by the button handlers and the timers (the values every view shares
    //      live in MouseDragState) ----
    // A fingering mark taken by its ink: its note (the course line on tablature, the slot on
    // staff notation), the hand, the fingering the release gives it (the armed one, or its own)
    // and its place when taken, in tenths of the line pitch.
    struct TakenMark {
        CBar* bar = nullptr;
        int layer = 0;
        int note = 0;
        int clef = 1;
        bool rightHand = false;
        quint32 code = 0;
        bool armed = false;
        QPoint offset;
    };
    struct {
        // 0 none, 1 a fingering mark is dragged (cross cursor), 2 a column drag (drag cursor).
        int DragMode = 0;
        // A column is dragged sideways (set by TIMER_DRAG_HOVER).
        int ColumnDragActive = 0;
        // Until the first move of a column or bar-line drag has set its limits.
        int DragFirstMove = 0;
        // A span is being drawn (set by TIMER_PRESS_HOLD) or a span handle dragged.
        int SpanDragActive = 0;
        // The rubber band of a span being drawn, in the window's pixels; empty while none shows.
        DcRect SpanDragRect;
        // The span of CurrentBar whose handle the press hit, -1 none.
        int DraggedSpan = -1;
        // A bar line, or the start of the section's first system, is dragged.
        int BarLineDragActive = 0;
        int RightDragActive = 0;
        // The column, line and measure of the caret's last placement: where a span starts.
        int ClickColumn = 0;
        int ClickLine = 0;
        int ClickMeasure = 0;
        // Logical units: the pressed point (the caret placement leaves the caret's point there,
        // half a pitch right and up), the end of a span being drawn ((0, 0) none), and the snapped
        // start and end of a span.
        QPoint DragPoint;
        QPoint DragEnd;
        QPoint DragAnchor;
        QPoint DragEndAnchor;
        // Where the handlers last put the mouse pointer less where it is: a move of the pointer
        // that did not take effect (it never does on some platforms) still counts.
        QPoint PointerShift;
        // The drag of a fingering mark, in the window's pixels: where the button went down and
        // where the pointer was put, on the mark. A release near either moved nothing.
        QPoint MarkPressPixel;
        QPoint MarkPointerPixel;
        // The mark the press took by its ink, while the button is down.
        std::optional<TakenMark> MarkTaken;
    } MouseDrag;

    // ---- Windows, objects and streams ----
    CVelmaroDoc* Document = nullptr;
    ::UndoRing UndoRing;
    // The redo record that the next Redo puts back, and the notes of its step; the older redo
    // records wait behind it, the one next after it last.
    MemoryFile RedoStream;
    UndoNotes RedoNotes;
    std::vector<RedoRecord> RedoBehind;
    AttributeBox* MeasureBox = nullptr;
    AttributeBox* NoteBox = nullptr;
    // The Continuo page's marker over the caret column, logical units; drawn inverted while set.
    QPolygon ContinuoMarker;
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
    // Where the last drawing of the window in scroll mode put the fingering marks.
    DrawnFingerings DrawnMarks;
    struct {
        bool pending = false;
        QRect rect;
        QString text;
        // The syllables' font as drawn, and its em in device pixels.
        QFont font;
        double pixels = 0;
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
    void RegisterPrintHandlers();
    void RegisterPageSetupHandlers();
    void RegisterPreviewHandlers();
    // The edit window's paper: the background colour (white for black) or a paper texture.
    QBrush PaperBrush() const;
    // Print and Page Setup: not while the view plays with Animate Playback or a text editor is open.
    bool CanPrint() const;
    void OnUpdateColoredTabSigns(CommandUpdate& update) const;
    void OnUpdateFullView(CommandUpdate& update, bool fullPage) const;
    void OnUpdateMeasureDisplacementMode(CommandUpdate& update) const;
    void RegisterZoomHandlers();
    void RegisterTextEditorHandlers();
    void StepEditFont(int points);
    void RegisterUndoHandlers();
    void RegisterMeasureHandlers();
    void RegisterRhythmHandlers();
    void RegisterOptionHandlers();
    void RegisterPlaybackHandlers();
    void RegisterMidiOptionHandlers();
    void RegisterNavigationHandlers();
    void RegisterNoteStepHandlers();
    void RegisterRhythmicValueHandlers();
    // Double (true) or Half Rhythmic Values on the caret staff's current layer.
    void StepRhythmicValues(bool doubled);
    // The Ctrl+arrow moves (NoteStepCommands.cpp), inside one undo step each: the caret's note or
    // column by one column (step +1 or -1), the note or chord by one line (step +1 down, -1 up).
    void MoveNoteToColumn(int step);
    bool MoveTabNoteToColumn(CBar& bar, int from, int to);
    bool MoveStaffColumn(CBar& bar, int from, int to);
    void MoveNoteToLine(int step);
    bool MoveTabNoteToLine(CBar& bar, int step);
    bool MoveGermanRow(CBar& bar, int step);
    // Every note of the caret's chord `steps` staff steps higher (negative: lower).
    bool RaiseStaffChord(CBar& bar, int steps);
    // Whether the staff-notation caret may go one step further down or up: it stays within half a
    // staff distance of the staff.
    bool StaffCaretCanStep(bool down);
    // Page editing mode, not while playing with Animate Playback.
    bool PagesNavigable() const;
    // Line `line` of page `page`, just laid out into the table, becomes the caret's line, its
    // section current; the caret goes to the line's first measure and column, on line 2 of a
    // tablature staff with caretOnLineTwo.
    void ShowPrintedLine(int page, int line, bool caretOnLineTwo);
    void WheelNotch(bool away);
    void RegisterVerifyHandlers();
    void RegisterStaffHandlers();
    void RegisterStaffPictureHandlers();
    void RegisterSelectionPictureHandlers();
    void RegisterStaffNotationHandlers();
    void RegisterLayerHandlers();
    void RegisterChordHandlers();
    // Layer and visibility commands (ViewLayerCommands.cpp). Rebeam Notes and Auto Rebeam: the
    // section beams (a staff-notation staff, or a tablature style that beams) and takes edits.
    bool CanRebeam() const;
    // Flips a view option and writes it to the profile's "Defaults" at once.
    void ToggleViewOption(int& flag, const QString& entry, bool redraw);
    // The staff pictures of the caret's section after `staff` move by delta with their staves;
    // with dropNext the next staff's picture goes first.
    void MoveStaffPictures(int staff, int delta, bool dropNext);
    // Every note head of the caret's column one step toward a side: off the other side first.
    void ShiftNoteHeads(quint32 toward, quint32 away);
    // Next Layer (+1) and Previous Layer (-1), round the staff's layers.
    void StepLayer(int step);
    // The caret on column 0 of the caret's measure in the current layer.
    void EnterCaretLayer();
    void RegisterTranspositionHandlers();
    void RegisterLayerExchangeHandlers();
    void RegisterChordKeyHandlers();
    void RegisterAnnotationHandlers();
    // Transpositions: the end of one that succeeded (the section laid out again, the views told
    // with the hint, the document marked), and of one the user gave up (the section as it was).
    void FinishTransposition(int hint);
    void GiveUpTransposition(UndoToken snapshot);
    // Transposes a staff to the target tuning, storing it after success; a request for another
    // tuning restores the staff and tries again with the sheet's choice. TransposeSection's 1 or 0.
    int TransposeStaffTrying(int staff, int halfSteps, StaffTuning& target);
    // Transpose Staff and Transpose Section: staves first to last by the dialog's half steps.
    void TransposeStaves(int first, int last);
    // The transcriptions; dialogs is given for the options of Tablature to Mensural.
    void Transcribe(bool toTablature, ViewDialogs* dialogs);
    // The bar-line, repeat and fermata marks of the source staff's measures carried to the last
    // staff's column at the same place.
    void AlignTranscribedRhythmFlags(int source);
    // Layer exchange with layer 0 to 3.
    bool CanExchangeWithLayer(int layer) const;
    void ExchangeWithLayer(int layer);
    // Chord keys: the caret's bar when the caret stands on a chord of a document that may change;
    // the bars of every staff and layer at the caret's measure; the start space and half a
    // tablature pitch in spacing units; the start space's step of 0.1 spacing unit in its own fine
    // steps; a column's time step; and the aligned column of each bar, or none when one of them
    // stands within half a pitch of the chord before it.
    CBar* ChordCaretBar();
    std::vector<CBar*> BarsAtCaretMeasure() const;
    float StartSpaceUnits(const CBar& bar) const;
    float HalfPitchUnits() const;
    int StartSpaceStep() const;
    int TimeStep(int column) const;
    std::vector<int> AlignedColumns(const std::vector<CBar*>& bars, float caretX) const;
    // The x (from the measure's start, spacing units) of the latest chord before the caret's time
    // in any of the bars; -1 when there is none. And a time step of the chords at aligned columns
    // (column 0: the start space), to the right (direction 1) or the left (-1).
    float LatestChordBefore(const std::vector<CBar*>& bars, float caretX) const;
    void StepAlignedChords(const std::vector<CBar*>& bars, const std::vector<int>& aligned, int direction);
    // A chord key's move of the caret's bar as one undo step of the caret measure; the move says
    // whether it moved anything.
    void RunChordStep(int hint, bool (CVelmaroView::*move)(CBar& bar));
    bool DisplaceChordLeft(CBar& bar);
    bool DisplaceChordRight(CBar& bar);
    bool DisplaceTimeLeft(CBar& bar);
    bool DisplaceTimeRight(CBar& bar);
    void RegisterClipboardHandlers();
    void RegisterSectionCommandHandlers();
    void RegisterNewDocumentHandlers();
    // Paste of a section (kind 1) and of a block (kind 0) read from the clipboard.
    bool PasteSection(Archive& ar);
    bool PasteBlock(Archive& ar);
    // The view's selection with every entry inside the section and in order; false without one.
    bool ClampSelection();
    // After a paste or cut: each staff's current layer back, the caret's staff and bar selected,
    // the boxes refreshed.
    void RestoreCaretAfterPaste(const std::vector<int>& layers);
    // A document that File > New makes for a copy of this one's content, loaded with the bytes of
    // `archive` under the load flag given; nullptr after message 61700 when none could be made.
    CVelmaroView* NewDocumentFromArchive(MemoryFile& archive, LoadFlag flag);
    // The new view shows its document from its first section on, in this view's mode.
    void ShowNewDocument(CVelmaroView& view);
    void OnUpdateAttributeBox(CommandUpdate& update, AttributeBoxKind kind) const;
    void ToggleAttributeBox(AttributeBoxKind kind);
    // The edit fonts, the line pitches and the spacing unit built again from the document's fonts.
    void RebuildEditMetrics();
    // The caret's section laid out again after a change of its styles or of the fonts.
    void LayOutSectionAgain();
    // Moving a note: a tablature staff's move from line to line + step (step +1 or -1), and a
    // staff-notation staff's by one step down (-1) or up.
    bool MoveTabNote(int line, int step);
    bool MoveStaffNote(int line, int step);
    void OnMoveNote(int step);
    // The condition of the measure and rhythm commands and of the section texts: no text editor
    // open, and the document embedded or editable.
    bool CanEdit() const;
    bool TextEditorShown() const { return TextEditorOpen != 0 || !TextEditorWindow.isNull(); }

    // Undo steps (ViewUndo.cpp).
    UndoSave TakeUndoSnapshot(UndoMode mode, bool clearRedo, int section, int measure,
                              const std::vector<UndoMeasure>& further = {});
    // The snapshot itself, which leaves the overlay windows as they are.
    UndoSave WriteUndoSnapshot(UndoMode mode, bool clearRedo, int section, int measure,
                               const std::vector<UndoMeasure>& further);
    // The end of a step held open across events (a drag, a text editor), which the step's token
    // names: dropped when the document holds what its snapshot holds, else the redo records go.
    void EndHeldUndoStep(UndoToken step);
    // Runs one of the view's commands so that its undo step exists only with its change: a step
    // it took stands when the document then holds something else than the step's snapshot (the
    // text editor's step waits for the editor); otherwise it goes, also when the command fails,
    // and the modified flag is put back as the step found it. A command run inside another, or
    // inside an open step, belongs to that one.
    void RunCommandStep(const std::function<void()>& command);
    void EndCommandStep(quint64 lastSerial, bool wasModified);
    // Puts a record read from the ring or the redo record into the document, the other views'
    // records following sections and staves that it moves back (`forward` false) or again, and
    // places the caret as its mode says; then re-lays the pages, refreshes the boxes and redraws
    // every view.
    void PutBackUndoRecord(UndoRecord& record, const UndoNotes& notes, bool forward);
    // This view's records and redo record follow sections and staves to their new places.
    void RenumberUndoHistory(const UndoRenumbering& moved);
    // Every other view's records follow them; the shape every view checks against is the new one.
    void RenumberOtherUndoHistories(const UndoRenumbering& moved);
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

    // Note attributes (NoteAttributes.cpp). The caret's staff, layer and measure selected; the
    // caret measure, or nullptr.
    CBar* SelectCaretStaffBar();
    // Where the slur of '>' or '<' goes from a column of the caret bar: its start line and column
    // count, the steps it rises to the next note, and whether it may lengthen a one-column slur
    // ending at this note; none when there is no note to start at or to go to.
    struct NextNoteSpan {
        int position = 0;
        int count = 1;
        int delta = 0;
        bool extendsPrevious = false;
    };
    std::optional<NextNoteSpan> TabSpanToNextNote(CBar& bar, int column);
    std::optional<NextNoteSpan> StaffSpanToNextNote(CBar& bar, int column);

    // Staves (StaffCommands.cpp). Scroll mode: the gap under every staff of the current section
    // (ViewMetrics::ScrollStaffGaps at the view's sizes), the heights of the staves with those gaps,
    // and the y of a staff's top line as the edit window's drawing places them from the window's top
    // staff. Without the gaps, ScrollStaffTop measures them only for a staff under the top staff.
    std::vector<int> ScrollStaffGaps() const;
    std::vector<int> ScrollStaffHeights(const std::vector<int>& gaps) const;
    int ScrollStaffTop(int staff) const;
    int ScrollStaffTop(int staff, const std::vector<int>& gaps) const;
    // Scroll mode: the window's top staff moved so that the caret's staff shows; true when moved.
    bool BringCaretStaffOnScreen();
    bool BringCaretStaffOnScreen(const std::vector<int>& gaps);
    // Page editing mode: scrolls by half pages until the caret's staff shows.
    void ScrollCaretStaffOntoPage();
    // The document window's caption names the caret's staff and layer.
    void UpdateStaffCaption();
    // The formats of the section tabs' labels and of the window's caption, from the string table.
    void LoadCaptionFormats();
    void MoveStaff(int step);
    void AddStaff(int kind);
    // After a staff was deleted: the first measures' hidden meters go when every staff has one.
    void ClearHiddenFirstMeters();
    // After staves were deleted or added: the caret on EditCaret.Staff, the scroll bars, the boxes,
    // no selection.
    void ShowNewStaffSet();

    // Verify Measure Length (MeasureVerification.cpp): each staff's current layer set back as it
    // was before the check; the caret moved to a mismatch, in its layer, and shown.
    void RestoreCurrentLayers(const std::vector<int>& layers);
    void ShowVerificationCaret(int measure, int staff, int layer, const std::vector<int>& layers);

    // Staff pictures and lyrics (StaffPictures.cpp).
    bool CanEditLyrics() const;
    // A lyrics editor as a child of the view's window, not placed yet.
    CMyEdit* MakeLyricsEditor();
    // Octaves (StaffNotationCommands.cpp): the caret's staff moved by diatonic steps.
    void ShiftStaffNotes(int steps);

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
    // The edit system's origin: where staff 0 starts in scroll mode (staff 0 is made current).
    void PlaceSystemOrigin();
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
    // bars as the last drawing asked.
    void ApplyPendingWindows();
    // Takes down the windows `remove` picks; one that had the keyboard takes it back when it is
    // made again.
    void TakeDownOverlayWindows(const std::function<bool(int row, int staff)>& remove);
    // A staff name's window changed: a name other than its staff's goes to the staff at once, the
    // first change since the window took the keyboard as an undo step of the section, the later
    // ones as a part of it.
    void OnStaffNameEdited(QTextEdit* window);
    // The index of a section of the document, or -1 when the document no longer has it.
    int SectionIndexOf(const CPiece* section) const;
    QTextEdit* MakeOverlayWindow(const OverlayRequest& request);
    // A staff name's window as the drawing asks for it: the name its staff holds unless the user
    // typed another, in the font at the zoom, centred beside the staff; placed when the window
    // was just made or moved.
    void ShowStoredName(const OverlayRequest& request, CMyEdit3& window, bool placed);
    // The window over a staff's label area (device pixels): the staff's picture at the zoom, or its
    // name in the staff-name font at the zoom, on the paper's colour.
    OverlayRequest StaffOverlay(int section, int staff, const QRect& rect, double zoom) const;
    // The lyrics editor goes over a syllable (logical units) with its text, in the font the syllable
    // is drawn in, once the paint is over.
    void PlaceLyricsEditor(DeviceContext& dc, const DcRect& syllable, const QString& text, const Font& font);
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
    // The notes that the tablature format of a section shown by the paint leaves out (the current
    // section, or in page editing mode those of the page), told once the paint is over.
    void TellUnshownNotes();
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
    // How far the caret on the current section's rhythm line stands over its staff's top line.
    int RhythmLineCaretRaise() const;
    // The ledger lines that a staff-notation caret at CaretPos carries outside its staff; none on
    // tablature.
    void ShowCaretLedgers(DeviceContext& dc);
    // The x of the caret's column by the caret rule, on the line record (CurrentBar: the caret's).
    int CaretX() const;
    void CreateCaret();
    // The caret at CaretPos, shown; made again only when its size changed.
    void ShowCaret();
    QSize CaretSize(DeviceContext& dc) const;

    // Keys.
    // What the key routing needs to know of the view's state.
    KeyContext KeyRouting() const;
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

    // Caret placement by the mouse (CaretPlacement.cpp, StaffChange.cpp).
    // Page editing mode: the printed line under a y, and the shown staff of a line under it.
    int ChoosePageLine(int y) const;
    int ChooseLineStaff(const PageLine& line, int y, bool tablature) const;
    // Page editing mode: the printed line, section and staff under the point become the caret's,
    // and the page scrolls to the staff; false when the line's section cannot be shown.
    bool PlaceOnPrintedLine(QPoint p, DeviceContext& dc);
    // Steps the caret staff up or down while the point lies above or below it.
    void StepToStaffAt(QPoint& p);
    // The line of the note of the caret's tablature column whose drawn ink holds a point, the
    // column drawn at x; foundLine is the line the lines' levels found there. None off the notes.
    std::optional<int> InkedTabLine(QPoint p, int foundLine, int x) const;
    // The ink of the notes of a tablature staff's bar at its current column, drawn at x on the
    // staff whose top line lies at staffTop, as the window draws them.
    std::vector<TabLineInk> TabColumnInks(int staff, CBar& bar, int x, int staffTop) const;
    // The staff of the caret's line whose note's ink holds a point: the caret staff, else the
    // shown staff above or below it; none off the notes.
    std::optional<int> StaffInkedAt(QPoint p) const;
    // Page editing mode: scrolls by `step` until the level `above` lies in the window, or else
    // the level `below`; dc follows. The change of the scroll position.
    int ScrollPageLevelsIntoView(int above, int below, int step, DeviceContext& dc);
    // Puts the mouse pointer on a point of the window, or counts it there when it does not move.
    void MovePointerTo(QPoint device);

    // The press of the left button (ViewMouse.cpp).
    bool GrabBarLine(QPoint p, DeviceContext& dc);
    bool NoteAtCaretLine() const;
    // The span of the caret bar, or of a bar before it, whose handle lies under the point becomes
    // MouseDrag.DraggedSpan, its bar the caret's; false when there is none.
    bool HitSpanHandle(QPoint p, int lineSpacing, int armedKind);
    void EraseSpanAt(QPoint p);
    // The bars of the caret staff's other layers at the caret measure that hold a hidden rest at
    // a column: a span there is copied to them.
    void ForEachHiddenRestLayer(int column, const std::function<void(CBar&)>& action);
    // A tuplet added or removed: the caret bar's beams by its meter, when Auto Rebeam is on; on
    // tablature its chords without a rhythm sign first take the sign before them.
    void RebeamTuplet(int kind);
    void KeepCaretMeasureInSight();
    void ArmSpanDrawing(int kind, QPoint p);
    void ApplyNoteSignAtPress(quint32 code, QPoint p);
    // A staff note displaced right (positive) or left in its chord takes its marks along.
    int DisplacementShift(quint32 noteFlags) const;
    void StartMarkDrag(QPoint p, int reach, QPoint offset, int shiftX);
    // The drag of a mark begins: the pointer stays within reach pitches of the caret's note (and
    // of where it was pressed).
    void ConfineMarkDrag(int reach, int shiftX);
    // The fingering marks the window shows: the last drawing's, in either mode.
    const DrawnFingerings& ShownFingerings() const;
    // A press on the ink of a fingering mark of the caret staff's line: the caret goes to its note
    // and the press takes the mark, or, with another sign armed, acts on its note. False when no
    // mark lies under the pixel.
    bool TakeFingeringMark(QPoint pixel);
    // The release of a taken mark, the pointer moved by so many logical units: the mark gets its
    // fingering and, when moved, goes as far as the pointer; one undo step, none when nothing
    // changed.
    void DropTakenMark(const TakenMark& mark, QPoint movedBy, bool moved);
    // The note of the caret step in the caret column: the current layer's, else another layer's.
    struct StaffNoteHit {
        CBar* bar = nullptr;
        int layer = 0;
        int slot = 0;
        int clef = 1;
        quint32 flags = 0;
    };
    std::optional<StaffNoteHit> FindCaretStaffNote();
    bool PutStaffNoteFlags(const StaffNoteHit& note, quint32 flags);
    // A change of the caret note's signs as one undo step; the document marked and the caret's line
    // redrawn when it changed something.
    bool ChangeNoteSigns(UndoMode mode, const std::function<bool()>& change);

    // Drags and drops (MouseDrags.cpp).
    // Keeps the pointer between two displacements of the drag (spacing units from DragPoint), on
    // the row y (pixels) or anywhere up and down for y -1.
    void ConfineHorizontally(DeviceContext& dc, float low, float high, int y);
    void DragBarLine(QPoint p, DeviceContext& dc);
    void DragFirstSystemIndent(QPoint p, DeviceContext& dc);
    void DragColumn(QPoint p, bool shift, DeviceContext& dc);
    void DragSpanHandle(QPoint p, DeviceContext& dc);
    // A drag is one undo step: its snapshot, of the given mode at the caret's section and the
    // given measure, is taken before its first change (false when the user chose not to go on
    // without one); the release ends the step, dropped when the drag changed nothing.
    bool BeginDragStep(UndoMode mode, int measure);
    void EndDragStep();
    // Where a span drawn to a point ends: the glyph of the column under it and the line or step
    // under it; the measure under it becomes the caret's. None outside the line's measures.
    std::optional<QPoint> SpanStrokeEnd(QPoint p);
    void DrawSpanStroke(QPoint p, DeviceContext& dc);
    // The rubber band of a span being drawn, from DragPoint to DragEnd, painted over the window.
    void ShowRubberBand(DeviceContext& dc);
    void HideRubberBand();
    void PaintRubberBand(QPainter& painter) const;
    // Paints what the window has to paint now.
    void UpdateWindowNow();
    int CountSpannedColumns(int kind);
    bool DropSpan(int kind, DeviceContext& dc);
    // markMoved: the press began a drag of the note's mark of that hand; markKept: the release
    // came where the drag began, and the mark keeps its place.
    void DropFingering(quint32 code, bool markMoved, bool markKept, QPoint releasePoint);
    // Whether a release (the window's pixels, where the pointer really is) ends a mark's drag
    // where it began: a plain click.
    bool MarkReleasedInPlace(QPoint pixel) const;

    // Measure displacement (ViewDisplacement.cpp): a click of the left or right button at a
    // logical point of the page.
    void DisplaceMeasure(bool leftButton, bool shift, QPoint p);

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
    // Print preparation: the sections to be printed (all of them outside printing and the
    // preview) checked for bars wider than the page.
    void FitWideBarsToPage(bool printedOnly);
    // The print job's steps between its preparation and its end; false when nothing was printed.
    bool PrintPreparedJob(CMyPrintInfo& job);
    // Before the pages are printed: the notes that the tablature format of a printed section
    // leaves out, told as in the edit window.
    void TellUnshownNotesBeforePrinting();
    // After a print job, however it ended: the view is not printing, its own spacing and pitches
    // are back, page editing mode lays its pages out again and every view is redrawn.
    void FinishPrintJob();
    // After printing or the preview: the current section shown with the view's own spacing and
    // pitches; page editing mode lays its pages out again at the caret.
    void ShowSectionAfterPrinting();
    // After a print job of the print preview, however it ended: the view is not printing, the
    // preview's print fonts are there and the preview lays its pages out again.
    void FinishPreviewPrintJob();
    // File > Page Setup's dialog, shared with the preview's: after OK the printer, the paper and
    // the margins go into the document and the application's printer (a new paper invalidates
    // every section's layout); after Cancel the printer keeps the document's paper.
    enum class PageSetupOutcome { Cancelled, Margins, Paper };
    PageSetupOutcome RunPageSetup(QWidget* parent);
    // Page Setup and Printer Setup in page editing mode: the pages on the new paper, the first
    // page of the section shown with the caret on its first measure.
    void RepaginateForNewPaper();
    // Applying the section options to one section: the Styles, Note Spacing and Staves pages
    // (true when its systems must be broken again) and the Section page (true when a heading
    // changed).
    bool ApplySectionStyles(CPiece& section, const StyleOptions& styles);
    bool ApplySectionSpacing(CPiece& section, const SpacingOptions& spacing);
    bool ApplySectionStaves(CPiece& section, const StaffOptions& staves);
    bool ApplySectionPage(CPiece& section, const SectionPageOptions& page);
    // The values of the section options put into the document: the section from which the
    // layout is to be redone (-1: none) and whether a heading changed.
    struct SectionValuesApplied {
        int relayoutFrom = -1;
        bool headingsChanged = false;
    };
    SectionValuesApplied ApplySectionValues(const SectionOptions& options);
    // The end of applying the section options, with the caret's section current: its pitches and
    // spacing unit, its layout invalidated from relayoutFrom on (-1: not at all), the pages laid
    // out again or the section formatted and the views updated.
    void FinishSectionOptions(int relayoutFrom, bool headingsChanged);
    // The rhythmic relation of the current section, with its note values converted when the
    // relation asks for it and the user agrees; true when they were converted.
    bool ApplyRhythmicRelation(int relation);

    // Commands and notifications.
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
    // Where the mouse pointer was at the last mouse event, in the window's pixels.
    QPoint m_lastPointer;
    // Where the press hit a span's handle (logical units).
    QPoint m_spanHandle;
    // The rubber band of a span being drawn, in the window's pixels.
    QLine m_rubberBand;
    // The ledger lines of a staff-notation caret outside the staff.
    std::unique_ptr<CaretLedgers> m_ledgers;
    std::array<QTimer, 3> m_timers;
    // A drawing that failed is reported once, not on every paint after it.
    bool m_paintFailed = false;
    // What the drawing had to say, shown once the paint is over.
    PaintMessages m_paintMessages;
    bool m_windowsPending = false;
    // The overlay window (section row, staff) that had the keyboard when it was taken down; the
    // next placing of the windows gives it back.
    std::optional<std::pair<int, int>> m_keyboardOverlay;
    // The undo step of the staff name being typed, while its window keeps the keyboard.
    struct NameStep {
        int section = 0;
        int staff = 0;
        UndoToken token;
    };
    std::optional<NameStep> m_nameStep;
    QStringList m_sectionTooltips;
    // The undo step of the drag under way; none before its first change.
    std::optional<UndoToken> m_dragStep;
    // The undo step of the open text editor.
    UndoToken m_textEditorStep;
    // A command runs (RunCommandStep).
    bool m_commandRunning = false;
    // The layout settled measures into the newest undo record since it was last looked at.
    bool m_settledIntoStep = false;
    // The shape of the document that the undo history was last checked against.
    DocumentShape m_undoShape;
    // While an undo record goes back: the measures the layout settles, put back afterwards.
    KeptMeasures* m_keptMeasures = nullptr;
    // The step that a running change holds open, with what its snapshot holds.
    struct OpenUndoStep {
        UndoToken token;
        UndoMode mode = UndoMode::Section;
        int section = 0;
        int measure = 0;
    };
    std::optional<OpenUndoStep> m_openStep;
    // Where the last keys typed into a field of an attribute box went, and the step they took.
    struct TypingPlace {
        const QObject* field = nullptr;
        int section = -1;
        int staff = -1;
        int measure = -1;

        bool operator==(const TypingPlace&) const = default;
    };
    TypingPlace m_typingPlace;
    UndoToken m_typingStep;
    // Runs a change with the step of a snapshot, unless one is open already, open.
    void RunInOpenStep(UndoToken token, UndoMode mode, int section, int measure, const std::function<void()>& change);
    // An Undo's record goes in front of the redo records; Redo took the front one.
    void PushRedo(MemoryFile&& record, const UndoNotes& notes);
    void PopRedo();
    void DropRedoRecords();
    std::unique_ptr<ViewTextHost> m_textHost;
    // The document's linked pictures, which the view shows anew when they change.
    std::shared_ptr<ObjectLinks> m_objectLinks;
    // Takes the document's links once and brings its linked pictures up to date.
    void FollowObjectLinks();
    std::unique_ptr<ViewMeasureBoxHost> m_measureBoxHost;
    std::unique_ptr<ViewNoteBoxHost> m_noteBoxHost;
    int m_printParity = PageOptionsReceiver::kAllPages;
    // The wheel's turn not yet making a whole notch.
    int m_wheelDelta = 0;
    // Printing: the fonts made when printing began (their presence tells that printing values are
    // in force), the editing values kept meanwhile, and each section's measure before the print
    // preparation.
    std::optional<PrintFonts> m_printFonts;
    struct {
        int spacingUnit = 0;
        int tabPitch = 0;
        int staffPitch = 0;
    } m_editingValues;
    std::vector<int> m_measuresBeforePrinting;
    // The print preview while it is shown, what it asks of the view and its print-information
    // record.
    QPointer<CVelmaroPreview> m_preview;
    std::unique_ptr<ViewPreviewHost> m_previewHost;
    std::unique_ptr<PrintInfo> m_previewInfo;
    // Watches the attribute boxes' windows: their destruction clears MeasureBox or NoteBox. Goes
    // before the view's children, the boxes among them.
    QObject m_boxWatch;
};
