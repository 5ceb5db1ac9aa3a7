// The catalog over a folder of 1,000 documents spread over ten sub-folders: the first scan into
// an empty catalog, a rescan with no file changed, and writing and reading the catalog file.
#include "view/EditWindowFixtures.h"

#include "app/CVelmaroApp.h"
#include "app/catalog/CatalogLocation.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
using namespace edit_fixtures;

constexpr int kDocuments = 1000;
constexpr int kFolders = 10;
constexpr int kBars = 40;

// Two staves of tablature, every bar with its columns.
std::unique_ptr<CPiece> Duet(const QString& title)
{
    auto piece = MakeSection(u"TT", kBars, title);
    for (int i = 0; i < kBars; ++i) {
        SetTab(piece->BarAt(0, 0, i), {"3a.c.a.", "-..a...", "-.c....", "-a.....", "2.a.ca."});
        SetTab(piece->BarAt(1, 0, i), {"2c.a...", "-..ca..", "3a.....", "-.d...."});
    }
    SetMeter(*piece, 0, kMeterC);
    return piece;
}

// The text goes into the RTF as it is, so it must hold no braces or backslashes. The paragraph is
// centred, and fs32 counts half points, which makes 16 points.
QString RichHeading(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\qc\\f0\\fs32 %1\\par}").arg(text);
}

// The documents, written once by the program's own writer; the catalog file beside them.
struct DocumentFolder {
    // Declared first because the two paths below are built from it; it is also destroyed last, and
    // removes the files with it.
    QTemporaryDir dir;
    QString documents = dir.filePath(QStringLiteral("Music"));
    QString catalog = dir.filePath(QStringLiteral("data"));

    // A single document of two sections is laid out once and saved under a thousand names; between
    // saves only the headings and annotations change, which spares a layout per file.
    DocumentFolder()
    {
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(Duet(QString()));
        sections.push_back(Duet(QString()));
        const std::unique_ptr<CVelmaroDoc> doc = LaidOutDocument(std::move(sections));
        doc->footnoteText = QStringLiteral("Transcribed from the lute books");
        for (int i = 0; i < kDocuments; ++i) {
            for (int s = 0; s < 2; ++s) {
                CPiece& piece = doc->GetSection(s);
                // Numbers run on through the sections of all documents: document 0 holds Fantasia
                // 1 and 2, document 499 holds 999 and 1000.
                piece.title = RichHeading(QStringLiteral("Fantasia %1").arg(i * 2 + s + 1));
                piece.subtitle = RichHeading(QStringLiteral("for two lutes"));
                // The remainders make values repeat across files: 37 different composers and 7
                // sources, while the folio number differs in each document.
                piece.composer = RichHeading(QStringLiteral("Composer %1").arg(i % 37));
                piece.annotations = QStringLiteral("Source %1, folio %2.\r\nBar 12: a fret higher.").arg(i % 7).arg(i);
            }
            // Documents are dealt out in turn, 100 to a folder: number 123 goes into Book 3.
            const QString folder = QStringLiteral("%1/Book %2").arg(documents).arg(i % kFolders);
            // Makes the parent folder too, and succeeds when the folder is already there, as it is
            // from the eleventh document on.
            QDir().mkpath(folder);
            doc->OnSaveDocument(QStringLiteral("%1/Fantasia %2.qv3").arg(folder).arg(i));
        }
    }
};

// The files are written at the first call and shared by every benchmark after it, also when the
// library runs a function several times to settle its iteration count.
DocumentFolder& Folder()
{
    static DocumentFolder folder;
    return folder;
}

// Each benchmark function makes its own application over the shared documents. The first one made
// also pays for writing them, in its constructor and so before any timed loop.
struct Catalog {
    Catalog()
    {
        SetCatalogDataFolder(Folder().catalog);
        app.CatalogFolders.SetFolders({Folder().documents});
    }
    ~Catalog() { SetCatalogDataFolder(QString()); }
    CVelmaroApp app;
};

void FirstScanOfTheFolders(benchmark::State& state)
{
    Catalog catalog;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock before every pass; otherwise the second pass would already be a
        // rescan.
        catalog.app.Catalog.Clear();
        state.ResumeTiming();
        catalog.app.RescanCatalog();
    }
    state.counters["files"] = double(catalog.app.Catalog.Size());
}
BENCHMARK(FirstScanOfTheFolders)->Unit(benchmark::kMillisecond);

void RescanWithNoFileChanged(benchmark::State& state)
{
    Catalog catalog;
    // This untimed scan fills the catalog, so that the first timed pass finds the files known like
    // all later ones.
    catalog.app.RescanCatalog();
    for (auto _ : state)
        catalog.app.RescanCatalog();
    state.counters["files"] = double(catalog.app.Catalog.Size());
}
BENCHMARK(RescanWithNoFileChanged)->Unit(benchmark::kMillisecond);

void WriteTheCatalogFile(benchmark::State& state)
{
    Catalog catalog;
    // Gives the writer a full catalog to write.
    catalog.app.RescanCatalog();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.app.WriteCatalog());
    // Taken after the loop, so it is the size the last write left.
    state.counters["bytes"] = double(QFileInfo(CatalogFilePath()).size());
}
BENCHMARK(WriteTheCatalogFile)->Unit(benchmark::kMillisecond);

void ReadTheCatalogFile(benchmark::State& state)
{
    Catalog catalog;
    catalog.app.RescanCatalog();
    // Puts the file in place once; the loop then only clears the memory and reads it back.
    catalog.app.WriteCatalog();
    for (auto _ : state) {
        state.PauseTiming();
        catalog.app.Catalog.Clear();
        state.ResumeTiming();
        catalog.app.ReadCatalog();
    }
    // Since each pass clears the catalog first, this counts the entries that the last read brought
    // back, not those of the scan.
    state.counters["files"] = double(catalog.app.Catalog.Size());
}
BENCHMARK(ReadTheCatalogFile)->Unit(benchmark::kMillisecond);

} // namespace
