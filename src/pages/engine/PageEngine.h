// The page layout of a document: one walk over it from its first page, in a fixed order of page
// content (cover, front table of contents, preface, sections with their texts, headings and
// systems, postscript, closing table of contents), deciding every page and line break. The same
// walk counts the pages, re-paginates after an edit and draws one page for the screen, the printer
// or the preview; what is drawn goes through a PageContent. The engine knows the model, the
// drawing and the device context only: the view keeps its own state (caret, mode, its table of
// printed lines) and hands it in.
#pragma once

#include "pages/engine/PageGeometry.h"
#include "pages/engine/PageWalk.h"
#include "pages/engine/PrintMetrics.h"
#include "pages/engine/SectionCursor.h"
#include "pages/engine/SectionLayout.h"
#include "pages/engine/SectionWidths.h"
#include "pages/engine/SystemFilling.h"
#include "render/layout/MeasureFormatter.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

class CPiece;
class CVelmaroDoc;
class InformationContext;
class PageContent;
struct PrintInfo;

// The view's caret as far as the layout asks: the page of the system that holds it.
struct CaretPosition {
    int section = -1;
    int measure = 0;
};

// One system as the last counting pass placed it.
struct SystemPlace {
    int section = 0;
    int firstMeasure = 0;
    int lastMeasure = 0;
    int page = 0;
    // Its line on the page, from 0.
    int line = 0;
    bool operator==(const SystemPlace&) const = default;
};

// What the last re-pagination did.
struct RepaginationReport {
    // The first section laid out again; the walk took everything before it from the last time.
    int firstSection = 0;
    // Sections whose measures were formatted anew (the others had their widths put back).
    int sectionsFormatted = 0;
};

class PageEngine {
public:
    // Counts read from a document are bounded: a page holds at most 16 systems when the document
    // fixes their number, a section has at most 7 blank pages before and after it.
    static constexpr int kMaxSystemsPerPage = 16;
    static constexpr int kMaxBlankPages = 7;

    PageEngine(CVelmaroDoc& doc, PageContent& content);
    ~PageEngine();
    PageEngine(const PageEngine&) = delete;
    PageEngine& operator=(const PageEngine&) = delete;

    // ---- What the view tells the engine ----
    // Set while printing or a preview runs: sections not selected for printing are left out.
    void SetPrintSelection(bool on) { m_printSelection = on; }
    bool PrintSelection() const { return m_printSelection; }
    // The printer's information context, made on first use for the document's paper and kept.
    InformationContext& PrinterContext();
    // The printer or its paper changed: the context is made again and every page laid out anew.
    void ResetPrinter();
    // How print preparation fits a section whose widest bar is wider than the page: the spacing
    // unit it prints at instead of its own (0: its own), or its bars laid out unjustified. The
    // section's settings stay as the user left them. True when the section's fit changed.
    bool SetWideBarFit(int section, int unit, bool justificationOff);

    // ---- Re-pagination ----
    // Lays the document out on the printer: page geometry, print tablature pitch, every section's
    // print spacing unit, the measuring and the counting pass; returns the page count. It resumes
    // at the first section that changed since the last re-pagination (layout invalidated, bars,
    // options or texts changed) and formats only sections whose bars, spacing unit or printer
    // changed; the document's page settings changing lays out everything. With `info`, its
    // current page becomes the first page of the caret's section.
    int Repaginate(const CaretPosition& caret = {}, PrintInfo* info = nullptr);
    // Clears the layout-valid flag of a section and of every later one (-1: of all): their line
    // breaks are found again by the next re-pagination.
    void InvalidateLayout(int section);

    // ---- One pass ----
    // A drawing pass draws page info.currentPage on dc (and records its lines into info.table, or
    // into ownTable when the information carries none, when info.preview is set); it starts at
    // the last counting pass's nearest page start before that page. It returns the current page +
    // 1 when the document goes on after it, else the last page; 1 at once for a current page
    // below 1. A counting or measuring pass walks the whole document and returns the page count.
    // caretPage receives the page of the system that holds the caret, when one was walked.
    int RenderPages(DeviceContext& dc, PrintInfo& info, PagePass pass = PagePass::Draw,
                    const CaretPosition& caret = {}, int* caretPage = nullptr, PageLineTable* ownTable = nullptr);

    // ---- What the last passes found ----
    int PageCount() const { return m_pageCount; }
    const PageGeometry& Geometry() const { return m_geometry; }
    // The printer's surface the pages were measured on.
    const DeviceInfo& PrinterDevice() const { return m_printerDevice; }
    int PrintTabPitch() const { return m_pitch.tabPitch; }
    bool LuteTablatureFont() const { return m_pitch.luteTablatureFont; }
    int FootReserveUnits() const { return m_footReserve; }
    // 0 for a section the last re-pagination did not see.
    int PrintSpacingUnit(int section) const;
    // Pages and lines from the last counting pass; 0 for what it did not reach.
    int SectionFirstPage(int section) const;
    int SectionLastPage(int section) const;
    int SectionFirstLine(int section) const;
    int PrefaceChapterPage(int chapter) const;
    int PostscriptChapterPage(int chapter) const;
    int FrontPageOffset() const { return m_frontOffset; }
    int PrefacePageOffset() const { return m_prefaceOffset; }
    // The number a page prints, or would print where it hides it: roman on the pages before the
    // first section's, arabic from there on; in a document without page numbers the page itself.
    QString PrintedNumber(int page) const;
    // 1.0 for a page the measuring pass did not stretch.
    double StretchFactor(int page) const;
    // The page of the system that holds a measure of a section; 0 when no system holds it.
    int PageOfMeasure(int section, int measure) const;
    const std::vector<SystemPlace>& Systems() const { return m_systems; }
    const RepaginationReport& LastRepagination() const { return m_report; }

private:
    friend class PageWalk;

    struct FormatKey {
        int spacingUnit = 0;
        int tabPitch = 0;
        int lyricSpaceWidth = 0;
        quint64 fonts = 0;
        DeviceInfo printer;
        bool operator==(const FormatKey&) const = default;
    };
    struct SectionRecord {
        int firstPage = 0;
        int lastPage = 0;
        int firstLine = 0;
        int printSpacingUnit = 0;
        // The y after the text at the section's end, as the measuring pass left it.
        std::optional<int> endY;
        // What the section was when last laid out, and the widths to put back.
        bool laidOut = false;
        quint64 contentHash = 0;
        quint64 optionsHash = 0;
        // The system breaks as the layout left them: breaks moved since lay the section out again.
        quint64 breaksHash = 0;
        FormatKey formatKey;
        SectionWidths printWidths;
        SectionWidths finalWidths;
        // The section's music edited since it was laid out, measured as the measuring pass will
        // measure it, and the content hash of that music.
        SectionWidths editedWidths;
        quint64 editedContentHash = 0;
        // Re-pagination under way: the content hash taken before the walk, and whether the
        // section was formatted (its content is hashed again after its layout).
        std::optional<quint64> pendingContentHash;
        bool formattedNow = false;
    };
    // The walk at a section's start or at a page's start, for a later walk to begin there.
    struct Snapshot {
        WalkState state;
        bool atPageStart = false;
        // How many systems had been placed, and the stretch of the page as the walk left it.
        size_t systems = 0;
        double pageStretch = 1.0;
    };

    struct WideBarFitting {
        int unit = 0;
        bool justificationOff = false;
        bool operator==(const WideBarFitting&) const = default;
    };

    // ---- Passes (PageEngine.cpp) ----
    // The spacing unit a section prints at: its own, or the one its widest bar needs.
    int SectionSpacingUnit(int section) const;
    WideBarFitting WideBarFitOf(int section) const;
    void SetStretch(int page, double factor);
    void MeasurePrinting();
    void RunPass(PageWalk& walk, const CaretPosition& caret, int* caretPage);
    void Walk(PageWalk& walk, const CaretPosition& caret, int* caretPage, int sections);
    void Snap(PageWalk& walk, bool atPageStart);
    // The first section whose layout cannot be taken from the last re-pagination.
    int FirstChangedSection(const std::vector<quint64>& content, const std::vector<quint64>& options,
                            const std::vector<quint64>& breaks, const std::vector<int>& units) const;
    bool Resume(PageWalk& walk, const std::vector<Snapshot>& snapshots, size_t index);

    // ---- The order of the walk (PageSequence.cpp) ----
    void Begin(PageWalk& walk);
    void CoverPage(PageWalk& walk);
    void FrontContents(PageWalk& walk);
    void Preface(PageWalk& walk);
    void AfterSections(PageWalk& walk);
    void Postscript(PageWalk& walk);
    void ClosingContents(PageWalk& walk);
    // Page numbers raised without a page being finished (the cover, blank pages before the body).
    void SkipPages(PageWalk& walk, int pages);
    // No blank page, postscript or closing table of contents follows the last section.
    bool NothingAfterSections() const;

    // ---- A section (SectionPlacement.cpp) ----
    void SectionStart(PageWalk& walk);
    // Makes the walk's section current with its layout and filling (also when a walk begins
    // inside the section).
    void EnterSection(PageWalk& walk, int index);
    void LeaveSection(PageWalk& walk);
    void FormatSection(PageWalk& walk, CPiece& section, SectionRecord& record);
    // The widths of a section's bars at its print unit, as the last measuring pass formatted them
    // or, for music edited since, as it will; none for a section that pass did not see.
    const SectionWidths* WidthsAsPrinted(int index, CPiece& section);
    // The bars of the section laid out at spacingUnit.
    MeasureLayoutMetrics FormatMetrics(const CPiece& section, int spacingUnit) const;
    void Headings(PageWalk& walk, CPiece& section);
    // The text at a section's beginning or end; false when it is empty.
    bool DrawSectionText(PageWalk& walk, const QString& text, int target, int index);
    void NextSystem(PageWalk& walk, const CaretPosition& caret, int* caretPage);
    // The indent of the section's first system, and the system the walk places next.
    int SystemIndent(const PageWalk& walk, const CPiece& section) const;
    SystemLine NextLine(const PageWalk& walk, const CPiece& section);
    void SectionEnd(PageWalk& walk);
    // y positions: a page's first system; a section's start on a new page; the aligned grid.
    int SystemStart(const PageWalk& walk) const;
    int SectionStartY(const PageWalk& walk, const CPiece& section) const;
    int GridLineAtOrBelow(const PageWalk& walk, int y, bool strictly) const;
    int SystemHeight(const PageWalk& walk) const;

    CVelmaroDoc& m_doc;
    PageContent& m_content;
    std::unique_ptr<InformationContext> m_printer;
    bool m_printSelection = false;

    // Printing values of the last re-pagination.
    DeviceInfo m_printerDevice;
    PageGeometry m_geometry;
    PrintPitch m_pitch;
    int m_lineUnit = 0;
    int m_footReserve = 0;
    // Per section, as print preparation fitted its widest bar.
    std::vector<WideBarFitting> m_wideBarFits;
    int m_headReserve = 0;
    int m_lyricSpaceWidth = 0;
    quint64 m_fontsHash = 0;

    // Records of the last passes.
    std::vector<SectionRecord> m_sections;
    std::vector<int> m_prefacePages;
    std::vector<int> m_postscriptPages;
    // By page number (index 0 unused).
    std::vector<float> m_stretch;
    int m_pageCount = 0;
    int m_frontOffset = 0;
    int m_prefaceOffset = 0;
    std::vector<SystemPlace> m_systems;
    std::vector<Snapshot> m_measureSnapshots;
    std::vector<Snapshot> m_countSnapshots;
    // The document as the last re-pagination saw it; 0 before the first.
    quint64 m_documentHash = 0;
    RepaginationReport m_report;

    // The section the walk is in.
    int m_layoutSection = -1;
    SectionLayout m_layout;
    // The section whose layout m_layout holds as a drawing pass made it, and the reading of the
    // music (SignsInForce::ScopeSerial) it was made in; 0 when it holds none to keep.
    int m_drawnLayoutSection = -1;
    quint64 m_drawnLayoutReading = 0;
    // The widths a later pass measures the entered section's lines with; none for the
    // measuring pass, which formats the section itself.
    const SectionWidths* m_drawnWidths = nullptr;
    std::unique_ptr<SystemFilling> m_filling;
    std::optional<SectionCursor> m_cursor;
};
