/*
 * Runs the page walk as a state machine and decides how much of it has to run. Repaginate compares
 * fingerprints to find the first changed section, then runs a measuring pass, which settles the
 * page stretch, and a counting pass, which places the systems; both resume from snapshots where
 * they can. RenderPages runs one pass, and a drawing pass starts from the counting pass's
 * snapshots. The snapshots, m_systems and m_stretch describe the same walk, so whoever cuts or
 * clears one has to bring the others to the same point.
 */
#include "pages/engine/PageEngine.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/SignsInForce.h"
#include "pages/engine/LayoutFingerprint.h"
#include "pages/engine/PageNumbers.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PrintInfo.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PrinterInformationContext.h"

#include <algorithm>

// Only references are kept, so the document and the content must outlive the engine.
PageEngine::PageEngine(CVelmaroDoc& doc, PageContent& content) : m_doc(doc), m_content(content) {}

// Defined here because the header only forward-declares InformationContext, and the unique_ptr
// needs the complete type to destroy it.
PageEngine::~PageEngine() = default;

// The reference is valid until ResetPrinter destroys the context, so it must not be held across
// that call.
InformationContext& PageEngine::PrinterContext()
{
    if (!m_printer)
        m_printer = CreatePrinterInformationContext(m_doc);
    return *m_printer;
}

void PageEngine::ResetPrinter()
{
    m_printer.reset();
    // Zero stands for no layout seen, so the next Repaginate finds a different hash and starts at
    // section 0.
    m_documentHash = 0;
}

void PageEngine::InvalidateLayout(int section)
{
    // A negative section starts at 0, and one past the last clears nothing. FirstChangedSection
    // stops at the first cleared flag, so clearing from section 2 on leaves sections 0 and 1
    // reusable.
    for (int i = std::max(section, 0); i <= m_doc.GetLastSectionIndex(); ++i)
        m_doc.GetSection(i).layoutValid = 0;
}

void PageEngine::MeasurePrinting()
{
    InformationContext& printer = PrinterContext();
    // The map mode is set before the geometry is computed from this context.
    printer.SetMapMode(MapMode::HiEnglish);
    m_printerDevice = printer.Device();
    m_geometry = ComputePageGeometry(printer, m_doc);
    m_pitch = ComputePrintPitch(m_doc);
    m_lineUnit = LineUnit(m_doc);
    m_footReserve = FootReserve(m_doc);
    m_headReserve = HeadReserve(m_doc);
    const Font lyrics(LyricsFontAtPrintSize(m_doc));
    m_lyricSpaceWidth = lyrics.Extent(u" ").cx;
    // Only the lyrics font goes into this hash; a change of another document font is caught by
    // DocumentLayoutHash instead.
    Fingerprint fonts;
    fonts.Add(m_doc.lyricsFont);
    m_fontsHash = fonts.Value();
}

bool PageEngine::SetWideBarFit(int section, int unit, bool justificationOff)
{
    if (section < 0)
        return false;
    // Sections skipped by the growth get the default fit. Growing before the comparison means that
    // setting the default on a section never fitted before returns false.
    if (m_wideBarFits.size() <= size_t(section))
        m_wideBarFits.resize(size_t(section) + 1);
    const WideBarFitting fit{unit, justificationOff};
    if (m_wideBarFits[size_t(section)] == fit)
        return false;
    m_wideBarFits[size_t(section)] = fit;
    return true;
}

PageEngine::WideBarFitting PageEngine::WideBarFitOf(int section) const
{
    return section >= 0 && size_t(section) < m_wideBarFits.size() ? m_wideBarFits[size_t(section)] : WideBarFitting();
}

int PageEngine::SectionSpacingUnit(int section) const
{
    const int fitted = WideBarFitOf(section).unit;
    // The leading :: is needed, since the member PrintSpacingUnit would otherwise hide the free
    // function. A fitted unit of 0 falls through to the section's own.
    return fitted > 0 ? fitted : ::PrintSpacingUnit(m_doc.noteSpacing, m_doc.GetSection(section).minimumSpacing);
}

void PageEngine::SetStretch(int page, double factor)
{
    if (page < 1)
        return;
    // Pages skipped by the growth get 1.0, no stretch: page 5 on an empty table makes six entries.
    // Factors are stored as float, so 1.1 reads back as about 1.10000002 and should not be
    // compared for equality with the double passed in.
    if (m_stretch.size() <= size_t(page))
        m_stretch.resize(size_t(page) + 1, 1.0f);
    m_stretch[size_t(page)] = float(factor);
}

double PageEngine::StretchFactor(int page) const
{
    return page >= 1 && size_t(page) < m_stretch.size() ? m_stretch[size_t(page)] : 1.0;
}

// Gives the unit recorded by the last pass or re-pagination, whereas SectionSpacingUnit works it
// out from the settings as they are now.
int PageEngine::PrintSpacingUnit(int section) const
{
    return section >= 0 && size_t(section) < m_sections.size() ? m_sections[size_t(section)].printSpacingUnit : 0;
}

int PageEngine::SectionFirstPage(int section) const
{
    return section >= 0 && size_t(section) < m_sections.size() ? m_sections[size_t(section)].firstPage : 0;
}

QString PageEngine::PrintedNumber(int page) const
{
    if (m_doc.firstPageNumber == 0)
        return QString::number(page);
    // With the first section on page 5, page 4 counts as front matter and page 5 does not. With no
    // section recorded SectionFirstPage gives 0, so no page from 1 on is front matter.
    return PrintedPageNumber(m_doc, page, page < SectionFirstPage(0), m_frontOffset, m_prefaceOffset);
}

int PageEngine::SectionLastPage(int section) const
{
    return section >= 0 && size_t(section) < m_sections.size() ? m_sections[size_t(section)].lastPage : 0;
}

int PageEngine::SectionFirstLine(int section) const
{
    return section >= 0 && size_t(section) < m_sections.size() ? m_sections[size_t(section)].firstLine : 0;
}

int PageEngine::PrefaceChapterPage(int chapter) const
{
    return chapter >= 0 && size_t(chapter) < m_prefacePages.size() ? m_prefacePages[size_t(chapter)] : 0;
}

int PageEngine::PostscriptChapterPage(int chapter) const
{
    return chapter >= 0 && size_t(chapter) < m_postscriptPages.size() ? m_postscriptPages[size_t(chapter)] : 0;
}

int PageEngine::PageOfMeasure(int section, int measure) const
{
    // Both ends of a system's range count, so a system of measures 5 to 8 answers for 5 and for 8.
    // The search reads m_systems, so it is as current as the last counting pass.
    for (const SystemPlace& place : m_systems) {
        if (place.section == section && measure >= place.firstMeasure && measure <= place.lastMeasure)
            return place.page;
    }
    return 0;
}

// ---- Passes ----

void PageEngine::Snap(PageWalk& walk, bool atPageStart)
{
    // A drawing pass records nothing, so drawing any page leaves the snapshots intact for the next
    // one.
    if (walk.m_pass == PagePass::Draw)
        return;
    std::vector<Snapshot>& snapshots = walk.m_pass == PagePass::Measure ? m_measureSnapshots : m_countSnapshots;
    // The measuring pass resumes at sections only.
    if (walk.m_pass == PagePass::Measure && walk.m_state.at.stage != WalkStage::Section)
        return;
    // The number of systems lets a later walk cut m_systems back to this point, and the stretch
    // lets it put back the page's factor as it was here.
    snapshots.push_back({walk.m_state, atPageStart, m_systems.size(), StretchFactor(walk.m_state.page)});
}

bool PageEngine::Resume(PageWalk& walk, const std::vector<Snapshot>& snapshots, size_t index)
{
    // Callers pass the size as the index when they found no snapshot. All refusals come before the
    // state is assigned, so a refused walk is untouched and begins at the start of the document.
    if (index >= snapshots.size())
        return false;
    const Snapshot& snapshot = snapshots[index];
    // A document changed since the snapshot was taken may have lost the section it stands in.
    const WalkStage stage = snapshot.state.at.stage;
    const bool inSection = stage == WalkStage::Systems || stage == WalkStage::SectionEnd;
    if ((inSection || stage == WalkStage::Section) && snapshot.state.at.section > m_doc.GetLastSectionIndex())
        return false;
    walk.m_state = snapshot.state;
    // The section's layout and filling are engine members, not part of the snapshot, so a walk
    // that lands inside a section has to build them again. At WalkStage::Section this is left to
    // SectionStart.
    if (inSection) {
        EnterSection(walk, walk.m_state.at.section);
        // The staff count may differ from the snapshot's; added staves start without a carried
        // span.
        walk.m_state.spanCarry.resize(size_t(m_doc.GetSection(walk.m_state.at.section).GetStaffCount()),
                                       kNoSpanCarries);
    }
    if (walk.IsDrawnPage())
        walk.ClipPage();
    return true;
}

void PageEngine::RunPass(PageWalk& walk, const CaretPosition& caret, int* caretPage)
{
    const int sections = m_doc.GetLastSectionIndex() + 1;
    try {
        Walk(walk, caret, caretPage, sections);
    } catch (...) {
        // A damaged section ends the walk: its cursor goes back, and what the walk recorded is
        // not resumed from.
        LeaveSection(walk);
        m_documentHash = 0;
        throw;
    }
    LeaveSection(walk);
}

void PageEngine::Walk(PageWalk& walk, const CaretPosition& caret, int* caretPage, int sections)
{
    // A reference into the walk's state, so the stage methods move the loop on by changing it.
    // Section, Systems and SectionEnd are not advanced here: their methods must set the next stage
    // themselves, or the loop never ends.
    WalkPosition& at = walk.m_state.at;
    while (!walk.m_stopped && at.stage != WalkStage::Done) {
        switch (at.stage) {
        case WalkStage::Start:
            Begin(walk);
            at.stage = WalkStage::Cover;
            break;
        case WalkStage::Cover:
            CoverPage(walk);
            at.stage = WalkStage::FrontContents;
            break;
        case WalkStage::FrontContents:
            FrontContents(walk);
            at.stage = WalkStage::Preface;
            break;
        case WalkStage::Preface:
            Preface(walk);
            // The whole position is replaced, not just the stage, so the sections begin with the
            // other fields at their defaults.
            at = WalkPosition{sections > 0 ? WalkStage::Section : WalkStage::AfterSections};
            break;
        case WalkStage::Section:
            // Taken before SectionStart places anything, so a resumed walk can do the whole
            // section again. Repaginate finds this snapshot by its stage and section number.
            Snap(walk, !walk.m_state.placedOnPage);
            SectionStart(walk);
            break;
        case WalkStage::Systems:
            NextSystem(walk, caret, caretPage);
            break;
        case WalkStage::SectionEnd:
            SectionEnd(walk);
            break;
        case WalkStage::AfterSections:
            AfterSections(walk);
            at.stage = WalkStage::Postscript;
            break;
        case WalkStage::Postscript:
            Postscript(walk);
            at.stage = WalkStage::ClosingContents;
            break;
        case WalkStage::ClosingContents:
            ClosingContents(walk);
            at.stage = WalkStage::Done;
            break;
        case WalkStage::Done:
            break;
        }
    }
}

int PageEngine::RenderPages(DeviceContext& dc, PrintInfo& info, PagePass pass, const CaretPosition& caret,
                            int* caretPage, PageLineTable* ownTable)
{
    if (pass == PagePass::Draw && info.currentPage < 1)
        return 1;
    const SignsInForce::Scope signs;
    PageLineTable* table = info.table ? info.table : ownTable;
    if (table) {
        table->LineCount = 0;
        // The drawing rectangle is copied only into the caller's information table; ownTable keeps
        // the one it has.
        if (info.table)
            table->DrawingRect = info.drawingRect;
    }
    // A drawing pass keeps the measurements of the earlier passes, so that its pages match the
    // counted ones, and measures only when there is no geometry yet.
    if (pass != PagePass::Draw || m_geometry.page == DcRect())
        MeasurePrinting();
    const int currentSection = m_doc.GetCurrentSectionIndex();
    PageWalk walk(*this, dc, info, pass, table);
    if (pass == PagePass::Draw) {
        // The last counting pass's latest page start on or before the page drawn.
        size_t start = m_countSnapshots.size();
        // Snapshots lie in walk order, so the first match from the back is the nearest. For page
        // 5, a snapshot taken halfway down page 5 is passed over, since what stands above it would
        // not be drawn; the start of page 5 or anything on page 4 will do.
        for (size_t i = m_countSnapshots.size(); i-- > 0;) {
            const Snapshot& snapshot = m_countSnapshots[i];
            if (snapshot.state.page < info.currentPage
                || (snapshot.state.page == info.currentPage && snapshot.atPageStart)) {
                start = i;
                break;
            }
        }
        Resume(walk, m_countSnapshots, start);
    } else {
        m_sections.resize(size_t(m_doc.GetLastSectionIndex() + 1));
        for (int i = 0; i <= m_doc.GetLastSectionIndex(); ++i)
            m_sections[size_t(i)].printSpacingUnit = SectionSpacingUnit(i);
        // The stretch factors are cleared by the measuring pass alone; a counting pass works with
        // those it finds.
        if (pass == PagePass::Measure) {
            m_measureSnapshots.clear();
            m_stretch.clear();
        } else {
            m_countSnapshots.clear();
            m_systems.clear();
        }
    }
    RunPass(walk, caret, caretPage);
    // The walk finishes every page but the document's last: a drawing pass that ends on it gives
    // it its page number, footnote and notes.
    if (walk.IsDrawnPage() && !walk.m_stopped && walk.m_furnishedPage != walk.m_state.page)
        walk.Furnish(false);
    if (pass == PagePass::Count) {
        m_pageCount = walk.m_state.page;
        m_frontOffset = walk.m_state.frontOffset;
        m_prefaceOffset = walk.m_state.prefaceOffset;
    }
    // The walk makes other sections current, so the one the document had is put back.
    m_doc.SetCurrentSection(currentSection);
    return walk.m_state.page;
}

// ---- Re-pagination ----

int PageEngine::FirstChangedSection(const std::vector<quint64>& content, const std::vector<quint64>& options,
                                    const std::vector<quint64>& breaks,
                                    const std::vector<int>& units) const
{
    // All four vectors hold one entry per section. Any single difference makes the section count
    // as changed, and a result equal to their size means that none did.
    for (size_t i = 0; i < content.size(); ++i) {
        const CPiece& section = m_doc.GetSection(int(i));
        if (i >= m_sections.size())
            return int(i);
        const SectionRecord& record = m_sections[i];
        if (!record.laidOut || !section.layoutValid || section.lastFixedBreak != CPiece::kAllBreaksKept
            || record.contentHash != content[i] || record.optionsHash != options[i]
            || record.breaksHash != breaks[i] || record.printSpacingUnit != units[i])
            return int(i);
    }
    return int(content.size());
}

int PageEngine::Repaginate(const CaretPosition& caret, PrintInfo* info)
{
    const SignsInForce::Scope signs;
    // The measuring pass may settle the bars a kept layout was read from.
    m_drawnLayoutReading = 0;
    MeasurePrinting();
    InformationContext& printer = PrinterContext();
    const int sections = m_doc.GetLastSectionIndex() + 1;

    std::vector<int> units(static_cast<size_t>(sections));
    std::vector<quint64> content(static_cast<size_t>(sections));
    std::vector<quint64> options(static_cast<size_t>(sections));
    std::vector<quint64> breaks(static_cast<size_t>(sections));
    for (int i = 0; i < sections; ++i) {
        CPiece& section = m_doc.GetSection(i);
        section.NumberBars();
        units[size_t(i)] = SectionSpacingUnit(i);
        content[size_t(i)] = SectionContentHash(section);
        options[size_t(i)] = SectionOptionsHash(section);
        breaks[size_t(i)] = SectionBreaksHash(section);
    }
    Fingerprint document;
    document.Add(DocumentLayoutHash(m_doc));
    document.AddBytes(&m_geometry.page, sizeof(m_geometry.page));
    document.Add(quint64(quint32(m_geometry.bindingOffset)) << 32 | quint32(m_footReserve));
    // The pitch is shifted to leave bit 0 for the font flag: pitch 40 gives 80 without the lute
    // font and 81 with it.
    document.Add(quint64(quint32(m_pitch.tabPitch)) << 1 | (m_pitch.luteTablatureFont ? 1 : 0));
    document.AddBytes(&printer.Device(), sizeof(DeviceInfo));
    // Unselected sections are left out while this is on, so switching it changes the pages.
    document.Add(m_printSelection ? 1 : 0);

    // Must come before the loop below overwrites the recorded spacing units, or a changed unit
    // would be compared with itself. A different document hash skips the comparison and starts at
    // section 0.
    int first = document.Value() == m_documentHash ? FirstChangedSection(content, options, breaks, units) : 0;
    m_report = {first, 0};
    m_sections.resize(size_t(sections));
    for (int i = 0; i < sections; ++i) {
        SectionRecord& record = m_sections[size_t(i)];
        record.printSpacingUnit = units[size_t(i)];
        record.pendingContentHash = content[size_t(i)];
        // The passes do not format these sections again, so their bars get back the widths of
        // their last layout.
        if (i < first)
            record.finalWidths.RestoreTo(m_doc.GetSection(i));
    }
    m_documentHash = document.Value();
    // With nothing changed both passes are skipped. A document without sections has first equal to
    // sections too, so it is tested separately to get its cover and other texts counted.
    if (first < sections || sections == 0 || m_countSnapshots.empty()) {
        PrintInfo layoutInfo;
        layoutInfo.currentPage = 0;
        const int currentSection = m_doc.GetCurrentSectionIndex();
        // The first page whose stretch the measuring pass may change.
        int restretched = 1;
        {
            PageWalk walk(*this, printer, layoutInfo, PagePass::Measure, nullptr);
            const auto at = std::find_if(m_measureSnapshots.begin(), m_measureSnapshots.end(), [&](const Snapshot& s) {
                return s.state.at.stage == WalkStage::Section && s.state.at.section == first;
            });
            // When the passes run only because the counting snapshots are missing, first equals
            // sections, no snapshot matches, and everything is walked from the start.
            if (first > 0 && at != m_measureSnapshots.end()) {
                const size_t index = size_t(at - m_measureSnapshots.begin());
                const int page = at->state.page;
                const double stretch = at->pageStretch;
                Resume(walk, m_measureSnapshots, index);
                restretched = page;
                // Cut only after Resume has read the snapshot. The entry itself goes too, because
                // the walk takes it again at the section's start.
                m_measureSnapshots.resize(index);
                // For page 4 this keeps indices 0 to 3, and SetStretch then restores page 4 as it
                // was at the snapshot. The min stops resize from growing the table, which would
                // fill it with 0.0 instead of 1.0.
                m_stretch.resize(std::min(m_stretch.size(), size_t(page)));
                SetStretch(page, stretch);
            } else {
                m_report.firstSection = first = 0;
                m_measureSnapshots.clear();
                m_stretch.clear();
            }
            RunPass(walk, caret, nullptr);
        }
        {
            PageWalk walk(*this, printer, layoutInfo, PagePass::Count, nullptr);
            size_t resumeAt = m_countSnapshots.size();
            const auto at = std::find_if(m_countSnapshots.begin(), m_countSnapshots.end(), [&](const Snapshot& s) {
                return s.state.at.stage == WalkStage::Section && s.state.at.section == first;
            });
            if (first > 0 && at != m_countSnapshots.end()) {
                // The page on which the changed section begins may stretch differently, and with it
                // everything placed on it: the walk begins on a page before it, and before every page
                // whose stretch the measuring pass may have changed.
                const int page = std::min(at->state.page, restretched);
                for (size_t i = size_t(at - m_countSnapshots.begin()); i-- > 0;) {
                    const Snapshot& snapshot = m_countSnapshots[i];
                    if (snapshot.state.page < page) {
                        resumeAt = i;
                        break;
                    }
                }
            }
            if (resumeAt < m_countSnapshots.size()) {
                // A copy, since the resize below destroys the element and it may have to be
                // appended again.
                const Snapshot snapshot = m_countSnapshots[resumeAt];
                Resume(walk, m_countSnapshots, resumeAt);
                m_countSnapshots.resize(resumeAt);
                // Systems placed after the snapshot are dropped; the resumed walk adds them anew.
                m_systems.resize(snapshot.systems);
                // A section start is taken again as the walk passes it; a page start is not.
                if (snapshot.state.at.stage != WalkStage::Section)
                    m_countSnapshots.push_back(snapshot);
            } else {
                m_countSnapshots.clear();
                m_systems.clear();
            }
            RunPass(walk, caret, nullptr);
            m_pageCount = walk.m_state.page;
            m_frontOffset = walk.m_state.frontOffset;
            m_prefaceOffset = walk.m_state.prefaceOffset;
        }
        m_doc.SetCurrentSection(currentSection);
    }
    for (int i = first; i < sections; ++i) {
        SectionRecord& record = m_sections[size_t(i)];
        // A section formatted in this call is hashed again after its layout, so the hash taken
        // before the walk must not replace that one.
        if (!record.formattedNow)
            record.contentHash = content[size_t(i)];
        record.optionsHash = options[size_t(i)];
        // The breaks as this layout left them.
        record.breaksHash = SectionBreaksHash(m_doc.GetSection(i));
        record.laidOut = true;
    }
    // Both fields have meaning only during one call, so they are cleared in every record,
    // including those before first.
    for (SectionRecord& record : m_sections) {
        record.formattedNow = false;
        record.pendingContentHash.reset();
    }
    if (info)
        info->currentPage = std::max(SectionFirstPage(caret.section), 1);
    return m_pageCount;
}
