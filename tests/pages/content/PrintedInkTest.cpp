// The ink check over whole printed pages: no glyph or line of one element meets another's ink,
// outside the touches that belong to notation, on the pages of the test documents and of documents
// that put every sign where it is hardest to place.
#include "midi/MidiImportFixture.h"
#include "pages/InkStressDocuments.h"
#include "pages/PrintedInk.h"

#include "model/tablature/TabFormat.h"
#include "support/ScratchProfile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;
using ink_check::Shown;

void ExpectClear(std::unique_ptr<CVelmaroDoc> doc, const QString& name)
{
    ink_check::PrintedInk pages(*doc);
    const QStringList faults = pages.Faults(name);
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << Shown(faults);
}

// ---- Finds of one kind ----

// The two items a find names, each "kind what [place]".
struct Meeting {
    QString first;
    QString second;
    explicit Meeting(const QString& fault)
        : first(fault.section(u": "_s, 1).section(u" meets "_s, 0, 0)), second(fault.section(u" meets "_s, 1))
    {
    }
};

bool IsKind(const QString& item, std::initializer_list<const char*> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return item.startsWith(QLatin1StringView(kind) + u' '); });
}

// The column an item is drawn for, whichever of its notes.
QString ColumnOf(const QString& item) { return item.section(u'[', -1).chopped(1).section(u", slot"_s, 0, 0); }

// A family of finds: an item of a kind in `one` meeting an item of a kind in `other`, or its own
// column's where `own` is set.
struct Family {
    std::initializer_list<const char*> one;
    std::initializer_list<const char*> other;
    bool own = false;

    bool Holds(const QString& fault) const
    {
        const Meeting m(fault);
        const auto holds = [&](const QString& a, const QString& b) {
            return IsKind(a, one) && IsKind(b, other) && (!own || ColumnOf(a) == ColumnOf(b));
        };
        return holds(m.first, m.second) || holds(m.second, m.first);
    }
};

// The finds of a document not yet mended, each family in a test of its own.
const Family kSignOnItsBeamedStem{{"ornament"}, {"stem"}, true};
const Family kSignOnItsBeam{{"ornament"}, {"beam"}};
const Family kBeamOnNotesUnderIt{{"beam"}, {"head", "accidental"}};
const Family kSlurOnAnAccidental{{"slur"}, {"accidental"}};

// The faults of a document's pages, those of `families` or, with `others`, all but those.
QStringList FaultsOf(std::unique_ptr<CVelmaroDoc> doc, const QString& name, std::initializer_list<const Family*> families,
                     bool others)
{
    ink_check::PrintedInk pages(*doc);
    QStringList faults;
    for (const QString& fault : pages.Faults(name)) {
        const bool inFamily = std::any_of(families.begin(), families.end(), [&](const Family* f) { return f->Holds(fault); });
        if (inFamily != others)
            faults << fault;
    }
    return faults;
}

// ---- The check itself ----

struct DrawnChord {
    RecordingDeviceContext dc{format_test::PrinterDevice()};
    ink_check::detail::Outlines outlines;

    DrawnChord() { dc.SetMapMode(MapMode::HiEnglish); }
    // A stem of the column drawn as a line from the head at x upwards.
    void Stem(int column, int x)
    {
        const ScopedElement place(dc, {.section = 0, .staff = 0, .layer = 0, .measure = 0, .column = column});
        const ScopedElement stem(dc, ElementKind::Stem);
        dc.MoveTo(x, -1000);
        dc.LineTo(x, -800);
    }
    void Head(int column, int x)
    {
        const ScopedElement place(dc, {.section = 0, .staff = 0, .layer = 0, .measure = 0, .column = column});
        const ScopedElement head(dc, ElementKind::Head);
        const ScopedFont font(dc, Font(LogFont{.height = -160, .faceName = QStringLiteral("Liberation Serif")}));
        const ScopedTextAlign align(dc, TextAlign::Baseline | TextAlign::Center);
        dc.TextOut(x, -1030, QStringLiteral("o"));
    }
    QStringList Faults() { return ink_check::PageOverlaps(dc, 1, outlines); }
};

TEST(PrintedInk, TheCheckTellsTouchesOfNotationFromInkOverInk)
{
    MusicFonts::Load();
    DrawnChord own;
    own.Head(0, 1000);
    own.Stem(0, 1030);
    EXPECT_TRUE(own.Faults().isEmpty()) << Shown(own.Faults());

    DrawnChord foreign;
    foreign.Head(0, 1000);
    foreign.Stem(1, 1030);
    const QStringList faults = foreign.Faults();
    ASSERT_EQ(faults.size(), 1) << Shown(faults);
    EXPECT_TRUE(faults[0].contains(u"stem line") && faults[0].contains(u"head \"o\"")
                && faults[0].contains(u"column 2") && faults[0].contains(u"page 1 at 26."))
        << faults[0].toStdString();

    // What the clip box cuts away is not drawn.
    DrawnChord clipped;
    clipped.dc.IntersectClipRect(0, 0, 1020, -2000);
    clipped.Head(0, 1000);
    clipped.Stem(1, 1030);
    EXPECT_TRUE(clipped.Faults().isEmpty()) << Shown(clipped.Faults());
}

// ---- The test documents ----

std::unique_ptr<CVelmaroDoc> OpenTestFile(const char* file)
{
    MusicFonts::Load();
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(file))) << file;
    return doc;
}

void ExpectFileClear(const char* file)
{
    const ScratchProfile profile;
    ExpectClear(OpenTestFile(file), QString::fromLatin1(file).section(u'.', 0, 0));
}

TEST(PrintedInk, TheTestDocumentsPrintWithoutInkOverInk)
{
    for (const char* file : {"minimal.qv3", "pavana.qv3", "lute-suite.qv3", "ten-course.qv3"})
        ExpectFileClear(file);
}

// Its long slur on page 8, stretched over a wide measure, passes over the stem under it.
TEST(PrintedInk, TheBookOfEveryKindOfSignPrintsWithoutInkOverInk)
{
    const ScratchProfile profile;
    const QStringList faults = FaultsOf(OpenTestFile("rich-book.qv3"), u"rich-book"_s, {&kSlurOnAnAccidental}, true);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
}

// The long slur ends clear of the bracketed flat before its last head.
TEST(PrintedInk, ASlurEndsClearOfTheAccidentalBeforeItsLastHead)
{
    const ScratchProfile profile;
    const QStringList faults = FaultsOf(OpenTestFile("rich-book.qv3"), u"rich-book"_s, {&kSlurOnAnAccidental}, false);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
}

// ---- Every sign where it is hardest to place ----

TEST(PrintedInk, EveryOrnamentAndFingeringStandsClearInEveryTablatureFormat)
{
    const ScratchProfile profile;
    const struct {
        const char* name;
        int format;
    } kFormats[] = {
        {"french", TabFormat::French},
        {"italian", TabFormat::Italian},
        {"spanish", TabFormat::Spanish},
        {"german", TabFormat::German},
        {"german-2", TabFormat::GermanWithVariant(1)},
        {"german-3", TabFormat::GermanWithVariant(2)},
    };
    for (const auto& [name, format] : kFormats)
        ExpectClear(ink_stress::TabMarks(format), QStringLiteral("signs-%1").arg(QLatin1StringView(name)));
}

// Ornaments, dynamics and fingerings keep off the next column's notes and the bar lines: their
// columns take the room they need; a fingering moved aside passes the heads set beside a second.
TEST(PrintedInk, EverySignFingeringAndAccidentalOfStaffNotationStandsClear)
{
    const ScratchProfile profile;
    const QStringList faults = FaultsOf(ink_stress::StaffMarks(), u"staff-signs"_s,
                                        {&kBeamOnNotesUnderIt}, true);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
}

// A sign over a beamed group keeps clear of the whole beam, which slopes past its glyph, and of
// the group's stems, whichever note of its column the stem starts from.
TEST(PrintedInk, ASignOverABeamedGroupStandsClearOfItsBeamAndStems)
{
    const ScratchProfile profile;
    const QStringList faults = FaultsOf(ink_stress::StaffMarks(), u"staff-signs"_s, {&kSignOnItsBeamedStem, &kSignOnItsBeam}, false);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
}

// A beam keeps clear of its own heads, grace notes' too, and of the accidentals under it.
TEST(PrintedInk, ABeamStandsClearOfTheHeadsAndAccidentalsUnderIt)
{
    const ScratchProfile profile;
    const QStringList faults = FaultsOf(ink_stress::StaffMarks(), u"staff-signs"_s, {&kBeamOnNotesUnderIt}, false);
    EXPECT_TRUE(faults.isEmpty()) << Shown(faults);
}

TEST(PrintedInk, LyricsFiguresAndTheRestsOfLayersStandClear)
{
    const ScratchProfile profile;
    ExpectClear(ink_stress::SongWithContinuo(), QStringLiteral("song"));
    for (int layers = 2; layers <= 4; ++layers)
        ExpectClear(ink_stress::Layers(layers), QStringLiteral("layers-%1").arg(layers));
}

TEST(PrintedInk, TheAccidentalsOfTwoVoicesStruckTogetherStandApart)
{
    const ScratchProfile profile;
    ExpectClear(ink_stress::VoicesWithAccidentals(), QStringLiteral("voices-with-accidentals"));
}

// A four-voice fantasia imported as staff notation, as File > Open imports it with every track as
// notation: its silent layers rest under and over the others' chords, in every staff style.
struct ImportedInk : import::ImportTest {};

TEST_F(ImportedInk, AFourVoiceFantasiaImportedAsNotationPrintsWithoutInkOverInk)
{
    QFile file(QStringLiteral(VELMARO_TEST_DATA "/milano-1546.mid"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    UseOptions([](MidiTrackOptions& entries, MidiImportChoices&) {
        for (MidiTrackEntry& entry : entries) {
            if (entry.mode != MidiTrackEntry::Void)
                entry.mode = MidiTrackEntry::StaffNotation;
        }
        return true;
    });
    for (int style = 1; style <= 3; ++style) {
        auto doc = page_test::MakeDocument();
        CPiece& imported = *doc->AddSection();
        MemoryFile memory(bytes);
        ASSERT_TRUE(ImportMidi(imported, memory, MidiImportRequest(), true));
        imported.mensStyle = style;
        ExpectClear(std::move(doc), QStringLiteral("fantasia-style-%1").arg(style));
    }
}

} // namespace
