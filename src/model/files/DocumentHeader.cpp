// The document header of the document archive: written in the current version's layout, read
// in every version's layout, older versions upgraded while they are read.
#include "model/document/VelmaroDoc.h"

#include "model/files/LegacyHeaderValues.h"
#include "model/files/LoadFlags.h"
#include "model/document/MusicFontCharset.h"
#include "model/files/StoredRanges.h"
#include "platform/files/Archive.h"
#include "platform/strings/CodePage1252.h"
#include "platform/services/PrinterSettings.h"

#include <QtEndian>

#include <algorithm>

namespace {
// Each stored lock byte is XOR-ed with this.
constexpr quint8 kLockByteMask = 0x5C;
// Readers keep the low four bits of a stored character set.
constexpr quint8 kCharsetMask = 0x0F;
// The title's strikeout word carries a gap in its high byte, so only these low four bits count as
// strikeout, both when reading and when writing.
constexpr quint8 kTitleStrikeOutMask = 0x0F;
// Versions 0 to 2: four 16-bit font records of 50 bytes each, stored interleaved byte by byte.
constexpr int kOldFontRecords = 4;
// The face name fills the rest of the record: offset 18 plus 32 bytes makes 50.
constexpr int kOldFontRecordBytes = 50;
constexpr int kOldHeightOffset = 0;
constexpr int kOldWeightOffset = 8;
constexpr int kOldCharsetOffset = 13;
constexpr int kOldFaceOffset = 18;
// What versions 0 to 2 give the fonts that they do not store.
constexpr int kOldStaffFontHeight = 14;
constexpr int kOldStaffFontSize = 14;
const QString kOldStaffFontFace = QStringLiteral("Times New Roman");
constexpr int kMusicFontWeight = 400;
// The music fonts' names before they carried the program's name, and that name.
const QString kMusicFontPrefix = QStringLiteral("Velmaro ");
// ReadFonts looks for a stored name equal to one of these and puts the prefix before it;
// NamesMusicFont looks for the prefixed form.
const QStringList kBareMusicFontNames = {QStringLiteral("Lumastrel"), QStringLiteral("Sethun"),
                                         QStringLiteral("Morvale"), QStringLiteral("Quenzel")};
// Sizes that a stored 0 stands for.
constexpr int kDefaultTextSize = 12;
// What versions before 19 give the gap between free text and footnotes.
constexpr int kOldGapTextToFootnotes = 50;
// What versions 0 to 2 give the lyrics.
constexpr int kOldGapStaffToLyrics = 50;
// Versions 0 to 4 derive the gap between title and staff from the gap between systems.
constexpr int kOldTitleGapFactor = 10;

// Page flags (field 32).
constexpr quint16 kFootnoteLeftBit = 0x0001;
constexpr quint16 kEditorialAtEndBit = 0x0100;
constexpr quint16 kLandscapeBit = 0x0200;
constexpr quint16 kEqualSpacingBit = 0x0400;

// Table-of-contents flags (field 51).
struct TocFlag {
    int TocSettings::*flag;
    quint16 bit;
};
// Reader and writer both walk this table, so a flag added here is stored and restored with the
// same bit. A changed bit would misread files already written.
const TocFlag kTocFlags[] = {
    {&TocSettings::reservedFlag0, 0x0001}, {&TocSettings::blankPageAfter, 0x0002},
    {&TocSettings::generate, 0x0004},      {&TocSettings::reservedFlag3, 0x0008},
    {&TocSettings::includeSubtitle, 0x0010}, {&TocSettings::numberedEntries, 0x0020},
    {&TocSettings::twoColumns, 0x0040},    {&TocSettings::dottedLeaders, 0x0080},
    {&TocSettings::solidLeaders, 0x0100},  {&TocSettings::atEnd, 0x0200},
};
// Shares the word with the table's flags but stands apart from them, because its field belongs to
// the document and not to TocSettings.
constexpr quint16 kBlankPageAfterCoverBit = 0x0400;

// The two values of a packed WORD: its low byte and its high byte taken as signed.
struct Packed {
    int low;
    int high;
};

// The low half comes out as 0 to 255 and the high half as -128 to 127: the word 0xFF05 gives low 5
// and high -1.
Packed ReadPacked(Archive& ar)
{
    const qint16 word = ar.ReadShort();
    return {word & 0xFF, word >> 8};
}

// The inverse of ReadPacked for a low value of 0 to 255 and a high value of -128 to 127; bits
// beyond a byte are lost. Low 5 and high -1 become 0xFF05.
void WritePacked(Archive& ar, int low, int high)
{
    ar << quint16((quint16(high) << 8) | quint8(low));
}

int Bit(quint16 word, quint16 bit) { return (word & bit) != 0 ? 1 : 0; }

// A stored face name: 32 bytes, zero-padded; a name that fills all 32 is cut to what a font
// description holds.
QString ReadFaceName(Archive& ar)
{
    char bytes[DocumentFont::kFaceNameBytes];
    ar.Read(bytes, sizeof bytes);
    // The search covers the first 31 bytes only, so a name without a zero ends there and the last
    // byte is never part of it.
    const char* end = std::find(bytes, bytes + DocumentFont::kFaceNameBytes - 1, '\0');
    return CodePage1252::Decode(QByteArrayView(bytes, end - bytes));
}

void WriteFaceName(Archive& ar, const QString& face)
{
    // Cutting to 31 bytes before padding to 32 leaves at least one zero at the end, and the record
    // length stays fixed whatever the name.
    QByteArray bytes = CodePage1252::Encode(face).left(DocumentFont::kFaceNameBytes - 1);
    bytes.resize(DocumentFont::kFaceNameBytes, '\0');
    ar.Write(bytes.constData(), bytes.size());
}

// Which words a stored font has between its weight and its face name. Reader and writer must
// choose the same form for a font, since nothing in the stream tells them apart.
enum class FontRecord {
    Full,
    // The strikeout word also holds the gap between title and subtitle.
    Title,
    // No underline and no strikeout word (the tablature font; every font of versions 3 to 6).
    Short,
};

// Reads one font except its point size, which the header stores separately. For a Title record
// titleGap must point to a byte; the other forms leave it alone. A Short record leaves the font's
// underline and strikeout as they were.
void ReadFont(Archive& ar, DocumentFont& font, FontRecord record, quint8* titleGap = nullptr)
{
    font.height = ar.ReadShort();
    const Packed italicCharset = ReadPacked(ar);
    font.italic = quint8(italicCharset.high);
    font.charSet = quint8(italicCharset.low) & kCharsetMask;
    font.weight = ar.ReadShort();
    if (record != FontRecord::Short) {
        font.underline = quint8(ar.ReadWord());
        const quint16 strikeOut = ar.ReadWord();
        if (record == FontRecord::Title) {
            font.strikeOut = strikeOut & kTitleStrikeOutMask;
            *titleGap = quint8(strikeOut >> 8);
        } else {
            font.strikeOut = quint8(strikeOut);
        }
    }
    font.faceName = ReadFaceName(ar);
}

void WriteFont(Archive& ar, const DocumentFont& font, FontRecord record, quint8 titleGap = 0)
{
    ar << qint16(font.height);
    WritePacked(ar, font.charSet, font.italic);
    ar << qint16(font.weight);
    if (record != FontRecord::Short) {
        ar << quint16(font.underline);
        // A title gap of 6 with strikeout 1 is stored as 0x0601; ReadFont splits it again into 6
        // and 1.
        ar << quint16(record == FontRecord::Title ? (quint16(titleGap) << 8) | (font.strikeOut & kTitleStrikeOutMask)
                                                  : font.strikeOut);
    }
    WriteFaceName(ar, font.faceName);
}

// One font of the interleaved records of versions 0 to 2: height, weight, character set and face.
void TakeOldFont(const QByteArray& records, int record, DocumentFont& font)
{
    // Byte n of all four records comes before byte n + 1 of any of them. For record 2 the weight,
    // at offset 8, has its low byte at 8 * 4 + 2 = 34 and its high byte at 38.
    const auto byteAt = [&](int offset) { return quint8(records[offset * kOldFontRecords + record]); };
    // Low byte first, and the cast restores the sign: the bytes 0xF4 and 0xFF give -12.
    font.height = qint16(byteAt(kOldHeightOffset) | (byteAt(kOldHeightOffset + 1) << 8));
    font.weight = qint16(byteAt(kOldWeightOffset) | (byteAt(kOldWeightOffset + 1) << 8));
    font.charSet = byteAt(kOldCharsetOffset);
    QByteArray face;
    // Stops at the first zero or after 31 bytes, so a name that fills its field does not run past
    // the record.
    for (int i = 0; i < DocumentFont::kFaceNameBytes - 1 && byteAt(kOldFaceOffset + i) != 0; ++i)
        face.append(char(byteAt(kOldFaceOffset + i)));
    font.faceName = CodePage1252::Decode(face);
}

// Looks for the prefixed name anywhere in the face, so a longer face that contains it counts too.
// A bare name without the prefix does not.
bool NamesMusicFont(const QString& face)
{
    return std::any_of(kBareMusicFontNames.begin(), kBareMusicFontNames.end(),
                       [&face](const QString& name) { return face.contains(kMusicFontPrefix + name); });
}

// A chapter array as stored: every text with its title, at least one of each.
void EqualiseChapters(CheckedArray<QString>& texts, CheckedArray<QString>& titles)
{
    // Three texts with one title become three of each, and two empty arrays become one of each, so
    // a text and its title can share an index.
    const qsizetype count = std::max<qsizetype>({texts.size(), titles.size(), 1});
    texts.resize(count);
    titles.resize(count);
}

CheckedArray<QString> ToChapters(const QStringList& texts)
{
    CheckedArray<QString> chapters;
    for (const QString& text : texts)
        chapters.push_back(text);
    return chapters;
}

QStringList FromChapters(const CheckedArray<QString>& chapters)
{
    return QStringList(chapters.begin(), chapters.end());
}

// The height's range is derived from the permitted range of sizes and not from this font's own
// size, so the two values are clamped independently.
void KeepFontInRange(DocumentFont& font, StoredRange size)
{
    font.size = size.ClampedSize(font.size);
    font.height = StoredRanges::FontHeight(size).Clamped(font.height);
}

// The sizes and gaps as the option dialogs allow them: a damaged value is mended quietly, as the
// readers mend the other fields they cannot take.
void KeepInStoredRanges(CVelmaroDoc& doc)
{
    namespace R = StoredRanges;
    KeepFontInRange(doc.titleFont, R::kTitleFontSize);
    KeepFontInRange(doc.subtitleFont, R::kSubtitleFontSize);
    KeepFontInRange(doc.composerFont, R::kNotesFontSize);
    KeepFontInRange(doc.lyricsFont, R::kLyricsFontSize);
    KeepFontInRange(doc.barFont, R::kBarFontSize);
    KeepFontInRange(doc.tablatureFont, R::kTablatureFontSize);
    KeepFontInRange(doc.staffFont, R::kStaffFontSize);
    doc.notationFontSize = R::kNotationSize.Clamped(doc.notationFontSize);
    doc.notesFontSize = R::kPrintedNoteSize.ClampedSize(doc.notesFontSize);
    doc.pageNumberSize = R::kPrintedNoteSize.ClampedSize(doc.pageNumberSize);
    doc.toc.entrySize = R::kContentsEntrySize.ClampedSize(doc.toc.entrySize);
    doc.gapBetweenSystems = R::kGapBetweenSystems.Clamped(doc.gapBetweenSystems);
    doc.gapStaffToLyrics = R::kGapStaffToLyrics.Clamped(doc.gapStaffToLyrics);
    doc.gapTextToFootnotes = R::kGapTextToFootnotes.Clamped(doc.gapTextToFootnotes);
    doc.gapTitleToStaff = R::kGapTitleToStaff.Clamped(doc.gapTitleToStaff);
    // The gap is held in one byte, hence the cast back after clamping.
    doc.gapTitleToSubtitle = quint8(R::kGapTitleToSubtitle.Clamped(doc.gapTitleToSubtitle));
    doc.noteSpacing = R::kNoteSpacing.Clamped(doc.noteSpacing);
    doc.systemsPerPage = R::kSystemsPerPage.Clamped(doc.systemsPerPage);
    doc.pageBlankPercent = R::kPageBlankPercent.Clamped(doc.pageBlankPercent);
}
} // namespace

// Writes the fields in exactly the order in which ReadHeader takes them for the current version.
// The stream has no field names or lengths, so a field added, dropped or moved here needs the same
// change in the reader, under a new version number so that older files still read.
void CVelmaroDoc::WriteHeader(Archive& ar) const
{
    // The version written is the current one, whatever version the document was read from. The
    // section index fits its word because Serialize has already refused a document with too many
    // sections.
    ar << qint16(kCurrentVersion) << qint16(GetLastSectionIndex()) << qint16(lockWord);
    // The lock bytes exist only behind a nonzero lock word; ReadLock makes the same test to know
    // whether to expect them.
    if (lockWord != 0) {
        for (quint8 byte : lockData)
            ar << quint8(byte ^ kLockByteMask);
    }
    WritePacked(ar, breakStavesAtLastBar, systemsAligned);
    for (int letter : alternativeLetters)
        ar << qint16(letter);
    // The fonts come first and their sizes after all of them, so a size must not be moved into
    // WriteFont.
    WriteFont(ar, titleFont, FontRecord::Title, gapTitleToSubtitle);
    WriteFont(ar, subtitleFont, FontRecord::Full);
    WriteFont(ar, composerFont, FontRecord::Full);
    WriteFont(ar, lyricsFont, FontRecord::Full);
    WriteFont(ar, barFont, FontRecord::Full);
    WriteFont(ar, tablatureFont, FontRecord::Short);
    WriteFont(ar, staffFont, FontRecord::Full);
    // The sizes have an order of their own: the staff font's comes first, though its record came
    // last.
    ar << qint16(staffFont.size) << qint16(titleFont.size) << qint16(subtitleFont.size)
       << qint16(composerFont.size) << qint16(lyricsFont.size);
    WritePacked(ar, barFont.size, notationBold);
    WritePacked(ar, tablatureFont.size, notationFontSize);
    ar << qint16(topMargin) << qint16(bottomMargin) << qint16(rightMargin) << qint16(leftMargin)
       << qint16(gapBetweenSystems) << qint16(gapStaffToLyrics) << qint16(gapTitleToStaff) << qint16(noteSpacing)
       << qint16(firstPageNumber);
    WritePacked(ar, footnoteFirstPageOnly, mirroredMargins);
    WritePacked(ar, titleAlignment, editorialLetters);
    ar << quint16((footnoteLeft ? kFootnoteLeftBit : 0) | (editorialNotesAtEnd ? kEditorialAtEndBit : 0) |
                  (orientation ? kLandscapeBit : 0) | (equalSpacing ? kEqualSpacingBit : 0));
    ar << tablatureColor << paperSize;
    // The two dimensions follow only a user-defined code; for known papers ReadPaper looks them up
    // from the code.
    if (PaperCode::IsUserDefined(paperSize))
        ar << paperWidth << paperLength;
    ar << qint16(pageNumberPosition) << qint16(pageNumberSize);
    WritePacked(ar, notesFontSize, systemsPerPage);
    WritePacked(ar, pageBlankPercent, pageNumberOnTop);
    ar << pageNumberString << footnoteText << qint16(gapTextToFootnotes) << coverText;
    // Each array of texts is followed by its titles, the order in which ReadTexts takes them.
    ar.WriteStringArray(FromChapters(prefaceChapters));
    ar.WriteStringArray(FromChapters(prefaceTitles));
    ar.WriteStringArray(FromChapters(postscriptChapters));
    ar.WriteStringArray(FromChapters(postscriptTitles));
    ar << contentsHeader << qint16(toc.entrySize);
    // The cover flag starts the word and the table's flags are added to it: cover and generate
    // alone give 0x0404.
    quint16 tocFlags = blankPageAfterCover ? kBlankPageAfterCoverBit : 0;
    for (const TocFlag& flag : kTocFlags)
        tocFlags |= toc.*flag.flag ? flag.bit : 0;
    ar << tocFlags;
}

// Reads the fields strictly in stream order, with each version test standing where the field lies.
// One read too many or too few shifts everything after it, the sections included. Values that the
// document no longer holds go into `legacy`, which ReadSections passes to UpgradeSections.
void CVelmaroDoc::ReadHeader(Archive& ar, LegacyHeaderValues& legacy)
{
    // Only the title record of versions from 7 on carries this gap, so it is cleared first for the
    // older ones.
    gapTitleToSubtitle = 0;
    const int v = ar.ReadShort();
    // A negative version cannot come from the writer and counts as damage, while a higher one gets
    // its own cause, so that the user is told the file is newer.
    if (v < 0)
        throw ArchiveException(ArchiveException::Cause::BadIndex, ar.GetFile().GetFilePath());
    if (v > kCurrentVersion)
        throw ArchiveException(ArchiveException::Cause::NewerVersion, ar.GetFile().GetFilePath());
    // ReadTexts and ReadOldTocSettings go by this field, so it must be set before them. Serialize
    // raises it to the current version once the sections are read.
    version = legacy.version = v;
    // ReadSections checks this index against the number of sections it finds and rejects the file
    // if they differ.
    legacy.lastSectionIndex = ar.ReadShort();
    if (v <= 7) {
        const Packed styles = ReadPacked(ar);
        legacy.tabRhythmStyle = styles.low;
        legacy.customStemStyle = styles.high;
        const Packed formats = ReadPacked(ar);
        legacy.tabFormat = formats.low;
        // A stored 0 is read as style 1.
        legacy.mensuralStyle = formats.high == 0 ? 1 : formats.high;
    }
    ReadLock(ar, legacy);

    const Packed breaking = ReadPacked(ar);
    // Up to version 7 the break setting is the high byte and the low byte is a value for the
    // upgrade; from version 8 on it is the low byte, with the alignment of systems above it.
    if (v <= 7) {
        breakStavesAtLastBar = breaking.high;
        systemsAligned = 0;
        legacy.staffBreakingLow = breaking.low;
        const Packed signs = ReadPacked(ar);
        legacy.lettersOnSpaces = signs.low;
        legacy.directSign = signs.high;
    } else {
        breakStavesAtLastBar = breaking.low;
        systemsAligned = breaking.high;
    }
    // The words are in the stream in every version, so they are read even where the next step
    // clears them.
    for (int& letter : alternativeLetters)
        letter = ar.ReadShort();
    // Versions 0 and 1 knew no alternative letters: their words are no flags.
    if (v <= 1)
        alternativeLetters.fill(0);

    ReadFonts(ar, legacy);
    ReadPage(ar, legacy);
    ReadTexts(ar);
    // Clamping waits until everything is read, since ReadPage may still set the lyrics size and
    // ReadTexts sets the footnote gap and the contents entry size.
    KeepInStoredRanges(*this);
}

// The same place in the stream holds a bar numbering base up to version 3, two packed bytes in
// versions 4 to 7 and a whole lock word from version 8 on. Files up to version 3 are therefore
// never locked.
void CVelmaroDoc::ReadLock(Archive& ar, LegacyHeaderValues& legacy)
{
    const int v = legacy.version;
    int word = 0;
    if (v <= 3) {
        legacy.barNumberingBase = ar.ReadShort();
    } else if (v <= 7) {
        const Packed packed = ReadPacked(ar);
        legacy.justifyLastBar = packed.low;
        word = packed.high;
    } else {
        word = ar.ReadShort();
    }
    // The word is kept as stored, because WriteHeader writes it back, while `locked` reduces it to
    // 0 or 1 for Serialize to set the load flag before the sections are read.
    lockWord = word;
    locked = word != 0 ? 1 : 0;
    // Cleared first, so that an unlocked file leaves no bytes of an earlier document behind.
    lockData.fill(0);
    if (locked) {
        // XOR with the same mask undoes itself: 0x41 is stored as 0x1D and comes back as 0x41.
        for (quint8& byte : lockData)
            byte = ar.ReadByte() ^ kLockByteMask;
    }
}

void CVelmaroDoc::ReadFonts(Archive& ar, LegacyHeaderValues& legacy)
{
    const int v = legacy.version;
    if (v <= 2) {
        for (quint8& pitch : legacy.pitches)
            pitch = quint8(ar.ReadWord());
        // All 4 * 50 = 200 bytes are read at once, because the interleaving leaves no single
        // record in one piece.
        QByteArray records(kOldFontRecords * kOldFontRecordBytes, '\0');
        ar.Read(records.data(), records.size());
        TakeOldFont(records, 0, titleFont);
        // Four records serve more than four fonts: the subtitle shares the title's record, and the
        // lyrics below copy the composer's font.
        TakeOldFont(records, 0, subtitleFont);
        TakeOldFont(records, 1, composerFont);
        TakeOldFont(records, 2, barFont);
        TakeOldFont(records, 3, tablatureFont);
        staffFont.height = kOldStaffFontHeight;
        staffFont.SetFaceName(kOldStaffFontFace);
        staffFont.size = kOldStaffFontSize;
        lyricsFont = composerFont;
        // Only an exact bare name is renamed: "Sethun" becomes "Velmaro Sethun" and also gets the
        // music font's weight and character set.
        if (kBareMusicFontNames.contains(tablatureFont.faceName)) {
            tablatureFont.SetFaceName(kMusicFontPrefix + tablatureFont.faceName);
            tablatureFont.weight = kMusicFontWeight;
            tablatureFont.charSet = MusicFontCharset();
        }
    } else {
        // Versions 3 to 6 store no underline and no strikeout.
        const FontRecord full = v <= 6 ? FontRecord::Short : FontRecord::Full;
        // For versions 3 to 6 the gap pointer goes unused, and the gap stays at the 0 that
        // ReadHeader gave it.
        ReadFont(ar, titleFont, v <= 6 ? FontRecord::Short : FontRecord::Title, &gapTitleToSubtitle);
        // Subtitles have a font of their own from version 10 on, and lyrics from version 8 on;
        // before that they copy the font just read, so the copies must follow those reads.
        if (v >= 10)
            ReadFont(ar, subtitleFont, full);
        else
            subtitleFont = titleFont;
        ReadFont(ar, composerFont, full);
        if (v >= 8)
            ReadFont(ar, lyricsFont, full);
        else
            lyricsFont = composerFont;
        ReadFont(ar, barFont, full);
        ReadFont(ar, tablatureFont, FontRecord::Short);
        ReadFont(ar, staffFont, full);
        staffFont.size = ar.ReadShort();
    }
    // Applies to every version and overrides the stored character set. It comes after the renaming
    // above, so fonts renamed there are recognised as well.
    if (NamesMusicFont(tablatureFont.faceName))
        tablatureFont.charSet = MusicFontCharset();

    titleFont.size = ar.ReadShort();
    subtitleFont.size = v >= 10 ? ar.ReadShort() : titleFont.size;
    composerFont.size = ar.ReadShort();
    // Versions 3 to 7 store this size later, among the page values, and versions 0 to 2 not at
    // all; ReadPage sees to both.
    if (v >= 8)
        lyricsFont.size = ar.ReadShort();
    const Packed barSize = ReadPacked(ar);
    barFont.size = barSize.low;
    notationBold = barSize.high;
    const Packed tabSize = ReadPacked(ar);
    tablatureFont.size = tabSize.low;
    notationFontSize = tabSize.high != 0 ? tabSize.high : kDefaultTextSize;
}

void CVelmaroDoc::ReadPage(Archive& ar, LegacyHeaderValues& legacy)
{
    const int v = legacy.version;
    topMargin = ar.ReadShort();
    bottomMargin = ar.ReadShort();
    rightMargin = ar.ReadShort();
    leftMargin = ar.ReadShort();
    gapBetweenSystems = ar.ReadShort();
    // Versions 0 to 2 store a single gap, which also serves as the gap to the next staff. Versions
    // 3 to 12 store that one separately, and from version 13 on it is not in the file.
    if (v <= 2) {
        lyricsFont.size = kDefaultTextSize;
        gapStaffToLyrics = kOldGapStaffToLyrics;
        legacy.gapToNextStaff = gapBetweenSystems;
    } else {
        if (v <= 12)
            legacy.gapToNextStaff = ar.ReadShort();
        if (v <= 7)
            lyricsFont.size = ar.ReadShort();
        gapStaffToLyrics = ar.ReadShort();
    }
    // Also catches a 0 that ReadFonts took from a file of version 8 or later.
    if (lyricsFont.size == 0)
        lyricsFont.size = kDefaultTextSize;
    // Up to version 4 nothing is read here: a gap between systems of 12 gives 120. The product
    // uses the gap as stored, before it is clamped.
    gapTitleToStaff = v <= 4 ? kOldTitleGapFactor * gapBetweenSystems : ar.ReadShort();
    // The document's copy is clamped at the end of ReadHeader, while `legacy` keeps the number as
    // the file had it.
    noteSpacing = legacy.storedNoteSpacing = ar.ReadShort();
    firstPageNumber = ar.ReadShort();
    const Packed footnote = ReadPacked(ar);
    footnoteFirstPageOnly = footnote.low;
    mirroredMargins = footnote.high;
    const Packed title = ReadPacked(ar);
    titleAlignment = title.low;
    editorialLetters = title.high;
    const quint16 pageFlags = ar.ReadWord();
    footnoteLeft = Bit(pageFlags, kFootnoteLeftBit);
    editorialNotesAtEnd = Bit(pageFlags, kEditorialAtEndBit);
    orientation = Bit(pageFlags, kLandscapeBit);
    equalSpacing = Bit(pageFlags, kEqualSpacingBit);
    // Older files have no colour, and the document keeps the one it has.
    if (v >= 22)
        tablatureColor = ar.ReadDWord();
    ReadPaper(ar, v);
    pageNumberPosition = ar.ReadShort();
    pageNumberSize = ar.ReadShort();
    const Packed notes = ReadPacked(ar);
    notesFontSize = notes.low;
    // Version 14 has the byte, but its value is not taken.
    systemsPerPage = v == 14 ? 0 : notes.high;
    const Packed blank = ReadPacked(ar);
    // The low byte is the blank percentage only from version 15 on. Up to version 13 it is a value
    // for the upgrade, and in version 14 it is skipped.
    if (v <= 14) {
        pageBlankPercent = 0;
        if (v <= 13)
            legacy.justifiedBars = blank.low;
    } else {
        pageBlankPercent = blank.low;
    }
    pageNumberOnTop = blank.high;
}

void CVelmaroDoc::ReadPaper(Archive& ar, int v)
{
    if (v <= 16) {
        // Files up to version 16 name no paper, so the printer's is taken. A user-defined one is
        // replaced by A4, since its dimensions are not taken over with the code.
        paperSize = ApplicationPrinter().paperSize;
        if (PaperCode::IsUserDefined(paperSize))
            paperSize = PaperCode::kA4;
    } else {
        paperSize = ar.ReadWord();
        // Versions 17 to 19 store no dimensions, version 20 stores them for the one code
        // kUserDefined, and later versions for every code that counts as user-defined. A wrong
        // answer here would shift all the fields that follow.
        const bool sized =
            v == 20 ? paperSize == PaperCode::kUserDefined : v >= 21 && PaperCode::IsUserDefined(paperSize);
        if (sized) {
            paperWidth = ar.ReadShort();
            paperLength = ar.ReadShort();
        }
    }
    // The file keeps the size of a paper of the user's own only: a known paper has its code's.
    if (const std::optional<PaperCode::Size> paper = PaperCode::SizeOf(paperSize)) {
        paperWidth = paper->width;
        paperLength = paper->length;
    }
    // A user-defined paper without a size would lay out on nothing.
    if (PaperCode::IsUserDefined(paperSize) && (paperWidth <= 0 || paperLength <= 0)) {
        paperWidth = PrinterSettings::kA4Width;
        paperLength = PrinterSettings::kA4Length;
    }
}

void CVelmaroDoc::ReadTexts(Archive& ar)
{
    const int v = version;
    pageNumberString = ar.ReadString();
    footnoteText = ar.ReadString();
    gapTextToFootnotes = v <= 18 ? kOldGapTextToFootnotes : ar.ReadShort();
    coverText = v <= 11 ? QString() : ar.ReadString();
    if (v <= 10) {
        // The header ends here for versions up to 10. Each list still gets one empty entry, the
        // minimum that EqualiseChapters keeps for later versions.
        for (CheckedArray<QString>* chapters : {&prefaceChapters, &prefaceTitles, &postscriptChapters, &postscriptTitles})
            *chapters = {QString()};
        return;
    }
    if (v <= 15) {
        // Versions 11 to 15 hold a single preface and a single postscript without titles, which
        // become the first chapter of each.
        prefaceChapters = {ar.ReadString()};
        postscriptChapters = {ar.ReadString()};
        prefaceTitles = {QString()};
        postscriptTitles = {QString()};
    } else {
        prefaceChapters = ToChapters(ar.ReadStringArray());
        prefaceTitles = ToChapters(ar.ReadStringArray());
        postscriptChapters = ToChapters(ar.ReadStringArray());
        postscriptTitles = ToChapters(ar.ReadStringArray());
    }
    // Stored arrays may differ in length or be empty, so the pairs are evened out before anything
    // indexes them together.
    EqualiseChapters(prefaceChapters, prefaceTitles);
    EqualiseChapters(postscriptChapters, postscriptTitles);
    contentsHeader = ar.ReadString();
    if (v <= 18) {
        ReadOldTocSettings(ar);
        return;
    }
    toc.entrySize = ar.ReadShort();
    const quint16 tocFlags = ar.ReadWord();
    for (const TocFlag& flag : kTocFlags)
        toc.*flag.flag = Bit(tocFlags, flag.bit);
    blankPageAfterCover = Bit(tocFlags, kBlankPageAfterCoverBit);
}

// All eight values must be consumed, because the sections begin right after them.
void CVelmaroDoc::ReadOldTocSettings(Archive& ar)
{
    // Versions 11 to 18: eight DWORDs, some of them holding two settings.
    constexpr quint32 kLowByte = 0xFF;
    constexpr int kHighShift = 8;
    constexpr quint32 kTwoColumnsBit = 0x1;
    constexpr quint32 kDottedBit = 0x2;
    constexpr quint32 kSolidBit = 0x4;
    constexpr int kCoverFlagVersion = 18;
    toc.entrySize = ar.ReadLong();
    // The low byte is one setting and everything above it another: 0x0100 gives 0 for the first
    // and 1 for the second.
    const quint32 x = ar.ReadDWord();
    toc.reservedFlag0 = int(x & kLowByte);
    toc.blankPageAfter = int(x >> kHighShift);
    const quint32 y = ar.ReadDWord();
    toc.twoColumns = (y & kTwoColumnsBit) != 0;
    toc.dottedLeaders = (y & kDottedBit) != 0;
    toc.solidLeaders = (y & kSolidBit) != 0;
    toc.generate = ar.ReadLong();
    toc.reservedFlag3 = ar.ReadLong();
    toc.includeSubtitle = ar.ReadLong();
    const quint32 z = ar.ReadDWord();
    toc.atEnd = int(z & kLowByte);
    // Files before version 18 do not store this setting and get 1; version 18 keeps it above the
    // low byte of the same DWORD.
    blankPageAfterCover = version < kCoverFlagVersion ? 1 : int(z >> kHighShift);
    toc.numberedEntries = ar.ReadLong();
}
