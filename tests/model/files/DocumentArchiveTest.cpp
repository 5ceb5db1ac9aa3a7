/*
 * Checks the stored form of a document byte by byte, from the current version 22 back to version
 * 0. Small builders put together headers, bars and sections by hand, and Load and Store run them
 * through CVelmaroDoc::Serialize in memory. Three kinds of check build on this: reading known
 * bytes into fields, writing back what was read, and upgrading old headers together with their
 * sections. Damaged input has to end in an ArchiveException or in values brought into range. Load
 * flags, the music character set and the printer are global, so tests that change them put them
 * back.
 */
#include "model/files/GzipFile.h"
#include "model/files/LoadFlags.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/MeasureSettling.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/PrinterSettings.h"
#include "platform/services/Profile.h"
#include "support/ByteBuilder.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// The mask of stored lock bytes.
constexpr quint8 kLockMask = 0x5C;

// Writes exactly 32 bytes, filled up with zeros. A name of up to 31 characters therefore keeps its
// closing zero, while a longer one would be cut without it.
ByteBuilder& Face(ByteBuilder& b, const char* face)
{
    const size_t length = std::strlen(face);
    for (size_t i = 0; i < 32; ++i)
        b.u8(i < length ? uint8_t(face[i]) : 0);
    return b;
}

// A font record: height, italic and character set, weight, underline and strikeout (unless
// short), face name.
ByteBuilder& Font(ByteBuilder& b, int16_t height, uint8_t italic, uint8_t charset, uint16_t weight,
                  const char* face, bool withEffects = true, uint16_t underline = 0, uint16_t strikeOut = 0)
{
    // The height is negative in most records and goes out as its 16-bit two's complement. Italic
    // is the high byte of the second word and the character set the low byte.
    b.u16(uint16_t(height)).u16(uint16_t(italic << 8 | charset)).u16(weight);
    // A short record leaves the two words out altogether instead of storing zeros, so reader and
    // builder must agree on which fonts are short.
    if (withEffects)
        b.u16(underline).u16(strikeOut);
    return Face(b, face);
}

// Returns the document's bytes in the form that starts directly with the version word. Load sets
// the same flag; bytes made by one can be read by the other only while both agree.
QByteArray Store(CVelmaroDoc& doc)
{
    const LoadFlagGuard noItems(LoadFlag::OldFormatLoadFlag, 1);
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    doc.Serialize(ar);
    return file.Data();
}

void Load(const QByteArray& bytes, CVelmaroDoc& doc)
{
    const LoadFlagGuard noItems(LoadFlag::OldFormatLoadFlag, 1);
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    doc.Serialize(ar);
    // Bytes left over mean that a field was skipped or read too narrow, even where the values
    // checked by the test happen to be right. An exception from Serialize leaves before this
    // check.
    EXPECT_EQ(file.GetPosition(), bytes.size()) << "the header was not read to its end";
}

// A version-22 header. With quirks it stores what the reader does not keep as it is: a
// character set above 15 and font sizes of 0.
ByteBuilder& HeaderV22(ByteBuilder& b, uint16_t lastSection, bool locked, bool quirks)
{
    // A last section index of 0xFFFF stands for no section and 0 for one. The eight lock bytes are
    // there only when the lock word is set, so the header's length depends on it.
    b.u16(22).u16(lastSection).u16(locked ? 1 : 0);
    if (locked) {
        // Each byte is stored XORed with the mask: 1 goes out as 1 ^ 0x5C = 0x5D, and reading
        // applies the same mask again.
        for (uint8_t byte : {1, 2, 3, 4, 5, 6, 7, 8})
            b.u8(byte ^ kLockMask);
    }
    // Two settings share the word: the low byte 1 is breakStavesAtLastBar and the high byte 2 is
    // systemsAligned.
    b.u16(0x0201);
    for (uint16_t letter : {1, 0, 1, 0, 0, 0, 1})
        b.u16(letter);
    // The last word carries two values: the low byte 1 is strikeout and the high byte 0x32 the gap
    // of 50 between title and subtitle. With quirks the character set is 0x32 as well, of which
    // only 2 is kept.
    Font(b, -333, 1, quirks ? 0x32 : 0x02, 700, "Garamond", true, 1, 0x3201);
    Font(b, -200, 0, 0, 400, "Subtitle Face");
    Font(b, -190, 0, 0, 400, "Composer Face", true, 1, 0);
    Font(b, -180, 1, 0, 400, "Lyrics Face");
    Font(b, -110, 0, 0, 700, "Bar Face");
    // The tablature font is the one record of the header without underline and strikeout.
    Font(b, -170, 0, 2, 400, "Velmaro Sethun", false);
    Font(b, -160, 0, 0, 400, "Staff Face", true, 0, 1);
    // The sizes are those of staff, title, subtitle, composer and lyrics. Then 0x0109 packs the
    // bar size 9 with the bold flag 1, and 0x0E0B packs the tablature size 11 with the notation
    // size 14. With quirks the lyrics and notation sizes are 0, which the reader replaces by 12.
    b.u16(13).u16(25).u16(17).u16(15).u16(quirks ? 0 : 16).u16(0x0109).u16(quirks ? 11 : 0x0E00 | 11);
    // The margins run top, bottom, right, left, and 0xFFFF reads as -1. After them come the gaps
    // 40, 60 and 900, the note spacing 90 and the first page number 1.
    b.u16(0xFFFF).u16(110).u16(120).u16(130).u16(40).u16(60).u16(900).u16(90).u16(1);
    // The words are pairs of bytes, low byte first in meaning: 0x0102 is title alignment 2 with
    // editorial letters 1. In 0x0701 the 1 is footnoteLeft, and the three bits of the 7 are three
    // separate flags.
    b.u16(0x0101).u16(0x0102).u16(0x0701).u32(0x00FF8000);
    b.u16(256).u16(2300).u16(3100);
    // 0x0409 holds the notes size 9 and 4 systems per page, and 0x0114 a blank percentage of 0x14
    // = 20 with the page number on top.
    b.u16(0xFFFF).u16(10).u16(0x0409).u16(0x0114).str("p. #").str("Footnote").u16(70).str("{\\rtf1 cover}");
    // Chapters and their titles are two separate arrays, each with its own count in front.
    b.u16(2).str("chapter one").str("chapter two").u16(2).str("One").str("Two");
    b.u16(1).str("postscript").u16(1).str("Post");
    // In 0x0555 six bits are set: five read as flags of the contents settings and one as the blank
    // page after the cover.
    return b.str("{\\rtf1 contents}").u16(14).u16(0x0555);
}

TEST(DocumentHeader, ReadsAHandBuiltVersion22Header)
{
    ByteBuilder b;
    HeaderV22(b, 0xFFFF, true, true);
    b.u16(0); // no section

    // The reader gives a music font the global character set and not the stored one. The tablature
    // record stores 2, so the Ansi value checked below can only come from here.
    SetMusicFontCharset(kAnsiCharset);
    CVelmaroDoc doc;
    Load(b, doc);
    SetMusicFontCharset(kSymbolCharset);

    EXPECT_EQ(doc.version, 22);
    EXPECT_EQ(doc.GetLastSectionIndex(), -1);
    EXPECT_EQ(doc.locked, 1);
    EXPECT_EQ(doc.lockWord, 1);
    EXPECT_EQ(doc.lockData, (std::array<quint8, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(doc.breakStavesAtLastBar, 1);
    EXPECT_EQ(doc.systemsAligned, 2);
    EXPECT_EQ(doc.alternativeLetters, (std::array<int, 7>{1, 0, 1, 0, 0, 0, 1}));

    EXPECT_EQ(doc.titleFont.height, -333);
    EXPECT_EQ(doc.titleFont.italic, 1);
    EXPECT_EQ(doc.titleFont.charSet, 0x02) << "only the low four bits of a stored character set are kept";
    EXPECT_EQ(doc.titleFont.weight, 700);
    EXPECT_EQ(doc.titleFont.underline, 1);
    EXPECT_EQ(doc.titleFont.strikeOut, 1);
    EXPECT_EQ(doc.gapTitleToSubtitle, 0x32);
    EXPECT_EQ(doc.titleFont.faceName, "Garamond");
    EXPECT_EQ(doc.subtitleFont.faceName, "Subtitle Face");
    EXPECT_EQ(doc.composerFont.underline, 1);
    EXPECT_EQ(doc.lyricsFont.italic, 1);
    EXPECT_EQ(doc.barFont.weight, 700);
    EXPECT_EQ(doc.tablatureFont.faceName, "Velmaro Sethun");
    EXPECT_EQ(doc.tablatureFont.charSet, kAnsiCharset) << "a music font gets the music-font character set";
    EXPECT_EQ(doc.staffFont.strikeOut, 1);

    EXPECT_EQ(doc.staffFont.size, 13);
    EXPECT_EQ(doc.titleFont.size, 25);
    EXPECT_EQ(doc.subtitleFont.size, 17);
    EXPECT_EQ(doc.composerFont.size, 15);
    EXPECT_EQ(doc.lyricsFont.size, 12) << "a stored lyrics size of 0 reads as 12";
    EXPECT_EQ(doc.barFont.size, 9);
    EXPECT_EQ(doc.notationBold, 1);
    EXPECT_EQ(doc.tablatureFont.size, 11);
    EXPECT_EQ(doc.notationFontSize, 12) << "a stored notation size of 0 reads as 12";

    EXPECT_EQ(doc.topMargin, -1);
    EXPECT_EQ(doc.bottomMargin, 110);
    EXPECT_EQ(doc.rightMargin, 120);
    EXPECT_EQ(doc.leftMargin, 130);
    EXPECT_EQ(doc.gapBetweenSystems, 40);
    EXPECT_EQ(doc.gapStaffToLyrics, 60);
    EXPECT_EQ(doc.gapTitleToStaff, 900);
    EXPECT_EQ(doc.noteSpacing, 90);
    EXPECT_EQ(doc.firstPageNumber, 1);
    EXPECT_EQ(doc.footnoteFirstPageOnly, 1);
    EXPECT_EQ(doc.mirroredMargins, 1);
    EXPECT_EQ(doc.titleAlignment, 2);
    EXPECT_EQ(doc.editorialLetters, 1);
    EXPECT_EQ(doc.footnoteLeft, 1);
    EXPECT_EQ(doc.editorialNotesAtEnd, 1);
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.equalSpacing, 1);
    EXPECT_EQ(doc.tablatureColor, 0x00FF8000u);
    EXPECT_EQ(doc.paperSize, 256);
    EXPECT_EQ(doc.paperWidth, 2300);
    EXPECT_EQ(doc.paperLength, 3100);
    EXPECT_EQ(doc.pageNumberPosition, -1);
    EXPECT_EQ(doc.pageNumberSize, 10);
    EXPECT_EQ(doc.notesFontSize, 9);
    EXPECT_EQ(doc.systemsPerPage, 4);
    EXPECT_EQ(doc.pageBlankPercent, 20);
    EXPECT_EQ(doc.pageNumberOnTop, 1);
    EXPECT_EQ(doc.pageNumberString, "p. #");
    EXPECT_EQ(doc.footnoteText, "Footnote");
    EXPECT_EQ(doc.gapTextToFootnotes, 70);
    EXPECT_EQ(doc.coverText, "{\\rtf1 cover}");
    EXPECT_EQ(doc.prefaceChapters[1], "chapter two");
    EXPECT_EQ(doc.prefaceTitles[1], "Two");
    EXPECT_EQ(doc.postscriptChapters[0], "postscript");
    EXPECT_EQ(doc.postscriptTitles[0], "Post");
    EXPECT_EQ(doc.contentsHeader, "{\\rtf1 contents}");
    TocSettings toc;
    toc.entrySize = 14;
    toc.reservedFlag0 = 1;
    toc.generate = 1;
    toc.includeSubtitle = 1;
    toc.twoColumns = 1;
    toc.solidLeaders = 1;
    toc.reservedFlag3 = 0;
    EXPECT_EQ(doc.toc, toc);
    EXPECT_EQ(doc.blankPageAfterCover, 1);
    EXPECT_FALSE(doc.IsModified());
    // Reading a locked document must not leave the flag raised, since it would affect the next
    // load in the process.
    EXPECT_EQ(GetLoadFlag(LoadFlag::ProtectedLoadFlag), 0);
}

// The record of a version-17 bar without texts, spans or footnotes: one column, start space
// -1.4 and width 1.
ByteBuilder& Bar17(ByteBuilder& b, uint16_t tempo, uint16_t layout, uint16_t clef, const QByteArray& column,
                   const char* columnText)
{
    // The high byte of 0x1104 is the bar's own version, 0x11 = 17. Since a bar carries its version
    // itself, the same record can be put into sections of different versions.
    b.u16(0).u16(0x1104).u16(tempo).u16(0).u16(0).u16(layout);
    for (int i = 0; i < 8; ++i)
        b.u16(0); // six text arrays, the face names and the texts
    b.u16(0).raw(column);
    // Two floats, the start space and the width of the single column, then two bytes, again one
    // for each of them.
    b.u16(2).f32(-1.4f).f32(1.0f).u16(2).bytes({0, 0});
    b.u16(0).u16(0).u16(0); // spans
    b.u16(clef);
    // Without a text nothing is written, not even a count of 0. The lute bar has no such field,
    // while the cantus bar stores its syllable here.
    if (columnText)
        b.u16(1).str(columnText);
    return b.u16(0).u16(0).u16(0); // footnotes
}

// A version-19 section of a lute staff and a cantus staff, one bar each.
ByteBuilder& SectionV19(ByteBuilder& b)
{
    // The words give the last bar index 0, a numbering offset of 2 and a minimum spacing of 400.
    // In 0x1301 the high byte 0x13 = 19 is the section's version and the low byte 1 starts a new
    // page.
    b.u16(0).u16(2).u16(400).u16(0x1301);
    // Title, subtitle, composer, the text at the beginning, the empty text at the end and the
    // annotations, in this order.
    b.str("Pavana").str("Seconda parte").str("Anon.").str("{\\rtf1 before}").str("").str("annotated");
    b.u16(1);
    // From here on the staves are stored field by field, not staff by staff: each array has a
    // count of 2 and then the value of the lute followed by that of the cantus.
    b.u16(2).u32(0x190100).u32(0x190101);
    b.u16(1).u32(0x00010201);
    b.u16(2).bytes({0, 1});
    b.u16(2).str("Lute").str("Cantus");
    b.u16(2).bytes({0, 0});
    b.u16(2).bytes({1, 0});
    b.u16(2).u32(100).u32(150);
    // Packed again: 0x0201 is tablature format 1 with mensural style 2. In 0x2100 the high byte
    // 0x21 splits into half bytes, one blank page before the section and two after it.
    b.u16(0x0201).u16(0x0001).u16(0x0003).u16(0x0200).u16(0x0001).u16(50).u16(0x2100).u16(0x0001);
    // 0x0405 is the numbering base 5 with 4 bars per system, and the 1 after it marks the first
    // bar.
    b.u16(0x0405).u16(1).u16(0);
    // The lute: rhythm value 3 and 'c' on the first course; G tuning with octaves on 5 and 6.
    b.u16(1).u16(0xFFFF).u16(1).u16(4).raw("CBar");
    // A tablature column is a count of entries that start with a position and a value: position 0
    // holds the rhythm value 3 and position 2, the first course, the letter 'c'. Positions not
    // listed stay blank.
    Bar17(b, 96, 0, 1, ByteBuilder().u8(2).bytes({0, 3, 0, 0, 0}).bytes({2, 'c', 0, 0, 0}), nullptr);
    // The top bit of a pitch marks an octave string: 48 | 0x80 reads as pitch 48 with octave 1.
    // Courses that are not used are 0 up to the sixteen entries.
    b.bytes({67, 62, 57, 53, 48 | 0x80, 43 | 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The cantus: a note of code 12 with rhythm sign '3' and a syllable.
    b.u16(1).u16(0x8003);
    // A staff-notation column is laid out differently: the rhythm sign '3' comes first and the
    // note code 12 follows, with no position in front of them.
    Bar17(b, 0, 1, 5, ByteBuilder().u8(1).bytes({'3', 12, 0, 0, 0, 0}), "Ky-");
    b.bytes({72, 67, 62, 57, 52, 47, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Transposition, pan and stem modes, one value per staff again. The byte 0xFE is signed and
    // reads as -2.
    b.u16(2).bytes({0, 0xFE}).u16(2).bytes({64, 90}).u16(2).u16(0).u16(1);
    for (int i = 0; i < 8; ++i)
        b.f32(0.0f);
    return b;
}

TEST(DocumentFile, ReadsAHandBuiltCompleteDocument)
{
    QTemporaryDir dir;
    Profile::UseFile(dir.filePath("profile.ini"));
    ByteBuilder b;
    // The complete file has this 32-bit zero before the header. The archives of Store and Load,
    // made under the old-format flag, start with the version instead. A document read with it has
    // no items.
    b.u32(0);
    // Without quirks, because the reader replaces those values and the comparison of bytes at the
    // end could not succeed.
    HeaderV22(b, 0, false, false);
    // An array of one object: 0xFFFF introduces a class not named before, followed by the length 6
    // and the name CPiece. The first bar does the same with length 4, and the second bar refers
    // back with 0x8003 instead of repeating the name.
    b.u16(1).u16(0xFFFF).u16(1).u16(6).raw("CPiece");
    SectionV19(b);
    const QString path = dir.filePath("pavana.qv3");
    {
        // The document is opened from a gzip file, so the test covers the path of a user's file
        // and not just Serialize. The file is closed before it is opened again for reading.
        CGzipFile file;
        ASSERT_TRUE(file.Open(path, CGzipFile::ModeCreate | CGzipFile::ModeWrite));
        file.Write(b.data().constData(), b.data().size());
        file.Close();
    }

    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.footnoteText, "Footnote");
    EXPECT_EQ(doc.lyricsFont.size, 16);
    EXPECT_EQ(doc.notationFontSize, 14);
    EXPECT_EQ(doc.locked, 0);
    EXPECT_TRUE(doc.GetItems().empty());
    ASSERT_EQ(doc.GetLastSectionIndex(), 0);
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 0);

    CPiece& section = doc.GetSection(0);
    // A document that has been opened starts at its first section, and the pointer is the stored
    // section itself.
    EXPECT_EQ(doc.GetCurrentSection(), &section);
    EXPECT_EQ(section.GetCurrentStaffIndex(), 0);
    EXPECT_EQ(section.title, "Pavana");
    EXPECT_EQ(section.subtitle, "Seconda parte");
    EXPECT_EQ(section.composer, "Anon.");
    EXPECT_EQ(section.textAtBeginning, "{\\rtf1 before}");
    EXPECT_EQ(section.annotations, "annotated");
    EXPECT_EQ(section.startOnNewPage, 1);
    EXPECT_EQ(section.barNumberingOffset, 2);
    EXPECT_EQ(section.minimumSpacing, 400);
    EXPECT_EQ(section.GetLastBarIndex(), 0);
    ASSERT_EQ(section.GetStaffCount(), 2);
    EXPECT_EQ(section.Staff(0).attributes, 0x190100u);
    EXPECT_EQ(section.Staff(1).attributes, 0x190101u);
    EXPECT_EQ(section.staffGroups[0], 0x00010201u);
    EXPECT_EQ(section.Staff(1).type, 1);
    EXPECT_EQ(section.Staff(0).name, "Lute");
    EXPECT_EQ(section.Staff(1).name, "Cantus");
    EXPECT_EQ(section.Staff(0).linesOption, 1);
    EXPECT_EQ(section.Staff(1).gap, 150u);
    EXPECT_EQ(section.tabFormat, 1);
    EXPECT_EQ(section.mensStyle, 2);
    EXPECT_EQ(section.tabStyle, 3);
    EXPECT_EQ(section.justifiedBars, 1);
    EXPECT_EQ(section.firstSystemIndent, 50);
    EXPECT_EQ(section.blankPagesBefore, 1);
    EXPECT_EQ(section.blankPagesAfter, 2);
    EXPECT_EQ(section.barNumberingBase, 5);
    EXPECT_EQ(section.barsPerSystem, 4);
    EXPECT_EQ(section.firstBarMarked, 1);
    EXPECT_EQ(section.Staff(1).transposition, -2);
    EXPECT_EQ(section.Staff(1).pan, 90);
    EXPECT_EQ(section.Staff(1).stemModes, 1);
    EXPECT_EQ(section.Staff(0).tuning.pitch[4], 48);
    EXPECT_EQ(section.Staff(0).tuning.octave[4], 1);
    EXPECT_EQ(section.StaffNotationTuning().pitch[0], 72);

    const CBar& lute = section.BarAt(0, 0, 0);
    EXPECT_EQ(lute.tempo, 96);
    EXPECT_EQ(lute.clef, 1);
    ASSERT_EQ(lute.GetColumnCount(), 1);
    // These checks tie the hand-written column entries to the byte positions that BarColumn uses,
    // so a changed layout shows up here.
    EXPECT_EQ((*lute.GetColumn(0))[BarColumn::kRhythmByte], 3);
    EXPECT_EQ((*lute.GetColumn(0))[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)], 'c');
    const CBar& cantus = section.BarAt(1, 0, 0);
    EXPECT_EQ(cantus.clef, 5);
    EXPECT_EQ((*cantus.GetColumn(0))[BarColumn::kRhythmByte], '3');
    EXPECT_EQ((*cantus.GetColumn(0))[BarColumn::Staff::NoteByte(0)], 12);
    EXPECT_EQ(cantus.GetColumnText(0), "Ky-");

    // Everything this fixture stores, the writer writes back as it was.
    MemoryFile out;
    // No load flag is set, so the leading zero is written too. The bytes are compared before any
    // compression, which keeps the check independent of gzip.
    Archive ar(out, Archive::Mode::Store);
    doc.Serialize(ar);
    EXPECT_EQ(out.Data(), b.data());
}

// A document that sets every stored field away from its default.
void FillEveryField(CVelmaroDoc& doc)
{
    doc.lockWord = 3;
    doc.locked = 1;
    // The values include the mask itself and 0, which trade places when stored: 0x5C goes out as 0
    // and 0 as 0x5C. A reader that took a stored 0 for a missing byte would fail here.
    doc.lockData = {0xFF, 0, 0x5C, 1, 2, 3, 4, 0xA0};
    doc.breakStavesAtLastBar = 1;
    doc.systemsAligned = 1;
    doc.alternativeLetters = {1, 1, 0, 1, 0, 1, 1};
    // Lowered by 10 before each use, so the fonts get the heights -110 to -170 and the sizes 11 to
    // 17. No two are alike, and records read in the wrong order cannot match.
    int height = -100;
    for (DocumentFont* font : {&doc.titleFont, &doc.subtitleFont, &doc.composerFont, &doc.lyricsFont, &doc.barFont,
                               &doc.tablatureFont, &doc.staffFont}) {
        font->height = height -= 10;
        font->italic = 1;
        font->charSet = 2;
        font->weight = 600;
        font->underline = 1;
        font->strikeOut = 1;
        // The text has 43 characters, more than the 31 that a record can hold. The font read back
        // equals the original only because SetFaceName has already cut the name.
        font->SetFaceName(QStringLiteral("Face %1 with a name of exactly thirty-one").arg(height));
        font->size = -height / 10;
    }
    // The tablature record has no room for these two, so they must be 0 for the font to compare
    // equal after reading.
    doc.tablatureFont.underline = doc.tablatureFont.strikeOut = 0;
    // It is stored in one byte, and a value above 127 shows that the byte is read without a sign.
    doc.gapTitleToSubtitle = 200;
    doc.notationFontSize = 14;
    doc.notationBold = 1;
    doc.topMargin = 101;
    doc.bottomMargin = 102;
    doc.rightMargin = 103;
    doc.leftMargin = 104;
    doc.gapBetweenSystems = 150;
    doc.gapStaffToLyrics = 55;
    doc.gapTitleToStaff = 1234;
    doc.noteSpacing = 180;
    doc.firstPageNumber = 3;
    doc.footnoteFirstPageOnly = 1;
    doc.mirroredMargins = 1;
    doc.titleAlignment = 2;
    doc.editorialLetters = 1;
    // 0 here, and 0 for blankPageAfterCover below, because a new document has 1 in both.
    doc.footnoteLeft = 0;
    doc.editorialNotesAtEnd = 1;
    doc.orientation = 1;
    doc.equalSpacing = 1;
    doc.tablatureColor = 0x00123456;
    doc.paperSize = PaperCode::kUserDefined;
    doc.paperWidth = 2345;
    doc.paperLength = 3456;
    doc.pageNumberPosition = 1;
    doc.pageNumberSize = 11;
    doc.notesFontSize = 7;
    // 16 systems and 50 percent are the highest values the reader lets through; anything above
    // would come back changed and break the comparison.
    doc.systemsPerPage = 16;
    doc.pageBlankPercent = 50;
    doc.pageNumberOnTop = 1;
    // This text and the next contain characters beyond ASCII, so the round trip covers their
    // encoding as well.
    doc.pageNumberString = QStringLiteral("— # —");
    doc.footnoteText = QStringLiteral("Édition critique");
    doc.gapTextToFootnotes = 66;
    doc.coverText = QStringLiteral("{\\rtf1 Cover}");
    // An empty string sits last among the chapters and in the middle of the titles. Both places
    // have to survive, because a chapter and its title belong together by index alone.
    doc.prefaceChapters = {QStringLiteral("one"), QStringLiteral("two"), QString()};
    doc.prefaceTitles = {QStringLiteral("One"), QString(), QStringLiteral("Three")};
    doc.postscriptChapters = {QStringLiteral("after")};
    doc.postscriptTitles = {QStringLiteral("After")};
    doc.contentsHeader = QStringLiteral("{\\rtf1 Contents}");
    doc.toc = {20, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    doc.blankPageAfterCover = 0;
}

// Sections with staves of both kinds, layers, notes, texts and settings.
void AddRichSections(CVelmaroDoc& doc)
{
    // A document that was only constructed has no section, so these three get the indexes 0 to 2.
    // ASSERT_ macros return from the function they stand in, which is why this helper returns
    // void.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(doc.AddSection(), nullptr);
    CPiece& first = doc.GetSection(0);
    first.title = QStringLiteral("{\\rtf1 Fantasia}");
    first.textAtEnd = QStringLiteral("Fine");
    first.tabFormat = 4 + 8;
    first.AddStaff(1);
    // AddLayer acts on the selected staff, so the second staff is selected first; the test later
    // expects its last layer to be 1.
    first.SelectStaff(1);
    first.AddLayer();
    first.AppendBar();
    // Back to the tablature staff, since SelectBar returns a bar of the selected staff and the
    // notes below are tablature notes.
    first.SelectStaff(0);
    CBar* bar = first.SelectBar(0);
    bar->SetCurrentColumn(0);
    bar->PutTabNote(0, '3', 0, 1);
    bar->PutTabNote(2, 'c', 0, 1);
    bar->AppendBlankColumn();
    bar->PutTabNote(3, 'a', 0, 1);
    bar->AddSpan(0, 2, 1, 1, 1, 1, 0, 0, 0, 0);
    first.Staff(0).name = QStringLiteral("Liuto");
    CPiece& second = doc.GetSection(1);
    second.subtitle = QStringLiteral("Gagliarda");
    second.scalingFactors = {1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f};
    second.SelectBar(0)->key = 2;
    // The selection is not part of the file: the document read back starts at section 0 again,
    // whatever was current here.
    doc.SetCurrentSection(2);
}

// Writes a filled document, reads it into a second one and writes that again. Equal bytes show
// that nothing is lost or changed on the way, including fields that no check names. The values
// compared afterwards guard against a loss that both writes would share.
TEST(DocumentFile, WriteReadWriteIsByteIdentical)
{
    CVelmaroDoc doc;
    FillEveryField(doc);
    AddRichSections(doc);
    // Stored without the old-format flag, the document includes its items. This one belongs to the
    // beginning of section 1.
    CVelmaroCntrItem* item = doc.CreateClientItem(CVelmaroCntrItem::PictureObjectData(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(30, 'p')));
    item->textTarget = 4;
    item->index = 1;
    // Reading settles the measures (a tablature staff's first "no clef"); a document the program
    // holds is settled already.
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
        MeasureSettling::SettleSection(doc.GetSection(i));

    MemoryFile firstFile;
    {
        // The block closes the archive before the bytes are taken from the file.
        Archive ar(firstFile, Archive::Mode::Store);
        doc.Serialize(ar);
    }
    const QByteArray first = firstFile.Data();
    CVelmaroDoc read;
    {
        MemoryFile file(first);
        Archive ar(file, Archive::Mode::Load);
        read.Serialize(ar);
    }
    MemoryFile secondFile;
    {
        Archive ar(secondFile, Archive::Mode::Store);
        read.Serialize(ar);
    }
    EXPECT_EQ(secondFile.Data(), first);

    EXPECT_EQ(read.lockData, doc.lockData);
    EXPECT_EQ(read.locked, 1);
    EXPECT_EQ(read.titleFont, doc.titleFont);
    EXPECT_EQ(read.tablatureFont, doc.tablatureFont);
    EXPECT_EQ(read.gapTitleToSubtitle, 200);
    EXPECT_EQ(read.paperWidth, 2345);
    EXPECT_EQ(read.footnoteText, doc.footnoteText);
    EXPECT_EQ(read.prefaceTitles.size(), 3);
    EXPECT_EQ(read.toc, doc.toc);
    EXPECT_EQ(read.blankPageAfterCover, 0);
    ASSERT_EQ(read.GetLastSectionIndex(), 2);
    EXPECT_EQ(read.GetCurrentSectionIndex(), 0);
    EXPECT_EQ(read.GetSection(0).title, "{\\rtf1 Fantasia}");
    EXPECT_EQ(read.GetSection(0).GetStaffCount(), 2);
    EXPECT_EQ(read.GetSection(0).Staff(1).lastLayer, 1);
    EXPECT_EQ(read.GetSection(0).BarAt(0, 0, 0).GetColumnCount(), 2);
    EXPECT_EQ(*read.GetSection(0).BarAt(0, 0, 0).GetColumn(1), *doc.GetSection(0).BarAt(0, 0, 0).GetColumn(1));
    EXPECT_EQ(read.GetSection(1).scalingFactors[1], 1.25f);
    EXPECT_EQ(read.GetItems().size(), 1u);
    EXPECT_EQ(GetLoadFlag(LoadFlag::ProtectedLoadFlag), 0);

    // The note bytes of a locked document are stored masked.
    CVelmaroDoc unlocked;
    {
        MemoryFile file(first);
        Archive ar(file, Archive::Mode::Load);
        unlocked.Serialize(ar);
    }
    // Read from the same bytes and then unlocked, this document differs from the first in its lock
    // alone. What differs in the stored bars must therefore come from the masking.
    unlocked.lockWord = unlocked.locked = 0;
    MemoryFile plain;
    {
        Archive ar(plain, Archive::Mode::Store);
        unlocked.Serialize(ar);
    }
    // The comparison starts at the first bar, because the unlocked header lacks the eight lock
    // bytes and the offsets before that point do not agree. Masking changes bytes but not their
    // number, so both remainders have the same size.
    const QByteArray lockedBars = first.mid(first.indexOf("CBar"));
    const QByteArray plainBars = plain.Data().mid(plain.Data().indexOf("CBar"));
    ASSERT_EQ(lockedBars.size(), plainBars.size());
    EXPECT_NE(lockedBars, plainBars);
}

TEST(DocumentHeader, ANewDocumentRoundTrips)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const QByteArray first = Store(doc);
    CVelmaroDoc read;
    Load(first, read);
    // The second store is compared as a whole, so a default that the reader alters would show even
    // where no field is checked.
    EXPECT_EQ(Store(read), first);
    EXPECT_EQ(read.prefaceChapters.size(), 1);
    EXPECT_TRUE(read.coverText.isEmpty());
    EXPECT_EQ(read.locked, 0);
}

// Each case puts one value out of range, stores the document and expects the nearest allowed value
// after loading. A lyrics size of -19661 comes back as 6 and one of 30000 as 18. The tablature
// size may be 0, since that asks for the default, and stays 0.
TEST(DocumentHeader, SizesAndGapsBeyondWhatTheDialogsAllowAreBroughtIntoRange)
{
    struct Case {
        const char* what;
        // Sets the bad value; `read` fetches the same field from the loaded document, so one loop
        // can serve fields of different types.
        std::function<void(CVelmaroDoc&)> damage;
        std::function<int(const CVelmaroDoc&)> read;
        int loaded;
    };
    const Case cases[] = {
        {"lyrics font size -19661", [](CVelmaroDoc& d) { d.lyricsFont.size = -19661; },
         [](const CVelmaroDoc& d) { return d.lyricsFont.size; }, 6},
        {"lyrics font size 30000", [](CVelmaroDoc& d) { d.lyricsFont.size = 30000; },
         [](const CVelmaroDoc& d) { return d.lyricsFont.size; }, 18},
        {"tablature font size 0, the default", [](CVelmaroDoc& d) { d.tablatureFont.size = 0; },
         [](const CVelmaroDoc& d) { return d.tablatureFont.size; }, 0},
        {"title font height 30000", [](CVelmaroDoc& d) { d.titleFont.height = 30000; },
         [](const CVelmaroDoc& d) { return d.titleFont.height; }, 667},
        {"staff font height -30000", [](CVelmaroDoc& d) { d.staffFont.height = -30000; },
         [](const CVelmaroDoc& d) { return d.staffFont.height; }, -1667},
        {"notation size 100", [](CVelmaroDoc& d) { d.notationFontSize = 100; },
         [](const CVelmaroDoc& d) { return d.notationFontSize; }, 16},
        {"page number size 200", [](CVelmaroDoc& d) { d.pageNumberSize = 200; },
         [](const CVelmaroDoc& d) { return d.pageNumberSize; }, 18},
        {"contents entry size 300", [](CVelmaroDoc& d) { d.toc.entrySize = 300; },
         [](const CVelmaroDoc& d) { return d.toc.entrySize; }, 22},
        {"gap between systems -5", [](CVelmaroDoc& d) { d.gapBetweenSystems = -5; },
         [](const CVelmaroDoc& d) { return d.gapBetweenSystems; }, 0},
        {"gap from the title to the staff 32000", [](CVelmaroDoc& d) { d.gapTitleToStaff = 32000; },
         [](const CVelmaroDoc& d) { return d.gapTitleToStaff; }, 5000},
        {"gap from text to footnotes 9000", [](CVelmaroDoc& d) { d.gapTextToFootnotes = 9000; },
         [](const CVelmaroDoc& d) { return d.gapTextToFootnotes; }, 300},
        {"note spacing 0", [](CVelmaroDoc& d) { d.noteSpacing = 0; }, [](const CVelmaroDoc& d) { return d.noteSpacing; }, 1},
        {"systems per page 100", [](CVelmaroDoc& d) { d.systemsPerPage = 100; },
         [](const CVelmaroDoc& d) { return d.systemsPerPage; }, 16},
        {"page blank percent 90", [](CVelmaroDoc& d) { d.pageBlankPercent = 90; },
         [](const CVelmaroDoc& d) { return d.pageBlankPercent; }, 50},
    };
    for (const Case& c : cases) {
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        c.damage(doc);
        CVelmaroDoc read;
        // The document is constructed anew for each case, so a value damaged by one cannot reach
        // the next.
        Load(Store(doc), read);
        EXPECT_EQ(c.read(read), c.loaded) << c.what;
    }
}

// The version word is signed: 23 and 0x7FFF = 32767 are later versions, while 0xFFFF is -1 and
// counts as damage. The two need different messages, because only the first tells the user to look
// for a newer program.
TEST(DocumentHeader, AVersionAbove22IsALaterProgramsAndANegativeOneDamage)
{
    const struct {
        uint16_t version;
        ArchiveException::Cause cause;
        const char* message;
    } cases[] = {
        {23, ArchiveException::Cause::NewerVersion,
         "The file was made by a newer version of Velmaro, which this version cannot read."},
        {0x7FFF, ArchiveException::Cause::NewerVersion,
         "The file was made by a newer version of Velmaro, which this version cannot read."},
        {0xFFFF, ArchiveException::Cause::BadIndex, "Unexpected file format."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CVelmaroDoc doc;
        try {
            // Just two words are given, so the reader has to refuse at the version. Going on would
            // run out of bytes and end in an exception with another cause, which the check of the
            // cause would reveal.
            Load(ByteBuilder().u16(c.version).u16(0), doc);
            FAIL() << "an unknown version was read";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause);
            // Only the beginning is compared, so the message may go on with further text.
            EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(c.message))) << e.Message().toStdString();
        }
    }
}

// A stored name normally ends with a zero as its last byte. Here that byte is overwritten, all 32
// are in use, and the reader must stop at 31 characters instead of running into the next field.
TEST(DocumentHeader, AFaceNameWithoutItsZeroIsCut)
{
    CVelmaroDoc doc;
    doc.titleFont.faceName = QString(31, u'x');
    QByteArray bytes = Store(doc);
    const qsizetype face = bytes.indexOf(QByteArray(31, 'x'));
    ASSERT_GE(face, 0);
    // The 31 letters fill the bytes 0 to 30 of the face, so this is the closing zero.
    bytes[face + 31] = 'y';
    CVelmaroDoc read;
    Load(bytes, read);
    EXPECT_EQ(read.titleFont.faceName, QString(31, u'x'));
}

// An older version's document archive, field by field as that version stores the header,
// followed by the sections (none when empty; else the object array with its count); paper is the
// paper code that versions from 17 on store, with its width and length where the version has them.
QByteArray OldDocument(int v, const QByteArray& sections = {}, uint16_t paper = 9, bool withPaperSize = false)
{
    ByteBuilder b;
    // The array starts with its 16-bit count, from which the last index follows: two sections give
    // 1, and no section gives 0xFFFF. The header and the array must agree, or loading fails.
    b.u16(uint16_t(v)).u16(sections.isEmpty() ? 0xFFFF : uint16_t(qFromLittleEndian<quint16>(sections.constData()) - 1));
    // Up to version 7 the header holds settings that later belong to each section. The 3 and 2 of
    // the first word arrive there as tabStyle 3 and customStemStyle 2.
    if (v <= 7)
        b.u16(0x0203).u16(0x0001);
    // Up to version 3 this word is the base of the bar numbering, and 5 is expected in every
    // section.
    if (v <= 3)
        b.u16(5);
    else if (v <= 7)
        b.u16(0x0001);
    else
        b.u16(0);
    b.u16(v <= 7 ? 0x0107 : 0x0001);
    if (v <= 7)
        b.u16(0x0100);
    // The seven alternative letters are in the file for each version, but versions 0 and 1 are
    // expected to read as all 0.
    for (int i = 0; i < 7; ++i)
        b.u16(1);
    // Versions 0 to 2 keep the tuning in the header, as pitches 60 to 75 for the sixteen courses,
    // and have four fonts in place of the separate records below.
    if (v <= 2) {
        for (int i = 0; i < 16; ++i)
            b.u16(uint16_t(60 + i));
        struct OldFont {
            int16_t height;
            uint16_t weight;
            uint8_t charset;
            const char* face;
        };
        const OldFont fonts[4] = {{-400, 700, 0, "Title Face"},
                                  {-300, 400, 1, "Composer Face"},
                                  {-200, 400, 0, "Bar Face"},
                                  {-250, 300, 0, "Morvale"}};
        QByteArray records[4];
        for (int r = 0; r < 4; ++r) {
            ByteBuilder record;
            // Five words and eight bytes, then the face of 32 bytes, make a record of 50 bytes.
            // The character set is the fourth of the eight bytes.
            record.u16(uint16_t(fonts[r].height)).u16(0).u16(0).u16(0).u16(fonts[r].weight);
            record.bytes({0, 0, 0, fonts[r].charset, 0, 0, 0, 0});
            records[r] = Face(record, fonts[r].face);
        }
        // The four records are interleaved: byte 0 of each font comes first, then byte 1 of each,
        // 200 bytes in all. The heights -400, -300, -200 and -250 thus begin with their low bytes
        // 0x70, 0xD4, 0x38 and 0x06.
        for (int i = 0; i < 50; ++i) {
            for (int r = 0; r < 4; ++r)
                b.u8(uint8_t(records[r][i]));
        }
    } else {
        const bool effects = v >= 7;
        // From version 7 on, 0x1401 gives strikeout 1 and the gap 0x14 = 20 below the title.
        // Earlier versions have no such word, and both values read as 0.
        Font(b, -400, 0, 0, 700, "Title Face", effects, 0, 0x1401);
        if (v >= 10)
            Font(b, -350, 0, 0, 400, "Subtitle Face", effects);
        Font(b, -300, 0, 1, 400, "Composer Face", effects);
        // The lyrics font came with version 8 and the subtitle font with version 10. Earlier files
        // have no record for them, so the reader has to take another font.
        if (v >= 8)
            Font(b, -280, 1, 0, 400, "Lyrics Face", effects);
        Font(b, -200, 0, 0, 400, "Bar Face", effects);
        Font(b, -250, 0, 0, 400, "Velmaro Quenzel", false);
        Font(b, -260, 0, 0, 400, "Staff Face", effects);
        b.u16(13);
    }
    b.u16(20);
    if (v >= 10)
        b.u16(15);
    b.u16(11);
    // Only versions from 8 on store the lyrics size here; versions 3 to 7 have it further down,
    // after the margins.
    if (v >= 8)
        b.u16(10);
    // 0x0109 is the bar size 9 with the bold flag, and 0x0E0D the tablature size 13 with the
    // notation size 14.
    b.u16(0x0109).u16(0x0E0D);
    b.u16(100).u16(110).u16(120).u16(130).u16(40);
    // The 77 is a staff gap for the whole document, stored by versions 3 to 12. The 10 after it is
    // the lyrics size of versions 3 to 7, and 60 the gap from staff to lyrics.
    if (v >= 3) {
        if (v <= 12)
            b.u16(77);
        if (v <= 7)
            b.u16(10);
        b.u16(60);
    }
    if (v >= 5)
        b.u16(900);
    b.u16(90).u16(1).u16(0x0101).u16(0x0102).u16(0x0701);
    if (v >= 22)
        b.u32(0x00FF8000);
    // The paper code is stored from version 17 on. The caller decides whether width and length
    // follow, because that depends on both the version and the code.
    if (v >= 17) {
        b.u16(paper);
        if (withPaperSize)
            b.u16(2300).u16(3100);
    }
    b.u16(0xFFFF).u16(10).u16(0x0409).u16(0x0114).str("p#").str("foot");
    if (v >= 19)
        b.u16(70);
    if (v >= 12)
        b.str("cover");
    // Versions 11 to 15 have one preface and one postscript as plain strings, later ones arrays
    // with titles. The arrays hold two chapters but one title, so the reader must bring the titles
    // up to the number of chapters.
    if (v >= 11) {
        if (v <= 15)
            b.str("preface").str("postscript");
        else
            b.u16(2).str("a").str("b").u16(1).str("ta").u16(1).str("c").u16(1).str("tc");
        b.str("contents");
        // Up to version 18 the contents settings fill eight 32-bit values; from 19 on a size word
        // and a word of flags suffice.
        if (v <= 18)
            b.u32(14).u32(0x0101).u32(0x5).u32(1).u32(1).u32(1).u32(0x0001).u32(1);
        else
            b.u16(14).u16(0x0001);
    }
    if (sections.isEmpty())
        b.u16(0);
    else
        b.raw(sections);
    return b;
}

// Walks through versions 0 to 21 with one set of expectations, in which the conditions name the
// version that introduced a field. Where a version lacks the field, the expected value is the
// default or one borrowed from a related field.
TEST(DocumentHeader, ReadsEveryOlderVersion)
{
    for (int v = 0; v <= 21; ++v) {
        SCOPED_TRACE(v);
        SetMusicFontCharset(kAnsiCharset);
        CVelmaroDoc doc;
        // Set explicitly, so that the later check does not depend on the profile from which the
        // constructor takes the colour.
        doc.tablatureColor = 0x0000FF;
        Load(OldDocument(v), doc);
        SetMusicFontCharset(kSymbolCharset);
        // A document takes the current version as soon as it is read, so saving it writes the new
        // form.
        EXPECT_EQ(doc.version, 22);

        EXPECT_EQ(doc.alternativeLetters, (v <= 1 ? std::array<int, 7>{} : std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(doc.breakStavesAtLastBar, 1);
        EXPECT_EQ(doc.systemsAligned, 0);
        EXPECT_EQ(doc.titleFont.faceName, "Title Face");
        EXPECT_EQ(doc.titleFont.height, -400);
        EXPECT_EQ(doc.titleFont.weight, 700);
        EXPECT_EQ(doc.titleFont.strikeOut, v >= 7 ? 1 : 0);
        EXPECT_EQ(doc.gapTitleToSubtitle, v >= 7 ? 0x14 : 0);
        // Before version 10 the subtitle takes the title font together with its size of 20. In the
        // same way the lyrics take the composer font before version 8.
        EXPECT_EQ(doc.subtitleFont.faceName, v >= 10 ? "Subtitle Face" : "Title Face");
        EXPECT_EQ(doc.subtitleFont.size, v >= 10 ? 15 : 20);
        EXPECT_EQ(doc.composerFont.charSet, 1);
        EXPECT_EQ(doc.lyricsFont.faceName, v >= 8 ? "Lyrics Face" : "Composer Face");
        EXPECT_EQ(doc.lyricsFont.size, v >= 3 ? 10 : 12);
        EXPECT_EQ(doc.staffFont.faceName, v >= 3 ? "Staff Face" : "Times New Roman");
        EXPECT_EQ(doc.staffFont.size, v >= 3 ? 13 : 14);
        // Versions 0 to 2 store the face as Morvale, which gains the prefix of the present font
        // name; a name from version 3 on is kept.
        EXPECT_EQ(doc.tablatureFont.faceName, v >= 3 ? "Velmaro Quenzel" : "Velmaro Morvale");
        // The old record stores 300 and the later ones 400, so 400 for each version means that the
        // old weight is not taken over.
        EXPECT_EQ(doc.tablatureFont.weight, 400);
        EXPECT_EQ(doc.tablatureFont.charSet, kAnsiCharset);
        EXPECT_EQ(doc.tablatureFont.size, 13);
        EXPECT_EQ(doc.notationFontSize, 14);

        EXPECT_EQ(doc.gapStaffToLyrics, v >= 3 ? 60 : 50);
        EXPECT_EQ(doc.gapTitleToStaff, v >= 5 ? 900 : 400);
        EXPECT_EQ(doc.orientation, 1);
        EXPECT_EQ(doc.tablatureColor, 0x0000FFu) << "versions before 22 keep the constructed colour";
        // The file holds 4 in each version, yet for version 14 the value is expected to read as 0.
        EXPECT_EQ(doc.systemsPerPage, v == 14 ? 0 : 4);
        EXPECT_EQ(doc.pageBlankPercent, v >= 15 ? 20 : 0);
        EXPECT_EQ(doc.gapTextToFootnotes, v >= 19 ? 70 : 50);
        EXPECT_EQ(doc.coverText, v >= 12 ? "cover" : "");
        EXPECT_EQ(doc.prefaceChapters.size(), v >= 16 ? 2 : 1);
        EXPECT_EQ(doc.prefaceTitles.size(), doc.prefaceChapters.size());
        EXPECT_EQ(doc.prefaceChapters[0], v >= 16 ? "a" : v >= 11 ? "preface" : "");
        EXPECT_EQ(doc.postscriptChapters[0], v >= 16 ? "c" : v >= 11 ? "postscript" : "");
        EXPECT_EQ(doc.contentsHeader, v >= 11 ? "contents" : "");
        EXPECT_EQ(doc.toc.entrySize, v >= 11 ? 14 : 12);
        EXPECT_EQ(doc.toc.twoColumns, v >= 11 && v <= 18 ? 1 : 0);
        EXPECT_EQ(doc.toc.blankPageAfter, v >= 11 && v <= 18 ? 1 : 0);
        // The setting is read from version 18 on, where the file holds 0; earlier versions keep
        // the default of 1.
        EXPECT_EQ(doc.blankPageAfterCover, v >= 18 ? 0 : 1);
    }
}

TEST(DocumentHeader, PaperSizeByVersion)
{
    struct Case {
        int version;
        uint16_t code;
        // Tells OldDocument to write 2300 and 3100 behind the code. With false the reader has to
        // find the measures itself: code 9 gives 2100 by 2970, and 257 in version 20 gives the A4
        // measures too.
        bool stored;
        quint16 paperSize;
        qint16 width;
        qint16 length;
    };
    // A paper with a code has that paper's size, whatever the printer's; the file holds a size
    // for a paper of the user's own only.
    const Case cases[] = {
        {16, 0, false, PaperCode::kA4, 2100, 2970},
        {19, 256, false, 256, 2100, 2970},
        {20, 256, true, 256, 2300, 3100},
        {20, 257, false, 257, 2100, 2970},
        {21, 257, true, 257, 2300, 3100},
        {21, 9, false, 9, 2100, 2970},
        {21, 70, false, 70, 1050, 1480},
        {22, 1, false, 1, 2159, 2794},
        {17, 8, false, 8, 2970, 4200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.code);
        // The printer gets a paper unlike those in the files, so a size wrongly taken from the
        // printer would stand out. The guard below resets it however the iteration ends.
        ApplicationPrinter().paperSize = PaperCode::kUserDefined;
        const auto restore = qScopeGuard([] { ApplicationPrinter() = PrinterSettings::VirtualDefault(); });
        CVelmaroDoc doc;
        Load(OldDocument(c.version, {}, c.code, c.stored), doc);
        EXPECT_EQ(doc.paperSize, c.paperSize);
        EXPECT_EQ(doc.paperWidth, c.width);
        EXPECT_EQ(doc.paperLength, c.length);
    }
}

// A user paper has no code from which its size could be found, so a width of 0 and a length of -5
// fall back to A4 as a pair.
TEST(DocumentHeader, AUserPaperWithoutASizeGetsA4Measures)
{
    CVelmaroDoc doc;
    doc.paperSize = PaperCode::kUserDefined;
    doc.paperWidth = 0;
    doc.paperLength = -5;
    CVelmaroDoc read;
    Load(Store(doc), read);
    EXPECT_EQ(read.paperSize, PaperCode::kUserDefined);
    EXPECT_EQ(read.paperWidth, 2100);
    EXPECT_EQ(read.paperLength, 2970);
}

// Cuts the stored document at each possible length, from nothing to one byte short. The last two
// bytes are the section count, so even the longest cut lacks something the reader needs, and no
// cut may pass as a complete document.
TEST(DocumentHeader, TruncatedHeadersRaiseTheArchiveException)
{
    CVelmaroDoc doc;
    // The filled document is locked and has several chapters, so the cuts also fall inside the
    // lock bytes, the strings and the arrays.
    FillEveryField(doc);
    const QByteArray bytes = Store(doc);
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        CVelmaroDoc read;
        EXPECT_THROW(Load(bytes.left(length), read), ArchiveException) << length;
        // The exception leaves the reader in the middle of a locked document, and the flag has to
        // be reset on that way out as well.
        EXPECT_EQ(GetLoadFlag(LoadFlag::ProtectedLoadFlag), 0);
    }
}


// The object array of sections as the writer stores it at the start of an archive.
QByteArray SectionArray(const std::vector<std::unique_ptr<CPiece>>& sections)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    // The array begins with its count, the word from which OldDocument derives the last section
    // index.
    ar.WriteObjectArray(sections);
    return file.Data();
}

// One section of one tablature staff and one of a lute and a cantus staff, with settings that
// differ from what older headers give.
std::vector<std::unique_ptr<CPiece>> TwoSections()
{
    std::vector<std::unique_ptr<CPiece>> sections;
    for (int staves = 1; staves <= 2; ++staves) {
        auto section = std::make_unique<CPiece>(QString(), QString(), QString());
        if (staves == 2)
            section->AddStaff(1);
        // The values differ from those in the old headers, for example 9 against a numbering base
        // of 5. A test can thus tell whether the header or the section won.
        section->barNumberingBase = 9;
        section->barsPerSystem = 3;
        section->tabFormat = 2;
        section->tabStyle = 5;
        section->mensStyle = 3;
        section->lettersOnSpaces = 1;
        section->directSign = 0;
        // Only the section with two staves has this set. The first stores 0, for which versions up
        // to 13 give 20, while a stored 1 is kept.
        section->justifiedBars = staves == 2 ? 1 : 0;
        for (int s = 0; s < section->GetStaffCount(); ++s)
            section->Staff(s).gap = 123;
        sections.push_back(std::move(section));
    }
    return sections;
}

// The sections are written in their present form behind old headers, so the header's version alone
// decides which settings are replaced. Up to version 7 the header's style settings win over the
// sections' own, and from version 8 on the sections keep theirs.
TEST(DocumentUpgrade, OlderHeadersGiveTheirSectionsWhatTheyStored)
{
    for (int v = 0; v <= 14; ++v) {
        SCOPED_TRACE(v);
        CVelmaroDoc doc;
        Load(OldDocument(v, SectionArray(TwoSections())), doc);
        ASSERT_EQ(doc.GetLastSectionIndex(), 1);
        EXPECT_EQ(doc.GetCurrentSectionIndex(), 0);
        // Up to version 8 the stored 90 is worked into the minimum spacing of the sections, so the
        // document's own value returns to 100.
        EXPECT_EQ(doc.noteSpacing, v <= 8 ? 100 : 90);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const CPiece& section = doc.GetSection(i);
            EXPECT_EQ(section.barNumberingBase, v <= 3 ? 5 : 9);
            EXPECT_EQ(section.barsPerSystem, v <= 3 ? 0 : 3);
            // The 7 appears as lines option up to version 3 and as fermataOverRhythm in version 7;
            // versions 4 to 6 give 0 for both.
            EXPECT_EQ(section.Staff(0).linesOption, v <= 3 ? 7 : 0);
            EXPECT_EQ(section.tabFormat, v <= 7 ? 1 : 2);
            EXPECT_EQ(section.mensStyle, v <= 7 ? 1 : 3) << "a stored mensural style of 0 reads as 1";
            EXPECT_EQ(section.tabStyle, v <= 7 ? 3 : 5);
            EXPECT_EQ(section.customStemStyle, v <= 7 ? 2 : 0);
            EXPECT_EQ(section.lettersOnSpaces, v <= 7 ? 0 : 1);
            EXPECT_EQ(section.directSign, v <= 7 ? 1 : 0);
            EXPECT_EQ(section.fermataOverRhythm, v == 7 ? 7 : 0);
            EXPECT_EQ(section.justifyLastBar, v >= 4 && v <= 7 ? 1 : 0);
            EXPECT_EQ(section.justifiedBars, i == 1 ? 1 : v <= 13 ? 20 : 0);
            // Versions 0 to 2 give 40, versions 3 to 12 the header's 77, and from version 13 on
            // each staff keeps its own 123.
            EXPECT_EQ(section.Staff(0).gap, quint32(v <= 2 ? 40 : v <= 12 ? 77 : 123));
        }
    }
}

// The sixteen pitches of an old header belong to sections that have no tuning of their own, which
// means those of version 0. The second half loads the same header with present-day sections, whose
// first course must stay at 67 and not become 60.
TEST(DocumentUpgrade, Versions0To2PutTheirPitchesIntoSectionsOfVersion0)
{
    ByteBuilder sections;
    sections.u16(1).u16(0xFFFF).u16(1).u16(6).raw("CPiece");
    // The high byte of the last word is the section's version, 0 here. Such a section has just a
    // title and a composer, without the further texts of version 19.
    sections.u16(0).u16(0).u16(2).u16(0x0000).str("Old").str("Anon");
    sections.u16(1).u16(0xFFFF).u16(1).u16(4).raw("CBar");
    Bar17(sections, 60, 0, 1, ByteBuilder().u8(1).bytes({0, 3, 0, 0, 0}), nullptr);
    CVelmaroDoc doc;
    Load(OldDocument(2, sections), doc);
    CPiece& section = doc.GetSection(0);
    EXPECT_EQ(section.formatVersion, 0);
    EXPECT_EQ(section.title, "Old");
    for (int course = 0; course < 16; ++course)
        EXPECT_EQ(section.CurrentTuning().pitch[size_t(course)], 60 + course);

    // A section of a later version keeps its own tuning.
    CVelmaroDoc later;
    Load(OldDocument(2, SectionArray(TwoSections())), later);
    EXPECT_EQ(later.GetSection(0).CurrentTuning().pitch[0], 67);
}

TEST(DocumentUpgrade, BlankColumnsOfVersions0To8BecomeSpacing)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::make_unique<CPiece>(QString(), QString(), QString()));
    CPiece& piece = *sections.front();
    piece.scalingFactors.fill(2.0f);
    CBar& bar = *piece.SelectBar(0);
    // The bar starts with one column, so it now has four. Columns 0 and 3 are filled below, and 1
    // and 2 stay blank to be turned into distance.
    for (int i = 0; i < 3; ++i)
        bar.AppendBlankColumn();
    for (int column : {0, 3}) {
        (*bar.GetColumn(column))[BarColumn::kRhythmByte] = 3;
        (*bar.GetColumn(column))[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = 'a';
    }
    BarSpan circled;
    // The number starts on blank column 1. Columns 1 and 2 disappear and column 3 becomes the new
    // column 1, so the expected start is again 1, although it is a different column.
    circled.position = BarSpan::MakePosition(1, 0, 3, 0);
    circled.kind = SpanKind::FirstCircledNumber;
    circled.shape = BarSpan::kDefaultShape;
    bar.AppendSpanRecord(circled);
    bar.AddSpan(2, 3, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);

    CVelmaroDoc doc;
    Load(OldDocument(8, SectionArray(sections)), doc);
    const CPiece& upgraded = doc.GetSection(0);
    const CBar& result = upgraded.BarAt(0, 0, 0);
    ASSERT_EQ(result.GetColumnCount(), 2) << "the two blank columns are gone";
    EXPECT_EQ((*result.GetColumn(1))[BarColumn::kRhythmByte], 3);
    // The smallest distance, 3 columns, scaled by the factors of the values 4 to 7 (2 each):
    // 3 / 16; every width is divided by it.
    EXPECT_FLOAT_EQ(result.GetColumnWidth(0), 16.0f);
    // The last column has no blank ones behind it and counts as a distance of 1, so its width is 1
    // / 0.1875, about 5.33.
    EXPECT_FLOAT_EQ(result.GetColumnWidth(1), 1.0f / 0.1875f);
    EXPECT_FLOAT_EQ(result.GetStartSpace(1.0f), -1.4f);
    // 400 x 10 x the stored note spacing 90 / 100 x 3/16.
    EXPECT_EQ(upgraded.minimumSpacing, 675);
    EXPECT_EQ(upgraded.scalingFactors, (std::array<float, 8>{})) << "equal factors are cleared";
    // The circled number on a blank column stays with the next one, its shape from the tablature
    // size 13: 128 + trunc(2 x 400 x 14 / MulDiv(9, 1000, 72)) = 217; the slur went with its column.
    ASSERT_EQ(result.GetSpanCount(), 1);
    EXPECT_EQ(result.SpanAt(0).kind, SpanKind::FirstCircledNumber);
    EXPECT_EQ(result.SpanAt(0).StartColumn(), 1);
    // The low 16 bits are 0x00D9 = 217, the size worked out above; the upper half holds the same
    // 0xD9 again, with the top bit set.
    EXPECT_EQ(result.SpanAt(0).shape, 0x80D900D9u);
    EXPECT_EQ(doc.noteSpacing, 100);
}

TEST(DocumentUpgrade, SpacingUpgradeSurvivesZeroFactorsAndSizes)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::make_unique<CPiece>(QString(), QString(), QString()));
    CPiece& piece = *sections.front();
    // The first factor is 1 and the others are 0, so the factors are not all equal and multiplying
    // the later ones gives 0. The widths would be divided by that product, and the result must
    // still be finite.
    piece.scalingFactors = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    CBar& bar = *piece.SelectBar(0);
    bar.AppendBlankColumn();
    bar.AppendBlankColumn();
    (*bar.GetColumn(1))[BarColumn::kRhythmByte] = 2;
    BarSpan circled;
    // The number sits on column 2, which is blank and the last of the bar, so there is no later
    // column to take it over.
    circled.position = BarSpan::MakePosition(2, 0, 3, 0);
    circled.kind = SpanKind::FirstCircledNumber;
    bar.AppendSpanRecord(circled);
    QByteArray bytes = OldDocument(8, SectionArray(sections));
    // Tablature font size 0: the width of a blank column would be nothing.
    const qsizetype tabSize = bytes.indexOf(QByteArray::fromHex("0d0e"));
    // The word 0x0E0D lies in the file as the bytes 0D 0E, so the position found is that of the
    // tablature size. Clearing this one byte leaves the notation size 14 in place.
    ASSERT_GT(tabSize, 0);
    bytes[tabSize] = 0;
    CVelmaroDoc doc;
    Load(bytes, doc);
    const CBar& result = doc.GetSection(0).BarAt(0, 0, 0);
    for (int column = 0; column <= result.GetLastColumn(); ++column)
        EXPECT_TRUE(std::isfinite(result.GetColumnWidth(column)));
    // Whatever the zeros do to the calculation, the minimum spacing must end inside the limits
    // that a section allows.
    EXPECT_GE(doc.GetSection(0).minimumSpacing, CPiece::kMinMinimumSpacing);
    EXPECT_LE(doc.GetSection(0).minimumSpacing, CPiece::kMaxMinimumSpacing);
}

TEST(DocumentUpgrade, TheSectionCountMustMatchTheHeader)
{
    QByteArray bytes = OldDocument(22, SectionArray(TwoSections()));
    // The version takes the first two bytes, so this is the low byte of the last section index.
    // The header now announces six sections while the array holds two, and loading must refuse
    // that instead of trusting either number.
    bytes[2] = 5; // the last section index
    CVelmaroDoc doc;
    EXPECT_THROW(Load(bytes, doc), ArchiveException);
}

} // namespace
