// The bar's part of the document archive: written as version 17, read from versions 0 to 17.
#include "model/bars/Bar.h"

#include "model/bars/BarFlags.h"
#include "model/files/CountLimits.h"
#include "model/files/LoadFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/files/StoredRanges.h"
#include "platform/files/Archive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {
using Tab = BarColumn::Tab;
using Staff = BarColumn::Staff;
namespace NF = NoteFlags;

// Versions whose stored layout differs (each named by what first appears in it).
constexpr int kFirstMaskedTabEntries = 2;
constexpr int kFirstStaffLayout = 3;       // key, numeric meter, packed word, span kinds, clef
constexpr int kLastDefaultFingering = 3;   // tablature fingering marks get a default offset
constexpr int kFirstTextArrays = 5;
// From this version a staff entry has six bytes and is masked; before it, five unmasked bytes
// without the top flag byte.
constexpr int kFirstMaskedStaffEntries = 6;
constexpr int kFirstFingeringOffsets = 7;
constexpr int kLastOldClefCode = 7;        // clef 8 meant "none" (-1)
// Before this version the tempo sat in the low byte of the version word, so it could not exceed
// 255.
constexpr int kFirstTempoWord = 10;
constexpr int kShapeLowBytes = 11;
constexpr int kFirstShapeNibbles = 12;
constexpr int kLastShapeNibbles = 14;
constexpr int kFirstFootnotes = 13;
constexpr int kFirstSpacing = 14;          // also the second rhythm bytes of layout 3
// The width of a column whose spacing entry is missing.
constexpr float kMissingSpacing = 1.0f;
constexpr int kFirstShapeWords = 15;
// The span shapes' layouts follow one another without a gap.
static_assert(kFirstShapeNibbles == kShapeLowBytes + 1 && kFirstShapeWords == kLastShapeNibbles + 1);
constexpr int kFirstTextFonts = 16;
constexpr int kFirstMillimetreTenths = 17; // positions before were in millimetres

// Packed word: bits 0-7 layout, bit 8 system break, bit 9 negative offset, bits 10-15 magnitude.
constexpr quint16 kLayoutBits = 0xFF;
constexpr quint16 kSystemBreakBit = 0x100;
constexpr quint16 kNegativeOffsetBit = 0x200;
constexpr int kOffsetShift = 10;
// Six bits hold 0..63, the same limit as kMaxBarNumberOffset.
constexpr quint16 kOffsetMagnitude = 0x3F;

constexpr int kTabEntrySize = 5;
constexpr int kOldStaffEntrySize = 5;
constexpr int kStaffEntrySize = 6;
// An old rhythm byte of 8 stood for a fermata without a rhythm sign.
constexpr quint8 kOldFermataRhythm = 8;
constexpr qint8 kDefaultFingeringDx = -8;
constexpr qint8 kDefaultFingeringDy = 5;
constexpr int kOldClefNone = 8;
// Versions up to 3 kept a mark in bit 7 of byte 9 that now lives in bit 0 of byte 8.
constexpr int kOldMarkByte = 9;
constexpr quint8 kOldMarkBit = 0x80;
constexpr int kNewMarkByte = 8;
constexpr quint8 kNewMarkBit = 0x01;
constexpr int kOldShapeBias = 120;
// The French bass-row character of the key '0': the one stored character with bit 7 set.
constexpr quint8 kFrenchBassZero = 0xFF;

// Decides how a stored shape word is read in LoadSpans: for these kinds the low byte is a
// curvature, for the others it belongs to the offsets.
bool IsSlurLike(int kind)
{
    return kind == SpanKind::Slur || kind == SpanKind::Tuplet || kind == SpanKind::SlurOtherSide
           || kind == SpanKind::TupletOtherSide || SpanKind::IsArpeggio(kind);
}

// A mask of 0 leaves bytes unchanged under XOR, so the entry functions need no separate unmasked
// path. The bar does not record whether it was masked, so the flag must be in the same state on
// loading as it was on storing.
quint8 NoteMask()
{
    return GetLoadFlag(LoadFlag::ProtectedLoadFlag) ? CBar::kProtectedNoteMask : 0;
}

// Ends the load by exception. Load has emptied the bar by then, so the caller is left with a
// partly filled bar.
[[noreturn]] void Damaged(const QString& what)
{
    throw ArchiveException(ArchiveException::Cause::Generic, QStringLiteral("Bar: ") + what);
}

// Parallel arrays are walked with one common index, so their lengths must agree before the first
// record is built; otherwise the loop would read past the shorter one.
template <typename T>
void RequireCount(const std::vector<T>& items, size_t count, const char* what)
{
    if (items.size() != count)
        Damaged(QStringLiteral("%1 count %2, expected %3").arg(QLatin1String(what)).arg(items.size()).arg(count));
}

void RequireCount(const QStringList& items, size_t count, const char* what)
{
    if (size_t(items.size()) != count)
        Damaged(QStringLiteral("%1 count %2, expected %3").arg(QLatin1String(what)).arg(items.size()).arg(count));
}

// Positions stored before version 17 were in millimetres.
qint16 Tenths(qint16 value, int version)
{
    if (version >= kFirstMillimetreTenths)
        return value;
    // The product is computed as int and then clamped, so a large position stops at the limit
    // instead of wrapping: 4000 mm would be 40000 tenths and becomes 32767.
    return qint16(std::clamp(value * 10, -32768, 32767));
}

template <size_t N>
std::array<quint8, N> ReadEntry(Archive& ar, quint8 mask)
{
    std::array<quint8, N> bytes;
    ar.Read(bytes.data(), N);
    // XOR with the same mask undoes WriteEntry: 0x61 is stored as 0x3B with the mask 0x5A, and
    // 0x3B reads back as 0x61.
    for (quint8& b : bytes)
        b ^= mask;
    return bytes;
}

// A note entry in one write: many bars are archived at once for every undo step.
template <size_t N>
void WriteEntry(Archive& ar, std::array<quint8, N> bytes, quint8 mask)
{
    for (quint8& b : bytes)
        b ^= mask;
    ar.Write(bytes.data(), N);
}

// Old flag bytes: bit 0 was not a flag; the second byte's bit 1 moved to bit 0.
quint32 OldTabFlags(quint8 first, quint8 second, quint8 third)
{
    // Bit 0 has to be cleared before bit 1 of the second byte moves there: clearing it afterwards
    // would lose the moved flag. A second byte of 0x03 becomes 0x02 and then 0x01.
    first &= ~1;
    second &= ~1;
    third &= ~1;
    if (second & 2)
        second = (second & ~2) | 1;
    return first | quint32(second) << 8 | quint32(third) << 16;
}

// The archive stores records as parallel arrays, one per field.
template <typename Record, typename Field>
std::vector<Field> Fields(const CheckedArray<Record>& records, Field Record::*field)
{
    // The values keep the record order, so entry i of each array written from one list belongs to
    // record i; Load depends on this.
    std::vector<Field> values;
    values.reserve(size_t(records.size()));
    for (const Record& r : records)
        values.push_back(r.*field);
    return values;
}

template <typename Record>
QStringList Strings(const CheckedArray<Record>& records, QString Record::*field)
{
    QStringList values;
    values.reserve(records.size());
    for (const Record& r : records)
        values.push_back(r.*field);
    return values;
}

// The two bytes, dx and then dy, are written unmasked, unlike the note entries.
void WriteFingering(Archive& ar, const BarColumn& column, int byte)
{
    ar << column[byte] << column[byte + 1];
}

void ReadFingering(Archive& ar, BarColumn* column, int byte)
{
    // Both bytes are read even without a column to put them in, because the archive must move past
    // them to stay in step with what follows.
    const quint8 dx = ar.ReadByte();
    const quint8 dy = ar.ReadByte();
    if (column) {
        (*column)[byte] = dx;
        (*column)[byte + 1] = dy;
    }
}
} // namespace

void CBar::Serialize(Archive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

// The order of the writes is the format: nothing in the archive names a field, so each change here
// needs its counterpart in Load and a new version number.
void CBar::Store(Archive& ar) const
{
    const int columns = GetColumnCount();
    // The last column is stored as a signed word, which a larger count would wrap.
    if (columns > kMaxColumns)
        throw CountLimitException(CountLimit::Columns);
    // The limit keeps the magnitude within its six bits; a larger value would be cut off at the
    // top of the word. Example: layout 3 with a system break and offset -5 packs to 0x03 + 0x100 +
    // 0x200 + 0x1400 = 0x1703.
    const int magnitude = std::min(std::abs(m_barNumberOffset), int(kOffsetMagnitude));
    const quint16 packed = quint16((m_layout & kLayoutBits) | (systemBreak ? kSystemBreakBit : 0)
                                   | (m_barNumberOffset < 0 ? kNegativeOffsetBit : 0) | magnitude << kOffsetShift);
    // The version fills the high byte and the beat code the low one: version 17 with beat code 4
    // gives 0x1104. The casts fix each field at the 16 bits that Load reads.
    ar << m_barFlags << quint16(kVersion << 8 | (beatCode & 0xFF)) << qint16(tempo) << qint16(key)
       << quint16(numericMeter) << packed;

    // The strings come last, after the seven other arrays; Load takes their number as the count
    // that the others must match.
    ar.WriteArray(Fields(m_texts, &BarText::x));
    ar.WriteArray(Fields(m_texts, &BarText::y));
    ar.WriteArray(Fields(m_texts, &BarText::size));
    ar.WriteArray(Fields(m_texts, &BarText::charSet));
    ar.WriteArray(Fields(m_texts, &BarText::weight));
    ar.WriteArray(Fields(m_texts, &BarText::style));
    ar.WriteStringArray(Strings(m_texts, &BarText::face));
    ar.WriteStringArray(Strings(m_texts, &BarText::text));

    // The index of the last column is stored, not the count: three columns give 2, and a bar
    // without columns gives -1, for which Load reads no column.
    ar << qint16(GetLastColumn());
    const quint8 mask = NoteMask();
    for (const auto& column : m_columns) {
        if (IsStaffBar())
            StoreStaffColumn(ar, *column, mask);
        else
            StoreTabColumn(ar, *column, mask);
    }

    // Exactly one spacing and fine entry per column plus the start entry.
    std::vector<float> spacing(m_spacing.vector());
    std::vector<qint8> fine(m_fineOffsets.vector());
    // Works on copies, since storing must not change the bar. Surplus entries are cut off and
    // missing ones filled in, so three columns always give four entries in each array.
    spacing.resize(size_t(columns + 1), 1.0f);
    fine.resize(size_t(columns + 1), 0);
    ar.WriteArray(spacing);
    ar.WriteArray(fine);

    ar.WriteArray(Fields(m_spans, &BarSpan::position));
    ar.WriteArray(Fields(m_spans, &BarSpan::kind));
    ar.WriteArray(Fields(m_spans, &BarSpan::shape));
    // The clef stands directly behind the span arrays, which is why LoadSpans reads it and not
    // Load.
    ar << qint16(clef);
    if (IsStaffBar()) {
        QStringList columnTexts = m_columnTexts;
        // Pads with empty texts or drops surplus ones, so that the number of texts equals the
        // number of columns.
        columnTexts.resize(columns);
        ar.WriteStringArray(columnTexts);
    }

    ar.WriteStringArray(Strings(m_footnotes, &BarFootnote::text));
    ar.WriteArray(Fields(m_footnotes, &BarFootnote::x));
    ar.WriteArray(Fields(m_footnotes, &BarFootnote::y));
}

// Stores only the positions in use: a count byte, one five-byte entry for each of them, then the
// fingering offsets. A column with nothing in it takes a single 0 byte.
void CBar::StoreTabColumn(Archive& ar, const BarColumn& column, quint8 mask) const
{
    std::vector<int> positions;
    for (int p = 0; p < Tab::kPositions; ++p) {
        // A position with a blank character but some flag set is stored too, otherwise the flag
        // would be lost.
        if (column[Tab::CharByte(p)] != BarColumn::kBlank || column.TabFlags(p) != 0)
            positions.push_back(p);
    }
    ar << quint8(positions.size());
    for (const int p : positions) {
        // An entry carries the low 24 bits of the flag word, which is the whole of a tablature
        // position's flags.
        const quint32 w = column.TabFlags(p);
        WriteEntry<kTabEntrySize>(ar, {quint8(p), column[Tab::CharByte(p)], quint8(w), quint8(w >> 8), quint8(w >> 16)},
                                  mask);
    }
    if (positions.empty())
        return;
    for (int p = Tab::kFirstFingeringPosition; p <= Tab::kLastFingeringPosition; ++p) {
        // The archive does not say which positions have offsets; the reader works it out from the
        // entries by this same test. If the test or the order of the positions differed from
        // LoadTabColumn, everything after this column would be misread.
        if (column[p] != BarColumn::kBlank && (column.TabFlags(p) & NF::LeftHandFingering))
            WriteFingering(ar, column, Tab::FingeringByte(p));
    }
}

// Stores a count byte, the entries of the leading slots without a gap, and then either the second
// rhythm or the fingering offsets, depending on the layout.
void CBar::StoreStaffColumn(Archive& ar, const BarColumn& column, quint8 mask) const
{
    int count = 0;
    // Without a rhythm sign and without flags in slot 0 the column counts as empty. Otherwise slot
    // 0 is stored even when its note is blank, which keeps a rhythm sign without notes. Further
    // slots count up to the first blank one: notes in slots 0, 1 and 2 give a count of 3.
    if (column.HasRhythmSign() || column.StaffFlags(0) != 0) {
        count = 1;
        while (count < Staff::kSlots && column[Staff::NoteByte(count)] != BarColumn::kBlank)
            ++count;
    }
    ar << quint8(count);
    for (int s = 0; s < count; ++s) {
        const quint32 w = column.StaffFlags(s);
        // The rhythm sign belongs to the column but is repeated in each entry, so a three-note
        // column takes 1 + 3 * 6 = 19 bytes before its trailing bytes.
        WriteEntry<kStaffEntrySize>(ar,
                                    {column.RhythmSign(), column[Staff::NoteByte(s)], quint8(w), quint8(w >> 8),
                                     quint8(w >> 16), quint8(w >> 24)},
                                    mask);
    }
    if (count == 0)
        return;
    // In this layout the second rhythm line occupies the bytes that hold fingering offsets in
    // layout 1, so the two are never written together.
    if (m_layout == BarLayout::StaffTwoRhythms) {
        ar << column[Staff::kSecondRhythmByte] << column[Staff::kSecondDotsByte];
        return;
    }
    // A note with both kinds of mark writes four bytes, the first mark's pair before the second's.
    // LoadStaffColumn repeats the same loop and tests on the flags it has just read.
    for (int s = 0; s < Staff::kEntrySlots && column[Staff::NoteByte(s)] != BarColumn::kBlank; ++s) {
        const quint32 w = column.StaffFlags(s);
        if (w & NF::FirstFingeringMask)
            WriteFingering(ar, column, Staff::FirstFingeringByte(s));
        if (w & NF::SecondFingeringMask)
            WriteFingering(ar, column, Staff::SecondFingeringByte(s));
    }
}

void CBar::Load(Archive& ar)
{
    // The texts, columns, spans and footnotes are appended below, so whatever the bar held before
    // must be gone first.
    RemoveAll();
    quint16 flags = ar.ReadWord();
    const quint16 versionWord = ar.ReadWord();
    // The high byte is taken as signed: 0x1104 gives 17, while 0xFF04 gives -1 and is refused.
    // Versions above 17 pass and are read like 17, as each test below compares with a first or
    // last version.
    const int version = qint16(versionWord) >> 8;
    if (version < 0)
        throw ArchiveException(ArchiveException::Cause::BadSchema, QStringLiteral("Bar version %1").arg(version));
    const int low = versionWord & 0xFF;
    if (version < kFirstTempoWord) {
        tempo = low;
        beatCode = kDefaultBeatCode;
    } else {
        beatCode = low;
        tempo = ar.ReadShort();
    }
    // Bars before version 3 do not store these fields, and the object may have been in use, so
    // each gets its default before the version is tested.
    m_layout = BarLayout::Tablature;
    systemBreak = 0;
    m_barNumberOffset = 0;
    numericMeter = 0;
    if (version < kFirstStaffLayout) {
        key = kKeyUnchanged;
        // The old bit is cleared as the current one is set, so that it cannot be taken for another
        // flag afterwards.
        if (flags & BarFlags::OldFinalBar)
            flags = (flags & ~BarFlags::OldFinalBar) | BarFlags::FinalBar;
    } else {
        key = ar.ReadShort();
        numericMeter = ar.ReadWord();
        const quint16 packed = ar.ReadWord();
        m_layout = packed & kLayoutBits;
        // Checked before any column is read: the layout selects the blank column, the entry size
        // and whether column texts follow.
        if (!BarLayout::IsValid(m_layout))
            Damaged(QStringLiteral("layout %1").arg(m_layout));
        systemBreak = (packed & kSystemBreakBit) ? 1 : 0;
        const int magnitude = (packed >> kOffsetShift) & kOffsetMagnitude;
        // Undoes the packing in Store: 0x1703 shifted right by ten bits is 5, and with the sign
        // bit set the offset is -5. A magnitude of 0 gives 0 whatever the sign bit says.
        m_barNumberOffset = (packed & kNegativeOffsetBit) ? -magnitude : magnitude;
    }
    m_barFlags = flags;

    if (version < kFirstTextArrays) {
        const qint16 x = ar.ReadShort();
        const qint16 y = ar.ReadShort();
        const quint16 size = ar.ReadWord();
        const QString text = ar.ReadString();
        // Versions before 5 have room for exactly one text; its fields are read in any case, and
        // an empty string means that the bar has none.
        if (!text.isEmpty())
            m_texts.push_back({text, Tenths(x, version), Tenths(y, version), size, 0, 0, 0, QString()});
    } else {
        const auto x = ar.ReadArray<qint16>();
        const auto y = ar.ReadArray<qint16>();
        const auto size = ar.ReadArray<quint16>();
        std::vector<quint16> charSet, weight, style;
        QStringList faces;
        // These four arrays lie between the sizes and the texts, so reading them from an earlier
        // version would swallow the texts.
        if (version >= kFirstTextFonts) {
            charSet = ar.ReadArray<quint16>();
            weight = ar.ReadArray<quint16>();
            style = ar.ReadArray<quint16>();
            faces = ar.ReadStringArray();
        }
        const QStringList texts = ar.ReadStringArray();
        const size_t n = size_t(texts.size());
        RequireCount(x, n, "text x");
        RequireCount(y, n, "text y");
        RequireCount(size, n, "text size");
        if (version >= kFirstTextFonts) {
            RequireCount(charSet, n, "text character set");
            RequireCount(weight, n, "text weight");
            RequireCount(style, n, "text style");
            RequireCount(faces, n, "text face");
        }
        for (size_t i = 0; i < n; ++i) {
            const bool fonts = version >= kFirstTextFonts;
            m_texts.push_back({texts[qsizetype(i)], Tenths(x[i], version), Tenths(y[i], version), size[i],
                               fonts ? charSet[i] : quint16(0), fonts ? weight[i] : quint16(0),
                               fonts ? style[i] : quint16(0), fonts ? faces[qsizetype(i)] : QString()});
        }
    }

    const int lastColumn = ar.ReadShort();
    const quint8 mask = NoteMask();
    for (int k = 0; k <= lastColumn; ++k) {
        // Entries cover only the positions in use, so the rest of the column must already hold the
        // blank content of its layout.
        BarColumn column = BarColumn::Blank(m_layout);
        if (IsStaffBar())
            LoadStaffColumn(ar, column, version, mask);
        else
            LoadTabColumn(ar, column, version, mask);
        // The mark moves without touching its neighbours: a byte 9 of 0x85 becomes 0x05, and byte
        // 8 gains bit 0.
        if (version <= kLastDefaultFingering && (column[kOldMarkByte] & kOldMarkBit)) {
            column[kOldMarkByte] &= ~kOldMarkBit;
            column[kNewMarkByte] |= kNewMarkBit;
        }
        // Has to follow the column loaders: for version 2 LoadTabColumn still needs the value 8 to
        // set the fermata flag.
        if (column.RhythmSign() == kOldFermataRhythm)
            column[BarColumn::kRhythmByte] = BarColumn::kBlank;
        m_columns.push_back(std::make_unique<BarColumn>(column));
    }
    const int columns = GetColumnCount();

    if (version < kFirstSpacing) {
        // Without stored spacing all entries, the start entry included, are 0; kMissingSpacing
        // applies only to gaps in an array that was stored.
        m_spacing = CheckedArray<float>(columns + 1, 0.0f);
        m_fineOffsets = CheckedArray<qint8>(columns + 1, 0);
    } else {
        m_spacing.vector() = ar.ReadArray<float>();
        m_fineOffsets.vector() = ar.ReadArray<qint8>();
        // An entry that is not a number reads as a missing one, and one beyond any layout's is cut
        // back to the largest: every drawing multiplies by it.
        for (float& width : m_spacing.vector())
            width = std::isfinite(width) ? std::clamp(width, -StoredRanges::kMaxSpacing, StoredRanges::kMaxSpacing)
                                         : kMissingSpacing;
        // One entry per column plus the start entry, whatever length the archive gave. This keeps
        // the second invariant of the class.
        m_spacing.resize(columns + 1, kMissingSpacing);
        m_fineOffsets.resize(columns + 1, 0);
    }

    // Also reads the clef, so it has to run before the column texts are read.
    LoadSpans(ar, version);
    if (IsStaffBar()) {
        // One text per column: missing ones are empty, surplus ones belong to no column.
        m_columnTexts = ar.ReadStringArray();
        m_columnTexts.resize(columns);
    }
    if (version >= kFirstFootnotes) {
        const QStringList notes = ar.ReadStringArray();
        const auto x = ar.ReadArray<qint16>();
        const auto y = ar.ReadArray<qint16>();
        RequireCount(x, size_t(notes.size()), "footnote x");
        RequireCount(y, size_t(notes.size()), "footnote y");
        for (qsizetype i = 0; i < notes.size(); ++i)
            m_footnotes.push_back({notes[i], Tenths(x[size_t(i)], version), Tenths(y[size_t(i)], version)});
    }

    // All the conversions are done by now, so the bar holds current content and counts as the
    // current version.
    m_version = kVersion;
    // Keeps the cursor within the columns; for a bar without any it stays at -1 until the blank
    // column appended below becomes current.
    m_currentColumn = columns > 0 ? 0 : -1;
    m_positionCursor = columns > 0 ? 0 : -1;
    ResizeSpanScreens();
    // A bar always has a column.
    if (columns == 0)
        AppendBlankColumn();
}

// Reads three forms: version 0 as packed 32-bit words, version 1 as plain five-byte entries with
// old flags, and later versions as masked entries with current flags. Default fingering offsets
// are added at the end for all versions up to 3.
void CBar::LoadTabColumn(Archive& ar, BarColumn& column, int version, quint8 mask)
{
    // The position comes from a single byte and may be as high as 255, so it is checked before it
    // is used as an index. It cannot be negative.
    auto checkPosition = [](int position) {
        if (position >= Tab::kPositions)
            Damaged(QStringLiteral("tablature position %1").arg(position));
    };
    if (version == 0) {
        for (const quint32 entry : ar.ReadArray<quint32>()) {
            // From the low byte up a word holds position, character and two flag bytes: 0x00026103
            // is character 0x61 at position 3 with a first flag byte of 2.
            const int p = entry & 0xFF;
            checkPosition(p);
            column[Tab::CharByte(p)] = quint8(entry >> 8);
            column.SetTabFlags(p, OldTabFlags(quint8(entry >> 16), quint8(entry >> 24), 0));
        }
        // The third flag byte of the courses receives their ordinal numbers.
        int ordinal = Tab::kFirstCourse;
        // Runs after all the entries are in, because SetTabFlags writes the whole flag word and
        // would overwrite a number. Blank courses are passed over, so the numbers run on without
        // gaps.
        for (int p = Tab::kFirstCourse; p <= Tab::kSixthCourse; ++p) {
            if (column[p] != BarColumn::kBlank)
                column[Tab::FlagsByte(p) + 2] = quint8(ordinal++);
        }
    } else {
        // Entries are collected here before they go into the column, so that a skipped one is
        // still known when its fingering bytes come up in the archive.
        struct Entry {
            quint8 character = BarColumn::kBlank;
            quint32 flags = 0;
            bool skipped = false;
        };
        std::array<Entry, Tab::kPositions> entries;
        // Starting from the column's blank content means that positions without an entry are
        // written back unchanged.
        for (int p = 0; p < Tab::kPositions; ++p)
            entries[size_t(p)] = {column[Tab::CharByte(p)], column.TabFlags(p), false};
        const int count = ar.ReadByte();
        for (int i = 0; i < count; ++i) {
            const bool masked = version >= kFirstMaskedTabEntries;
            const auto e = ReadEntry<kTabEntrySize>(ar, masked ? mask : 0);
            checkPosition(e[0]);
            // If a position occurs twice, the later entry replaces the earlier one completely.
            Entry& entry = entries[e[0]];
            entry.character = e[1];
            entry.flags = masked ? quint32(e[2]) | quint32(e[3]) << 8 | quint32(e[4]) << 16
                                 : OldTabFlags(e[2], e[3], e[4]);
            // Characters with bit 7 set are not notes, except the French bass '0'.
            entry.skipped = masked && (e[1] & 0x80) && e[1] != kFrenchBassZero;
        }
        for (int p = 0; p < Tab::kPositions; ++p) {
            if (entries[size_t(p)].skipped)
                continue;
            column[Tab::CharByte(p)] = entries[size_t(p)].character;
            column.SetTabFlags(p, entries[size_t(p)].flags);
        }
        // Replaces the whole flag word of position 0; Load then blanks the rhythm byte itself.
        if (version == kFirstMaskedTabEntries && column.RhythmSign() == kOldFermataRhythm)
            column.SetTabFlags(0, NF::Fermata);
        // The fingering bytes follow every entry the writer counted, skipped ones included.
        if (version >= kFirstFingeringOffsets && count > 0) {
            for (int p = Tab::kFirstFingeringPosition; p <= Tab::kLastFingeringPosition; ++p) {
                const Entry& entry = entries[size_t(p)];
                // Tests the collected entry and not the column, since a skipped character never
                // got there. Its two bytes are still read, but dropped.
                if (entry.character != BarColumn::kBlank && (entry.flags & NF::LeftHandFingering))
                    ReadFingering(ar, entry.skipped ? nullptr : &column, Tab::FingeringByte(p));
            }
        }
    }
    if (version <= kLastDefaultFingering) {
        for (int p = Tab::kFirstFingeringPosition; p <= Tab::kLastFingeringPosition; ++p) {
            // The offsets are bytes holding signed values, so -8 is stored as 0xF8.
            if (column[p] != BarColumn::kBlank && (column.TabFlags(p) & NF::LeftHandFingering)) {
                column[Tab::FingeringByte(p)] = quint8(kDefaultFingeringDx);
                column[Tab::FingeringByte(p) + 1] = quint8(kDefaultFingeringDy);
            }
        }
    }
}

void CBar::LoadStaffColumn(Archive& ar, BarColumn& column, int version, quint8 mask)
{
    const int count = ar.ReadByte();
    // Checked before the loop, since each entry writes to the slot of its index.
    if (count > Staff::kSlots)
        Damaged(QStringLiteral("%1 notes in a column").arg(count));
    for (int s = 0; s < count; ++s) {
        quint32 flags = 0;
        if (version >= kFirstMaskedStaffEntries) {
            const auto e = ReadEntry<kStaffEntrySize>(ar, mask);
            column[BarColumn::kRhythmByte] = e[0];
            column[Staff::NoteByte(s)] = e[1];
            flags = quint32(e[2]) | quint32(e[3]) << 8 | quint32(e[4]) << 16 | quint32(e[5]) << 24;
        } else {
            // Passes a mask of 0 whatever the load flag says, and leaves the top eight flag bits
            // clear because these versions have no byte for them.
            const auto e = ReadEntry<kOldStaffEntrySize>(ar, 0);
            column[BarColumn::kRhythmByte] = e[0];
            column[Staff::NoteByte(s)] = e[1];
            flags = quint32(e[2]) | quint32(e[3]) << 8 | quint32(e[4]) << 16;
        }
        column.SetStaffFlags(s, flags);
    }
    if (count == 0)
        return;
    // A two-rhythm bar from before version 14 has no second rhythm bytes and goes on to the
    // fingering test below.
    if (m_layout == BarLayout::StaffTwoRhythms && version >= kFirstSpacing) {
        column[Staff::kSecondRhythmByte] = ar.ReadByte();
        column[Staff::kSecondDotsByte] = ar.ReadByte();
        return;
    }
    if (version < kFirstFingeringOffsets)
        return;
    for (int s = 0; s < Staff::kEntrySlots && column[Staff::NoteByte(s)] != BarColumn::kBlank; ++s) {
        const quint32 w = column.StaffFlags(s);
        if (w & NF::FirstFingeringMask)
            ReadFingering(ar, &column, Staff::FirstFingeringByte(s));
        if (w & NF::SecondFingeringMask)
            ReadFingering(ar, &column, Staff::SecondFingeringByte(s));
    }
}

// Brings the spans of all versions to one form of position word, kind and 32-bit shape, and then
// reads the clef.
void CBar::LoadSpans(Archive& ar, int version)
{
    const auto positions = ar.ReadArray<quint32>();
    const size_t n = positions.size();
    if (version < kFirstStaffLayout) {
        // Old position words: the kind in byte 3; byte 2 held the position and a signed delta.
        for (const quint32 old : positions) {
            // The low four bits are the position and the rest the delta, the whole byte being
            // negated for a negative delta: 0x23 (35) gives position 3 and delta 2; 0xDD (221)
            // gives 256 - 221 = 35, so position 3 and delta -2.
            int b = int((old >> 16) & 0xFF);
            int delta = 0;
            if (b & 0x80) {
                b = 256 - b;
                delta = -(b / 16);
            } else {
                delta = b / 16;
            }
            BarSpan span;
            span.kind = quint8(old >> 24);
            span.position = BarSpan::MakePosition(int(old & 0xFF), int((old >> 8) & 0xFF), b % 16, delta);
            span.shape = BarSpan::DefaultShape(span.kind);
            m_spans.push_back(span);
        }
        // These versions store neither separate kinds and shapes nor a clef, so nothing more may
        // be read; 0 means unchanged.
        clef = 0;
        return;
    }
    const auto kinds = ar.ReadArray<quint8>();
    RequireCount(kinds, n, "span kind");
    std::vector<quint32> shapes(n);
    // No shape array exists in versions 3 to 10, so the shapes come from the kinds alone and
    // nothing is read.
    if (version < kShapeLowBytes) {
        for (size_t i = 0; i < n; ++i)
            shapes[i] = BarSpan::DefaultShape(kinds[i]);
    } else if (version == kShapeLowBytes) {
        const auto words = ar.ReadArray<quint16>();
        for (size_t i = 0; i < n; ++i) {
            // Only slur-like spans use their word, so the array may end early as long as it
            // reaches the last of those.
            if (!IsSlurLike(kinds[i])) {
                shapes[i] = BarSpan::kNeutralFourOffsets;
                continue;
            }
            if (i >= words.size())
                Damaged(QStringLiteral("no shape for span %1").arg(i));
            shapes[i] = BarSpan::kDefaultShape | (words[i] & 0xFF);
        }
    } else if (version <= kLastShapeNibbles) {
        const auto words = ar.ReadArray<quint16>();
        for (size_t i = 0; i < n; ++i) {
            // A missing word counts as 0, and 0 stands for the default shape, so a short array is
            // accepted here.
            const quint16 w = i < words.size() ? words[i] : 0;
            auto nibble = [w](int k) { return (w >> (4 * k)) & 0xF; };
            BarSpan span;
            span.shape = BarSpan::kDefaultShape;
            // The upper two nibbles are offsets and the low byte is a signed curvature at half
            // scale. Example: 0x97FE gives the shape bytes 9 + 120 = 129 and 7 + 120 = 127, and
            // the curvature -2 * 2 = -4.
            if (w != 0 && IsSlurLike(kinds[i])) {
                span.SetShapeByte(3, nibble(3) + kOldShapeBias);
                span.SetShapeByte(2, nibble(2) + kOldShapeBias);
                span.SetCurvature(qint8(quint8(w)) * 2);
            } else if (w != 0) {
                // For the other kinds each nibble is one offset, and the bias maps 0..15 to
                // 120..135.
                for (int k = 0; k < 4; ++k)
                    span.SetShapeByte(k, nibble(k) + kOldShapeBias);
            }
            shapes[i] = span.shape;
        }
    } else {
        shapes = ar.ReadArray<quint32>();
        RequireCount(shapes, n, "span shape");
    }
    // Spans are added only once all their arrays have passed the checks, so a wrong count leaves
    // none behind.
    for (size_t i = 0; i < n; ++i)
        m_spans.push_back({positions[i], kinds[i], shapes[i]});
    clef = ar.ReadShort();
    // Must stay limited to versions up to 7: in later ones 8 is an ordinary clef code.
    if (version <= kLastOldClefCode && clef == kOldClefNone)
        clef = -1;
}
