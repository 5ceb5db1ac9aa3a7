/*
 * Pins the stored form of a bar byte by byte. Records are put together by hand with ByteBuilder,
 * read through Load and checked field by field, and Store writes bars back so that their bytes can
 * be held against the same hand-made record, which exposes a mistake that reading and writing
 * share. RichBar supplies filled bars for round trips that have no fixed bytes to match. Records
 * of older versions are only read, and damaged or shortened ones must end in an ArchiveException.
 */
#include "BarFixtures.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/files/LoadFlags.h"
#include "model/files/StoredRanges.h"
#include "model/tablature/TabFormat.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <limits>

using namespace bar_test;
namespace NF = NoteFlags;

namespace {
QByteArray Store(const CBar& bar)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    // Serialize works in both directions, chosen by the archive's mode, and is not const because
    // loading fills the bar. The cast lets the tests store a const bar.
    const_cast<CBar&>(bar).Serialize(ar);
    return file.Data();
}

std::unique_ptr<CBar> Load(const QByteArray& bytes)
{
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    auto bar = std::make_unique<CBar>();
    bar->Serialize(ar);
    // Correct fields do not prove that the reader took the right number of bytes, so the position
    // is compared with the record's length. EXPECT rather than ASSERT lets the caller's own checks
    // still run on the returned bar.
    EXPECT_EQ(file.GetPosition(), bytes.size()) << "the whole record is read";
    return bar;
}

// Pieces of the stored record, written from the format's tables.
ByteBuilder& EmptyTexts(ByteBuilder& b) // versions 16 and later
{
    // One zero count for each of the eight parallel lists: six lists of numbers, then the faces,
    // then the texts.
    return b.u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
}
ByteBuilder& EmptyFootnotes(ByteBuilder& b) { return b.u16(0).u16(0).u16(0); }

// Version 17, tablature: texts, three entries with fingering offsets (one the French bass '0'),
// spacing, a slur and a barré sign, a footnote.
QByteArray TabFixture()
{
    ByteBuilder b;
    // The second word holds the version in its high byte (0x11 is 17) and the beat code in its low
    // byte. The last word is packed: the low byte is the layout, the top six bits are the size of
    // the bar number offset (0x8000 is 32 << 10), and the two bits of 0x0300 are the system break
    // and the minus sign.
    b.u16(0x0412).u16(0x1106).u16(96).u16(0xFFFD).u16(0x0604).u16(0x8300);
    // Each list has its own count in front, so one text is spread over eight lists: x 250, y
    // 0xFFD8 (-40), size, a field left at 0, weight 700, style 2, then face and text on the next
    // line.
    b.u16(1).u16(250).u16(1).u16(0xFFD8).u16(1).u16(0x010C).u16(1).u16(0).u16(1).u16(700).u16(1).u16(2);
    b.u16(1).str("Arial").u16(1).str("Vif");
    // The index of the last column is stored, not the number of columns, so 1 announces two
    // columns.
    b.u16(1);                                                      // last column
    // A count, then five bytes per entry: position, character and three flag bytes, lowest first.
    // Position 0 is the rhythm sign. The marks 0x20 and 0x40 on positions 3 and 8 are what make
    // two offset bytes per position follow the entries.
    b.u8(3).bytes({0, 4, 0x12, 0, 0}).bytes({3, '2', 0x20, 0, 2}).bytes({8, 0xFF, 0x40, 0, 0x08});
    b.bytes({0xFD, 0x06}).bytes({0x01, 0x02});                     // fingering of positions 3 and 8
    b.u8(0);                                                       // a blank column
    // Both lists begin with the start space, so two columns need three values. A fine offset
    // counts in 31sts and is added to the width: column 0 is 1.5 + 31/31 = 2.5, and column 1 is
    // 2.25 - 4/31 because 0xFC is -4.
    b.u16(3).f32(-1.4f).f32(1.5f).f32(2.25f).u16(3).bytes({0, 31, 0xFC});
    // Three parallel lists: the packed ends, the kinds and the shapes. The top byte of the packed
    // word is the signed position delta, so 0xFE in the second span means -2.
    b.u16(2).u32(0x00030100).u32(0xFE060001).u16(2).bytes({1, 19}).u16(2).u32(0x80800000).u32(0x88800000);
    b.u16(0xFFFF);                                                 // clef -1
    b.u16(1).str("ed.").u16(1).u16(15).u16(1).u16(0xFFFB);
    return b;
}

// Version 17, staff notation: a chord of two with first and second fingering marks, a line.
QByteArray StaffFixture(float startSpace = 0.5f, float firstWidth = 1.0f)
{
    ByteBuilder b;
    // 0x7C01 is layout 1 with 31 << 10 above it: a bar number offset of +31, with neither the
    // break nor the minus bit set.
    b.u16(0).u16(0x1104).u16(0).u16(2).u16(0).u16(0x7C01);
    EmptyTexts(b);
    b.u16(0);
    // Staff entries take six bytes: sign, note and four flag bytes, lowest first. In the last byte
    // 0x01 announces a first fingering mark and 0x08 a second one, and each adds one pair of
    // offsets after the notes.
    b.u8(2).bytes({'4', 9, 0x10, 0, 0, 0x01}).bytes({'4', 7, 0, 0x20, 0, 0x08});
    b.bytes({2, 0xFF}).bytes({0xFC, 4});                           // slot 0 first mark, slot 1 second mark
    b.u16(2).f32(startSpace).f32(firstWidth).u16(2).bytes({0, 0});
    b.u16(1).u32(0x02040000).u16(1).u8(4).u16(1).u32(0x80808080);
    b.u16(2);
    // Texts under the columns are stored for staff layouts only. The tablature record goes
    // straight from the clef to the footnotes.
    b.u16(1).str("Ky-");
    EmptyFootnotes(b);
    return b;
}

// Column bytes are unsigned. The cast restores the sign of a fingering offset, so that 0xFD reads
// as -3.
int Dx(const CBar& bar, int column, int byte) { return qint8((*bar.GetColumn(column))[byte]); }

// A bar with something in every field, for round trips.
std::unique_ptr<CBar> RichBar(int layout)
{
    auto bar = MakeBar(layout, 3);
    bar->SetBarFlags(BarFlags::RepeatStart | BarFlags::NumericMeter);
    bar->tempo = 72;
    bar->beatCode = 5;
    bar->key = 12;
    bar->clef = 3;
    bar->numericMeter = 0x0308;
    bar->systemBreak = 1;
    bar->SetBarNumberOffset(-17);
    BarText text;
    // Control characters, a dash and a symbol outside Latin-1 show whether the text survives
    // storing without being narrowed or trimmed.
    text.text = QStringLiteral("\x01\x02") + QString::fromUtf8("Agnus Dei \xE2\x80\x94 ") + QChar(0x263A);
    text.x = -12;
    text.y = 300;
    text.size = 0x0210;
    text.face = QStringLiteral("Garamond");
    bar->Texts().push_back(text);
    bar->Footnotes().push_back({QStringLiteral("sic"), 3, -4});
    if (BarLayout::IsStaff(layout)) {
        bar->PutStaffNote(3, '4', NF::Dot, 1);
        // 0x01000000 is the first fingering mark. Without it the record has no place for the
        // offsets set on the next line, and they would be lost on storing.
        bar->PutStaffNote(1, '+', 0x01000000, 1);
        bar->SetFingeringPos(0, -5, 6, 0); // the new first note carries the mark
        bar->SetCurrentColumnText(QStringLiteral("glo-"));
        // The note and text calls name no column and work on the one under the cursor, so the
        // column 0 work has to be finished before the cursor moves.
        bar->SetCurrentColumn(1);
        bar->PutStaffNote(4, '5', 0, 1);
        if (layout == BarLayout::StaffTwoRhythms)
            bar->SetSecondRhythm(true);
    } else {
        bar->PutTabNote(0, '4', 0, TabFormat::French);
        bar->PutTabNote(3, 'c', NF::TabColour, TabFormat::French);
        bar->PutTabNote(3, -1, 0x40 | NF::TabColour, TabFormat::French);
        bar->SetFingeringPos(3, 7, -8, TabFormat::French);
        bar->PutTabNote(8, '0', 0, TabFormat::French);
        bar->PutTabNote(8, -1, 0x80, TabFormat::French);
        bar->SetFingeringPos(8, -9, 10, TabFormat::French);
        bar->PutTabNote(9, 'A', 0, TabFormat::French);
        bar->SetCurrentColumn(1);
        bar->PutTabNote(0, '5', 0, TabFormat::French);
        bar->PutTabNote(0, '.', 0, TabFormat::French);
    }
    bar->AddSpan(0, 3, 2, 1, SpanKind::Slur, 1, 0, 0, 0, 0);
    bar->AddSpan(1, 4, 0, 0, SpanKind::AdjustableLine, 1, 1, -2, 3, -4);
    bar->SetColumnSpacing(1.75f, 0);
    bar->SetFineOffset(-0.5f, 1);
    bar->SetStartSpace(-1.4f, 1);
    return bar;
}
} // namespace

TEST(BarArchive, ReadsATablatureBarFieldByField)
{
    const auto bar = Load(TabFixture());
    EXPECT_EQ(bar->TestBarFlags(0xFFFF), 0x0412);
    EXPECT_EQ(bar->GetVersion(), 17);
    EXPECT_EQ(bar->beatCode, 6);
    EXPECT_EQ(bar->tempo, 96);
    EXPECT_EQ(bar->key, -3);
    EXPECT_EQ(bar->numericMeter, 0x0604);
    EXPECT_EQ(bar->GetLayout(), BarLayout::Tablature);
    EXPECT_EQ(bar->systemBreak, 1);
    // 32 is the first size that needs the top bit of the packed word, so a reader that took the
    // word as signed would go wrong here.
    EXPECT_EQ(bar->GetBarNumberOffset(), -32);
    ASSERT_EQ(bar->Texts().size(), 1);
    const BarText& text = bar->Texts()[0];
    EXPECT_EQ(text.text, QStringLiteral("Vif"));
    EXPECT_EQ(text.x, 250);
    EXPECT_EQ(text.y, -40);
    EXPECT_EQ(text.size, 0x010C);
    EXPECT_EQ(text.weight, 700);
    EXPECT_EQ(text.style, 2);
    EXPECT_EQ(text.face, QStringLiteral("Arial"));

    ASSERT_EQ(bar->GetColumnCount(), 2);
    // The cursors are not part of the record. A loaded bar starts at its first column and
    // position.
    EXPECT_EQ(bar->GetCurrentColumn(), 0);
    EXPECT_EQ(bar->GetPositionCursor(), 0);
    const BarColumn& c = *bar->GetColumn(0);
    EXPECT_EQ(c.RhythmSign(), 4);
    EXPECT_EQ(c.TabFlags(0), 0x12u);
    EXPECT_EQ(c[3], '2');
    // The third flag byte lands in bits 16 to 23: the bytes 0x20, 0, 2 make 0x020020.
    EXPECT_EQ(c.TabFlags(3), 0x020020u);
    EXPECT_EQ(c[8], 0xFF) << "the French bass '0' is kept";
    EXPECT_EQ(c.TabFlags(8), 0x080040u);
    // The offsets of position p lie at byte 28 + 4p of the column: 40 for position 3 and 60 for
    // position 8.
    EXPECT_EQ(Dx(*bar, 0, 40), -3);
    EXPECT_EQ(Dx(*bar, 0, 41), 6);
    EXPECT_EQ(Dx(*bar, 0, 60), 1);
    EXPECT_EQ(Dx(*bar, 0, 61), 2);
    EXPECT_EQ(*bar->GetColumn(1), BarColumn::BlankTab());

    EXPECT_FLOAT_EQ(bar->GetStartSpace(1.0f), -1.4f);
    EXPECT_FLOAT_EQ(bar->GetColumnWidth(0), 2.5f);
    EXPECT_FLOAT_EQ(bar->GetColumnWidth(1), 2.25f - 4 / 31.0f);
    ASSERT_EQ(bar->GetSpanCount(), 2);
    EXPECT_EQ(bar->SpanAt(0), (BarSpan{0x00030100, 1, 0x80800000}));
    EXPECT_EQ(bar->SpanAt(1).PositionDelta(), -2);
    EXPECT_EQ(bar->SpanAt(1).kind, 19);
    EXPECT_EQ(bar->SpanAt(1).shape, 0x88800000u);
    EXPECT_EQ(bar->clef, -1);
    ASSERT_EQ(bar->Footnotes().size(), 1);
    EXPECT_EQ(bar->Footnotes()[0], (BarFootnote{QStringLiteral("ed."), 15, -5}));

    // The stored 0xFF is an internal form. Asked in the French format, the bar has to give back
    // the '0' that the user typed.
    quint8 shown = 0;
    quint32 flags = 0;
    bar->GetTabNote(8, shown, flags, TabFormat::French);
    EXPECT_EQ(shown, '0');
}

TEST(BarArchive, ReadsAStaffBarFieldByField)
{
    const auto bar = Load(StaffFixture());
    EXPECT_EQ(bar->GetLayout(), BarLayout::Staff);
    EXPECT_EQ(bar->GetBarNumberOffset(), 31);
    EXPECT_EQ(bar->key, 2);
    EXPECT_EQ(bar->beatCode, 4);
    const BarColumn& c = *bar->GetColumn(0);
    // A staff column keeps the sign as a character, '4', whereas a tablature column keeps the bare
    // number 4.
    EXPECT_EQ(c.RhythmSign(), '4');
    EXPECT_EQ(c[1], 9);
    EXPECT_EQ(c[2], 7);
    // Note slots beyond the stored notes must hold blanks, not zeros, because columns are compared
    // as a whole.
    EXPECT_EQ(c[3], ' ');
    EXPECT_EQ(c.StaffFlags(0), 0x01000010u);
    EXPECT_EQ(c.StaffFlags(1), 0x08002000u);
    int dx = 0, dy = 0;
    ASSERT_TRUE(bar->GetFingeringPos(0, dx, dy, 0));
    EXPECT_EQ(std::pair(dx, dy), std::pair(2, -1));
    ASSERT_TRUE(bar->GetSecondFingeringPos(1, dx, dy));
    EXPECT_EQ(std::pair(dx, dy), std::pair(-4, 4));
    EXPECT_EQ(bar->SpanAt(0).kind, SpanKind::AdjustableLine);
    EXPECT_EQ(bar->SpanAt(0).PositionDelta(), 2);
    EXPECT_EQ(bar->clef, 2);
    EXPECT_EQ(bar->ColumnTexts(), QStringList{QStringLiteral("Ky-")});
}

TEST(BarArchive, WritesTheFixturesByteForByte)
{
    // Compared as hex so that a failure prints readable bytes.
    for (const QByteArray& fixture : {TabFixture(), StaffFixture()})
        EXPECT_EQ(Store(*Load(fixture)).toHex(), fixture.toHex());

    // A staff bar with one blank column: the smallest complete record.
    const auto blank = MakeBar(BarLayout::Staff, 1);
    ByteBuilder b;
    // 255 is the key of a new bar, and the last word is just the layout, 1 for staff.
    b.u16(0).u16(0x1104).u16(0).u16(255).u16(0).u16(1);
    // After the texts come last column 0 with no notes, then start space 0 and width 1 with their
    // two fine offsets. The one empty column text on the next line stays, because a staff bar
    // keeps a text for each column.
    EmptyTexts(b).u16(0).u8(0).u16(2).f32(0.0f).f32(1.0f).u16(2).bytes({0, 0});
    b.u16(0).u16(0).u16(0).u16(0).u16(1).u8(0);
    EmptyFootnotes(b);
    EXPECT_EQ(Store(*blank).toHex(), QByteArray(b).toHex());
}

TEST(BarArchive, StoringTrimsOrPadsTheSpacing)
{
    auto bar = MakeBar(BarLayout::Tablature, 2);
    // Setting a width for column 6 makes the spacing longer than the two-column bar. Storing may
    // write only the entries that belong to columns.
    bar->SetColumnSpacing(3.0f, 6);
    auto loaded = Load(Store(*bar));
    EXPECT_THROW(loaded->GetColumnWidth(2), InvalidArgumentException) << "trimmed to the columns";
    bar->AppendColumn(BarColumn::BlankTab());
    // Only column 6 was ever given a width, so the column appended at index 2 must come back with
    // the default of 1.
    EXPECT_FLOAT_EQ(Load(Store(*bar))->GetColumnWidth(2), 1.0f);
}

TEST(BarArchive, SpacingThatIsNoNumberReadsAsMissing)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The minus infinity goes into the start space and the NaN into the width. Both are replaced
    // by 1.
    const auto bar = Load(StaffFixture(-kInfinity, kNaN));
    EXPECT_FLOAT_EQ(bar->GetColumnWidth(0), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetStartSpace(1.0f), 1.0f);
    // Each value is judged by itself: an infinite start space does not cost the column its valid
    // 2.5.
    EXPECT_FLOAT_EQ(Load(StaffFixture(kInfinity, 2.5f))->GetColumnWidth(0), 2.5f);
}

TEST(BarArchive, SpacingBeyondAnyLayoutIsCutBackToTheLargest)
{
    constexpr float kMost = StoredRanges::kMaxSpacing;
    // Finite values are cut back, not replaced, and they keep their sign: -1e30 becomes
    // -kMaxSpacing. The last row lies inside the range and must pass unchanged, fraction included.
    const struct {
        float start;
        float column;
        float startRead;
        float columnRead;
    } cases[] = {
        {2.2e24f, -1e30f, kMost, -kMost},
        {-3e9f, 3e9f, -kMost, kMost},
        {3072.5f, -2.5f, 3072.5f, -2.5f},
    };
    for (const auto& c : cases) {
        const auto bar = Load(StaffFixture(c.start, c.column));
        EXPECT_FLOAT_EQ(bar->GetStartSpace(1.0f), c.startRead) << c.start;
        EXPECT_FLOAT_EQ(bar->GetColumnWidth(0), c.columnRead) << c.column;
    }
}

TEST(BarArchive, RichBarsSurviveWriteReadWrite)
{
    for (const int layout : {BarLayout::Tablature, BarLayout::Staff, BarLayout::StaffTwoRhythms}) {
        SCOPED_TRACE(layout);
        const auto bar = RichBar(layout);
        const QByteArray plain = Store(*bar);
        const auto loaded = Load(plain);
        EXPECT_EQ(Store(*loaded).toHex(), plain.toHex());
        // Equal bytes alone would not reveal a field that is never written, so the loaded bar is
        // also compared with the bar it came from.
        EXPECT_EQ(loaded->Texts()[0], bar->Texts()[0]);
        for (int k = 0; k < bar->GetColumnCount(); ++k)
            EXPECT_EQ(*loaded->GetColumn(k), *bar->GetColumn(k)) << "column " << k;

        std::unique_ptr<CBar> unmasked;
        QByteArray masked;
        {
            // The flag holds for the guard's scope and affects both storing and loading, so the
            // masked bytes have to be loaded before the scope ends.
            const LoadFlagGuard locked(LoadFlag::ProtectedLoadFlag, 1);
            masked = Store(*bar);
            EXPECT_NE(masked, plain) << "the note bytes are masked";
            EXPECT_EQ(masked.size(), plain.size());
            unmasked = Load(masked);
            EXPECT_EQ(Store(*unmasked).toHex(), masked.toHex());
        }
        // Stored again with the flag cleared, the bar must give the plain bytes. This shows that
        // loading took the mask off instead of keeping masked notes in memory.
        EXPECT_EQ(Store(*unmasked).toHex(), plain.toHex());
    }
    EXPECT_EQ(GetLoadFlag(LoadFlag::ProtectedLoadFlag), 0) << "the guard puts the flag back";
}

TEST(BarArchive, FrenchBassZeroKeepsTheBarInStep)
{
    // A bass '0' (stored 0xFF) with a fingering mark, then a course with one, then more columns.
    auto bar = MakeBar(BarLayout::Tablature, 2);
    bar->PutTabNote(8, '0', 0, TabFormat::French);
    bar->PutTabNote(8, -1, 0x20, TabFormat::French);
    bar->SetFingeringPos(8, 3, 4, TabFormat::French);
    // The span and the clef follow the columns in the record. If the reader missed the two offset
    // bytes of position 8, it would take the next count from the wrong place and these values
    // would come out wrong.
    bar->AddSpan(1, 2, 0, 1, SpanKind::Slur, 1, 0, 0, 0, 0);
    bar->clef = 5;
    const auto loaded = Load(Store(*bar));
    EXPECT_EQ(*loaded->GetColumn(0), *bar->GetColumn(0));
    EXPECT_EQ(loaded->GetSpanCount(), 1);
    EXPECT_EQ(loaded->clef, 5);
}

TEST(BarArchive, BarNumberOffsetsKeepTheirSign)
{
    // The size occupies six bits beside a separate sign bit. 31 and 32 lie on either side of the
    // word's top bit, and 63 is the largest size that fits.
    for (const int offset : {0, 1, -1, 31, -31, 32, -32, 63, -63}) {
        auto bar = MakeBar(BarLayout::Tablature, 1);
        bar->SetBarNumberOffset(offset);
        EXPECT_EQ(Load(Store(*bar))->GetBarNumberOffset(), offset);
    }
    auto bar = MakeBar(BarLayout::Tablature, 1);
    // The setter limits the value instead of dropping high bits: -100 becomes -63, where keeping
    // the low six bits of 100 would give 36.
    bar->SetBarNumberOffset(-100);
    EXPECT_EQ(bar->GetBarNumberOffset(), -63) << "the stored magnitude has six bits";
}

TEST(BarArchive, ABarWithoutColumnsComesBackWithOne)
{
    for (const int layout : {BarLayout::Tablature, BarLayout::Staff}) {
        auto bar = MakeBar(layout, 1);
        bar->DeleteColumn(0);
        const auto loaded = Load(Store(*bar));
        ASSERT_EQ(loaded->GetColumnCount(), 1);
        EXPECT_EQ(*loaded->GetColumn(0), BarColumn::Blank(layout));
        EXPECT_EQ(loaded->GetCurrentColumn(), 0);
        // The blank column is supplied while loading, so the spacing and, for staff bars, the
        // column texts must grow with it. Otherwise these calls would reach past the end of their
        // lists.
        EXPECT_NO_THROW(loaded->GetColumnWidth(0));
        EXPECT_NO_THROW(loaded->GetCurrentColumnWidth());
        EXPECT_EQ(loaded->ColumnTexts().size(), BarLayout::IsStaff(layout) ? 1 : 0);
        if (BarLayout::IsStaff(layout)) {
            EXPECT_NO_THROW(loaded->GetCurrentColumnText());
        }
    }
}

TEST(BarArchive, IsStoredAsAnObjectOfClassCBar)
{
    const auto bar = MakeBar(BarLayout::Tablature, 1);
    MemoryFile file;
    {
        // The storing archive is closed before the same file is rewound and read through a second
        // one.
        Archive ar(file, Archive::Mode::Store);
        ar.WriteObject(bar.get());
    }
    // An object is preceded by its class: the tag 0xFFFF, the number 1, the length of the name (4)
    // and the name itself. Renaming the class would change the stored bytes.
    EXPECT_TRUE(file.Data().startsWith(QByteArray(ByteBuilder().u16(0xFFFF).u16(1).u16(4)) + "CBar"));
    file.Seek(0, FileStream::SeekFrom::Begin);
    Archive ar(file, Archive::Mode::Load);
    const auto loaded = ar.ReadObject<CBar>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetColumnCount(), 1);
}

// ---- Older versions ----

TEST(BarArchive, Version0)
{
    ByteBuilder b;
    // The flag 0x0100 is now 0x0400, so 0x0103 reads as 0x0403. This version has no place for a
    // beat code or a key, which come out as 4 and 255.
    b.u16(0x0103).u16(0x0050);                     // old final-bar bit; tempo 80 in the low byte
    b.u16(5).u16(7).u16(12).str("Hi");            // the one optional text, in millimetres
    b.u16(0);
    // Each entry is a single word with the position in its low byte and the character above it:
    // 0x02213204 is position 4 with 0x32, the character '2'.
    b.u16(2).u32(0x00000300).u32(0x02213204);      // rhythm 3; position 4 fret 2 with old flags
    // Byte 2 is signed: 0xEE is -18, or -(1 * 16 + 2), which gives position 2 and delta -1. The
    // top byte is the kind.
    b.u16(1).u32(0x01EE0201);                      // slur: position and delta packed in byte 2
    const auto bar = Load(b);
    EXPECT_EQ(bar->TestBarFlags(0xFFFF), 0x0403);
    EXPECT_EQ(bar->tempo, 80);
    EXPECT_EQ(bar->beatCode, 4);
    EXPECT_EQ(bar->key, 255);
    ASSERT_EQ(bar->Texts().size(), 1);
    EXPECT_EQ(std::pair(bar->Texts()[0].x, bar->Texts()[0].y), std::pair(qint16(50), qint16(70)));
    const BarColumn& c = *bar->GetColumn(0);
    EXPECT_EQ(c.RhythmSign(), 3);
    EXPECT_EQ(c[4], '2');
    EXPECT_EQ(c.TabFlags(4), 0x020120u) << "bits moved, ordinal 2 added";
    EXPECT_EQ(std::pair(Dx(*bar, 0, 44), Dx(*bar, 0, 45)), std::pair(-8, 5)) << "default fingering offset";
    EXPECT_EQ(bar->SpanAt(0).StartPosition(), 2);
    EXPECT_EQ(bar->SpanAt(0).PositionDelta(), -1);
    EXPECT_EQ(bar->SpanAt(0).shape, BarSpan::kDefaultShape);
    EXPECT_EQ(bar->clef, 0);
    // No spacing is stored in this version, and the width then reads as 0, not as the 1 that
    // replaces a value that is no number.
    EXPECT_FLOAT_EQ(bar->GetColumnWidth(0), 0.0f);
}

TEST(BarArchive, Versions1And2)
{
    ByteBuilder v1;
    v1.u16(0).u16(0x0100).u16(0).u16(0).u16(0).str("");
    // The flag byte 0x01 moves up to bit 8, as in version 0. The other two bytes are not carried
    // over as they stand: the result is 0x040100.
    v1.u16(0).u8(1).bytes({4, '3', 0x01, 0x03, 0x05});
    v1.u16(0);
    const auto bar1 = Load(v1);
    EXPECT_TRUE(bar1->Texts().empty()) << "an empty text is no text";
    EXPECT_EQ(bar1->GetColumn(0)->TabFlags(4), 0x040100u);

    ByteBuilder v2;
    v2.u16(0).u16(0x0200).u16(0).u16(0).u16(0).str("");
    v2.u16(1);
    // Rhythm 8 was the old way to write a fermata, so it becomes a flag on a blank sign. The
    // unusable character is dropped, but its five bytes must still be consumed, or the second
    // column would be misread.
    v2.u8(2).bytes({0, 8, 0, 0, 0}).bytes({5, 0x85, 0, 0, 0});   // rhythm 8; a character with bit 7
    v2.u8(1).bytes({3, '4', 0, 0, 0});
    // Here byte 2 is positive: 0x23 is 2 * 16 + 3, so the position is 3 and the delta 2.
    v2.u16(1).u32(0x02230100);
    const auto bar2 = Load(v2);
    const BarColumn& c = *bar2->GetColumn(0);
    EXPECT_EQ(c.RhythmSign(), ' ');
    EXPECT_EQ(c.TabFlags(0), NF::Fermata);
    EXPECT_EQ(c[5], ' ') << "skipped";
    EXPECT_EQ((*bar2->GetColumn(1))[3], '4');
    EXPECT_EQ(bar2->SpanAt(0).StartPosition(), 3);
    EXPECT_EQ(bar2->SpanAt(0).PositionDelta(), 2);
    EXPECT_EQ(bar2->SpanAt(0).kind, 2);
}

TEST(BarArchive, Version3StaffBar)
{
    ByteBuilder b;
    // Until the tempo got a word of its own, it sat in the low byte of the version word. In 0x1701
    // the offset is 0x1400, or 5 << 10, and 0x0300 adds the break and the minus sign.
    b.u16(0).u16(0x0340).u16(0xFFFE).u16(0x0302).u16(0x1701);     // packed: layout 1, break, -5
    b.u16(0).u16(0).u16(0).str("");
    b.u16(0);
    // Staff entries still have five bytes here, with three flag bytes, so no fingering marks can
    // be stored.
    b.u8(2).bytes({'4', 7, 0x00, 0x80, 0x00}).bytes({'4', 5, 0x00, 0x10, 0x00});
    b.u16(1).u32(0x00030100).u16(1).u8(1);
    b.u16(8);                                                       // clef 8 meant none
    b.u16(1).str("la");
    const auto bar = Load(b);
    EXPECT_EQ(bar->tempo, 0x40);
    EXPECT_EQ(bar->key, -2);
    EXPECT_EQ(bar->numericMeter, 0x0302);
    EXPECT_EQ(bar->GetLayout(), BarLayout::Staff);
    EXPECT_EQ(bar->systemBreak, 1);
    EXPECT_EQ(bar->GetBarNumberOffset(), -5);
    const BarColumn& c = *bar->GetColumn(0);
    EXPECT_EQ(c.StaffFlags(0), 0x0001u) << "bit 7 of byte 9 becomes bit 0 of byte 8";
    EXPECT_EQ(c.StaffFlags(1), 0x1000u);
    EXPECT_EQ(c[2], 5);
    EXPECT_EQ(bar->clef, -1);
    EXPECT_EQ(bar->SpanAt(0).shape, BarSpan::kDefaultShape);
    EXPECT_EQ(bar->ColumnTexts(), QStringList{QStringLiteral("la")});
}

TEST(BarArchive, Versions5To8)
{
    ByteBuilder v5;
    v5.u16(0).u16(0x0500).u16(0).u16(0).u16(0);
    v5.u16(1).u16(3).u16(1).u16(4).u16(1).u16(10).u16(1).str("A");
    v5.u16(0).u8(0);
    v5.u16(1).u32(0x00030100).u16(1).u8(4).u16(8);
    // The positions 3 and 4 are in millimetres and come out as tenths, 30 and 40. A kind 4 span
    // without a stored shape gets four neutral offsets instead of the default shape.
    const auto bar5 = Load(v5);
    EXPECT_EQ(bar5->Texts()[0].x, 30);
    EXPECT_EQ(bar5->Texts()[0].y, 40);
    EXPECT_EQ(bar5->SpanAt(0).shape, BarSpan::kNeutralFourOffsets);
    EXPECT_EQ(bar5->clef, -1);

    // Version 6: masked six-byte staff entries, no fingering offsets yet.
    ByteBuilder v6;
    v6.u16(0).u16(0x0600).u16(0).u16(0).u16(1).u16(0).u16(0).u16(0).u16(0);
    v6.u16(0).u8(1);
    const quint8 m = CBar::kProtectedNoteMask;
    // The mask covers the whole entry, sign and flags included. The last byte carries a fingering
    // mark, but version 6 stores no offsets for it, so the reader must not expect any; the clef
    // after it would come out wrong.
    v6.bytes({quint8('5' ^ m), quint8(9 ^ m), quint8(0 ^ m), quint8(0 ^ m), quint8(0 ^ m), quint8(0x01 ^ m)});
    v6.u16(0).u16(0).u16(1).u16(0);
    {
        const LoadFlagGuard locked(LoadFlag::ProtectedLoadFlag, 1);
        const auto bar6 = Load(v6);
        EXPECT_EQ(bar6->GetColumn(0)->StaffFlags(0), 0x01000000u);
        EXPECT_EQ(bar6->GetColumn(0)->RhythmSign(), '5');
        EXPECT_EQ(bar6->clef, 1);
    }

    // Version 7: fingering offsets follow; clef 8 still meant none. Version 8: clef 8 is clef 8.
    for (const int version : {7, 8}) {
        ByteBuilder b;
        b.u16(0).u16(quint16(version << 8)).u16(0).u16(0).u16(1).u16(0).u16(0).u16(0).u16(0);
        // 0x09 sets both marks, so two pairs follow, the first mark's before the second's.
        b.u16(0).u8(1).bytes({'5', 9, 0, 0, 0, 0x09}).bytes({1, 2, 3, 4});
        b.u16(0).u16(0).u16(8).u16(1).str("");
        const auto bar = Load(b);
        int dx = 0, dy = 0;
        bar->GetFingeringPos(0, dx, dy, 0);
        EXPECT_EQ(std::pair(dx, dy), std::pair(1, 2));
        bar->GetSecondFingeringPos(0, dx, dy);
        EXPECT_EQ(std::pair(dx, dy), std::pair(3, 4));
        EXPECT_EQ(bar->clef, version == 7 ? -1 : 8);
    }
}

TEST(BarArchive, Versions11And12Shapes)
{
    ByteBuilder v11;
    v11.u16(0).u16(0x0B06).u16(120).u16(0).u16(0).u16(0);          // a tempo word from version 10
    v11.u16(0).u16(0).u16(0).u16(0).u16(0).u8(0);
    v11.u16(2).u32(0x00030100).u32(0x00030101).u16(2).bytes({1, 3});
    // One shape word for two spans. A slur takes only the low byte, 0x34, as its curvature and
    // gets neutral upper bytes, while the kind 3 span needs no word.
    v11.u16(1).u16(0x1234).u16(0);
    const auto bar11 = Load(v11);
    EXPECT_EQ(bar11->tempo, 120);
    EXPECT_EQ(bar11->beatCode, 6);
    EXPECT_EQ(bar11->SpanAt(0).shape, 0x80800034u);
    EXPECT_EQ(bar11->SpanAt(1).shape, BarSpan::kNeutralFourOffsets);

    // The last eight bytes, from the kinds onward, are replaced with the kinds swapped. Words
    // belong to spans by index, so the slur, now at index 1, finds no word in a list of one.
    ByteBuilder missing = ByteBuilder().raw(QByteArray(v11).left(v11.data().size() - 8));
    missing.bytes({3, 1}).u16(1).u16(0x1234).u16(0);                // the slur has no word
    MemoryFile file(missing);
    Archive ar(file, Archive::Mode::Load);
    CBar bar;
    EXPECT_THROW(bar.Serialize(ar), ArchiveException);

    ByteBuilder v12;
    v12.u16(0).u16(0x0C04).u16(0).u16(0).u16(0).u16(0);
    v12.u16(0).u16(0).u16(0).u16(0).u16(0).u8(0);
    v12.u16(3).u32(0x00030100).u32(0x00030101).u32(0x00030102).u16(3).bytes({1, 4, 2});
    // In 0x59FE the nibbles 5 and 9 become 125 (0x7D) and 129 (0x81), and the low byte -2 doubles
    // to -4 (0xFFFC). For kind 4 all four nibbles are offsets: 1, 2, 3, 4 become 0x79 to 0x7C.
    v12.u16(2).u16(0x59FE).u16(0x1234).u16(0);
    const auto bar12 = Load(v12);
    EXPECT_EQ(bar12->SpanAt(0).shape, 0x7D81FFFCu) << "nibbles + 120, the low byte doubled";
    EXPECT_EQ(bar12->SpanAt(1).shape, 0x797A7B7Cu);
    EXPECT_EQ(bar12->SpanAt(2).shape, BarSpan::kDefaultShape) << "no word";
    EXPECT_TRUE(bar12->Footnotes().empty());
}

TEST(BarArchive, Version14SecondRhythmAndVersion16Fonts)
{
    ByteBuilder v14;
    v14.u16(0).u16(0x0E04).u16(0).u16(0).u16(0).u16(3);
    v14.u16(0).u16(0).u16(0).u16(0).u16(0);
    v14.u8(1).bytes({'4', 7, 0x10, 0, 0, 0}).bytes({'3', 0x20});   // second rhythm sign and dots
    // The first fine offset, 3, belongs to the start space. Column 0 gets 0xFE, which is -2, so
    // its width is 2 - 2/31.
    v14.u16(2).f32(-1.4f).f32(2.0f).u16(2).bytes({3, 0xFE});
    v14.u16(0).u16(0).u16(0).u16(0).u16(1).str("6");
    // Footnote positions are still millimetres here, and 2 and 3 read as 20 and 30. Version 17
    // stores the tenths themselves.
    v14.u16(1).str("n").u16(1).u16(2).u16(1).u16(3);
    const auto bar14 = Load(v14);
    EXPECT_EQ(bar14->GetLayout(), BarLayout::StaffTwoRhythms);
    EXPECT_EQ((*bar14->GetColumn(0))[36], '3');
    EXPECT_EQ((*bar14->GetColumn(0))[37], 0x20);
    EXPECT_FLOAT_EQ(bar14->GetColumnWidth(0), 2.0f - 2 / 31.0f);
    EXPECT_EQ(bar14->Footnotes()[0], (BarFootnote{QStringLiteral("n"), 20, 30}));

    ByteBuilder v16;
    v16.u16(0).u16(0x1004).u16(0).u16(0).u16(0).u16(0);
    v16.u16(1).u16(2).u16(1).u16(3).u16(1).u16(9).u16(1).u16(1).u16(1).u16(400).u16(1).u16(1);
    v16.u16(1).str("Times").u16(1).str("dolce");
    // The spacing lists hold the start space only, one entry less than the columns call for, and
    // loading must accept that.
    v16.u16(0).u8(0).u16(1).f32(0).u16(1).u8(0);
    v16.u16(1).u32(0x00030100).u16(1).u8(1).u16(1).u32(0x80850007);
    v16.u16(0).u16(0).u16(0).u16(0);
    const auto bar16 = Load(v16);
    EXPECT_EQ(bar16->Texts()[0], (BarText{QStringLiteral("dolce"), 20, 30, 9, 1, 400, 1, QStringLiteral("Times")}));
    EXPECT_EQ(bar16->SpanAt(0).Curvature(), 7);
}

// ---- Damaged and hostile input ----

TEST(BarArchive, DamagedRecordsRaiseTheArchiveException)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    ByteBuilder header17;
    header17.u16(0).u16(0x1104).u16(0).u16(0).u16(0).u16(0);
    auto tab = [&](std::initializer_list<uint8_t> column) {
        // A copy, so that each case adds to a fresh header.
        ByteBuilder b = header17;
        EmptyTexts(b).u16(0).bytes(column);
        // The deduced return type is a value, so the local builder is copied out and no reference
        // to it escapes.
        return b.u16(1).f32(0).f32(1).u16(1).u8(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    };
    ByteBuilder staffHeader;
    staffHeader.u16(0).u16(0x1104).u16(0).u16(0).u16(0).u16(1);
    EmptyTexts(staffHeader).u16(0).u8(8);
    ByteBuilder layout2;
    layout2.u16(0).u16(0x1104).u16(0).u16(0).u16(0).u16(2);
    ByteBuilder textsDisagree = header17;
    textsDisagree.u16(1).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0xFFFF);
    ByteBuilder spansDisagree = header17;
    // 0xFFFF as the last column is -1, meaning no columns, which brings the span lists up at once:
    // one span against no kinds.
    EmptyTexts(spansDisagree).u16(0xFFFF).u16(0).u16(0).u16(1).u32(0).u16(0);
    ByteBuilder oldPosition;
    oldPosition.u16(0).u16(0x0000).u16(0).u16(0).u16(0).str("").u16(0).u16(1).u32(0x00003009);
    // Position 8 is the last valid one, so 9 tests the edge, and 200 would be negative if the byte
    // were taken as signed. In 0xF004 the high byte 0xF0 is -16 as a signed version.
    const Case cases[] = {
        {"tablature position 9", tab({1, 9, '1', 0, 0, 0})},
        {"tablature position 200", tab({1, 200, '1', 0, 0, 0})},
        {"old tablature position 9", oldPosition},
        {"eight staff notes", staffHeader},
        {"layout 2", layout2},
        {"negative version", ByteBuilder().u16(0).u16(0xF004)},
        {"text arrays disagree", textsDisagree},
        {"span arrays disagree", spansDisagree},
    };
    for (const Case& c : cases) {
        MemoryFile file(c.bytes);
        Archive ar(file, Archive::Mode::Load);
        CBar bar;
        EXPECT_THROW(bar.Serialize(ar), ArchiveException) << c.name;
    }
}

TEST(BarArchive, EveryTruncationRaisesTheArchiveException)
{
    for (const QByteArray& fixture : {TabFixture(), StaffFixture()}) {
        // Stops one byte short of the full record, which must load. No shorter prefix may pass for
        // a complete bar, not even the empty one.
        for (qsizetype length = 0; length < fixture.size(); ++length) {
            MemoryFile file(fixture.left(length));
            Archive ar(file, Archive::Mode::Load);
            CBar bar;
            EXPECT_THROW(bar.Serialize(ar), ArchiveException) << length;
        }
    }
}
