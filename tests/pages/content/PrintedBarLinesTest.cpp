// Bars printed at the narrowest and at the usual note spacing: no note, accidental, ornament,
// lyric or text is drawn over a bar line, the hook of an ending or its number, and no flag, ledger
// line or rhythm sign across it. The measures take the room of what their columns, lyrics and
// texts draw: flats before a bar's first chords, an ornament before its first or after its last
// letter, the flags and ledger lines of its first and last notes, a tablature rhythm sign with its
// flags, its last syllable, a text reaching towards its end.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/PrinterSettings.h"
#include "support/ScratchProfile.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace page_test;

constexpr int kBars = 3;
constexpr int kClef = 1;  // a note code is 10 less the step under the top line
constexpr quint32 kFlat = NoteFlags::Flat | NoteFlags::ExplicitAccidental;
// Ornaments of tablature drawn left of their letter and right of it.
constexpr quint32 kOrnamentLeft = 0x0400;
constexpr quint32 kOrnamentRight = 0x3800;
// The open course: "a" in French tablature.
constexpr quint8 kOpen = '0';

// A staff of notation in two layers, as Tablature to Mensural writes a piece: flattened chords
// at the start of every bar, a chord with a second (a head beside the stem) at its end.
void Flats(CPiece& section)
{
    constexpr int kHeadsBesideSeconds = 3;  // the style that moves such a head a whole pitch
    section.mensStyle = kHeadsBesideSeconds;
    section.SelectStaff(0);
    EXPECT_TRUE(section.AddLayer());
    section.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    for (int i = 0; i < kBars; ++i) {
        FillNotation(section.BarAt(0, 0, i), {{'2', {0, 2, 4}, kFlat}, {'2', {1, 2}}});
        FillNotation(section.BarAt(0, 1, i), {{'2', {5, 7}, kFlat}, {'2', {6}}});
    }
    section.BarAt(0, 1, 0).clef = kClef;
}

// Tablature letters on the first course and the sixth, the last column of the tablature and the
// last note of each layer of the staff notation in the bar end with flags, as Tablature to
// Mensural writes a piece (round heads, two layers, stems up in one and down in the other), and
// high notes with ledger lines open and close every layer.
void Flags(CPiece& section)
{
    constexpr int kRoundHeads = 3;
    constexpr int kLedgerLines = -4;  // two ledger lines over the staff
    section.mensStyle = kRoundHeads;
    section.tabFormat = TabFormat::French;
    section.SelectStaff(1);
    EXPECT_TRUE(section.AddLayer());
    section.SetLayerStemMode(1, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(1, 1, LayerStemModes::FixedDown, 1);
    for (int i = 0; i < kBars; ++i) {
        FillNotation(section.BarAt(1, 0, i), {{'4', {kLedgerLines}}, {'4', {2}}, {'5', {1}}, {'5', {kLedgerLines}}});
        FillNotation(section.BarAt(1, 1, i), {{'4', {7}}, {'4', {8}}, {'5', {6}}, {'5', {5}}});
        CBar& tab = section.BarAt(0, 0, i);
        format_test::SetTabColumns(tab, {{4}, {4}, {5}, {5}});
        for (int c = 0; c <= tab.GetLastColumn(); ++c) {
            BarColumn column = *tab.GetColumn(c);
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = kOpen;
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kSixthCourse)] = kOpen;
            tab.SetColumn(c, column);
        }
    }
}

// Tablature whose rhythm signs are note heads with stems and flags (style 7), on a staff without
// its two bottom lines: notes on the lowest courses draw their ledger lines, at the bar's first
// column and at its last.
void RhythmHeadsAndLedgerLines(CPiece& section)
{
    constexpr int kHeadsWithStems = 7;
    section.tabStyle = kHeadsWithStems;
    section.tabFormat = TabFormat::French;
    section.Staff(0).linesOption = StaffLinesOption::Four;
    for (int i = 0; i < kBars; ++i) {
        CBar& bar = section.BarAt(0, 0, i);
        format_test::SetTabColumns(bar, {{5}, {3}, {4}, {5}});
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            BarColumn column = *bar.GetColumn(c);
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = BarColumn::kBlank;
            column[BarColumn::Tab::CharByte(BarColumn::Tab::kSixthCourse - c % 2)] = kOpen;
            bar.SetColumn(c, column);
        }
    }
}

// A long syllable under every bar's last note.
void Lyrics(CPiece& section)
{
    for (int i = 0; i < kBars; ++i) {
        FillNotation(section.BarAt(0, 0, i), {{'4', {2}}, {'4', {3}}});
        section.BarAt(0, 0, i).SetColumnText(1, QStringLiteral("e-lei-son"));
    }
}

// A text that begins in the bar and one above it attached to the bar's last column.
void Texts(CPiece& section)
{
    for (int i = 0; i < kBars; ++i) {
        BarText free;
        free.text = QStringLiteral("poco ritardando");
        free.x = 60;
        free.y = 60;
        free.size = quint16(10 | (1 << BarText::kAlignShift));
        BarText attached = free;
        attached.text = QString(QChar(BarText::kAttachedMark)) + QChar(char16_t(section.BarAt(0, 0, i).GetColumnCount()))
                        + QStringLiteral("dolce");
        attached.x = 10;
        attached.y = 120;
        section.BarAt(0, 0, i).Texts().push_back(free);
        section.BarAt(0, 0, i).Texts().push_back(attached);
    }
}

// Letters on the first and third courses, the first column's with an ornament before them and the
// last one's with one after them, on their own side or the other.
void Ornaments(CPiece& section)
{
    for (int i = 0; i < kBars; ++i) {
        CBar& bar = section.BarAt(0, 0, i);
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            BarColumn column = *bar.GetColumn(c);
            for (const int course : {0, 2}) {
                const int position = BarColumn::Tab::kFirstCourse + course;
                column[BarColumn::Tab::CharByte(position)] = quint8('0' + (i + c + course) % 4);
                const quint32 side = i % 2 ? NoteFlags::OrnamentVariant : 0;
                if (c == 0)
                    column.SetTabFlags(position, (i % 2 ? kOrnamentRight : kOrnamentLeft) | side);
                else if (c == bar.GetLastColumn())
                    column.SetTabFlags(position, (i % 2 ? kOrnamentLeft : kOrnamentRight) | side);
            }
            bar.SetColumn(c, column);
        }
    }
}

// A section of each, every one a line of three bars at its own width.
std::unique_ptr<CVelmaroDoc> Transcription(int minimumSpacing)
{
    auto doc = MakeDocument();
    Flats(AddSection(*doc, u"M", kBars, 2, QStringLiteral("Flats")));
    Flags(AddSection(*doc, u"TM", kBars, 4, QStringLiteral("Flags")));
    RhythmHeadsAndLedgerLines(AddSection(*doc, u"T", kBars, 4, QStringLiteral("Rhythm heads")));
    Lyrics(AddSection(*doc, u"M", kBars, 2, QStringLiteral("Lyrics")));
    Texts(AddSection(*doc, u"T", kBars, 2, QStringLiteral("Texts")));
    Ornaments(AddSection(*doc, u"T", kBars, 2, QStringLiteral("Ornaments")));
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
        doc->GetSection(i).minimumSpacing = minimumSpacing;
    return doc;
}

// The book: lyrics over a staff of notation up to the endings' hooks.
std::unique_ptr<CVelmaroDoc> Book(int minimumSpacing)
{
    MusicFonts::Load();
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3")));
    for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
        doc->GetSection(i).minimumSpacing = minimumSpacing;
    return doc;
}

struct Piece {
    const char* name;
    std::unique_ptr<CVelmaroDoc> (*make)(int minimumSpacing);
    // Whether nothing is drawn across the bar lines beyond their ends either: the book's tempo
    // mark runs on over the staff past its first bar line.
    bool nothingAcross;
};

// Over and under the staves of a line, the room in which the signs of its columns stand.
constexpr double kSignsRoom = 400;

TEST(PrintedBarLines, NothingIsDrawnOverABarLineAtAnySpacing)
{
    const ScratchProfile profile;
    // The book's paper becomes the application printer's, which new documents take.
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    for (const Piece& piece : {Piece{"transcription", Transcription, true}, Piece{"book", Book, false}}) {
        for (const int spacing : {10, 350}) {
            SystemPages pages(piece.make(spacing));
            const int count = pages.engine.Repaginate();
            ASSERT_GT(count, 0);
            for (int p = 1; p <= count; ++p) {
                PageLineTable table;
                const auto dc = pages.Record(p, &table);
                QStringList faults = page_faults::MeasureOverruns(*dc, table);
                if (piece.nothingAcross)
                    faults << page_faults::SignsAcrossBarLines(*dc, table, kSignsRoom);
                EXPECT_TRUE(faults.isEmpty()) << piece.name << " at spacing " << spacing << ", page " << p << ":\n  "
                                              << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
                if (!faults.isEmpty())
                    SavePagePicture(pages.engine, p, QStringLiteral("bar-lines-%1-%2").arg(piece.name).arg(spacing));
            }
        }
    }
}

} // namespace
