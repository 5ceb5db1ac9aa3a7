// The section archive: a hand-built version-19 record read field by field, round trips of the
// full and template forms, the upgrades of older versions and damaged records.
#include "model/PieceFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/files/LoadFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffGroup.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace piece_test;
namespace SA = StaffAttributes;

namespace {

// Loads one section and checks that the reader stopped exactly at the end of the bytes. Without
// that check a field skipped at the end of the record would go unnoticed. Exceptions pass through
// to the caller.
std::unique_ptr<CPiece> Load(const QByteArray& bytes)
{
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    auto piece = std::make_unique<CPiece>();
    piece->Serialize(ar);
    EXPECT_EQ(file.GetPosition(), bytes.size()) << "the whole record is read";
    return piece;
}

// ---- Pieces of the stored record, written from the format's tables ----

// The object record of a bar: the class record "CBar" schema 1 on the first bar of the archive,
// a reference to it (class index 1) afterwards.
ByteBuilder& BarRecord(ByteBuilder& b, bool first)
{
    // 0xFFFF announces a new class, followed by its schema, the length of its name and the name.
    // Later objects only refer back: 0x8001 is the class bit 0x8000 with class index 1.
    if (first)
        return b.u16(0xFFFF).u16(1).u16(4).raw("CBar");
    return b.u16(0x8001);
}

// A version-17 bar of one column; tablature: the rhythm value as the only entry; staff notation:
// the rhythm sign and one note code.
ByteBuilder& Bar(ByteBuilder& b, bool first, int layout, qint16 tempo, qint16 key, qint16 clef, quint8 sign,
                 quint8 code = 7, quint8 dots = 0)
{
    BarRecord(b, first);
    // 0x1104 holds version 17 (0x11) in the high byte and the beat code 4 in the low byte.
    b.u16(0).u16(0x1104).u16(quint16(tempo)).u16(quint16(key)).u16(0).u16(quint16(layout));
    for (int i = 0; i < 8; ++i)
        b.u16(0); // free texts
    // Last indexes are stored instead of counts, so 0 means one column.
    b.u16(0);     // last column
    if (layout == BarLayout::Tablature)
        b.u8(1).bytes({0, sign, 0, 0, 0});
    else
        b.u8(1).bytes({sign, code, dots, 0, 0, 0});
    b.u16(2).f32(-1.4f).f32(1.0f).u16(2).bytes({0, 0});
    b.u16(0).u16(0).u16(0); // spans
    b.u16(quint16(clef));
    if (layout != BarLayout::Tablature)
        b.u16(1).str(""); // column texts
    return b.u16(0).u16(0).u16(0); // footnotes
}

// A tuning always takes 16 bytes. Unused courses are filled with zero, since the next field is
// expected right behind the sixteenth.
ByteBuilder& Tuning(ByteBuilder& b, std::initializer_list<uint8_t> courses)
{
    int n = 0;
    for (uint8_t c : courses) {
        b.u8(c);
        ++n;
    }
    for (; n < 16; ++n)
        b.u8(0);
    return b;
}

// Version 19: a French-style tablature staff and a staff-notation staff with two layers, one bar.
QByteArray Version19(bool templateForm, quint8 luteLines = 1)
{
    // Each staff array is written with its own count in front, so a single array can be shortened
    // or lengthened by the damage tests without touching the others.
    ByteBuilder b;
    // The words are the last bar index 0, the numbering offset 2, the minimum spacing 350 and the
    // version word. 0x1303 is version 19 (0x13) in the high byte, with the two lowest bits setting
    // startOnNewPage and breakAfterBeginningText.
    b.u16(0).u16(2).u16(350).u16(0x1303);
    for (const char* text : {"{\\rtf1 T}", "Sub", "Comp", "Beg", "End", "Notes"})
        b.str(templateForm ? "" : text);
    b.u16(1);                                        // last staff
    b.u16(2).u32(0x190100).u32(0x02280301);          // attributes
    b.u16(1).u32(0x00020201);                        // one group over staves 1..2
    b.u16(2).u8(0).u8(0x01);                         // staff types
    b.u16(2).str("Lute").str("Voice");
    // Again last indexes: 0 and 1 mean one layer for the lute and two for the voice.
    b.u16(2).u8(0).u8(1);                            // last layers
    b.u16(2).u8(luteLines).u8(0);                    // staff lines
    b.u16(2).u32(120).u32(80);                       // gaps
    // Word D: a template's new bars have no valid layout.
    b.u16(0x0204).u16(0x0101).u16(0x0103).u16(templateForm ? 0x0F0D : 0x0F0F).u16(0x0103).u16(250).u16(0x5200)
        .u16(0x0103).u16(0x0405).u16(2).u16(0x0101);  // words A..M
    // A template stores one word per staff in place of its bars, namely the clef: 0xFFFF is -1 for
    // the tablature staff. The full form writes a bar count and the bars themselves.
    if (templateForm) {
        b.u16(0xFFFF);
    } else {
        b.u16(1);
        Bar(b, true, BarLayout::Tablature, 90, 0, -1, 3);
    }
    // Bit 0x80 marks a course with an octave string, the rest is the pitch. Here that applies to
    // the courses with index 4 and 5.
    Tuning(b, {67, 62, 57, 53, 48 | 0x80, 43 | 0x80, 41});
    if (templateForm) {
        b.u16(4);
    } else {
        // Every layer has its own bar count in front, so a staff with two layers writes two lists.
        // The bars pass false because the class record was already written with the lute's bar.
        b.u16(1);
        Bar(b, false, BarLayout::Staff, 90, 2, 4, '3');
        b.u16(1);
        Bar(b, false, BarLayout::Staff, 90, 2, 4, '2', 5);
    }
    Tuning(b, {64, 59, 55, 50, 45, 40});
    // Transposition is signed: 0xFE is read as -2.
    b.u16(2).u8(0).u8(0xFE);                         // transposition
    b.u16(2).u8(64).u8(30);                          // pan
    b.u16(2).u16(0).u16(0x21);                       // stem modes
    for (float f : {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f})
        b.f32(f);
    return b;
}

// One staff-notation staff with one bar in the layout of an older version.
struct OldSection {
    // Defaults describe a plain section, so a test names only the fields it is about. A field is
    // ignored by Build if the version is too old to store it: wordD, for example, is written only
    // from version 10 on.
    int version;
    quint8 staffType = 0;
    quint16 spacingWord = 300;
    quint16 wordD = 0;
    // Equal characters give equal distances, so the default '4' throughout means a factor of (52 -
    // 47) / (52 - 47) = 1.
    QByteArray scaling = QByteArray(12, '4');
    quint8 dots = 0;
};

// Writes the fields in stored order and leaves out those the version did not have yet. Since the
// reader has no field tags, each condition must match the reader's own version test; one
// difference shifts everything behind it.
QByteArray Build(const OldSection& s)
{
    const int v = s.version;
    ByteBuilder b;
    // The version goes into the high byte. The low byte stays zero, so neither of the two page
    // flags is set.
    b.u16(0).u16(0).u16(s.spacingWord).u16(quint16(v << 8));
    b.str("Title");
    if (v >= 13)
        b.str("Sub");
    b.str("Comp");
    if (v >= 14)
        b.str("");
    b.str("End");
    if (v >= 6)
        b.str("");
    b.u16(0);
    b.u16(1).u32(0x190101).u16(0).u16(1).u8(s.staffType).u16(1).str("");
    if (v >= 3)
        b.u16(1).u8(0);
    if (v >= 8)
        b.u16(1).u8(0);
    if (v >= 16)
        b.u16(1).u32(100);
    if (v >= 10)
        b.u16(1).u16(0x0001).u16(0x0001).u16(s.wordD);
    b.u16(1).u16(0); // word E, indent
    if (v >= 16)
        b.u16(0);
    if (v >= 5)
        b.u16(0x0002);
    if (v >= 4)
        b.u16(0).u16(0).u16(0);
    b.u16(1);
    Bar(b, true, BarLayout::Staff, 0, 0, 1, '4', 7, s.dots);
    Tuning(b, {60});
    if (v >= 7)
        b.u16(1).u8(3);
    if (v >= 12)
        b.u16(1).u8(40);
    if (v >= 3)
        b.u16(1).u16(0x2);
    // Versions from 12 on store eight floats, versions 2 to 11 twelve characters, and older ones
    // nothing at all.
    if (v >= 12) {
        for (int i = 0; i < 8; ++i)
            b.f32(0.5f);
    } else if (v >= 2) {
        b.raw(s.scaling);
    }
    // This block is the last thing in the record. Load's check of the end position shows that the
    // reader steps over all of it.
    if (v >= 11 && v <= 14)
        b.str("dropped").u16(7).u16(1).str("x").u16(1).u16(9);
    return b;
}

} // namespace

// Nearly every value in the fixture differs from zero, so a field that is skipped or read from the
// wrong place shows up in its own line here.
TEST(PieceArchive, ReadsAHandBuiltVersion19SectionFieldByField)
{
    const auto piece = Load(Version19(false));
    EXPECT_EQ(piece->formatVersion, 19);
    EXPECT_EQ(piece->GetLastBarIndex(), 0);
    EXPECT_EQ(piece->barNumberingOffset, 2);
    EXPECT_EQ(piece->minimumSpacing, 350);
    EXPECT_EQ(piece->startOnNewPage, 1);
    EXPECT_EQ(piece->breakAfterBeginningText, 1);
    EXPECT_EQ(piece->title, "{\\rtf1 T}");
    EXPECT_EQ(piece->subtitle, "Sub");
    EXPECT_EQ(piece->composer, "Comp");
    EXPECT_EQ(piece->textAtBeginning, "Beg");
    EXPECT_EQ(piece->textAtEnd, "End");
    EXPECT_EQ(piece->annotations, "Notes");
    EXPECT_EQ(Shape(*piece), "T1,M2|1");
    EXPECT_EQ(piece->staffGroups.vector(), std::vector<quint32>{StaffGroup::Make(1, 2, 2)});

    const PieceStaff& lute = piece->Staff(0);
    const PieceStaff& voice = piece->Staff(1);
    EXPECT_EQ(lute.attributes, 0x190100u);
    EXPECT_EQ(voice.attributes, 0x02280301u);
    EXPECT_EQ(voice.type, 1);
    EXPECT_EQ(lute.name, "Lute");
    EXPECT_EQ(voice.name, "Voice");
    EXPECT_EQ(lute.linesOption, 1);
    EXPECT_EQ(lute.gap, 120u);
    EXPECT_EQ(voice.gap, 80u);
    EXPECT_EQ(voice.transposition, -2);
    EXPECT_EQ(voice.pan, 30);
    EXPECT_EQ(voice.stemModes, 0x21);
    EXPECT_EQ(lute.visible, 1);
    EXPECT_EQ(lute.tuning.pitch[6], 41);
    // The fifth course was written as 48 | 0x80 and the fourth as plain 53, so only index 4 of
    // these two has the octave set.
    EXPECT_EQ(lute.tuning.octave[4], 1);
    EXPECT_EQ(lute.tuning.octave[3], 0);
    // The tuning written behind the voice's bars is read back through the section's staff-notation
    // tuning.
    EXPECT_EQ(piece->StaffNotationTuning().pitch[0], 64);
    EXPECT_EQ(piece->StaffNotationTuning().pitch[5], 40);

    // Words A to C hold two settings each, the first in the low byte: 0x0204 gives tabFormat 4 and
    // mensStyle 2.
    EXPECT_EQ(piece->tabFormat, 4);
    EXPECT_EQ(piece->mensStyle, 2);
    EXPECT_EQ(piece->lettersOnSpaces, 1);
    EXPECT_EQ(piece->directSign, 1);
    EXPECT_EQ(piece->tabStyle, 3);
    EXPECT_EQ(piece->customStemStyle, 1);
    EXPECT_EQ(piece->fermataOverRhythm, 1);
    EXPECT_EQ(piece->layoutValid, 1);
    EXPECT_EQ(piece->slurThickness, 3);
    EXPECT_EQ(piece->justifyLastBar, 1);
    EXPECT_EQ(piece->justifiedBars, 1);
    EXPECT_EQ(piece->leftOutOfContents, 1);
    EXPECT_EQ(piece->hideFirstPageNumber, 1);
    EXPECT_EQ(piece->brokenBarLines, 1);
    EXPECT_EQ(piece->tempoMarkings, 1);
    EXPECT_EQ(piece->numberInBox, 1);
    EXPECT_EQ(piece->firstSystemIndent, 250);
    // Both page counts share the high byte of 0x5200: the lower four bits give 2 pages before, the
    // upper four give 5 pages after.
    EXPECT_EQ(piece->blankPagesBefore, 2);
    EXPECT_EQ(piece->blankPagesAfter, 5);
    EXPECT_EQ(piece->endingsLineHeight, 3);
    EXPECT_EQ(piece->rhythmicRelation, 1);
    // 0x0405 splits into the numbering base 5 in the low byte and 4 bars per system in the high
    // byte.
    EXPECT_EQ(piece->barNumberingBase, 5);
    EXPECT_EQ(piece->barsPerSystem, 4);
    EXPECT_EQ(piece->firstBarMarked, 2);
    EXPECT_EQ(piece->numberEveryStaff, 1);
    EXPECT_EQ(piece->numberEveryGroup, 1);
    EXPECT_FLOAT_EQ(piece->scalingFactors[2], 0.9f);
    // The fixture stores no such number; 10000 is the value the section has after loading.
    EXPECT_EQ(piece->lastFixedBreak, 10000);

    EXPECT_EQ(piece->BarAt(0, 0, 0).GetColumn(0)->RhythmSign(), 3);
    EXPECT_EQ(piece->BarAt(0, 0, 0).tempo, 90);
    EXPECT_EQ(piece->BarAt(1, 0, 0).key, 2);
    EXPECT_EQ(piece->BarAt(1, 0, 0).clef, 4);
    EXPECT_EQ(piece->BarAt(1, 1, 0).GetColumn(0)->RhythmSign(), '2');
    EXPECT_EQ((*piece->BarAt(1, 1, 0).GetColumn(0))[BarColumn::Staff::NoteByte(0)], 5);
    EXPECT_EQ(piece->GetCurrentStaffIndex(), 0);
    EXPECT_EQ(piece->CurrentBar(), &piece->BarAt(0, 0, 0));
    ExpectInvariants(*piece);
}

TEST(PieceArchive, WritesTheHandBuiltRecordBackByteForByte)
{
    for (const bool templateForm : {false, true}) {
        // The guard spans loading and storing, because both depend on the template flag. If only
        // one of them saw it, a record of one form would be compared with the other.
        const LoadFlagGuard flag(LoadFlag::TemplateModeFlag, templateForm ? 1 : 0);
        const QByteArray bytes = Version19(templateForm);
        auto piece = Load(bytes);
        if (templateForm) {
            // The template's bars get their tempo on loading; the fixture says 0xFFFF as the clef.
            EXPECT_EQ(piece->BarAt(0, 0, 0).clef, -1);
            // Layer 1 of the voice also has clef 4, although the template stores the clef once for
            // the whole staff.
            EXPECT_EQ(piece->BarAt(1, 1, 0).clef, 4);
            EXPECT_EQ(piece->BarAt(1, 0, 0).tempo, 120);
            EXPECT_TRUE(piece->title.isEmpty());
        }
        // Nothing may be normalized on the way: the fixture's values are all within range, so
        // loading and storing must give back the same bytes.
        EXPECT_EQ(Stored(*piece), bytes) << (templateForm ? "template" : "full");
    }
}

TEST(PieceArchive, FullAndTemplateFormsRoundTrip)
{
    auto piece = TwoStaffPiece();
    piece->AddStaff(SA::StaffNotation);
    piece->title = QStringLiteral("T\u00e9");
    // The Cyrillic letter lies outside Latin-1 and the line break has two characters, so the text
    // survives only if it is stored without loss.
    piece->annotations = QStringLiteral("line 1\r\nline 2 \u0416");
    piece->Staff(2).name = QStringLiteral("Bass");
    piece->staffGroups.push_back(StaffGroup::Make(2, 3, 1));
    piece->scalingFactors = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    piece->barsPerSystem = 12;
    piece->barNumberingOffset = -3;
    for (int s = 0; s < 3; ++s)
        piece->BarAt(s, 0, 0).tempo = 72;
    // The notes and the slur go into the third bar of the second layer, so the full form must keep
    // bars behind the first one and layers behind the first layer.
    FillBar(piece->BarAt(1, 1, 2), {'3', '4', '4'});
    piece->BarAt(1, 1, 2).AppendSpanRecord({BarSpan::MakePosition(1, 1, -2, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    // Course index 9 lies beyond the strings an ordinary tuning fills, which tests that the whole
    // tuning is carried in both forms.
    piece->GetStaffTuning(0).pitch[9] = 33;

    for (const int templateForm : {0, 1}) {
        const LoadFlagGuard flag(LoadFlag::TemplateModeFlag, templateForm);
        const QByteArray first = Stored(*piece);
        auto loaded = Load(first);
        const QByteArray second = Stored(*loaded);
        // The first two bytes hold the last bar index. It may differ once the template has been
        // cut to one bar, so the comparison starts behind it.
        if (templateForm) {
            // A template loads one bar per layer; the rest of the record is the same.
            EXPECT_EQ(second.mid(2), first.mid(2));
            // From the second pass on the bar count no longer changes, so now the bytes must match
            // from the very start.
            EXPECT_EQ(Stored(*Load(second)), second);
        } else {
            EXPECT_EQ(second, first);
        }
        EXPECT_EQ(loaded->GetStaffTuning(0).pitch[9], 33);
        EXPECT_EQ(loaded->Staff(2).name, "Bass");
        ExpectInvariants(*loaded);
        // Annotations and bar contents are not part of a template, so they are compared only in
        // the full form.
        if (!templateForm) {
            EXPECT_EQ(loaded->annotations, piece->annotations);
            EXPECT_EQ(Shape(*loaded), Shape(*piece));
            EXPECT_EQ(loaded->BarAt(1, 1, 2).GetSpanCount(), 1);
        } else {
            EXPECT_EQ(Shape(*loaded), "T1,M2,M1|1");
        }
    }
}

TEST(PieceArchive, OlderVersionsAreUpgraded)
{
    // Version 2..11: factor i = (c[i] - 47) / (c[i+1] - 47).
    OldSection v9{9};
    v9.scaling = QByteArray("4332211000xy", 12);
    // Index 7 becomes '2' so that factor 7 is (50 - 47) / (48 - 47) = 3, above the limit of 2.
    // Factor 0 comes from '4' and '3', that is 5 / 4. The eighth factor ends at character 8, so
    // the trailing "xy" takes no part.
    v9.scaling[7] = '2';
    auto piece = Load(Build(v9));
    EXPECT_FLOAT_EQ(piece->scalingFactors[0], 5.0f / 4.0f);
    EXPECT_FLOAT_EQ(piece->scalingFactors[7], 2.0f) << "3 / 1, cut back to the largest factor the Note Spacing page allows";
    EXPECT_EQ(piece->subtitle, "");
    EXPECT_EQ(piece->textAtEnd, "End");
    // Version 9 stores the transposition (from 7 on) and the stem modes (from 3 on), but neither
    // the pan (from 12 on) nor the gap (from 16 on), which therefore show their defaults 64 and 0.
    EXPECT_EQ(piece->Staff(0).transposition, 3);
    EXPECT_EQ(piece->Staff(0).pan, 64);
    EXPECT_EQ(piece->Staff(0).stemModes, 2);
    EXPECT_EQ(piece->Staff(0).gap, 0u);
    EXPECT_EQ(piece->directSign, 1) << "versions below 10 keep the reset value";
    EXPECT_EQ(piece->endingsLineHeight, 2);
    // Bar 0 without a tempo gets one.
    EXPECT_EQ(piece->BarAt(0, 0, 0).tempo, 120);
    EXPECT_EQ(piece->BarAt(0, 0, 0).beatCode, 4);
    // The section remembers the version it was read from; upgrading the content does not raise the
    // number to 19.
    EXPECT_EQ(piece->formatVersion, 9);

    // One '0' at index 3 leaves all eight factors at zero, not just the two that use this
    // character.
    v9.scaling[3] = '0';
    EXPECT_EQ(Load(Build(v9))->scalingFactors, (std::array<float, 8>{}));
    // A divisor character '/' would divide by zero: the factors stay unset.
    v9.scaling = QByteArray(12, '4');
    // '/' has the code 47, so c[5] - 47 is 0, the divisor of factor 4. The other seven factors are
    // dropped with it.
    v9.scaling[5] = '/';
    EXPECT_EQ(Load(Build(v9))->scalingFactors, (std::array<float, 8>{}));

    // Versions 11..14 carry a block that is read and dropped; 12 has the pan and float factors.
    piece = Load(Build({12}));
    // Pan and the float factors both start with version 12, so this is the oldest record that has
    // them.
    EXPECT_EQ(piece->Staff(0).pan, 40);
    EXPECT_FLOAT_EQ(piece->scalingFactors[4], 0.5f);

    // Continuo staves of versions below 18 get the second rhythm line.
    OldSection v17{17, 0x10};
    // The dot makes the copy visible: without it the second dots byte would be zero whether or not
    // it had been filled.
    v17.dots = NoteFlags::Dot;
    piece = Load(Build(v17));
    const CBar& continuo = piece->BarAt(0, 0, 0);
    EXPECT_EQ(continuo.GetLayout(), BarLayout::StaffTwoRhythms);
    // The new rhythm line starts as a copy of the first, with the same sign '4' and the same dot.
    EXPECT_EQ((*continuo.GetColumn(0))[BarColumn::Staff::kSecondRhythmByte], '4');
    EXPECT_EQ((*continuo.GetColumn(0))[BarColumn::Staff::kSecondDotsByte], NoteFlags::Dot);
    // The same staff type in version 18 keeps the plain layout, so the upgrade depends on the
    // version and not on the type alone.
    EXPECT_EQ(Load(Build({18, 0x10}))->BarAt(0, 0, 0).GetLayout(), BarLayout::Staff);

    // Word D's bit 11 only counts from version 19 on.
    EXPECT_EQ(Load(Build({18, 0, 300, 0x800}))->hideFirstPageNumber, 0);
    EXPECT_EQ(Load(Build({19, 0, 300, 0x800}))->hideFirstPageNumber, 1);
}

TEST(PieceArchive, MinimumSpacingOutsideItsRangeLoadsAsTen)
{
    // Values out of range are not moved to the nearest limit: 2000 becomes 10, not 1200. The pairs
    // 10, 11 and 1200 show that values inside the range are kept, and 0xFFFF is out of range
    // whether read as signed or unsigned.
    const std::pair<quint16, int> cases[] = {{5, 10}, {2000, 10}, {10, 10}, {11, 11}, {1200, 1200}, {0xFFFF, 10}};
    for (const auto& [stored, loaded] : cases)
        EXPECT_EQ(Load(Build({19, 0, stored}))->minimumSpacing, loaded) << stored;
}

TEST(PieceArchive, SettingsBeyondWhatTheSectionOptionsAllowAreBroughtIntoRange)
{
    // The damage is set on a section in memory and sent through Stored and Load, so no case
    // depends on byte offsets. Reading through double lets floats and integers share one table;
    // 4e9 is still exact there.
    struct Case {
        const char* what;
        std::function<void(CPiece&)> damage;
        std::function<double(const CPiece&)> read;
        double loaded;
    };
    const auto factor = [](const CPiece& p) { return double(p.scalingFactors[7]); };
    // Here a value goes to the nearest limit: an indent of 30000 becomes 500, and -3 bars per
    // system become 0. The factor 1.5 checks that a value inside the range passes unchanged.
    const Case cases[] = {
        {"scaling factor 1.1e24", [](CPiece& p) { p.scalingFactors[7] = 1.1e24f; }, factor, 2.0},
        {"scaling factor -3", [](CPiece& p) { p.scalingFactors[7] = -3.0f; }, factor, 0.0},
        {"scaling factor 1.5", [](CPiece& p) { p.scalingFactors[7] = 1.5f; }, factor, 1.5},
        {"gap below a staff of 4e9", [](CPiece& p) { p.Staff(1).gap = 4'000'000'000u; },
         [](const CPiece& p) { return double(p.Staff(1).gap); }, 1000},
        {"first system indent 30000", [](CPiece& p) { p.firstSystemIndent = 30000; },
         [](const CPiece& p) { return double(p.firstSystemIndent); }, 500},
        {"endings line height 0", [](CPiece& p) { p.endingsLineHeight = 0; },
         [](const CPiece& p) { return double(p.endingsLineHeight); }, 1},
        {"endings line height 200", [](CPiece& p) { p.endingsLineHeight = 200; },
         [](const CPiece& p) { return double(p.endingsLineHeight); }, 20},
        {"slur thickness 7", [](CPiece& p) { p.slurThickness = 7; },
         [](const CPiece& p) { return double(p.slurThickness); }, 4},
        {"bars per system -3", [](CPiece& p) { p.barsPerSystem = -3; },
         [](const CPiece& p) { return double(p.barsPerSystem); }, 0},
        {"bars per system 100", [](CPiece& p) { p.barsPerSystem = 100; },
         [](const CPiece& p) { return double(p.barsPerSystem); }, 32},
    };
    // A template's sections are read by the same reader, in template form.
    for (const int templateForm : {0, 1}) {
        // The flag must be set before both Stored and Load run, since the two have to agree on the
        // form.
        const LoadFlagGuard flag(LoadFlag::TemplateModeFlag, templateForm);
        for (const Case& c : cases) {
            auto piece = TwoStaffPiece();
            c.damage(*piece);
            EXPECT_DOUBLE_EQ(c.read(*Load(Stored(*piece))), c.loaded) << c.what << ", template " << templateForm;
        }
    }
}

TEST(PieceArchive, StaffLinesOutsideSixFiveFourLoadAsSix)
{
    // Only 0, 1 and 2 are valid options. Anything else falls back to 0 instead of the nearest
    // value, so 3 does not become 2.
    const std::pair<quint8, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {0xFF, 0}};
    for (const auto& [stored, loaded] : cases)
        EXPECT_EQ(Load(Version19(false, stored))->Staff(0).linesOption, loaded) << int(stored);
}

TEST(PieceArchive, VersionZeroIsOneTablatureStaff)
{
    ByteBuilder b;
    // Version 0 uses the third word differently: it holds the key, and the -3 is expected in the
    // bar although the bar's own record says 0. The minimum spacing then comes out as 200. Only
    // two texts follow, title and composer.
    b.u16(0).u16(0).u16(quint16(-3)).u16(0).str("Old").str("Someone");
    b.u16(1);
    // The record ends with the bar. No staff arrays or tuning are stored, so the staff gets the
    // default tuning.
    Bar(b, true, BarLayout::Tablature, 0, 0, -1, 2);
    const auto piece = Load(b);
    EXPECT_EQ(piece->formatVersion, 0);
    EXPECT_EQ(Shape(*piece), "T1|1");
    EXPECT_EQ(piece->title, "Old");
    EXPECT_EQ(piece->composer, "Someone");
    EXPECT_EQ(piece->minimumSpacing, 200);
    EXPECT_EQ(piece->brokenBarLines, 0);
    EXPECT_EQ(piece->Staff(0).gap, 0u);
    EXPECT_EQ(piece->Staff(0).pan, 64);
    EXPECT_EQ(piece->Staff(0).tuning, StaffTuning::Default());
    EXPECT_EQ(piece->BarAt(0, 0, 0).key, -3);
    EXPECT_EQ(piece->BarAt(0, 0, 0).tempo, 120);
}

TEST(PieceArchive, TwoStavesAlwaysGiveJustifiedBars)
{
    QByteArray bytes = Version19(false);
    // Word D sits right after the seven staff arrays and words A..C; clear its justified bit.
    const int wordD = bytes.indexOf(QByteArray::fromHex("0402010103010f0f")) + 6;
    // A pattern that is not found gives -1 + 6 = 5, which this check stops before a wrong byte is
    // changed.
    ASSERT_GT(wordD, 6);
    // Changing the high byte from 0x0F to 0x0D clears bit 9 of the word. With two staves the
    // setting must still come out as 1, while leftOutOfContents from the same word is read as
    // stored.
    bytes[wordD + 1] = char(0x0D);
    const auto piece = Load(bytes);
    EXPECT_EQ(piece->justifiedBars, 1);
    EXPECT_EQ(piece->leftOutOfContents, 1);
}

TEST(PieceArchive, DamagedRecordsRaiseAndLeaveTheSectionAsItWas)
{
    struct Damage {
        const char* name;
        QByteArray bytes;
    };
    // Changes the first match only. The check reports a pattern that no longer occurs in the
    // fixture, where the case would otherwise test an undamaged record.
    auto replaced = [](QByteArray bytes, const QByteArray& from, const QByteArray& to) {
        const int at = bytes.indexOf(from);
        EXPECT_GE(at, 0);
        return bytes.replace(at, from.size(), to);
    };
    const QByteArray good = Version19(false);
    // Patterns are little-endian: "0313" is the version word 0x1303, and "0014" makes it version
    // 20. "c700" sets the last staff index to 199, with the text "Notes" in front to make the
    // place unique. The attribute array loses an entry along with its count, so it is well formed
    // but too short for two staves. In the last case the header promises two bars while each
    // layer's list still counts one.
    const Damage cases[] = {
        {"version 20", replaced(good, QByteArray::fromHex("0313"), QByteArray::fromHex("0014"))},
        {"negative version", replaced(good, QByteArray::fromHex("0313"), QByteArray::fromHex("00ff"))},
        {"200 staves", replaced(good, QByteArray::fromHex("4e6f7465730100"), QByteArray::fromHex("4e6f746573c700"))},
        {"five layers", replaced(good, QByteArray::fromHex("0200000102000100"), QByteArray::fromHex("0200000402000100"))},
        {"short attribute array",
         replaced(good, QByteArray::fromHex("02000001190001032802"), QByteArray::fromHex("010000011900"))},
        {"long name array", replaced(good, QByteArray::fromHex("0200044c757465"), QByteArray::fromHex("0300044c757465"))},
        {"short pan array", replaced(good, QByteArray::fromHex("0200401e"), QByteArray::fromHex("0100401e"))},
        {"two bars said, one stored", replaced(good, QByteArray::fromHex("000002005e01"), QByteArray::fromHex("010002005e01"))},
    };
    for (const Damage& d : cases) {
        // The section already has content when the damaged record is read into it. Loading must
        // therefore take over nothing until the record has proved good, even when the damage lies
        // near the end.
        auto piece = TwoStaffPiece();
        const QString shape = Shape(*piece);
        const QByteArray before = Stored(*piece);
        MemoryFile file(d.bytes);
        Archive ar(file, Archive::Mode::Load);
        EXPECT_THROW(piece->Serialize(ar), ArchiveException) << d.name;
        EXPECT_EQ(Shape(*piece), shape) << d.name;
        EXPECT_EQ(Stored(*piece), before) << d.name;
    }
}

TEST(PieceArchive, AVersionAbove19IsALaterProgramsAndANegativeOneDamage)
{
    const QByteArray good = Version19(false);
    const qsizetype at = good.indexOf(QByteArray::fromHex("0313"));
    ASSERT_GE(at, 0);
    // The version byte is signed: 0x7F is 127 and counts as newer, 0xFF is -1 and counts as
    // damage. The causes must differ so that a file from a later program can be told from a broken
    // one.
    const struct {
        quint8 version;
        ArchiveException::Cause cause;
    } cases[] = {{20, ArchiveException::Cause::NewerVersion}, {0x7F, ArchiveException::Cause::NewerVersion},
                 {0xFF, ArchiveException::Cause::BadIndex}};
    for (const auto& c : cases) {
        QByteArray bytes = good;
        // The version is the high byte of its word, which comes second in the file.
        bytes[at + 1] = char(c.version);
        MemoryFile file(bytes);
        Archive ar(file, Archive::Mode::Load);
        CPiece piece;
        // Caught by hand, since the cause of the exception has to be looked at and not only its
        // type.
        try {
            piece.Serialize(ar);
            ADD_FAILURE() << int(c.version) << " was read";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause) << int(c.version);
        }
    }
}

TEST(PieceArchive, EveryTruncationRaises)
{
    const QByteArray bytes = Version19(false);
    // Cuts the record at every length from 0 to one byte short of complete, so the end falls once
    // into each field, including the middle of words and strings.
    for (int length = 0; length < bytes.size(); ++length) {
        MemoryFile file(bytes.left(length));
        Archive ar(file, Archive::Mode::Load);
        CPiece piece;
        EXPECT_THROW(piece.Serialize(ar), VelmaroException) << length;
    }
}

TEST(PieceArchive, ShortTranspositionArrayIsPaddedWithZero)
{
    const QByteArray bytes = Version19(false);
    // The bytes 02 00 00 fe are the count 2 with the values 0 and -2; they become the count 1 with
    // the value 5. The search runs from the end because the same bytes could also occur earlier.
    // Unlike a short pan array, which raises, this one is accepted and the second staff gets 0.
    const auto piece = Load(QByteArray(bytes).replace(bytes.lastIndexOf(QByteArray::fromHex("020000fe")), 4,
                                                      QByteArray::fromHex("010005")));
    EXPECT_EQ(piece->Staff(0).transposition, 5);
    EXPECT_EQ(piece->Staff(1).transposition, 0);
}
