// A document's pages with their systems drawn through the bar drawing and their texts around
// them, as the printer and the preview get them; and pictures of the pages for people to look at.
#pragma once

#include "PageFixtures.h"

#include "pages/DocumentPageContent.h"
#include "pages/SystemPageContent.h"
#include "platform/gui/PainterDeviceContext.h"

#include <QDir>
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

struct SystemPages {
    explicit SystemPages(std::unique_ptr<CVelmaroDoc> document) : doc(std::move(document)) {}

    // A drawing pass of a page on a recording context of the printer, in the page's units.
    std::unique_ptr<RecordingDeviceContext> Record(int page, PageLineTable* table = nullptr)
    {
        auto dc = std::make_unique<RecordingDeviceContext>(engine.PrinterDevice());
        dc->SetMapMode(MapMode::HiEnglish);
        dc->Clear();
        PrintInfo info;
        info.currentPage = page;
        info.preview = table != nullptr;
        info.table = table;
        if (table)
            table->Clear();
        engine.RenderPages(*dc, info, PagePass::Draw);
        return dc;
    }

    // Every page painted at 100 dots per inch into test-artefacts/pages/<name>-<page>.png.
    bool SavePictures(const QString& name)
    {
        constexpr int kUnitsPerPixel = 10;
        constexpr int kDotsPerMetre = 3937;
        const DeviceInfo printer = engine.PrinterDevice();
        const QSize size(printer.pixels.width() * 1000 / printer.dpiX / kUnitsPerPixel,
                         printer.pixels.height() * 1000 / printer.dpiY / kUnitsPerPixel);
        const QDir folder(QStringLiteral(VELMARO_TEST_OUTPUT "/pages"));
        QDir().mkpath(folder.path());
        bool saved = true;
        for (int page = 1; page <= engine.PageCount(); ++page) {
            QImage image(size, QImage::Format_RGB32);
            image.setDotsPerMeterX(kDotsPerMetre);
            image.setDotsPerMeterY(kDotsPerMetre);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                PainterDeviceContext dc(painter);
                dc.SetMapMode(MapMode::HiEnglish);
                PrintInfo info;
                info.currentPage = page;
                engine.RenderPages(dc, info, PagePass::Draw);
            }
            saved = image.save(folder.filePath(QStringLiteral("%1-%2.png").arg(name).arg(page))) && saved;
        }
        return saved;
    }

    std::unique_ptr<CVelmaroDoc> doc;
    SystemPageContent systems;
    DocumentPageContent content{*doc, systems};
    PageEngine engine{*doc, content};
};

} // namespace page_test
