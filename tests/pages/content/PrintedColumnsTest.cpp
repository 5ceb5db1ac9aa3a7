// Dense bars printed at the narrowest and at the usual note spacing, on justified systems and on
// a last system that keeps its natural width: the signs of one column never meet those of
// another, neither on the staff of notation (chords with flats) nor on the ten-course tablature,
// nor on a grand staff of two voices each, as a polyphonic transcription writes it, on the
// smallest paper and the largest lying.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "model/bars/NoteFlags.h"
#include "platform/services/PrinterSettings.h"
#include "support/ScratchProfile.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {
using namespace page_test;

constexpr int kColumns = 8;
constexpr quint8 kSixteenth = '5';

// Sixteenth chords of three notes, every one flattened, climbing by a step: a flat before each
// note of the column, right after the chord before it.
void DenseStaffBar(CBar& bar, int index)
{
    bar.RemoveAll();
    for (int c = 0; c < kColumns; ++c) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(c);
        column[BarColumn::kRhythmByte] = kSixteenth;
        const int low = 2 + (index + c) % 4;
        for (int slot = 0; slot < 3; ++slot) {
            column[BarColumn::Staff::NoteByte(slot)] = quint8(low + 2 * slot);
            column.SetStaffFlags(slot, NoteFlags::Flat | NoteFlags::ExplicitAccidental);
        }
        bar.SetColumn(c, column);
    }
}

// Sixteenths of chords on the first three courses over a bass on the courses below the staff.
void DenseTabBar(CBar& bar, int index)
{
    bar.RemoveAll();
    for (int c = 0; c < kColumns; ++c) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(c);
        column[BarColumn::kRhythmByte] = quint8(c == 0 ? kSixteenth - '0' : ' ');
        for (int course = 0; course < 3; ++course)
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse + course)] = quint8('0' + (index + c + course) % 5);
        column[BarColumn::Tab::CharByte(BarColumn::Tab::kBassRow)] = quint8('0' + (index + c) % 3);
        column.SetTabFlags(BarColumn::Tab::kBassRow, quint32((index + c) % 4) << NoteFlags::BassFormShift);
        bar.SetColumn(c, column);
    }
}

// Five bars, two to a system: two justified systems and a last one of one bar at its own width.
std::unique_ptr<CVelmaroDoc> DenseTranscription(int minimumSpacing)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"MT", 5, kColumns);
    section.minimumSpacing = minimumSpacing;
    section.barsPerSystem = 2;
    for (int i = 0; i <= section.GetLastBarIndex(); ++i) {
        DenseStaffBar(section.BarAt(0, 0, i), i);
        DenseTabBar(section.BarAt(1, 0, i), i);
    }
    return doc;
}

TEST(PrintedColumns, NoColumnIsDrawnOverItsNeighbourAtAnySpacing)
{
    const ScratchProfile profile;
    for (const int spacing : {10, 350}) {
        SystemPages pages(DenseTranscription(spacing));
        const int count = pages.engine.Repaginate();
        ASSERT_GT(count, 0) << spacing;
        for (int p = 1; p <= count; ++p) {
            const QStringList faults = page_faults::ColumnsOverEachOther(*pages.Record(p));
            EXPECT_TRUE(faults.isEmpty()) << "spacing " << spacing << ", page " << p << ":\n  "
                                          << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
            if (!faults.isEmpty())
                SavePagePicture(pages.engine, p, QStringLiteral("dense-columns-%1").arg(spacing));
        }
    }
}

TEST(PrintedColumns, NoColumnOfAGrandStaffIsDrawnOverItsNeighbourOnAnyPaper)
{
    const ScratchProfile profile;
    // Laying out a document sets the application's printer to its paper, which new documents take.
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    struct Paper {
        const char* name;
        quint16 code;
        // Tenths of a millimetre, standing.
        qint16 width;
        qint16 length;
        bool landscape;
    };
    for (const Paper& paper : {Paper{"A6", 70, 1050, 1480, false}, Paper{"A3 lying", 8, 2970, 4200, true}}) {
        for (const int spacing : {10, 350}) {
            SystemPages pages(GrandStaff(spacing));
            pages.doc->paperSize = paper.code;
            pages.doc->paperWidth = paper.width;
            pages.doc->paperLength = paper.length;
            pages.doc->orientation = paper.landscape ? 1 : 0;
            const int count = pages.engine.Repaginate();
            ASSERT_GT(count, 0) << paper.name;
            for (int p = 1; p <= count; ++p) {
                const QStringList faults = page_faults::ColumnsOverEachOther(*pages.Record(p));
                EXPECT_TRUE(faults.isEmpty()) << paper.name << " at spacing " << spacing << ", page " << p << ":\n  "
                                              << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
                if (!faults.isEmpty())
                    SavePagePicture(pages.engine, p, QStringLiteral("grand-staff-%1-%2").arg(paper.name).arg(spacing));
            }
        }
    }
}

} // namespace
