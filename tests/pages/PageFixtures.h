// Documents for the page layout's tests and benchmarks, laid out on the virtual printer, and a
// page content that records every call the layout makes and can be told to run texts over pages.
#pragma once

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/PlainPageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PageWalk.h"
#include "pages/engine/PrintInfo.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/FormatFixtures.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace page_test {

// A document on the virtual A4 printer: 12-point lute tablature, 20 mm margins, 10 mm between
// systems, headings in their usual sizes, no page numbers.
inline std::unique_ptr<CVelmaroDoc> MakeDocument()
{
    MusicFonts::Load();
    auto doc = std::make_unique<CVelmaroDoc>();
    const auto font = [](DocumentFont& f, const char* face, int points) {
        f.faceName = QString::fromLatin1(face);
        f.size = points;
    };
    font(doc->titleFont, "Liberation Serif", 24);
    font(doc->subtitleFont, "Liberation Serif", 16);
    font(doc->composerFont, "Liberation Serif", 14);
    font(doc->tablatureFont, "Velmaro Lumastrel", 12);
    font(doc->lyricsFont, "Liberation Serif", 12);
    font(doc->barFont, "Liberation Sans", 8);
    font(doc->staffFont, "Liberation Sans", 14);
    doc->topMargin = doc->bottomMargin = doc->leftMargin = doc->rightMargin = 200;
    doc->gapBetweenSystems = 100;
    doc->gapTitleToStaff = 1000;
    return doc;
}

// Fills bar i of every staff: tablature staves with `columns` eighths, staff-notation staves with
// `columns` eighth notes.
inline void FillBar(CPiece& section, int bar, int columns)
{
    using namespace format_test;
    // Under the G clef, on the middle line: the notes stay inside their staff.
    constexpr quint8 kMiddleLine = 6;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (section.GetStaffKind(s) == StaffAttributes::StaffNotation)
            SetStaffColumns(section.BarAt(s, 0, bar), std::vector<StaffColumn>(size_t(columns), StaffColumn{'4', kMiddleLine}));
        else
            SetTabColumns(section.BarAt(s, 0, bar), std::vector<TabColumn>(size_t(columns), TabColumn{4}));
    }
}

// A staff-notation column: its rhythm sign, its notes as steps under the top line (a note code is
// 10 less the step, read with clef 1) and the flags of each of them.
struct NotatedColumn {
    char sign;
    std::vector<int> steps;
    quint32 flags = 0;
};

// The bar holds these columns and nothing else.
inline void FillNotation(CBar& bar, const std::vector<NotatedColumn>& columns)
{
    constexpr int kStepsToCode = 10;
    bar.RemoveAll();
    for (const NotatedColumn& c : columns) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        column[BarColumn::kRhythmByte] = quint8(c.sign);
        int slot = 0;
        for (const int step : c.steps) {
            column.SetStaffFlags(slot, c.flags);
            column[BarColumn::Staff::NoteByte(slot++)] = quint8(kStepsToCode - step);
        }
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

// One staff of a grand staff as a polyphonic transcription writes it, its upper voice with the
// stems up and its lower one with them down, in `bars` bars: unbeamed sixteenths whose flags reach
// over the next notes, a half rest before them, flats right after a chord in the voice that sounds
// beside the other voice's plain note, and chords whose flats stand in two columns, after a short
// note.
inline void GrandStaffVoices(CPiece& section, int staff, int bars)
{
    constexpr quint32 kFlat = NoteFlags::Flat;
    section.SelectStaff(staff);
    section.AddLayer();
    section.SetLayerStemMode(staff, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(staff, 1, LayerStemModes::FixedDown, 1);
    for (int i = 0; i < bars; ++i) {
        const int s = i % 3;
        FillNotation(section.BarAt(staff, 0, i), {{'5', {5 - s}},
                                                  {'5', {6 - s}},
                                                  {'5', {4 - s}},
                                                  {'5', {5 - s}},
                                                  {'3', {1 - s, 3 - s}},
                                                  {'3', {2 - s}},
                                                  {'4', {2 - s}},
                                                  {'4', {0 - s, 2 - s}, kFlat},
                                                  {'2', {0}}});
        FillNotation(section.BarAt(staff, 1, i), {{'2', {4}, NoteFlags::Rest},
                                                  {'3', {5 + s, 7 + s, 9 + s}, kFlat},
                                                  {'3', {6 + s}, kFlat},
                                                  {'2', {4}, NoteFlags::Rest}});
    }
}

// Appends a section of staves of the given kinds (T tablature, M staff notation) with `bars` bars
// of `columns` columns each, titled `title` (no headings when empty).
inline CPiece& AddSection(CVelmaroDoc& doc, QStringView kinds, int bars, int columns = 4,
                          const QString& title = QString())
{
    CPiece& section = *doc.AddSection();
    for (QChar kind : kinds)
        section.AddStaff(kind == u'M' ? StaffAttributes::StaffNotation : StaffAttributes::Tablature);
    section.DeleteStaff(0);
    while (section.GetLastBarIndex() < bars - 1)
        section.AppendBar();
    for (int i = 0; i < bars; ++i)
        FillBar(section, i, columns);
    section.title = title;
    section.subtitle.clear();
    section.composer.clear();
    section.SelectStaff(0);
    return section;
}

// Six bars of a grand staff of two voices on each staff, in style 3 (round heads).
inline std::unique_ptr<CVelmaroDoc> GrandStaff(int minimumSpacing)
{
    constexpr int kBars = 6;
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"MM", kBars, 1);
    section.mensStyle = 3;
    section.minimumSpacing = minimumSpacing;
    for (int staff = 0; staff < 2; ++staff)
        GrandStaffVoices(section, staff, kBars);
    return doc;
}

// Every call the layout made, and texts told to take room or run over pages.
class ScriptedContent : public PlainPageContent {
public:
    struct System {
        PagePass pass;
        int page;
        int section;
        int staff;
        int firstMeasure;
        int lastMeasure;
        int top;
        double spacingUnit;
        bool operator==(const System&) const = default;
    };
    struct Text {
        PagePass pass;
        int page;
        int target;
        int index;
        int top;
    };
    struct Furniture {
        int page;
        bool frontMatter;
        bool drawn;
        bool hidePageNumber;
    };
    // How a text of a target takes room: pages it runs on to, and its height on its last page.
    struct TextRoom {
        int furtherPages = 0;
        int height = 0;
    };

    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override
    {
        systems.push_back({walk.Pass(), walk.Page(), call.sectionIndex, call.staff, call.line.firstMeasure,
                           call.line.LastMeasure(), call.lineRect.top, call.line.spacingUnit});
        PlainPageContent::DrawSystem(walk, call);
    }
    bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) override
    {
        texts.push_back({walk.Pass(), walk.Page(), call.target, call.index, walk.Area().top});
        if (call.text.isEmpty())
            return false;
        const auto room = textRooms.find(call.target);
        if (room == textRooms.end())
            return true;
        for (int i = 0; i < room->second.furtherPages; ++i) {
            if (call.frontMatter)
                walk.LowerPrefaceOffset();
            if (!walk.BreakPage({call.frontMatter}))
                return true;
        }
        walk.Area().top -= room->second.height;
        return true;
    }
    int DrawHeadingText(DeviceContext& dc, HeadingCall& call) override
    {
        const int drawn = PlainPageContent::DrawHeadingText(dc, call);
        if (drawn && !call.measureOnly)
            headings.push_back({call.section, call.line, call.rect});
        return drawn;
    }
    void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) override
    {
        contents.push_back({walk.Pass(), walk.Page(), call.atEnd ? 1 : 0, 0, walk.Area().top});
        for (int i = 0; i < contentsPages - 1; ++i) {
            walk.LowerFrontOffset();
            if (!walk.BreakPage({!call.atEnd}))
                return;
        }
    }
    void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) override
    {
        furniture.push_back({call.page, call.frontMatter, !call.notDrawn, call.hidePageNumber});
        PlainPageContent::DrawHeaderFooter(dc, info, call);
    }

    std::vector<System> SystemsOf(PagePass pass, int page = 0) const
    {
        std::vector<System> found;
        for (const System& s : systems) {
            if (s.pass == pass && (page == 0 || s.page == page))
                found.push_back(s);
        }
        return found;
    }
    void Clear()
    {
        systems.clear();
        headings.clear();
        texts.clear();
        contents.clear();
        furniture.clear();
    }

    std::vector<System> systems;
    std::vector<Text> texts;
    std::vector<Text> contents;
    // The heading lines drawn, with the area each took.
    struct Heading {
        const CPiece* section;
        HeadingLine line;
        DcRect rect;
    };
    std::vector<Heading> headings;
    std::vector<Furniture> furniture;
    std::map<int, TextRoom> textRooms;
    int contentsPages = 1;
};

// The bars of a section that begin a system.
inline std::vector<int> SystemBreaks(const CPiece& section)
{
    std::vector<int> breaks;
    for (int bar = 0; bar <= section.GetLastBarIndex(); ++bar) {
        if (section.BarAt(0, 0, bar).systemBreak)
            breaks.push_back(bar);
    }
    return breaks;
}

// A drawing pass of one page, recording its lines.
inline int DrawPage(PageEngine& engine, int page, PageLineTable& table)
{
    table.Clear();
    PrintInfo info;
    info.currentPage = page;
    info.preview = true;
    info.table = &table;
    return engine.RenderPages(engine.PrinterContext(), info, PagePass::Draw);
}

// A drawing pass of one page on a recording device context of the given surface (the printer's
// unless given), in the page's units.
inline std::unique_ptr<RecordingDeviceContext> RecordPage(PageEngine& engine, int page,
                                                          std::optional<DeviceInfo> device = std::nullopt)
{
    auto dc = std::make_unique<RecordingDeviceContext>(device ? *device : engine.PrinterDevice());
    dc->SetMapMode(MapMode::HiEnglish);
    dc->Clear();
    PrintInfo info;
    info.currentPage = page;
    engine.RenderPages(*dc, info, PagePass::Draw);
    return dc;
}

// The lines of a document's first page, laid out afresh.
inline PageLineTable FirstPageOf(CVelmaroDoc& doc)
{
    ScriptedContent content;
    PageEngine engine(doc, content);
    engine.Repaginate();
    PageLineTable table;
    DrawPage(engine, 1, table);
    return table;
}

} // namespace page_test
