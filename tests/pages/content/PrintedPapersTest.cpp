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
#include "pages/SystemPageFixtures.h"
#include "pages/content/DocumentPageContent.h"
#include "pages/content/SystemPageContent.h"
#include "render/layout/PageUnits.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QRegularExpression>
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

// A system taller than the room between the margins (the book's on A6 lying: tablature with its
// signs over a staff with lyrics, in 60 mm) starts a page of its own and still reaches below the
// bottom margin, past the printable edge too: no layout can keep it inside the page.
bool LoneSystemTallerThanItsRoom(const RecordingDeviceContext& record, const PageLineTable& table)
{
    if (table.LineCount != 1)
        return false;
    double lowest = 0.0;
    for (const page_faults::Mark& mark : page_faults::MarksOf(record))
        lowest = std::max(lowest, mark.ink.bottom());
    return lowest > -table.DrawingRect.bottom;
}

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
                    PageLineTable table;
                    const std::unique_ptr<RecordingDeviceContext> record = pages.Record(p, &table);
                    QStringList faults = page_faults::Faults(*record, page);
                    if (LoneSystemTallerThanItsRoom(*record, table))
                        faults = faults.filter(QRegularExpression(QStringLiteral("^(?!outside the page)")));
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

// The headings a drawing pass draws, each with the calls of the recording context that drew it.
class HeadingsNoted final : public PageContent {
public:
    struct Heading {
        const CPiece* section;
        HeadingLine line;
        int points;
        size_t firstCall;
        size_t endCall;
    };

    explicit HeadingsNoted(PageContent& inner) : m_inner(inner) {}

    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override { m_inner.DrawSystem(walk, call); }
    void EndSection(PageWalk& walk, const SectionEndCall& call) override { m_inner.EndSection(walk, call); }
    bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) override
    {
        return m_inner.DrawRichTextBlock(walk, call);
    }
    int DrawHeadingText(DeviceContext& dc, HeadingCall& call) override
    {
        const auto* recording = dynamic_cast<const RecordingDeviceContext*>(&dc);
        const size_t first = recording ? recording->Calls().size() : 0;
        const int drawn = m_inner.DrawHeadingText(dc, call);
        if (recording && drawn != 0 && !call.measureOnly)
            headings.push_back({call.section, call.line, call.points, first, recording->Calls().size()});
        return drawn;
    }
    void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) override { m_inner.DrawTableOfContents(walk, call); }
    void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) override
    {
        m_inner.DrawHeaderFooter(dc, info, call);
    }

    std::vector<Heading> headings;

private:
    PageContent& m_inner;
};

// A document's pages with the headings they draw noted.
struct NotedPages {
    explicit NotedPages(std::unique_ptr<CVelmaroDoc> document) : doc(std::move(document)) {}

    // The page drawn, its lines in `table`; `headings` holds the page's headings afterwards.
    std::unique_ptr<RecordingDeviceContext> Record(int page, PageLineTable& table)
    {
        noted.headings.clear();
        auto dc = std::make_unique<RecordingDeviceContext>(engine.PrinterDevice());
        DrawPageOn(*dc, engine, page, &table);
        return dc;
    }
    int SectionIndex(const CPiece* section) const
    {
        for (int i = 0; i <= doc->GetLastSectionIndex(); ++i) {
            if (&doc->GetSection(i) == section)
                return i;
        }
        return -1;
    }

    std::unique_ptr<CVelmaroDoc> doc;
    SystemPageContent systems;
    DocumentPageContent content{*doc, systems};
    HeadingsNoted noted{content};
    PageEngine engine{*doc, noted};
};

// Pieces of many lengths after each other, of a lute alone and of a voice over a lute (as a
// transcription leaves them), each with a title, a subtitle and a composer, some long enough to
// wrap on small paper.
std::unique_ptr<CVelmaroDoc> ManyPieces()
{
    auto doc = MakeDocument();
    for (int i = 0; i < 14; ++i) {
        CPiece& section = AddMusic(*doc, i % 3 == 2 ? u"MT" : u"T", 2 + (i * 7) % 11, 6,
                                   QStringLiteral("Recercar %1").arg(i + 1));
        section.subtitle = i % 2 ? QStringLiteral("Intabolatura de lauto, libro secondo") : QStringLiteral("Fantasia");
        section.composer = QStringLiteral("Francesco da Milano");
    }
    return doc;
}

// The pages of a layout with their lines.
void ForEachPage(NotedPages& pages, const std::function<void(int, const RecordingDeviceContext&, const PageLineTable&)>& each)
{
    const int count = pages.engine.Repaginate();
    ASSERT_GT(count, 0);
    for (int p = 1; p <= count; ++p) {
        PageLineTable table;
        const std::unique_ptr<RecordingDeviceContext> dc = pages.Record(p, table);
        each(p, *dc, table);
    }
}

const Document kHeadedDocuments[] = {
    {"the book", Book}, {"two staves", TwoStaves}, {"long headings", LongHeadings}, {"many pieces", ManyPieces}};

// On every paper, standing and lying, a section's headings are printed on the page of its first
// system, never alone at the foot of the page before; where the two are too tall for a page
// together, the headings open a page of their own and the system the next.
TEST(PrintedPapers, HeadingsGoToTheNextPageWithTheirFirstSystem)
{
    const ScratchProfile profile;
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (const Document& document : kHeadedDocuments) {
        for (const Paper& paper : kPapers) {
            for (const bool landscape : {false, true}) {
                const std::string shape =
                    std::string(document.name) + " on " + paper.name + (landscape ? " lying" : " standing");
                NotedPages pages(document.make());
                CVelmaroDoc& doc = *pages.doc;
                doc.paperSize = paper.code;
                doc.paperWidth = paper.width;
                doc.paperLength = paper.length;
                doc.orientation = landscape ? 1 : 0;
                // The headings alone on their pages: the page and the section.
                struct Alone {
                    int page;
                    int section;
                };
                std::vector<Alone> alone;
                std::map<int, std::pair<int, int>> firstSystems;  // section: page, line on the page
                int headed = 0;
                ForEachPage(pages, [&](int page, const RecordingDeviceContext&, const PageLineTable& table) {
                    const auto holdsFirstSystem = [&](int section) {
                        for (int l = 0; l < table.LineCount; ++l) {
                            if (table.Lines[size_t(l)].Section == section && table.Lines[size_t(l)].FirstMeasure == 0)
                                return true;
                        }
                        return false;
                    };
                    for (int l = 0; l < table.LineCount; ++l) {
                        const PageLine& line = table.Lines[size_t(l)];
                        const int last = line.ShownStaves() - 1;
                        if (line.FirstMeasure == 0 && last >= 0 && !firstSystems.count(line.Section))
                            firstSystems[line.Section] = {page, l};
                    }
                    headed += int(pages.noted.headings.size());
                    for (const HeadingsNoted::Heading& heading : pages.noted.headings) {
                        const int section = pages.SectionIndex(heading.section);
                        if (holdsFirstSystem(section))
                            continue;
                        EXPECT_EQ(table.LineCount, 0)
                            << shape << ": section " << section + 1 << "'s heading alone at the foot of page " << page;
                        if (alone.empty() || alone.back().page != page || alone.back().section != section)
                            alone.push_back({page, section});
                    }
                });
                EXPECT_GT(headed, 0) << shape;
                // Headings too tall to share a page with their system: the system opens the next page.
                for (const Alone& a : alone) {
                    const auto system = firstSystems.find(a.section);
                    ASSERT_NE(system, firstSystems.end()) << shape;
                    EXPECT_EQ(system->second, std::make_pair(a.page + 1, 0)) << shape << ": section " << a.section + 1;
                }
            }
        }
    }
}

// A composer's line put below a subtitle (or a title) that wraps on narrow paper stands clear of
// it, its underline too: at least a quarter of the smaller font's height between their ink.
TEST(PrintedPapers, AComposerBelowWrappedHeadingsStandsClearOfThem)
{
    const ScratchProfile profile;
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    int below = 0;
    for (const Paper& paper : kPapers) {
        for (const bool landscape : {false, true}) {
            const std::string shape = std::string(paper.name) + (landscape ? " lying" : " standing");
            NotedPages pages(LongHeadings());
            CVelmaroDoc& doc = *pages.doc;
            doc.subtitleFont.underline = 1;
            doc.paperSize = paper.code;
            doc.paperWidth = paper.width;
            doc.paperLength = paper.length;
            doc.orientation = landscape ? 1 : 0;
            ForEachPage(pages, [&](int page, const RecordingDeviceContext& dc, const PageLineTable&) {
                const std::vector<page_faults::Mark> marks = page_faults::MarksOf(dc);
                const auto inkOf = [&](const HeadingsNoted::Heading& heading) {
                    QRectF ink;
                    for (const page_faults::Mark& mark : marks) {
                        if (mark.call >= heading.firstCall && mark.call < heading.endCall)
                            ink = ink.united(mark.ink);
                    }
                    return ink;
                };
                for (const HeadingsNoted::Heading& composer : pages.noted.headings) {
                    if (composer.line != HeadingLine::Composer)
                        continue;
                    const QRectF under = inkOf(composer);
                    for (const HeadingsNoted::Heading& other : pages.noted.headings) {
                        if (other.section != composer.section || other.line == HeadingLine::Composer)
                            continue;
                        const QRectF over = inkOf(other);
                        // Only lines the composer stands under: side by side they share their height.
                        if (over.isEmpty() || under.isEmpty() || over.center().y() >= under.top()
                            || over.right() <= under.left() || under.right() <= over.left())
                            continue;
                        ++below;
                        const double gap = under.top() - over.bottom();
                        const double quarter = PageUnits::PointsToUnits(std::min(composer.points, other.points)) / 4.0;
                        EXPECT_GE(gap, quarter) << shape << ", page " << page << ": the composer "
                                                << (other.line == HeadingLine::Title ? "under the title" : "under the subtitle");
                    }
                }
            });
        }
    }
    EXPECT_GT(below, 0) << "some paper puts the composer below the wrapped headings";
}

} // namespace
