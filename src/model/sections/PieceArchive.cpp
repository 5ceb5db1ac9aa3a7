// The section's part of the document archive: written as version 19, read from versions 0 to 19,
// in full or (while TemplateModeFlag is set) in template form, which carries the formats only.
#include "model/sections/Piece.h"

#include "model/bars/BarLayout.h"
#include "model/files/CountLimits.h"
#include "model/files/LoadFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/files/StoredRanges.h"
#include "platform/files/Archive.h"

#include <algorithm>
#include <cmath>

namespace SA = StaffAttributes;

namespace {
// Versions whose stored layout differs (each named by what first appears in it).
constexpr int kFirstStaffArrays = 1;
// Versions 2 to 11 hold the scaling factors as characters; from kFirstPan on they are floats, and
// before version 2 nothing is stored, so they stay 0.
constexpr int kFirstCharacterScaling = 2;
constexpr int kFirstLayerArrays = 3;       // last-layer and stem-mode arrays
constexpr int kFirstNumberingWords = 4;    // words K, L, M
constexpr int kFirstWordH = 5;
constexpr int kFirstAnnotations = 6;
constexpr int kFirstTransposition = 7;
constexpr int kFirstLinesOption = 8;
constexpr int kFirstTemplateClef = 9;
constexpr int kFirstStyleWords = 10;       // words A, B, C, D
constexpr int kFirstDroppedBlock = 11;
// Both ends count: versions 11 to 14 end with a block that Load reads and throws away.
constexpr int kLastDroppedBlock = 14;
constexpr int kFirstPan = 12;              // also the scaling factors as floats
constexpr int kFirstSubtitle = 13;
constexpr int kFirstBeginningText = 14;
constexpr int kFirstStaffGaps = 16;        // also word G
constexpr int kFirstContinuoLayout = 18;
constexpr int kFirstHiddenPageNumber = 19;

// Version word: the version in the high byte.
constexpr quint16 kStartOnNewPageBit = 0x1;
constexpr quint16 kBreakAfterBeginningTextBit = 0x2;
// Word D.
constexpr quint16 kFermataBit = 0x1;
constexpr quint16 kLayoutValidBit = 0x2;
// The thickness takes bits 2 to 4 of the word, so a value of 3 is stored as 12.
constexpr int kSlurThicknessShift = 2;
constexpr quint16 kSlurThicknessMask = 0x7;
constexpr quint16 kJustifyLastBarBit = 0x100;
constexpr quint16 kJustifiedBarsBit = 0x200;
constexpr quint16 kLeftOutOfContentsBit = 0x400;
constexpr quint16 kHideFirstPageNumberBit = 0x800;
// Word E.
constexpr quint16 kBrokenBarLinesBit = 0x1;
constexpr quint16 kTempoMarkingsBit = 0x2;
constexpr quint16 kNumberInBoxBit = 0x100;
// Word G: blank pages before in bits 8..10, after in bits 12..14.
constexpr int kBlankPagesBeforeShift = 8;
constexpr int kBlankPagesAfterShift = 12;
// Three bits give 0 to 7 pages on either side. Two pages before and one after make 0x0200 | 0x1000
// = 0x1200.
constexpr int kBlankPagesMask = 0x7;
// Words B, C, M: a second flag in bit 8.
constexpr int kHighByteShift = 8;

// Values of a version-0 section, which had one tablature staff and none of the staff arrays.
constexpr int kOldMinimumSpacing = 200;
// Also the gap given to staves read from versions 1 to 15, which have staff arrays but no gaps
// among them.
constexpr quint32 kOldStaffGap = 0;
// Old scaling factors: one character per note value (plus one), ratios of neighbours.
constexpr int kScalingCharacters = 12;
// A character stands for its distance from '/', so '1' is 2 and '5' is 6.
constexpr quint8 kScalingCharacterBase = '/';
constexpr quint8 kScalingOff = '0';
constexpr int kNewTempo = 120;

constexpr int Bit(bool on, quint16 bit) { return on ? bit : 0; }
// Gives 1 rather than the masked bit, so that flags from high bits such as 0x800 end up as plain 0
// or 1 fields.
int Flag(quint16 word, quint16 bit) { return (word & bit) ? 1 : 0; }

[[noreturn]] void Damaged(const QString& what)
{
    throw ArchiveException(ArchiveException::Cause::BadIndex, QStringLiteral("Section: ") + what);
}

// The callers index these arrays by staff without a further bounds check, so a wrong length has to
// stop the load here.
template <typename T>
void RequireStaffCount(const std::vector<T>& values, int staves, const char* what)
{
    if (int(values.size()) != staves)
        Damaged(QStringLiteral("%1 entries for %2 staves in %3").arg(values.size()).arg(staves).arg(QLatin1String(what)));
}

// Turns one field of the staves into an array in staff order, converting it to the stored width T.
// Unary * binds tighter than .*, so the expression reads the field of the staff and does not
// dereference the field.
template <typename T, typename Field>
std::vector<T> PerStaff(const std::vector<std::unique_ptr<PieceStaff>>& staves, Field PieceStaff::*field)
{
    std::vector<T> values;
    values.reserve(staves.size());
    for (const auto& staff : staves)
        values.push_back(T(*staff.*field));
    return values;
}
} // namespace

void CPiece::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    // Read into a section of its own, so that a damaged archive leaves this one as it was.
    CPiece loaded;
    // An exception from here leaves before TakeContentOf, and the half-read section is destroyed
    // with this scope.
    loaded.Load(ar);
    TakeContentOf(loaded);
}

// The order of the writes is the file format: Load must read the same items in the same order and
// widths. A new item needs a new version number and a version test in Load, or older files would
// be read out of step.
void CPiece::Store(Archive& ar)
{
    const bool templateForm = GetLoadFlag(LoadFlag::TemplateModeFlag) != 0;
    // The counts are stored as signed words, which a larger count would wrap.
    if (m_lastBar >= kMaxBars)
        throw CountLimitException(CountLimit::Measures);
    // This is a count and m_lastBar is an index, hence > here and >= there; both let exactly the
    // maximum through.
    if (GetStaffCount() > kMaxStaves)
        throw CountLimitException(CountLimit::Staves);
    formatVersion = kVersion;
    // The shift binds tighter than |, so version 19 gives 0x1300, and 0x1303 with both flags set.
    ar << qint16(m_lastBar) << qint16(barNumberingOffset) << quint16(minimumSpacing)
       << quint16(kVersion << 8 | Bit(breakAfterBeginningText, kBreakAfterBeginningTextBit)
                  | Bit(startOnNewPage, kStartOnNewPageBit));
    // Template form still writes six strings, but empty ones, so that the reader finds the same
    // layout in both forms.
    for (const QString* text : {&title, &subtitle, &composer, &textAtBeginning, &textAtEnd, &annotations})
        ar.WriteString(templateForm ? QString() : *text);
    // Stored as the last index, not the count: three staves are written as 2.
    ar << qint16(GetLastStaffIndex());
    ar.WriteArray(PerStaff<quint32>(m_staves, &PieceStaff::attributes));
    ar.WriteArray(staffGroups.vector());
    ar.WriteArray(PerStaff<quint8>(m_staves, &PieceStaff::type));
    QStringList names;
    for (const auto& staff : m_staves)
        names << staff->name;
    ar.WriteStringArray(names);
    ar.WriteArray(PerStaff<quint8>(m_staves, &PieceStaff::lastLayer));
    ar.WriteArray(PerStaff<quint8>(m_staves, &PieceStaff::linesOption));
    ar.WriteArray(PerStaff<quint32>(m_staves, &PieceStaff::gap));

    // Words A, B, C, D and E, the indent, then G, H, K, L and M, as LoadStaffArrays takes them.
    // The & 0xFF keeps a negative low byte from spilling into the high one; barsPerSystem is read
    // back as a signed byte, so -1 survives as 0xFF until the range check.
    ar << quint16((tabFormat & 0xFF) | (mensStyle & 0xFF) << kHighByteShift)
       << quint16(Bit(lettersOnSpaces, 1) | Bit(directSign, 1) << kHighByteShift)
       << quint16((tabStyle & 0xFF) | Bit(customStemStyle, 1) << kHighByteShift)
       << quint16(Bit(fermataOverRhythm, kFermataBit) | Bit(layoutValid, kLayoutValidBit)
                  | (slurThickness & kSlurThicknessMask) << kSlurThicknessShift | Bit(justifyLastBar, kJustifyLastBarBit)
                  | Bit(justifiedBars, kJustifiedBarsBit) | Bit(leftOutOfContents, kLeftOutOfContentsBit)
                  | Bit(hideFirstPageNumber, kHideFirstPageNumberBit))
       << quint16(Bit(brokenBarLines, kBrokenBarLinesBit) | Bit(tempoMarkings, kTempoMarkingsBit)
                  | Bit(numberInBox, kNumberInBoxBit))
       << qint16(firstSystemIndent)
       << quint16((blankPagesBefore & kBlankPagesMask) << kBlankPagesBeforeShift
                  | (blankPagesAfter & kBlankPagesMask) << kBlankPagesAfterShift)
       << quint16((endingsLineHeight & 0xFF) | (rhythmicRelation & 0xFF) << kHighByteShift)
       << quint16((barNumberingBase & 0xFF) | (barsPerSystem & 0xFF) << kHighByteShift)
       << qint16(firstBarMarked)
       << quint16(Bit(numberEveryStaff, 1) | Bit(numberEveryGroup, 1) << kHighByteShift);

    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        const PieceStaff& staff = *m_staves[size_t(s)];
        // Load gives a staff without staff notation one layer whatever its lastLayer entry says,
        // so no more than one may be written here, or the tuning that follows would be read from
        // the wrong place.
        const int lastLayer = SA::IsStaffNotation(staff.attributes) ? staff.lastLayer : 0;
        if (templateForm) {
            // One clef per staff, the one the reader gives bar 0 of every layer.
            const BarLayer& layer = *staff.layers[size_t(lastLayer)];
            ar << qint16(layer.empty() ? 0 : layer.front()->clef);
        } else {
            for (int l = 0; l <= lastLayer; ++l)
                ar.WriteObjectArray(*staff.layers[size_t(l)]);
        }
        // The tuning follows the bars of its own staff, so bars and courses alternate in the
        // archive staff by staff.
        const StaffTuning& tuning = GetStaffTuning(s);
        for (int c = 0; c < StaffTuning::kCourses; ++c)
            ar << tuning.StoredCourse(c);
    }

    // These arrays come after the bars, and their order here is not the order in which the
    // versions introduced them.
    ar.WriteArray(PerStaff<qint8>(m_staves, &PieceStaff::transposition));
    ar.WriteArray(PerStaff<quint8>(m_staves, &PieceStaff::pan));
    ar.WriteArray(PerStaff<quint16>(m_staves, &PieceStaff::stemModes));
    for (const float factor : scalingFactors)
        ar << factor;
}

// Expects a newly constructed section, as Serialize provides: staves are appended to m_staves, and
// fields an older version lacks keep the value they had. The template flag must be the same as
// when the archive was written, because nothing read here tells the two forms apart.
void CPiece::Load(Archive& ar)
{
    const bool templateForm = GetLoadFlag(LoadFlag::TemplateModeFlag) != 0;
    // Values the archive may not hold.
    directSign = 1;

    const int storedLastBar = ar.ReadShort();
    barNumberingOffset = ar.ReadShort();
    // From version 1 on this is the minimum spacing, but in version 0 it is the key of the first
    // bar. It is therefore kept aside until the version is known.
    const quint16 x = ar.ReadWord();
    const quint16 versionWord = ar.ReadWord();
    // The high byte is taken as signed, so 0x1300 gives 19 while 0x80 and above come out negative
    // and are refused.
    const int version = qint8(quint8(versionWord >> 8));
    if (version < 0)
        throw ArchiveException(ArchiveException::Cause::BadIndex);
    // A newer layout cannot be followed, and this cause of its own lets the caller tell such a
    // file from a damaged one.
    if (version > kVersion)
        throw ArchiveException(ArchiveException::Cause::NewerVersion);
    formatVersion = version;
    startOnNewPage = Flag(versionWord, kStartOnNewPageBit);
    breakAfterBeginningText = Flag(versionWord, kBreakAfterBeginningTextBit);
    // -1 is valid and means a section without bars; it gets one bar near the end of the load.
    if (storedLastBar < -1)
        Damaged(QStringLiteral("last bar %1").arg(storedLastBar));

    title = ar.ReadString();
    if (version >= kFirstSubtitle)
        subtitle = ar.ReadString();
    composer = ar.ReadString();

    if (version < kFirstStaffArrays) {
        minimumSpacing = kOldMinimumSpacing;
        // Version 0 has no staff arrays to read, so its single staff is made here and the loops
        // below can treat it like the others.
        auto staff = NewStaff(SA::Tablature);
        staff->gap = kOldStaffGap;
        m_staves.push_back(std::move(staff));
        brokenBarLines = 0;
    } else {
        LoadStaffArrays(ar, version, x);
    }

    // The bars of every staff, or in template form one empty bar per layer with the stored clef.
    if (templateForm) {
        // AppendBar adds a bar to each layer up to lastLayer, so the upper layers must exist
        // before it runs. Layer 0 is used as NewStaff left it.
        for (auto& staff : m_staves) {
            for (int l = 1; l <= staff->lastLayer; ++l)
                staff->layers[size_t(l)] = std::make_unique<BarLayer>();
        }
    }
    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        PieceStaff& staff = *m_staves[size_t(s)];
        if (templateForm) {
            // One call gives the bar to all the staves, so it is made for the first staff alone.
            // Starting from -1 makes it bar 0, and the stored last bar plays no part in template
            // form.
            if (s == 0) {
                m_lastBar = -1;
                AppendBar();
            }
            // Older templates hold no clef; their staves keep the one AppendBar gave bar 0 of the
            // first layer.
            if (version >= kFirstTemplateClef) {
                const int clef = ar.ReadShort();
                for (int l = 0; l <= staff.lastLayer; ++l)
                    staff.layers[size_t(l)]->front()->clef = clef;
            }
        } else {
            for (int l = 0; l <= staff.lastLayer; ++l) {
                // Bars are looked up by the same index in all layers of all staves, so each layer
                // must have the same length: a stored last bar of 9 requires 10 bars.
                staff.layers[size_t(l)] = std::make_unique<BarLayer>(ar.ReadObjectArray<CBar>());
                if (int(staff.layers[size_t(l)]->size()) != storedLastBar + 1)
                    Damaged(QStringLiteral("staff %1 layer %2 holds %3 bars, not %4")
                                .arg(s).arg(l).arg(staff.layers[size_t(l)]->size()).arg(storedLastBar + 1));
            }
            m_lastBar = storedLastBar;
            // Up to version 17 a staff with a nonzero high half in its type had one rhythm line in
            // its bars. New bars for such staves get two, so the old ones in layer 0 are brought
            // to the same layout.
            if (version < kFirstContinuoLayout && (staff.type >> 4) != 0) {
                for (auto& bar : *staff.layers[0])
                    GiveSecondRhythmLine(*bar);
            }
        }
        StaffTuning& tuning = GetStaffTuning(s);
        if (version == 0) {
            // The word read before the version is the key here. A version 0 section may have no
            // bars, and then there is nothing to put it in.
            if (!staff.layers[0]->empty())
                staff.layers[0]->front()->key = qint16(x);
            tuning = StaffTuning::Default();
        } else {
            for (int c = 0; c < StaffTuning::kCourses; ++c)
                tuning.SetStoredCourse(c, ar.ReadByte());
        }
    }

    const int staves = GetStaffCount();
    std::vector<qint8> transposition(size_t(staves), 0);
    if (version >= kFirstTransposition) {
        transposition = ar.ReadArray<qint8>();
        // Too few entries are accepted, unlike in the arrays below: with two entries for three
        // staves the third staff gets 0. Too many count as damage.
        if (int(transposition.size()) > staves)
            Damaged(QStringLiteral("%1 transpositions for %2 staves").arg(transposition.size()).arg(staves));
        transposition.resize(size_t(staves), 0);
    }
    std::vector<quint8> pan(size_t(staves), PieceStaff::kDefaultPan);
    if (version >= kFirstPan) {
        pan = ar.ReadArray<quint8>();
        RequireStaffCount(pan, staves, "pan");
    }
    std::vector<quint16> stemModes(size_t(staves), 0);
    if (version >= kFirstLayerArrays) {
        // Present since version 3 but stored after the transpositions and pan, so this read cannot
        // move up beside the older arrays.
        stemModes = ar.ReadArray<quint16>();
        RequireStaffCount(stemModes, staves, "stem modes");
    }
    for (int s = 0; s < staves; ++s) {
        PieceStaff& staff = *m_staves[size_t(s)];
        staff.transposition = transposition[size_t(s)];
        staff.pan = pan[size_t(s)];
        staff.stemModes = stemModes[size_t(s)];
    }
    LoadScalingFactors(ar, version);

    SelectStaff(0);
    // AppendBar also clears layoutValid, so a section that gets its bar here has no valid layout,
    // whatever word D said.
    if (m_lastBar < 0) {
        m_currentBarIndex = -1;
        AppendBar();
    }
    m_currentBarIndex = 0;
    RefreshCurrentBar();
    // The current bar decides, and then the first bar of each layer in all staves gets the same
    // tempo and beat code. Under ExactCopyFlag a tempo of 0 is kept as stored. front() is valid
    // because each layer has at least one bar by now.
    if (m_currentBar && m_currentBar->tempo == 0 && !GetLoadFlag(LoadFlag::ExactCopyFlag)) {
        // A section plays with a tempo from its first bar on.
        for (auto& staff : m_staves) {
            for (int l = 0; l <= staff->lastLayer; ++l) {
                CBar& bar = *staff->layers[size_t(l)]->front();
                bar.tempo = kNewTempo;
                bar.beatCode = CBar::kDefaultBeatCode;
            }
        }
    }
    // The values are not used, but they must be read so that the archive stands at the end of the
    // section for whatever follows.
    if (version >= kFirstDroppedBlock && version <= kLastDroppedBlock) {
        ar.ReadString();
        ar.ReadWord();
        ar.ReadStringArray();
        ar.ReadArray<quint16>();
    }
    lastFixedBreak = kAllBreaksKept;
}

// Reads the part that version 0 does not have, from the texts to the numbering words, and appends
// the staves to m_staves. Load has already read x, as it comes before the version in the archive.
void CPiece::LoadStaffArrays(Archive& ar, int version, quint16 x)
{
    // Below 11 or above 1200 the spacing was never set.
    minimumSpacing = x < kMinMinimumSpacing + 1 || x > kMaxMinimumSpacing ? kMinMinimumSpacing : x;
    if (version >= kFirstBeginningText)
        textAtBeginning = ar.ReadString();
    textAtEnd = ar.ReadString();
    if (version >= kFirstAnnotations)
        annotations = ar.ReadString();

    const int lastStaff = ar.ReadShort();
    // At least one staff is required. The check comes before the vectors are sized, so a bad
    // number cannot ask for a negative or huge length.
    if (lastStaff < 0 || lastStaff >= kMaxStaves)
        Damaged(QStringLiteral("last staff %1").arg(lastStaff));
    const int staves = lastStaff + 1;
    const auto attributes = ar.ReadArray<quint32>();
    RequireStaffCount(attributes, staves, "staff attributes");
    // Groups are not stored one per staff, so this length is not compared with the staff count.
    staffGroups.vector() = ar.ReadArray<quint32>();
    const auto types = ar.ReadArray<quint8>();
    RequireStaffCount(types, staves, "staff types");
    QStringList names = ar.ReadStringArray();
    if (names.size() > staves)
        Damaged(QStringLiteral("%1 staff names for %2 staves").arg(names.size()).arg(staves));
    // A staff without a name has an empty one.
    names.resize(staves);
    // Before version 3 the zeros stand, which means one layer per staff.
    std::vector<quint8> lastLayers(size_t(staves), 0);
    if (version >= kFirstLayerArrays) {
        lastLayers = ar.ReadArray<quint8>();
        RequireStaffCount(lastLayers, staves, "last layers");
    }
    std::vector<quint8> linesOptions(size_t(staves), 0);
    if (version >= kFirstLinesOption) {
        linesOptions = ar.ReadArray<quint8>();
        RequireStaffCount(linesOptions, staves, "staff lines");
    }
    std::vector<quint32> gaps(size_t(staves), kOldStaffGap);
    if (version >= kFirstStaffGaps) {
        gaps = ar.ReadArray<quint32>();
        RequireStaffCount(gaps, staves, "staff gaps");
    }
    // The archive stores field by field and not staff by staff, so the staves can be built only
    // once the arrays are in.
    for (int s = 0; s < staves; ++s) {
        auto staff = NewStaff(SA::Kind(attributes[size_t(s)]));
        staff->attributes = attributes[size_t(s)];
        staff->type = types[size_t(s)];
        staff->name = names[s];
        // The entry is a last index, so 1 means two layers. The check covers tablature staves too,
        // although their entry is then ignored.
        if (lastLayers[size_t(s)] >= kMaxLayers)
            Damaged(QStringLiteral("staff %1 has %2 layers").arg(s).arg(lastLayers[size_t(s)] + 1));
        // A tablature staff has one layer whatever the entry says.
        staff->lastLayer = SA::IsStaffNotation(staff->attributes) ? lastLayers[size_t(s)] : 0;
        // Only six, five or four lines exist; anything else in a file is the six-line default.
        const quint8 lines = linesOptions[size_t(s)];
        staff->linesOption = lines <= StaffLinesOption::Four ? lines : StaffLinesOption::Six;
        // The gap is unsigned, so it needs a cap at the top only.
        staff->gap = std::min(gaps[size_t(s)], quint32(StoredRanges::kStaffGap.max));
        m_staves.push_back(std::move(staff));
    }

    // Before version 10 these fields keep the values they had, with directSign at the 1 that Load
    // sets.
    if (version >= kFirstStyleWords) {
        const quint16 a = ar.ReadWord();
        // The low byte is the tablature format and the high byte the other style: 0x0203 gives 3
        // and 2.
        tabFormat = a & 0xFF;
        mensStyle = a >> kHighByteShift;
        const quint16 b = ar.ReadWord();
        lettersOnSpaces = Flag(b, 1);
        directSign = Flag(b, 1 << kHighByteShift);
        const quint16 c = ar.ReadWord();
        tabStyle = c & 0xFF;
        customStemStyle = Flag(c, 1 << kHighByteShift);
        const quint16 d = ar.ReadWord();
        fermataOverRhythm = Flag(d, kFermataBit);
        layoutValid = Flag(d, kLayoutValidBit);
        // The three bits can hold 0 to 7, which may be more than the allowed range, hence the
        // clamp.
        slurThickness = StoredRanges::kSlurThickness.Clamped((d >> kSlurThicknessShift) & kSlurThicknessMask);
        justifyLastBar = Flag(d, kJustifyLastBarBit);
        // With more than one staff the bars are justified whatever the file says; the stored bit
        // counts for a single staff alone.
        justifiedBars = staves > 1 ? 1 : Flag(d, kJustifiedBarsBit);
        leftOutOfContents = Flag(d, kLeftOutOfContentsBit);
        if (version >= kFirstHiddenPageNumber)
            hideFirstPageNumber = Flag(d, kHideFirstPageNumberBit);
    }
    const quint16 e = ar.ReadWord();
    brokenBarLines = Flag(e, kBrokenBarLinesBit);
    tempoMarkings = Flag(e, kTempoMarkingsBit);
    numberInBox = Flag(e, kNumberInBoxBit);
    firstSystemIndent = StoredRanges::kFirstSystemIndent.Clamped(ar.ReadShort());
    // Word G came later than H but stands before it in the archive, so these blocks must stay in
    // this order.
    if (version >= kFirstStaffGaps) {
        const quint16 g = ar.ReadWord();
        blankPagesBefore = (g >> kBlankPagesBeforeShift) & kBlankPagesMask;
        blankPagesAfter = (g >> kBlankPagesAfterShift) & kBlankPagesMask;
    }
    if (version >= kFirstWordH) {
        const quint16 h = ar.ReadWord();
        endingsLineHeight = StoredRanges::kEndingsLineHeight.Clamped(h & 0xFF);
        rhythmicRelation = h >> kHighByteShift;
    }
    if (version >= kFirstNumberingWords) {
        const quint16 k = ar.ReadWord();
        barNumberingBase = k & 0xFF;
        // The high byte is signed: 0xFF is -1 and not 255 when it reaches the clamp.
        barsPerSystem = StoredRanges::kBarsPerSystem.Clamped(qint8(quint8(k >> kHighByteShift)));
        firstBarMarked = ar.ReadShort();
        const quint16 m = ar.ReadWord();
        numberEveryStaff = Flag(m, 1);
        numberEveryGroup = Flag(m, 1 << kHighByteShift);
    } else {
        // Without the numbering words, the box flag just taken from word E is dropped again.
        numberInBox = 0;
    }
}

// Starts from 0, which means "not set", and replaces the factors only when a complete usable set
// has been read.
void CPiece::LoadScalingFactors(Archive& ar, int version)
{
    scalingFactors.fill(0.0f);
    if (version >= kFirstPan) {
        for (float& factor : scalingFactors)
            factor = ar.ReadFloat();
        // A factor that is not a number leaves the spacing to the formatter.
        if (std::any_of(scalingFactors.begin(), scalingFactors.end(), [](float f) { return !std::isfinite(f); }))
            scalingFactors.fill(0.0f);
        // The test for finite values has to come first: comparisons with a NaN are false, so a
        // clamp cannot be relied on to catch one.
        KeepScalingFactorsInRange();
        return;
    }
    if (version < kFirstCharacterScaling)
        return;
    std::array<quint8, kScalingCharacters> c;
    ar.Read(c.data(), kScalingCharacters);
    // Filled aside, so that a return in the middle of the loop leaves scalingFactors at 0 and not
    // half set.
    std::array<float, kScalingFactors> factors{};
    for (int i = kScalingFactors - 1; i >= 0; --i) {
        // '0' means "not set"; a divisor of '/' would be zero and counts the same.
        if (c[size_t(i)] == kScalingOff || c[size_t(i + 1)] == kScalingCharacterBase)
            return;
        // A factor is the value of one character over that of its right neighbour: '5' before '3'
        // gives 6 / 4 = 1.5. This is why there must be one character more than factors.
        factors[size_t(i)] = float(c[size_t(i)] - kScalingCharacterBase) / float(c[size_t(i + 1)] - kScalingCharacterBase);
    }
    scalingFactors = factors;
    KeepScalingFactorsInRange();
}

void CPiece::KeepScalingFactorsInRange()
{
    // Within the factors the Note Spacing page allows; below them a factor is "not set".
    for (float& factor : scalingFactors)
        factor = std::clamp(factor, 0.0f, StoredRanges::kMaxScalingFactor);
}

// Copies the rhythm of the first line into the second, so both start out alike. A bar in another
// layout, including one already converted, is left as it is.
void CPiece::GiveSecondRhythmLine(CBar& bar)
{
    if (bar.GetLayout() != BarLayout::Staff)
        return;
    using Staff = BarColumn::Staff;
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        BarColumn& column = *bar.GetColumn(k);
        // Clears the bytes from the second rhythm on, whatever they held under the old layout; it
        // must come before the two writes below, or it would wipe the new sign.
        std::fill(column.bytes.begin() + Staff::kSecondRhythmByte, column.bytes.end(), 0);
        column[Staff::kSecondRhythmByte] = column.RhythmSign();
        column[Staff::kSecondDotsByte] = quint8(column.StaffFlags(0) & NoteFlags::DotMask);
    }
    bar.SetLayout(BarLayout::StaffTwoRhythms);
}
