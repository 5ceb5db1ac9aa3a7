// Every paper from A6 to A3, Letter and a paper of the user's own size, standing and lying,
// printed through the recording device context: a book with a cover, chapters, a table of
// contents and notes, a ten-course piece of many bars and a piece for a staff of notation over
// tablature. On every page nothing is drawn over anything else: no word over another word, no
// column of a system over another, nothing outside the page and nothing above the line of the
// page number at the top.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "model/bars/NoteFlags.h"
#include "platform/services/PrinterSettings.h"
#include "support/ScratchProfile.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {
using namespace page_test;

struct Paper {
    const char* name;
    quint16 code;
    // Tenths of a millimetre, standing.
    qint16 width;
    qint16 length;
};

const Paper kPapers[] = {
    {"A6", 70, 1050, 1480},     {"A5", 11, 1480, 2100},    {"A4", PaperCode::kA4, 2100, 2970},
    {"A3", 8, 2970, 4200},      {"Letter", 1, 2159, 2794}, {"310 x 230", PaperCode::kUserDefined, 2300, 3100},
};

// The book: three sections on custom paper, with a cover, a preface, a postscript, a table of
// contents in two columns, page numbers on top, editorial notes and long headings.
std::unique_ptr<CVelmaroDoc> Book()
{
    MusicFonts::Load();
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3")));
    return doc;
}

// Numbers on top, a right-aligned title that starts a new page, a staff named in the first
// system's indent.
void Furnish(CVelmaroDoc& doc, CPiece& section, const QString& composer)
{
    doc.firstPageNumber = 1;
    doc.pageNumberString = QStringLiteral("\u2014 # \u2014");
    doc.pageNumberOnTop = 1;
    doc.titleAlignment = 2;
    doc.topMargin = 200;
    doc.bottomMargin = 250;
    doc.leftMargin = doc.rightMargin = 150;
    section.composer = composer;
    section.subtitle = QStringLiteral("Eyn Newes sehr Kunstlichs Lautenbuch");
    section.startOnNewPage = 1;
    section.firstSystemIndent = 250;
    section.Staff(0).name = QStringLiteral("Luth");
}

// Ten courses: chords on the stopped courses and a bass on the courses below the staff, two
// editorial notes on the first system.
std::unique_ptr<CVelmaroDoc> TenCourses()
{
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"T", 60, 6, QStringLiteral("Fantasia del primo tono"));
    for (int bar = 0; bar < 60; ++bar) {
        CBar& b = section.BarAt(0, 0, bar);
        for (int c = 0; c < 6; c += 2) {
            BarColumn column = *b.GetColumn(c);
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kBassRow)] = quint8('0' + (bar + c) % 3);
            column.SetTabFlags(BarColumn::Tab::kBassRow, quint32((bar + c) % 4) << NoteFlags::BassFormShift);
            b.SetColumn(c, column);
        }
    }
    section.BarAt(0, 0, 0).Footnotes().push_back({QStringLiteral("Cf. the manuscript, f. 12"), 0, 0});
    section.BarAt(0, 0, 1).Footnotes().push_back({QStringLiteral("The bass an octave lower"), 0, 0});
    Furnish(*doc, section, QStringLiteral("Francesco da Milano"));
    return doc;
}

// A staff of notation over tablature, as a transcription makes it.
std::unique_ptr<CVelmaroDoc> TwoStaves()
{
    auto doc = MakeDocument();
    AddMusic(*doc, u"T", 4, 4, QStringLiteral("Preambel"));
    CPiece& section = AddMusic(*doc, u"MT", 24, 4, QStringLiteral("Recercar (Gerle)"));
    section.Staff(1).name = QStringLiteral("Laute");
    Furnish(*doc, section, QStringLiteral("Hans Gerle"));
    return doc;
}

struct Document {
    const char* name;
    std::unique_ptr<CVelmaroDoc> (*make)();
};

const Document kDocuments[] = {{"the book", Book}, {"ten courses", TenCourses}, {"two staves", TwoStaves}};

TEST(PrintedPapers, NothingIsDrawnOverAnythingElseOnAnyPaper)
{
    const ScratchProfile profile;
    // Laying out a document sets the application's printer to its paper, which new documents take.
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (const Document& document : kDocuments) {
        for (const Paper& paper : kPapers) {
            for (const bool landscape : {false, true}) {
                const std::string shape =
                    std::string(document.name) + " on " + paper.name + (landscape ? " lying" : " standing");
                SystemPages pages(document.make());
                CVelmaroDoc& doc = *pages.doc;
                doc.paperSize = paper.code;
                doc.paperWidth = paper.width;
                doc.paperLength = paper.length;
                doc.orientation = landscape ? 1 : 0;
                const int count = pages.engine.Repaginate();
                ASSERT_GT(count, 0) << shape;
                const DeviceInfo printer = pages.engine.PrinterDevice();
                page_faults::Page page;
                page.size = QSizeF(printer.pixels.width() * 1000.0 / printer.dpiX,
                                   printer.pixels.height() * 1000.0 / printer.dpiY);
                if (doc.firstPageNumber != 0 && doc.pageNumberOnTop)
                    page.topNumberBaseline = pages.engine.Geometry().page.top;
                for (int p = 1; p <= count; ++p) {
                    const QStringList faults = page_faults::Faults(*pages.Record(p), page);
                    EXPECT_TRUE(faults.isEmpty())
                        << shape << ", page " << p << " of " << count << ":\n  "
                        << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
                    if (!faults.isEmpty())
                        SavePagePicture(pages.engine, p, QString::fromStdString(shape).replace(u' ', u'-'));
                }
            }
        }
    }
}

// Headings whose subtitle and composer wrap on narrow paper, one section with the title centred
// over a composer at the right, the next with a long title at the left.
std::unique_ptr<CVelmaroDoc> LongHeadings()
{
    auto doc = MakeDocument();
    CPiece& first = AddMusic(*doc, u"T", 12, 4, QStringLiteral("Recercar quarto"));
    first.subtitle = QStringLiteral("Intabolatura de lauto: recercari, canzon francese, padoane e saltarelli");
    first.composer = QStringLiteral("Giovanni Maria da Crema");
    CPiece& second = AddMusic(*doc, u"MT", 12, 4, QStringLiteral("Fantasia del primo tono sopra la canzone francese"));
    second.subtitle = QStringLiteral("Libro secondo, con le sue tavole e i suoi ricercari");
    second.composer = QStringLiteral("Francesco Canova da Milano, detto il divino");
    second.startOnNewPage = 1;
    return doc;
}

// The paper changes as Page Setup changes it, on the same pages, from the largest to the smallest:
// each paper wraps the headings anew, and title, subtitle, composer and the first system each
// take the room of their lines.
TEST(PrintedPapers, HeadingsTakeTheRoomOfTheirWrappedLinesOnEveryPaper)
{
    const ScratchProfile profile;
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    SystemPages pages(LongHeadings());
    CVelmaroDoc& doc = *pages.doc;
    for (const bool landscape : {false, true}) {
        // From the largest paper down, so that each lays the headings out narrower.
        for (auto it = std::rbegin(kPapers); it != std::rend(kPapers); ++it) {
            const Paper& paper = *it;
            const std::string shape = std::string(paper.name) + (landscape ? " lying" : " standing");
            doc.paperSize = paper.code;
            doc.paperWidth = paper.width;
            doc.paperLength = paper.length;
            doc.orientation = landscape ? 1 : 0;
            pages.engine.ResetPrinter();
            pages.engine.InvalidateLayout(-1);
            ASSERT_GT(pages.engine.Repaginate(), 0) << shape;
            for (int section = 0; section <= doc.GetLastSectionIndex(); ++section) {
                const int page = pages.engine.SectionFirstPage(section);
                const QStringList faults = page_faults::WordsOverAnything(*pages.Record(page));
                EXPECT_TRUE(faults.isEmpty()) << shape << ", section " << section + 1 << ":\n  "
                                              << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
                if (!faults.isEmpty())
                    SavePagePicture(pages.engine, page, QStringLiteral("long-headings-%1").arg(QString::fromStdString(shape)).replace(u' ', u'-'));
            }
        }
    }
}

} // namespace
