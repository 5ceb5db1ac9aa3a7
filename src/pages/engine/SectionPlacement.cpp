// A section on the pages: its blank pages and page breaks, its text at the beginning, its
// headings, its systems down the pages and its end.
#include "pages/engine/PageEngine.h"

#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/SignsInForce.h"
#include "pages/engine/EditorialNotes.h"
#include "pages/engine/LayoutFingerprint.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PrintInfo.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/layout/StaffRoom.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
// Tablature pitches kept free above a system: its first staff's rhythm signs.
using StaffRoom::kRhythmRoomPitches;
// A heading's font height over this is the room above and below its text.
constexpr int kHeadingMarginDivisor = 5;
// The smaller font's height over this parts a heading line from the one below it.
constexpr int kHeadingGapDivisor = 4;
// The first system's indent is at most a metre (tenths of a millimetre): no page is wider.
constexpr int kLongestIndent = 10000;
// Tablature pitches of room above the text at a section's end.
constexpr int kTextAtEndPitches = 2;

int FirstSystemIndent(const CPiece& section)
{
    return PageUnits::FromTenthsOfMillimetre(std::clamp(section.firstSystemIndent, 0, kLongestIndent));
}

bool HasHeadingsOrText(const CPiece& section)
{
    return !section.title.isEmpty() || !section.subtitle.isEmpty() || !section.composer.isEmpty()
           || !section.textAtBeginning.isEmpty();
}

HeadingAlignment TitleAlignment(int documentAlignment)
{
    switch (documentAlignment) {
    case 0:
        return HeadingAlignment::Left;
    case 2:
        return HeadingAlignment::Right;
    default:
        return HeadingAlignment::Centre;
    }
}

// The lines of the editorial notes a system lists: those of the bars whose start it shows, on
// every shown staff.
qsizetype NoteLinesOf(const CPiece& section, const SystemLine& line)
{
    qsizetype lines = 0;
    for (int m = line.startPosition > 0 ? line.firstMeasure + 1 : line.firstMeasure; m <= line.LastMeasure(); ++m) {
        for (int s = 0; s < section.GetStaffCount(); ++s) {
            if (!section.IsStaffVisible(s))
                continue;
            for (const BarFootnote& note : section.BarAt(s, 0, m).Footnotes().vector())
                lines += EditorialNoteLines(note.text).size();
        }
    }
    return lines;
}
} // namespace

// ---- Positions ----

int PageEngine::SystemHeight(const PageWalk& walk) const { return m_layout.SystemHeight(walk.Gap()); }

int PageEngine::SystemStart(const PageWalk& walk) const
{
    const int top = walk.ContentTop();
    return walk.m_layout ? top - m_layout.SystemStartDrop(walk.Gap()) : top;
}

int PageEngine::SectionStartY(const PageWalk& walk, const CPiece& section) const
{
    return HasHeadingsOrText(section) ? walk.ContentTop() : SystemStart(walk);
}

int PageEngine::GridLineAtOrBelow(const PageWalk& walk, int y, bool strictly) const
{
    const int first = SystemStart(walk);
    const int step = SystemHeight(walk) + m_layout.GapBetweenSystems(walk.Gap());
    if (step <= 0 || y > first)
        return first;
    const int steps = (first - y + step - 1) / step;
    const int line = first - steps * step;
    return strictly && line == y ? line - step : line;
}

// ---- Entering and leaving ----

MeasureLayoutMetrics PageEngine::FormatMetrics(const CPiece& section, int spacingUnit) const
{
    return {m_pitch.tabPitch, spacingUnit, TablaturePoints(m_doc), false, m_lyricSpaceWidth,
            ::PrintSpacingUnit(m_doc.noteSpacing, section.minimumSpacing)};
}

void PageEngine::EnterSection(PageWalk& walk, int index)
{
    LeaveSection(walk);
    CPiece& section = m_doc.GetSection(index);
    m_doc.SetCurrentSection(index);
    m_cursor.emplace(section);
    m_layoutSection = index;
    // A print job or a paint draws each page from a snapshot, entering its section again; the
    // section's layout reads every bar, so it is made once per reading of the music and kept
    // for the pages drawn after.
    const quint64 reading = SignsInForce::ScopeSerial();
    const bool drawing = walk.m_pass == PagePass::Draw;
    const bool kept = drawing && reading != 0 && reading == m_drawnLayoutReading && index == m_drawnLayoutSection &&
                      m_layout.tabPitch == m_pitch.tabPitch;
    if (!kept)
        m_layout = LayOutSection(section, m_doc, m_pitch.tabPitch);
    m_drawnLayoutSection = index;
    m_drawnLayoutReading = drawing ? reading : 0;
    walk.m_layout = &m_layout;

    FillingMetrics metrics;
    metrics.spacingUnit = PrintSpacingUnit(index);
    metrics.tabPitch = m_pitch.tabPitch;
    metrics.lineUnit = m_lineUnit;
    metrics.wideFlourish = m_pitch.luteTablatureFont && m_doc.tablatureFont.faceName.contains(u"Sethun");
    metrics.justificationOff = WideBarFitOf(index).justificationOff;
    SystemFilling::Reformat reformat;
    if (walk.m_pass == PagePass::Measure) {
        DeviceContext& dc = walk.Dc();
        reformat = [this, &section, &dc](int first, int last, double unit) {
            MeasureFormatter(section, m_doc, dc, FormatMetrics(section, std::max(int(unit), 1))).Format(first, last);
        };
    }
    m_filling = std::make_unique<SystemFilling>(section, metrics, reformat);
    // A later pass breaks the lines on the widths the measuring pass breaks them on, also for an
    // edit drawn on its page before the pages are laid out again: the bars as they hold them now
    // are spaced at whatever lines they stood in, and breaks found on those would hang on that.
    // The pages drawn for one reading of the music ask once.
    if (!kept)
        m_drawnWidths = walk.m_pass == PagePass::Measure ? nullptr : WidthsAsPrinted(index, section);
    if (m_drawnWidths)
        m_filling->MeasureWith(*m_drawnWidths);
}

void PageEngine::LeaveSection(PageWalk& walk)
{
    if (m_cursor)
        m_cursor->Restore();
    m_cursor.reset();
    m_filling.reset();
    m_layoutSection = -1;
    walk.m_layout = nullptr;
}

void PageEngine::FormatSection(PageWalk& walk, CPiece& section, SectionRecord& record)
{
    if (section.GetStaffCount() == 0 || section.GetLastBarIndex() < 0)
        return;
    const int unit = record.printSpacingUnit;
    const FormatKey key{unit, m_pitch.tabPitch, m_lyricSpaceWidth, m_fontsHash, walk.Dc().Device()};
    const quint64 content = record.pendingContentHash ? *record.pendingContentHash : SectionContentHash(section);
    // Bars formatted before on the same printer at the same unit get their widths back.
    if (record.laidOut && record.formatKey == key && record.contentHash == content
        && record.printWidths.RestoreTo(section))
        return;
    MeasureFormatter(section, m_doc, walk.Dc(), FormatMetrics(section, unit)).Format(-1, 0);
    record.printWidths = SectionWidths::Of(section);
    record.formatKey = key;
    record.formattedNow = true;
    ++m_report.sectionsFormatted;
}

const SectionWidths* PageEngine::WidthsAsPrinted(int index, CPiece& section)
{
    if (size_t(index) >= m_sections.size() || m_sections[size_t(index)].printSpacingUnit <= 0)
        return nullptr;
    SectionRecord& record = m_sections[size_t(index)];
    const quint64 content = SectionContentHash(section);
    if (record.contentHash == content && record.printWidths.Fits(section))
        return &record.printWidths;
    if (record.editedContentHash != content || !record.editedWidths.Fits(section)) {
        // Formatted on the printer as the measuring pass formats it, but as the music stands:
        // looking changes nothing, and the bars keep the widths they are drawn with.
        const SectionWidths held = SectionWidths::Of(section);
        MeasureFormatter(section, m_doc, PrinterContext(), FormatMetrics(section, record.printSpacingUnit))
            .Format(-1, 0, MeasureFormatter::Music::AsItStands);
        record.editedWidths = SectionWidths::Of(section);
        record.editedContentHash = content;
        held.RestoreTo(section);
    }
    return &record.editedWidths;
}

bool PageEngine::DrawSectionText(PageWalk& walk, const QString& text, int target, int index)
{
    TextBlockCall block;
    block.text = text;
    block.target = target;
    block.index = index;
    block.stretch = true;
    return m_content.DrawRichTextBlock(walk, block);
}

// ---- The section's start ----

void PageEngine::SectionStart(PageWalk& walk)
{
    WalkState& state = walk.m_state;
    const int index = state.at.section;
    const int sections = m_doc.GetLastSectionIndex() + 1;
    CPiece& section = m_doc.GetSection(index);
    const bool first = index == 0;

    // The blank pages after the section before: the first of them finishes its last page.
    if (!first) {
        const int after = std::clamp(m_doc.GetSection(index - 1).blankPagesAfter, 0, kMaxBlankPages);
        for (int i = 0; i < after; ++i) {
            if (!walk.BreakPage({false, true, StretchRule::WhenFilled}))
                return;
        }
    }
    m_doc.SetCurrentSection(index);
    if (m_doc.editorialNotesAtEnd)
        state.noteNumberingRestart = true;

    const int before = std::clamp(section.blankPagesBefore, 0, kMaxBlankPages);
    if (first) {
        SkipPages(walk, before);
    } else {
        for (int i = 0; i < before && !walk.m_stopped; ++i)
            walk.BreakPage({false, true, StretchRule::WhenFilled});
    }
    if (walk.m_stopped)
        return;

    if (size_t(index) >= m_sections.size())
        m_sections.resize(size_t(sections));
    SectionRecord& record = m_sections[size_t(index)];
    if (m_printSelection && !section.printThisSection) {
        if (walk.Counting())
            record.firstPage = record.lastPage = state.page;
        state.at = WalkPosition{index + 1 < sections ? WalkStage::Section : WalkStage::AfterSections, index + 1};
        return;
    }

    EnterSection(walk, index);
    if (walk.m_pass == PagePass::Measure) {
        FormatSection(walk, section, record);
        // Taken of the bars just now, or put back into bars of their shape.
        m_filling->MeasureWith(record.printWidths);
    }
    m_filling->PrepareBreaks();
    state.spanCarry.assign(size_t(section.GetStaffCount()), kNoSpanCarries);

    // A new page before the section when asked, or when its first system would not fit. The count
    // of systems runs on from the sections before on this page: only opening a page restarts it. A
    // page that nothing has been placed on yet is new already (after the front matter, or after a
    // section's blank pages); blank pages before the section still leave one empty.
    const int pitch = std::abs(m_pitch.tabPitch);
    const int perPage = walk.SystemsPerPage();
    const bool fits = state.rect.top - kRhythmRoomPitches * pitch - SystemHeight(walk) >= walk.BottomLimit();
    const bool newPage = (section.startOnNewPage && state.placedOnPage) || before > 0;
    if (!(state.page == 1 && first)
        && ((!fits && state.placedOnPage) || (perPage > 0 && state.systemsOnPage >= perPage) || newPage)
        && !walk.BreakPage({false, true, StretchRule::WhenFilled}))
        return;
    if (!state.placedOnPage)
        state.rect.top = SectionStartY(walk, section);

    state.alignedDrop = 0;
    if (!section.textAtBeginning.isEmpty()) {
        const bool placed = DrawSectionText(walk, section.textAtBeginning, TextTargetSectionBeginning, index);
        if (walk.m_stopped)
            return;
        state.placedOnPage = state.placedOnPage || placed;
        if (section.breakAfterBeginningText) {
            if (!walk.BreakPage({false, true, StretchRule::WhenFilled}))
                return;
            if (m_doc.systemsAligned)
                state.rect.top = SystemStart(walk);
        } else if (m_doc.systemsAligned && placed) {
            const int line = GridLineAtOrBelow(walk, state.rect.top, true);
            state.alignedDrop = state.rect.top - line;
            state.rect.top = line;
        }
    }

    if (walk.Counting()) {
        record.firstPage = state.page;
        record.firstLine = state.linesOnPage;
    }
    Headings(walk, section);
    if (walk.m_stopped)
        return;
    // Headings moved on to the next page with their first system take the section's start along.
    if (walk.Counting() && section.textAtBeginning.isEmpty() && record.firstPage != state.page) {
        record.firstPage = state.page;
        record.firstLine = state.linesOnPage;
    }
    state.at = WalkPosition{WalkStage::Systems, index, 0, 0.0f, true};
}

void PageEngine::Headings(PageWalk& walk, CPiece& section)
{
    WalkState& state = walk.m_state;
    struct Line {
        HeadingLine line;
        const QString* text;
        const DocumentFont* font;
        int height = 0;
        int fifth = 0;
    };
    std::array<Line, CPiece::kHeadings> lines{{{HeadingLine::Title, &section.title, &m_doc.titleFont},
                                               {HeadingLine::Subtitle, &section.subtitle, &m_doc.subtitleFont},
                                               {HeadingLine::Composer, &section.composer, &m_doc.composerFont}}};
    const HeadingAlignment titleAlignment = TitleAlignment(m_doc.titleAlignment);
    const HeadingAlignment composerAlignment =
        titleAlignment == HeadingAlignment::Right ? HeadingAlignment::Left : HeadingAlignment::Right;
    const auto call = [&](const Line& line, int top, bool measureOnly) {
        HeadingCall heading;
        heading.section = &section;
        heading.line = line.line;
        heading.text = *line.text;
        heading.rect = {state.rect.left, top, state.rect.right, top - line.height};
        heading.measureOnly = measureOnly;
        heading.alignment = line.line == HeadingLine::Composer ? composerAlignment : titleAlignment;
        heading.points = line.font->size;
        heading.font = FontDescription(*line.font, PageUnits::FontHeight(line.font->size));
        heading.printer = m_printerDevice;
        return heading;
    };
    Fingerprint measuredFor;
    measuredFor.Add(quint64(quint32(state.rect.right - state.rect.left)));
    measuredFor.AddBytes(&m_printerDevice, sizeof(m_printerDevice));
    if (section.headingHeightsKey != measuredFor.Value()) {
        section.headingHeights.fill(CPiece::kMeasureHeading);
        section.headingHeightsKey = measuredFor.Value();
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        line.fifth = PageUnits::PointsToUnits(line.font->size) / kHeadingMarginDivisor;
        int& cached = section.headingHeights[i];
        if (cached != CPiece::kMeasureHeading) {
            line.height = std::max(cached, 0);
            continue;
        }
        HeadingCall heading = call(line, state.rect.top, true);
        if (m_content.DrawHeadingText(walk.Dc(), heading))
            line.height = std::max(heading.rect.top - heading.rect.bottom, 0);
        if (line.line == HeadingLine::Title && line.height > 0 && m_doc.gapTitleToSubtitle > 0
            && !section.subtitle.isEmpty())
            line.height += PageUnits::FromTenthsOfMillimetre(m_doc.gapTitleToSubtitle);
        if (line.height > 0)
            cached = line.height;
        else if (walk.m_pass == PagePass::Draw)
            cached = 0;
    }
    const Line& title = lines[0];
    const Line& subtitle = lines[1];
    const Line& composer = lines[2];
    int titleStaffGap = PageUnits::FromHundredthsOfMillimetre(m_doc.gapTitleToStaff);
    // A line standing on another keeps clear of it by a quarter of the smaller font's height,
    // descenders, accents and underline too: its box reaches a fifth of its font below its text.
    const auto gapBetween = [](const Line& upper, const Line& lower) {
        return upper.fifth + PageUnits::PointsToUnits(std::min(upper.font->size, lower.font->size)) / kHeadingGapDivisor;
    };
    // The document's gap between title and subtitle, counted in the title's height, is part of it.
    const int titleGap =
        title.height > 0 && subtitle.height > 0
            ? std::max(gapBetween(title, subtitle) - PageUnits::FromTenthsOfMillimetre(m_doc.gapTitleToSubtitle), 0)
            : 0;
    // With the composer below them, the line that stands on it is the subtitle, else the title.
    const int composerGap = gapBetween(subtitle.height > 0 ? subtitle : title, composer);
    // The tops of the title, subtitle and composer boxes over the block's bottom: the subtitle and
    // the composer stand on it, the title on the subtitle; with the composer below, the subtitle
    // stands on the composer.
    bool composerBelow = false;
    const auto tops = [&](int blockBottom) {
        const int composerTop = blockBottom + composer.height - composer.fifth;
        const int base = composerBelow && composer.height > 0 ? composerTop + composerGap : blockBottom;
        const int subtitleTop = base + subtitle.height - subtitle.fifth;
        const int titleTop = (subtitle.height > 0 ? subtitleTop + titleGap : base) + title.height - title.fifth;
        return std::array<int, CPiece::kHeadings>{titleTop, subtitleTop, composerTop};
    };
    // The composer goes below them where it would meet their lines (long headings on a narrow
    // page): lines whose boxes share more than their margins and whose texts come closer than the
    // composer's margin.
    if (composer.height > 0) {
        const std::array<int, CPiece::kHeadings> beside = tops(0);
        const auto across = [&](size_t i) {
            HeadingCall heading = call(lines[i], beside[i], true);
            m_content.DrawHeadingText(walk.Dc(), heading);
            return std::pair{heading.rect.left, heading.rect.right};
        };
        const auto [composerLeft, composerRight] = across(2);
        for (size_t i = 0; i < 2 && !composerBelow; ++i) {
            const Line& line = lines[i];
            const int shared = std::min(beside[i], beside[2]) - std::max(beside[i] - line.height, beside[2] - composer.height);
            if (line.height <= 0 || shared <= std::max(line.fifth, composer.fifth))
                continue;
            const auto [left, right] = across(i);
            composerBelow = left < composerRight + composer.fifth && composerLeft < right + composer.fifth;
        }
    }
    // However small the document's gap, the lines keep as clear of all that the first system draws
    // above its first staff's top line as of each other: a quarter of their font's height.
    if (!m_layout.shown.empty()) {
        const int reach = m_layout.firstAbove - m_layout.RoomAbove(0);
        const std::array<int, CPiece::kHeadings> standing = tops(0);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].height <= 0)
                continue;
            const int clear = PageUnits::PointsToUnits(lines[i].font->size) / kHeadingGapDivisor;
            titleStaffGap = std::max(titleStaffGap, reach + clear - (standing[i] - lines[i].height));
        }
    }
    const auto room = [&](int start, bool aligned) {
        int block = start;
        for (const Line* line : {&title, &subtitle, &composer}) {
            if (line->height > 0 && (line != &composer || composerBelow))
                block += line->height - 2 * line->fifth;
        }
        block += titleGap;
        if (composerBelow && composer.height > 0)
            block += composerGap;
        const int tallest = composerBelow ? block : std::max(block, composer.height);
        int space = tallest > 0 ? tallest + titleStaffGap : 0;
        // No heading room before the pages of the first section.
        if (state.page < SectionFirstPage(0))
            space = 0;
        // The boxes of the lines rise above the block by their upper margins: below a page number
        // on top they begin under the page's content top.
        // Under a text at the beginning they keep clear of its last line by a quarter of their
        // font's height, as the lines keep clear of each other.
        const bool underText = start != 0;
        if (space > 0 && (m_headReserve > 0 || underText)) {
            const std::array<int, CPiece::kHeadings> above = tops(0);
            int rise = 0;
            int clearRise = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].height <= 0)
                    continue;
                rise = std::max(rise, above[i]);
                clearRise = std::max(clearRise, above[i] + PageUnits::PointsToUnits(lines[i].font->size) / kHeadingGapDivisor);
            }
            if (m_headReserve > 0)
                space = std::max(space, state.rect.top - walk.ContentTop() + titleStaffGap + rise);
            if (underText)
                space = std::max(space, titleStaffGap + clearRise - state.alignedDrop);
        }
        if (space > 0 && aligned && m_doc.systemsAligned)
            space = state.rect.top - GridLineAtOrBelow(walk, state.rect.top - space, false);
        return space;
    };
    // After a text at the beginning one unit keeps the heading room (and the gap to the staff)
    // below it; a move down onto the aligned grid counts towards the headings.
    int start = 0;
    if (!section.textAtBeginning.isEmpty() && !section.breakAfterBeginningText)
        start = state.alignedDrop > 0 ? -state.alignedDrop : 1;

    // The headings go to the next page with their first system when it does not fit below them
    // with its editorial notes.
    const int pitch = std::abs(m_pitch.tabPitch);
    const int perPage = walk.SystemsPerPage();
    // The notes of the first system as it will be filled, after the first system's indent.
    const int firstLeft = state.rect.left + FirstSystemIndent(section);
    const qsizetype firstNotes = m_layout.shown.empty() || section.GetLastBarIndex() < 0
                                     ? 0
                                     : NoteLinesOf(section, m_filling->Next(0, 0.0f, firstLeft, state.rect.right));
    const auto fits = [&](int headingSpace) {
        return state.rect.top - kRhythmRoomPitches * pitch - headingSpace - SystemHeight(walk)
               >= walk.BottomLimit() + walk.NotesRoom(firstNotes);
    };
    // On a page of their own, headings whose first system would not fit at the aligned line below
    // them take only their own room, so that the system follows them rather than leaving them
    // alone. Where even so the two cannot share a page, the page is too small for them: the
    // headings still take no more than their own room, rather than the aligned line's, which could
    // lie at the page's foot.
    const auto fitted = [&](int blockStart) {
        const int aligned = room(blockStart, true);
        if (aligned == 0 || state.placedOnPage || !m_doc.systemsAligned || fits(aligned))
            return aligned;
        return room(blockStart, false);
    };
    int space = fitted(start);
    if (space != 0 && state.placedOnPage && (!fits(space) || (perPage > 0 && state.systemsOnPage >= perPage))) {
        if (!walk.BreakPage({false, true, StretchRule::WhenFilled}))
            return;
        state.rect.top = m_doc.systemsAligned ? SystemStart(walk) : walk.ContentTop();
        space = fitted(0);
    }

    if (space != 0 && walk.IsDrawnPage()) {
        const std::array<int, CPiece::kHeadings> top = tops(state.rect.top - space + titleStaffGap);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].height <= 0)
                continue;
            HeadingCall heading = call(lines[i], top[i], false);
            m_content.DrawHeadingText(walk.Dc(), heading);
        }
    }
    if (space != 0) {
        if (section.hideFirstPageNumber)
            state.hidePageNumber = true;
        state.placedOnPage = true;
        state.rect.top -= space;
    } else if (state.rect.top == walk.ContentTop()) {
        state.rect.top = SystemStart(walk);
    }
}

// ---- Systems ----

int PageEngine::SystemIndent(const PageWalk& walk, const CPiece& section) const
{
    return walk.m_state.at.firstSystem ? FirstSystemIndent(section) : 0;
}

SystemLine PageEngine::NextLine(const PageWalk& walk, const CPiece& section)
{
    const WalkState& state = walk.m_state;
    return m_filling->Next(state.at.bar, state.at.startPosition, state.rect.left + SystemIndent(walk, section),
                           state.rect.right);
}

void PageEngine::NextSystem(PageWalk& walk, const CaretPosition& caret, int* caretPage)
{
    WalkState& state = walk.m_state;
    const int index = state.at.section;
    CPiece& section = m_doc.GetSection(index);
    const int last = section.GetLastBarIndex();
    if (m_layout.shown.empty() || state.at.bar > last) {
        state.at.stage = WalkStage::SectionEnd;
        return;
    }
    const int indent = SystemIndent(walk, section);
    int left = state.rect.left + indent;
    int right = state.rect.right;
    const SystemLine line = NextLine(walk, section);

    // The page ends before a system that does not fit above the notes listed on it, its own too,
    // and once it holds the systems per page that the document asks for.
    const int pitch = std::abs(m_pitch.tabPitch);
    const int perPage = walk.SystemsPerPage();
    const bool full = (perPage > 0 && state.systemsOnPage >= perPage)
                      || (state.placedOnPage
                          && state.rect.top - kRhythmRoomPitches * pitch - SystemHeight(walk)
                                 < walk.BottomLimit() + walk.NotesRoom(NoteLinesOf(section, line)));
    if (full) {
        if (!walk.BreakPage({false, true, StretchRule::Always}))
            return;
        state.rect.top = SystemStart(walk);
        Snap(walk, true);
        // The same width on every page; the edges of an even page of switched margins move.
        left = state.rect.left + indent;
        right = state.rect.right;
    }
    const int g = walk.Gap();

    PageLine* record = walk.NewRecord();
    if (record) {
        record->Section = index;
        record->FirstMeasure = line.firstMeasure;
        record->LastMeasure = line.LastMeasure();
        record->SpacingUnit = int(line.spacingUnit);
    }
    const int page = state.page;
    int y = state.rect.top;
    const int shown = int(m_layout.shown.size());
    for (int slot = 0; slot < shown; ++slot) {
        const ShownStaff& staff = m_layout.shown[size_t(slot)];
        y -= m_layout.RoomAbove(slot);
        if (record) {
            record->StaffIndex[size_t(slot)] = staff.staff;
            record->StaffTopY[size_t(slot)] = y;
            record->StaffBottomY[size_t(slot)] = y - staff.Height();
        }
        section.SelectStaff(staff.staff);
        SystemStaffCall call;
        call.section = &section;
        call.sectionIndex = index;
        call.staff = staff.staff;
        call.slot = slot;
        call.topStaff = m_layout.shown.front().staff;
        call.lastShown = slot + 1 == shown;
        call.line = line;
        call.layout = &m_layout;
        call.lineRect = {left, y, right, walk.BottomLimit()};
        call.spanCarry = &state.spanCarry[size_t(staff.staff)];
        call.record = record;
        call.reformat = walk.m_pass == PagePass::Measure;
        m_content.DrawSystem(walk, call);
        if (walk.m_stopped)
            return;
        // A long measure wrapped onto further lines (and pages): the system goes on below them.
        y = call.lineRect.top;
        state.lastStaffBottom = y - staff.Height();
        if (slot + 1 < shown)
            y -= staff.Height() + m_layout.GapBelow(slot, g);
    }
    state.rect.top = state.lastStaffBottom - m_layout.extraBottom - m_layout.GapBetweenSystems(g);
    ++state.systemsOnPage;
    ++state.linesOnPage;
    state.placedOnPage = true;
    if (walk.Counting())
        m_systems.push_back({index, line.firstMeasure, line.LastMeasure(), page, state.linesOnPage - 1});
    if (caretPage && caret.section == index && caret.measure >= line.firstMeasure
        && caret.measure < std::max(line.endMeasure, line.firstMeasure + 1))
        *caretPage = page;

    state.at.bar = line.endMeasure;
    state.at.startPosition = line.endPosition;
    state.at.firstSystem = false;
    if (state.at.bar > last)
        state.at.stage = WalkStage::SectionEnd;
}

// ---- The section's end ----

void PageEngine::SectionEnd(PageWalk& walk)
{
    WalkState& state = walk.m_state;
    const int index = state.at.section;
    const int sections = m_doc.GetLastSectionIndex() + 1;
    CPiece& section = m_doc.GetSection(index);
    SectionRecord& record = m_sections[size_t(index)];
    const int g = walk.Gap();

    // Back from the gap after the last system to the bottom of its last staff and what it draws below.
    if (state.at.bar > 0)
        state.rect.top = state.lastStaffBottom - m_layout.extraBottom;
    SectionEndCall end;
    end.section = &section;
    end.sectionIndex = index;
    end.lastSection = index + 1 == sections;
    end.documentEnds = end.lastSection && section.textAtEnd.isEmpty() && NothingAfterSections();
    end.layout = &m_layout;
    m_content.EndSection(walk, end);
    if (walk.m_stopped)
        return;
    if (walk.Counting())
        record.lastPage = state.page;

    if (!section.textAtEnd.isEmpty()) {
        const int pitch = std::abs(m_pitch.tabPitch);
        const int drop = m_layout.systemGap - pitch;
        state.rect.top -= drop;
        const int freeTextGap = PageUnits::FromTenthsOfMillimetre(std::max(m_doc.gapTextToFootnotes, 0));
        if (state.rect.top - walk.BottomLimit() < freeTextGap + kTextAtEndPitches * pitch) {
            state.rect.top += drop;
            if (!walk.BreakPage({false, true, StretchRule::WhenFilled}))
                return;
        }
        const bool placed = DrawSectionText(walk, section.textAtEnd, TextTargetSectionEnd, index);
        if (walk.m_stopped)
            return;
        if (placed) {
            ++state.systemsOnPage;
            state.placedOnPage = true;
            if (m_doc.systemsAligned)
                state.rect.top = GridLineAtOrBelow(walk, state.rect.top, false) + g;
        }
        // Later passes go on exactly where the measuring pass did.
        if (walk.m_pass == PagePass::Measure)
            record.endY = state.rect.top;
        else if (record.endY)
            state.rect.top = *record.endY;
    }
    state.rect.top -= g;
    walk.ComputeStretch(StretchRule::WhenFilled);

    if (walk.m_pass == PagePass::Measure) {
        record.finalWidths = SectionWidths::Of(section);
        if (record.formattedNow)
            record.contentHash = SectionContentHash(section);
    }
    section.layoutValid = 1;
    section.lastFixedBreak = CPiece::kAllBreaksKept;
    LeaveSection(walk);
    state.at = WalkPosition{index + 1 < sections ? WalkStage::Section : WalkStage::AfterSections, index + 1};
}
