// CBar::DrawRhythmSign: one tablature rhythm sign (or a tempo mark's note) with its rest,
// fermata, dot, triplet sign, brackets and, for beamed values, stems and beams drawn as lines.
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/tablature/RhythmGlyphs.h"

#include <optional>

namespace {
// The stem of a drawn sign is the stem-height unit scaled by this ratio.
constexpr int kStemRatioNumerator = 1310;
constexpr int kStemRatioDenominator = 3836;


// Where a dot stands left of the sign, in line pitches: near (0.4) for the values below the
// limit of the style, else far (0.7); styles 7 and 8 have their own place.
constexpr double kDotNear = 0.4;
constexpr double kDotFar = 0.7;
constexpr double kDotHeadStyles = 0.6;
constexpr double kDotLuteTab = 0.5;
constexpr double kDotLuteTabQuenzelLong = 0.85;
constexpr double kDotDrop = 0.3;
constexpr double kRestDot = 0.5;
constexpr std::array<int, 6> kDotNearBelowValue = {0, 8, 6, 7, 8, 4};  // by style 1 to 5
constexpr double kTripletDrop = 0.6;

// Extra room before the closing bracket, in spacing units.
constexpr double kBracketDotRoom = 0.1;
constexpr double kBracketTripletRoom = 0.3;
constexpr int kBracketGapDivisor = 5;

// Removes the clip region while the sign is drawn, so that flags and beams are never cut, and
// puts the very same region back.
class ClipRemoval {
public:
    explicit ClipRemoval(DeviceContext& dc) : m_dc(dc), m_entry(dc.GetClipRgn())
    {
        if (m_entry)
            m_dc.SelectClipRgn(std::nullopt);
    }
    ~ClipRemoval()
    {
        if (m_entry)
            m_dc.SelectClipRgn(m_entry);
    }
    ClipRemoval(const ClipRemoval&) = delete;
    ClipRemoval& operator=(const ClipRemoval&) = delete;

private:
    DeviceContext& m_dc;
    std::optional<QRegion> m_entry;
};

class RhythmSignDrawing {
public:
    RhythmSignDrawing(const CBar& bar, DeviceContext& dc, const BarDrawParams& p, int value, quint32 flags,
                      int style, int x, int size)
        : m_bar(bar), m_dc(dc), m_p(p), m_value(value), m_flags(flags), m_style(style), m_x(x), m_size(size),
          m_format(p.tabFormat & TabFormat::kBaseMask),
          m_tablatureFontGlyphs(p.luteTabFont && p.customStems && m_format != TabFormat::German)
    {
    }

    void Draw(int y);

private:
    enum class Kind { Nothing, Rest, Fermata, Sign };

    Kind Choose();
    void DrawRest(int y);
    void DrawSignMarks();
    void DrawAsLines();
    void DrawTobriStem();
    void DrawBrackets(int code);
    bool DrawnAsLines() const;
    bool Face(QStringView face) const { return m_p.tabFace == face; }

    const CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_p;
    int m_value;
    const quint32 m_flags;
    int m_style;
    const int m_x;
    const int m_size;
    const int m_format;
    // Extended glyphs, their rests, fermatas and dots come from the lute-tablature font already
    // selected, except in German tablature, which draws in the music font.
    const bool m_tablatureFontGlyphs;

    int m_glyph = -1;               // a rest or fermata
    RhythmGlyphs::Sequence m_sign{};
    bool m_tripletForm = false;
    int m_signY = 0;                // y', the sign's reference height
    int m_w = 0;                    // from y' to the glyph baseline
};

RhythmSignDrawing::Kind RhythmSignDrawing::Choose()
{
    using namespace RhythmGlyphs;
    if ((m_flags & NoteFlags::Rest) && m_value <= kMaxValue) {
        // German tablature draws its rests in the music font, whose rests start at 176 (or 168).
        m_glyph = Rest(m_style, m_value, m_p.customStems, m_tablatureFontGlyphs, m_format);
        return m_glyph < 0 ? Kind::Nothing : Kind::Rest;
    }
    if (m_flags & NoteFlags::Fermata) {
        m_glyph = Fermata(m_style, m_p.customStems, m_p.luteTabFont);
        return Kind::Fermata;
    }
    if (m_value > kMaxValue)
        return Kind::Nothing;
    if (m_tablatureFontGlyphs) {
        m_sign = {Extended(m_value, m_format)};
    } else if ((m_flags & NoteFlags::Triplet) && m_style == 1) {
        m_sign = TripletSign(m_value);
        m_tripletForm = true;
        m_style = 2;
    } else if (HasBeamedForms(m_style) && (m_flags & NoteFlags::BeamMask) && m_value >= kFirstBeamedValue) {
        m_sign = BeamedSign(m_value);
    } else {
        m_sign = Sign(m_style, m_value, m_p.customStems);
    }
    return m_sign[0] == 0 ? Kind::Nothing : Kind::Sign;
}

void RhythmSignDrawing::Draw(int y)
{
    if (m_style < 1 || m_style > RhythmGlyphs::kStyleCount)
        return;
    if ((m_style < RhythmGlyphs::kFirstHeadStyle && !m_p.customStems)
        || (m_format == TabFormat::French && m_p.customStems && Face(kFaceLumastrel)))
        m_value += m_p.rhythmicRelation;
    if (m_format == TabFormat::German && !RhythmGlyphs::HasBeamedForms(m_style))
        m_style = 3;
    if (m_value < 0 || (m_value == 0 && m_style < RhythmGlyphs::kFirstHeadStyle))
        return;
    const Kind kind = Choose();
    if (kind == Kind::Nothing)
        return;

    const double raise = RhythmGlyphs::Raise(m_format, m_style, m_p.customStems);
    m_signY = Trunc(y - raise * m_size);
    m_w = Trunc(m_size / -RhythmGlyphs::kBaselineDivisor);

    std::optional<ScopedFont> musicFont;
    if (!m_tablatureFontGlyphs)
        musicFont.emplace(m_dc, m_p.musicFont);
    const ScopedTextAlign align(m_dc, kGlyphAlign);
    const ClipRemoval noClip(m_dc);

    switch (kind) {
    case Kind::Rest:
        DrawRest(y);
        DrawBrackets(m_glyph);
        break;
    case Kind::Fermata:
        m_dc.TextOut(m_x, m_signY, m_glyph);
        DrawBrackets(m_glyph);
        break;
    case Kind::Sign:
        if (DrawnAsLines()) {
            DrawAsLines();
            break;
        }
        for (const int code : m_sign) {
            if (code > 0)
                m_dc.TextOut(m_x, m_signY + m_w, code);
        }
        DrawSignMarks();
        DrawBrackets(m_sign[0]);
        break;
    case Kind::Nothing: break;
    }
}

void RhythmSignDrawing::DrawRest(int y)
{
    const int baseline = m_signY + m_w;
    switch (m_value) {
    case 0: m_dc.TextOut(m_x, baseline, m_glyph); break;
    case 1: m_dc.TextOut(m_x, y + 2 * m_size, m_glyph); break;
    case 2: m_dc.TextOut(m_x, y + 3 * m_size, m_glyph); break;
    default:
        if (m_flags & NoteFlags::Dot)
            m_dc.TextOut(Trunc(m_x - kRestDot * m_size), Trunc(baseline - kDotDrop * m_size), RhythmGlyphs::kDotSlash);
        m_dc.TextOut(m_x, baseline, m_glyph);
        break;
    }
}

void RhythmSignDrawing::DrawSignMarks()
{
    const int baseline = m_signY + m_w;
    if (m_flags & NoteFlags::Dot) {
        const int dot = m_format != TabFormat::French && m_tablatureFontGlyphs ? RhythmGlyphs::kDotPoint : RhythmGlyphs::kDotSlash;
        if (m_tablatureFontGlyphs) {
            const double left = m_value < 3 && Face(kFaceQuenzel) ? kDotLuteTabQuenzelLong : kDotLuteTab;
            m_dc.TextOut(Trunc(m_x - left * m_size), Trunc(m_signY + 0.5 * m_w), dot);
        } else if (m_style >= 7) {
            m_dc.TextOut(Trunc(m_x - kDotHeadStyles * m_size), baseline, dot);
        } else {
            const bool near = m_style < RhythmGlyphs::kFirstHeadStyle && m_value < kDotNearBelowValue[size_t(m_style)];
            m_dc.TextOut(Trunc(m_x - (near ? kDotNear : kDotFar) * m_size), Trunc(baseline - kDotDrop * m_size), dot);
        }
    }
    if ((m_flags & NoteFlags::Triplet) && !m_tripletForm) {
        // Without a lute-tablature font the number comes from the bar's staff-notation font.
        std::optional<ScopedFont> numberFont;
        if (!m_p.luteTabFont) {
            const QString face = m_p.StaffFaceOf(m_bar);
            numberFont.emplace(m_dc, Font(m_p.MusicFontDescription(face, m_p.tabFontHeight)));
        }
        m_dc.TextOut(m_x - m_size, Trunc(baseline - kTripletDrop * m_size), RhythmGlyphs::kTripletSign);
    }
}

bool RhythmSignDrawing::DrawnAsLines() const
{
    if (m_sign[0] < 0)
        return true;
    return (m_flags & NoteFlags::BeamMask) && m_value >= RhythmGlyphs::kFirstBeamedValue
           && (RhythmGlyphs::HasBeamedForms(m_style) || (m_p.customStems && Face(kFaceTobri)));
}

void RhythmSignDrawing::DrawAsLines()
{
    if (m_p.customStems && Face(kFaceTobri)) {
        DrawTobriStem();
        return;
    }
    const int baseline = m_signY + m_w;
    const double c = m_size / 16.0;
    const int stemLength = MulDiv(-m_p.stemHeight, kStemRatioNumerator, kStemRatioDenominator);
    const ColorRef colour = m_dc.GetTextColor();
    {
        const ScopedPen stemPen(m_dc, Pen::Geometric(PenStyle::Solid, std::abs(m_size) / 16, colour, PenCap::Square));
        m_dc.MoveTo(m_x, baseline - stemLength);
        m_dc.LineTo(m_x, baseline);
    }
    if (m_flags & NoteFlags::BeamEnd)
        return;
    // Beams reach to the next column's stem; the square ends cover the pen's half width.
    const int beams = m_value - 2;
    const int right = Trunc(m_x + c + Trunc(m_bar.GetCurrentColumnWidth() * m_p.spacingUnit));
    const ScopedPen beamPen(m_dc, Pen::Geometric(PenStyle::Solid, std::abs(m_size) / 8, colour, PenCap::Square));
    const ScopedElement element(m_dc, ElementKind::Beam, {.lastColumn = m_bar.GetCurrentColumn() + 1});
    int beamY = Trunc(c + 0.5) + baseline - stemLength;
    for (int i = 0; i < beams; ++i) {
        m_dc.MoveTo(Trunc(m_x - c), beamY);
        m_dc.LineTo(right, beamY);
        beamY -= stemLength / -5;
    }
}

void RhythmSignDrawing::DrawTobriStem()
{
    m_dc.TextOut(m_x, m_signY + m_w, RhythmGlyphs::kTobriStem);
    if (!(m_flags & NoteFlags::BeamStart))
        return;
    // The first column draws the beams of the whole group, sloping up to the group's last stem.
    const double c = m_size / 16.0;
    const int stemLength = MulDiv(-m_p.stemHeight, kStemRatioNumerator, kStemRatioDenominator);
    int endX = m_x;
    int slope = 0;
    int lastColumn = std::max(m_bar.GetCurrentColumn(), 0);
    for (; lastColumn < m_bar.GetColumnCount(); ++lastColumn) {
        if (m_bar.GetNoteFlags(lastColumn, 0) & NoteFlags::BeamEnd)
            break;
        endX += Trunc(m_bar.GetColumnWidth(lastColumn) * m_p.spacingUnit - 0.5);
        slope += stemLength / -10;
    }
    // Counted from the rhythm value, so that every format gets as many beams as its flags.
    const int offset = Trunc(m_w + (stemLength / 5.0 - (m_value - 4) * stemLength / 10.0));
    const int step = stemLength / (Trunc((m_value - 5) * 0.5) + 4);
    const ScopedPen beamPen(m_dc, Pen::Geometric(PenStyle::Solid, std::abs(m_size) / 8, m_dc.GetTextColor(), PenCap::Square));
    const ScopedElement element(m_dc, ElementKind::Beam, {.lastColumn = lastColumn});
    int beamY = Trunc(c + 0.5) + m_signY;
    for (int i = 0; i < m_value - 2; ++i) {
        m_dc.MoveTo(Trunc(m_x - c), beamY + offset - stemLength);
        m_dc.LineTo(endX, beamY + offset - stemLength + slope);
        beamY += step;
    }
}

void RhythmSignDrawing::DrawBrackets(int code)
{
    if (!(m_flags & NoteFlags::RhythmBracket))
        return;
    const AbcWidths abc = m_dc.GetCharABCWidths(code);
    const int halfAdvance = abc.Advance() / 2;
    const int gap = Trunc(m_p.spacingUnit / kBracketGapDivisor);
    const bool dotted = m_flags & NoteFlags::Dot;
    const bool tripletSign = m_sign[0] > 0 && (m_flags & NoteFlags::Triplet) && !m_tripletForm;
    const bool morvaleOrQuenzel = Face(kFaceMorvale) || Face(kFaceQuenzel);
    double room = 0;
    if (dotted && (!morvaleOrQuenzel || (!m_p.customStems && m_style > 5)))
        room = kBracketDotRoom * m_p.spacingUnit;
    else if (tripletSign && !(Face(kFaceQuenzel) && m_p.customStems))
        room = kBracketTripletRoom * m_p.spacingUnit;
    const int baseline = m_signY + m_w;
    m_dc.TextOut(m_x - gap - halfAdvance, baseline, RhythmGlyphs::kOpenBracket);
    m_dc.TextOut(Trunc(m_x + halfAdvance + gap - std::min(abc.c, 0) + room), baseline, RhythmGlyphs::kCloseBracket);
}
} // namespace

void CBar::DrawRhythmSign(DeviceContext& dc, const BarDrawParams& params, int value, quint32 flags, int style, int x,
                          int y, int size) const
{
    RhythmSignDrawing(*this, dc, params, value, flags, style, x, size).Draw(y);
}
