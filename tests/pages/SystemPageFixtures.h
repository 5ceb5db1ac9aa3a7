// A document's pages with their systems drawn through the bar drawing and their texts around
// them, as the printer and the preview get them.
#pragma once

#include "PageFixtures.h"

#include "pages/content/DocumentPageContent.h"
#include "pages/content/SystemPageContent.h"
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QImage>
#include <QPainter>

namespace page_test {

// Fills bar i of every staff with `columns` eighths that climb and fall: tablature frets on the
// first two courses, staff notes in the staff.
inline void FillMusic(CPiece& section, int bar, int columns)
{
    using namespace format_test;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        CBar& b = section.BarAt(s, 0, bar);
        if (section.GetStaffKind(s) == StaffAttributes::StaffNotation) {
            std::vector<StaffColumn> notes;
            for (int c = 0; c < columns; ++c)
                notes.push_back({'4', quint8(4 + (bar + c) % 5)});
            SetStaffColumns(b, notes);
            continue;
        }
        b.RemoveAll();
        for (int c = 0; c < columns; ++c) {
            b.AppendBlankColumn();
            BarColumn column = *b.GetColumn(c);
            column[BarColumn::kRhythmByte] = quint8(c == 0 ? 4 : ' ');
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse + (bar + c) % 2)] = quint8('0' + (bar + c) % 4);
            b.SetColumn(c, column);
        }
    }
}

// A section of staves of the given kinds (T tablature, M staff notation) filled with FillMusic.
inline CPiece& AddMusic(CVelmaroDoc& doc, QStringView kinds, int bars, int columns, const QString& title)
{
    CPiece& section = AddSection(doc, kinds, bars, columns, title);
    for (int i = 0; i < bars; ++i)
        FillMusic(section, i, columns);
    return section;
}

// A drawing pass of a page in the page's units, its lines recorded into the table when one is
// given.
inline void DrawPageOn(DeviceContext& dc, PageEngine& engine, int page, PageLineTable* table)
{
    dc.SetMapMode(MapMode::HiEnglish);
    PrintInfo info;
    info.currentPage = page;
    info.preview = table != nullptr;
    info.table = table;
    if (table)
        table->Clear();
    engine.RenderPages(dc, info, PagePass::Draw);
}

// The same on white paper.
inline void PaintPage(PageEngine& engine, int page, QImage& image, PageLineTable* table = nullptr)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterDeviceContext dc(painter);
    DrawPageOn(dc, engine, page, table);
}

struct SystemPages {
    explicit SystemPages(std::unique_ptr<CVelmaroDoc> document) : doc(std::move(document)) {}

    // A drawing pass of a page on a recording context of the printer, in the page's units.
    std::unique_ptr<RecordingDeviceContext> Record(int page, PageLineTable* table = nullptr)
    {
        auto dc = std::make_unique<RecordingDeviceContext>(engine.PrinterDevice());
        DrawPageOn(*dc, engine, page, table);
        return dc;
    }

    std::unique_ptr<CVelmaroDoc> doc;
    SystemPageContent systems;
    DocumentPageContent content{*doc, systems};
    PageEngine engine{*doc, content};
};

} // namespace page_test
