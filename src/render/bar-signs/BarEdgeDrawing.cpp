// CBar::DrawMeterAndBarLine and CBar::DrawClefAndKey: the signs at a bar's edges. Pitches are
// negative (y grows upwards), so "y - f * p" lies above y and "x - f * t" right of x.
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/ClefGlyphs.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/bar-signs/MeterGlyphs.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <cstdlib>
#include <optional>

namespace {
// Sizes that depend on the staff a bar stands on, in line pitches from the top line.
struct StaffSizes {
    int spaces;               // between the top and the bottom line
    int repeatDots;
    double firstDot;          // the first repeat dot, in the middle spaces
    double meterLine;         // baseline of a single meter glyph
    double numeratorLine;
    double denominatorLine;
};
constexpr StaffSizes kFourLines{3, 3, 0.5, 2.5, 1.5, 2.9};
constexpr StaffSizes kFiveLines{4, 2, 1.5, 3.0, 2.0, 3.4};
constexpr StaffSizes kSixLines{5, 3, 1.5, 3.5, 2.5, 3.9};
// German tablature's rows of letters (GermanTabLayout): the dots about the middle rows.
constexpr StaffSizes kLetterRows{4, 2, 2.5, 3.0, 2.0, 3.4};
constexpr double kStyle3DenominatorLine = 3.8;

constexpr double kMeterFontPitches = 2.5;
constexpr double kMeterLeft = 0.7;          // tablature pitches
constexpr double kStyle3MeterRight = 1.0 / 3;
constexpr double kLettersOnSpacesDrop = 0.35;

constexpr int kDotGlyph = '/';
constexpr int kFinalBarGlyph = '?';
constexpr int kFinalBarLuteTab = 183;
constexpr int kFinalBarLuteTabItalian = 184;
constexpr double kFinalBarFontRatio = 0.7;  // the flourish is 0.7 em tall and spans the staff
constexpr int kFinalBarClipRoom = -3;       // line pitches right of the clip box

// Bar-line thicknesses and distances, in tablature pitches.
constexpr double kThickPen = 0.12;
constexpr double kThinPen = 0.075;
constexpr double kBlockWidth = 0.2;
constexpr double kThinLineBeyondBlock = 0.4;

// Repeat dots, in tablature pitches from the bar line or edge beside them.
constexpr double kStartDotsAfterEdge = 0.3;
constexpr double kStartDotsAfterThickThin = 0.8;
constexpr double kEndDotsBeforeBarLine = 0.6;
constexpr double kEndDotsBeforeDouble = 0.2;  // further, beside the closing forms
constexpr double kEndDotsBeforeThinThick = 0.3;
// Endings, in line pitches.
constexpr double kEndingHookShort = 0.25;  // the hook stops short of the top line
constexpr double kEndingNumberBelowTab = 0.75;
constexpr double kEndingNumberBelowStaff = 1.2;
// The dotted bar line: its lines stop short of the outer staff lines (line pitches); its dots and
// second line stand left of it (tablature pitches).
constexpr double kDottedLineInset = 0.075;
constexpr double kDottedDotsLeft = 0.5;
constexpr double kDottedSecondLine = 0.6;
constexpr double kMiddleOfSpace = 0.5;
// The numeric meter: numerator in the high byte, denominator in the low byte.
constexpr int kMeterNumberBits = 8;
constexpr int kMeterNumberMask = 0xFF;

constexpr quint16 kDotSigns = BarFlags::RepeatStart | BarFlags::RepeatEnd | BarFlags::FirstEnding
                              | BarFlags::SecondEnding | BarFlags::DottedBarLine;
constexpr quint16 kEndingMask = BarFlags::FirstEnding | BarFlags::SecondEnding;
constexpr quint16 kContinuingEnding = kEndingMask;
constexpr quint16 kBarLineSigns = kDotSigns | BarFlags::ClosingBarLineMask | BarFlags::OpeningBarLineMask
                                  | BarFlags::FinalBar;
constexpr int kBarLineAlign = TextAlign::Baseline | TextAlign::Left;

class MeterAndBarLineDrawing {
public:
    MeterAndBarLineDrawing(const CBar& bar, DeviceContext& dc, const BarDrawParams& params, const BarEdgeCall& call);
    void Draw();

private:
    void DrawMeter();
    void DrawBarLineSigns();
    void DrawRepeatDots(int x);
    void DrawEnding();
    void DrawDottedBarLine();
    void DrawDoubleBarLine();
    void DrawThinThickClosing();
    void DrawThickThinOpening();
    void DrawFinalBar();
    void FillBlock(int left, int right);
    void VerticalLine(int x, int top, int bottom);
    // The y of the top line as the bar lines and dots see it: German tablature draws them a pitch
    // higher and French letters on the spaces a little lower.
    int Top() const { return m_call.y + m_g + m_a; }
    int BarLineBottom() const { return Top() + (m_call.barLineLength != 0 ? m_call.barLineLength : Height()); }
    // Rows of letters: down under the last row.
    int Height() const { return m_rows ? GermanTabLayout::BarLineReach(m_p) - m_g : m_sizes.spaces * m_p; }
    // The pitch of the signs that keep their size over rows of letters: the meter and the endings.
    int SignPitch() const { return m_rows ? m_t : m_p; }

    const CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_params;
    const BarEdgeCall& m_call;
    const quint16 m_flags;
    const quint16 m_drawn;      // the flags the mask lets through
    const bool m_staffBar;
    const int m_format;
    const int m_p;
    const int m_t;
    const StaffSizes& m_sizes;
    const bool m_atStart;
    const bool m_endCall;
    const int m_startSpace;
    const int m_a;
    // German tablature: letters in rows, bar lines and dots a tablature pitch higher.
    const bool m_rows;
    const int m_g;
    const QString m_staffFace;
};

const StaffSizes& SizesOf(bool staffBar, int staffLineVariant, int format)
{
    if (staffBar)
        return kFiveLines;
    // German tablature has no lines to leave out, whatever the staff's option says.
    if (format == TabFormat::German)
        return kLetterRows;
    if (staffLineVariant == StaffLinesOption::Four)
        return kFourLines;
    return staffLineVariant == StaffLinesOption::Five ? kFiveLines : kSixLines;
}

MeterAndBarLineDrawing::MeterAndBarLineDrawing(const CBar& bar, DeviceContext& dc, const BarDrawParams& params,
                                               const BarEdgeCall& call)
    : m_bar(bar), m_dc(dc), m_params(params), m_call(call), m_flags(bar.TestBarFlags(0xFFFF)),
      m_drawn(m_flags & call.mask), m_staffBar(bar.IsStaffBar()), m_format(params.tabFormat & TabFormat::kBaseMask),
      m_p(params.linePitch), m_t(params.tabPitch), m_sizes(SizesOf(m_staffBar, params.staffLineVariant, m_format)),
      m_atStart(call.column == 0), m_endCall(bar.GetColumnCount() == 0 || call.column == bar.GetLastColumn()),
      m_startSpace(int(bar.GetStartSpace(float(params.tabPitch)))),
      m_a(!m_staffBar && params.lettersOnSpaces && m_format == TabFormat::French ? int(kLettersOnSpacesDrop * m_p) : 0),
      m_rows(!m_staffBar && m_format == TabFormat::German), m_g(m_rows ? -m_t : 0),
      m_staffFace(params.StaffFaceOf(bar))
{
}

void MeterAndBarLineDrawing::Draw()
{
    if ((m_drawn & BarFlags::MeterMask) && m_atStart)
        DrawMeter();
    if (m_drawn & kBarLineSigns)
        DrawBarLineSigns();
}

void MeterAndBarLineDrawing::DrawMeter()
{
    const quint16 code = m_flags & BarFlags::MeterMask;
    const MeterGlyphs::Kind kind = MeterGlyphs::KindOf(m_staffBar, m_params.staffStyle, m_params.luteTabFont, m_format);
    const int glyph = MeterGlyphs::Glyph(code, kind);
    if (glyph < 0 && code != MeterGlyphs::kNumeric)
        return;
    LogFont description = MeterGlyphs::FromTablatureFont(code, kind) ? m_call.tabFont
                                                                     : m_params.MusicFontDescription(m_staffFace, 0);
    description.height = int(kMeterFontPitches * SignPitch());
    const ScopedFont font(m_dc, Font(description));
    // Left set for the caller, which goes on drawing glyphs.
    m_dc.SetTextAlign(kGlyphAlign);
    const ScopedElement element(m_dc, ElementKind::Meter);

    const bool style3 = m_staffBar && m_params.staffStyle == 3;
    const int xs = (style3 ? int(-kStyle3MeterRight * m_p) : 0) + m_call.xCorrection1 + m_call.xCorrection2;
    const int x = m_call.x - int(-kMeterLeft * m_t) - xs - m_startSpace;
    const int shift = m_g + m_a;
    if (code != MeterGlyphs::kNumeric) {
        int y = int(m_call.y + m_sizes.meterLine * m_p) + shift;
        if (m_staffBar && MeterGlyphs::RaisedOnStaff(code))
            y -= m_p / 2;
        m_dc.TextOut(x, y, glyph);
        return;
    }
    const int numerator = (m_bar.numericMeter >> kMeterNumberBits) & kMeterNumberMask;
    const int denominator = m_bar.numericMeter & kMeterNumberMask;
    const double denominatorLine = style3 ? kStyle3DenominatorLine : m_sizes.denominatorLine;
    m_dc.TextOut(x, int(m_call.y + m_sizes.numeratorLine * m_p + 0.5) + shift, MeterGlyphs::Digits(numerator, kind));
    m_dc.TextOut(x, int(m_call.y + denominatorLine * m_p + 0.5) + shift, MeterGlyphs::Digits(denominator, kind));
}

void MeterAndBarLineDrawing::DrawBarLineSigns()
{
    const ScopedTextAlign align(m_dc, kBarLineAlign);
    // Each sign is checked on its own: a call whose mask holds both repeat bits on a bar whose
    // start is also its end (no columns, or one) draws the start and the end dots.
    if (m_drawn & kDotSigns) {
        // The dots and ending numbers come from the staff-notation font at the tablature height.
        std::optional<ScopedFont> dotFont;
        if (m_staffFace != m_call.tabFont.faceName)
            dotFont.emplace(m_dc, Font(m_params.MusicFontDescription(m_staffFace, m_call.tabFont.height)));
        if ((m_drawn & BarFlags::RepeatStart) && m_atStart) {
            const bool thickThin = (m_flags & BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine;
            DrawRepeatDots(thickThin ? m_call.x - int(kStartDotsAfterThickThin * m_t - 0.5) - m_startSpace
                                           - m_call.xCorrection1 - m_call.xCorrection2
                                     : m_call.xOpen - int(kStartDotsAfterEdge * m_t - 0.5));
        }
        if ((m_drawn & BarFlags::RepeatEnd) && m_endCall) {
            const quint16 closing = m_flags & BarFlags::ClosingBarLineMask;
            const double o = closing == BarFlags::DoubleBarLine     ? kEndDotsBeforeDouble * m_t
                             : closing == BarFlags::ThinThickBarLine ? kEndDotsBeforeThinThick * m_t
                                                                      : 0.0;
            DrawRepeatDots(m_call.x + int(kEndDotsBeforeBarLine * m_t + o - 0.5));
        }
        if (m_endCall && (m_drawn & kEndingMask))
            DrawEnding();
        if (m_endCall && (m_drawn & BarFlags::ClosingBarLineMask) == BarFlags::DottedBarLine)
            DrawDottedBarLine();
    }
    const quint16 closing = m_drawn & BarFlags::ClosingBarLineMask;
    if (m_endCall && closing == BarFlags::DoubleBarLine)
        DrawDoubleBarLine();
    if (m_endCall && closing == BarFlags::ThinThickBarLine)
        DrawThinThickClosing();
    if (m_atStart && (m_drawn & BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine)
        DrawThickThinOpening();
    if (m_endCall && (m_drawn & BarFlags::FinalBar))
        DrawFinalBar();
}

void MeterAndBarLineDrawing::DrawRepeatDots(int x)
{
    const int first = int(m_call.y + m_sizes.firstDot * m_p) + m_g + m_a;
    const ScopedElement element(m_dc, ElementKind::RepeatDots);
    for (int k = 0; k < m_sizes.repeatDots; ++k)
        m_dc.TextOut(x, first + k * m_p, kDotGlyph);
}

void MeterAndBarLineDrawing::DrawEnding()
{
    const int h = m_call.endingsHeight;
    const int x0 = m_call.x;
    const int xOpen = m_call.xOpen;
    const int y0 = m_call.y;
    const int p = SignPitch();
    const int top = m_staffBar ? y0 - (h + 1) * p : y0 - h * p;
    const ScopedElement element(m_dc, ElementKind::Ending);
    if ((m_drawn & kEndingMask) == kContinuingEnding) {
        m_dc.MoveTo(xOpen - int(m_params.spacingUnit) / 2, top);
        m_dc.LineTo(x0, top);
        return;
    }
    const int hookEnd = (m_staffBar ? y0 : y0 + m_a) - int(kEndingHookShort * p);
    m_dc.MoveTo(xOpen, top);
    m_dc.LineTo(xOpen, hookEnd);
    m_dc.MoveTo(xOpen, top);
    m_dc.LineTo(x0, top);
    const int numberY = m_staffBar ? y0 - int(-kEndingNumberBelowStaff * p) - (h + 1) * p
                                   : y0 - int((h - kEndingNumberBelowTab) * p);
    const int glyph = (m_drawn & kEndingMask) == BarFlags::FirstEnding ? EndingNumber::kFirstGlyph : EndingNumber::kSecondGlyph;
    m_dc.TextOut(xOpen - int(EndingNumber::kRight * p), numberY, glyph);
}

void MeterAndBarLineDrawing::DrawDottedBarLine()
{
    const ScopedElement element(m_dc, ElementKind::BarLine);
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, int(-kThickPen * m_t), m_params.penColour));
    const int y1 = Top() - int(-kDottedLineInset * m_p);
    const int y2 = m_call.y + Height() - int(kDottedLineInset * m_p) + m_g + m_a;
    const int x0 = m_call.x;
    VerticalLine(x0, y1, y2);
    const int dotX = x0 - int(-kDottedDotsLeft * m_t + 0.5);
    const int firstDot = int(kMiddleOfSpace * m_p + m_call.y) + m_g + m_a;
    for (int k = 0; k < m_sizes.spaces; ++k)
        m_dc.TextOut(dotX, firstDot + k * m_p, kDotGlyph);
    VerticalLine(x0 - int(-kDottedSecondLine * m_t + 0.5), y1, y2);
}

void MeterAndBarLineDrawing::DrawDoubleBarLine()
{
    const ScopedElement element(m_dc, ElementKind::BarLine);
    const double thickness = !m_staffBar && m_format == TabFormat::German ? kThickPen : kThinPen;
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, int(-thickness * m_t), m_params.penColour));
    VerticalLine(m_call.x - int(-kBlockWidth * m_t + 0.5), Top(), BarLineBottom());
    VerticalLine(m_call.x, Top(), BarLineBottom());
}

void MeterAndBarLineDrawing::DrawThinThickClosing()
{
    const ScopedElement element(m_dc, ElementKind::BarLine);
    FillBlock(m_call.x - int(-kBlockWidth * m_t + 0.5), m_call.x);
    VerticalLine(m_call.x - int(-kThinLineBeyondBlock * m_t + 0.5), Top(), BarLineBottom());
}

void MeterAndBarLineDrawing::DrawThickThinOpening()
{
    const ScopedElement element(m_dc, ElementKind::BarLine);
    const int xb = m_call.x - m_startSpace - m_call.xCorrection1 - m_call.xCorrection2;
    FillBlock(xb, xb - int(kBlockWidth * m_t - 0.5));
    VerticalLine(xb - int(kThinLineBeyondBlock * m_t - 0.5), Top(), BarLineBottom());
}

void MeterAndBarLineDrawing::FillBlock(int left, int right)
{
    const ScopedBrush brush(m_dc, Brush::Solid(m_dc.GetTextColor()));
    const ScopedSelection<&DeviceContext::SetROP2> black(m_dc, RasterOp::Black);
    m_dc.Polygon({{left, Top()}, {right, Top()}, {right, BarLineBottom()}, {left, BarLineBottom()}});
}

void MeterAndBarLineDrawing::VerticalLine(int x, int top, int bottom)
{
    m_dc.MoveTo(x, top);
    m_dc.LineTo(x, bottom);
}

void MeterAndBarLineDrawing::DrawFinalBar()
{
    // The flourish reaches right of the bar's clip box.
    const int room = kFinalBarClipRoom * m_p;
    const ScopedElement element(m_dc, ElementKind::BarLine);
    m_dc.OffsetClipRgn(room, 0);
    const bool tabFont = !m_staffBar && m_params.luteTabFont;
    LogFont description = tabFont ? m_call.tabFont : m_params.MusicFontDescription(m_staffFace, 0);
    description.height = int(Height() / kFinalBarFontRatio);
    const int glyph = !tabFont                            ? kFinalBarGlyph
                      : m_format == TabFormat::Italian ? kFinalBarLuteTabItalian
                                                        : kFinalBarLuteTab;
    {
        const ScopedFont font(m_dc, Font(description));
        const ScopedSelection<&DeviceContext::SetMapMode> mapping(m_dc, MapMode::Anisotropic);
        m_dc.TextOut(m_call.x, m_call.y + Height() + m_g + m_a, glyph);
    }
    m_dc.OffsetClipRgn(-room, 0);
}
} // namespace

void CBar::DrawMeterAndBarLine(DeviceContext& dc, const BarDrawParams& params, const BarEdgeCall& call) const
{
    MeterAndBarLineDrawing(*this, dc, params, call).Draw();
}

void CBar::DrawClefAndKey(DeviceContext& dc, const BarDrawParams& params, const ClefKeyCall& call) const
{
    constexpr double kClefFontPitches = 2.5;
    constexpr double kLargeClefRatio = 1.65;  // styles 2 and 3
    constexpr double kClefRight = 1.5;
    constexpr double kStyle3Right = -0.4;
    constexpr double kKeySpacing = 1.6;       // tablature pitches per accidental
    constexpr double kAccidentalRaise = 0.9;  // steps
    constexpr int kKeyAfterClef = 4;          // key spacings
    constexpr int kKeyWithoutClef = 2;

    const int p = params.linePitch;
    const int style = params.staffStyle;
    const QString face = params.StaffFaceOf(*this);
    // Left set for the caller, which goes on drawing glyphs.
    dc.SetTextAlign(kGlyphAlign);
    const int x = call.x + (style == 3 ? int(kStyle3Right * p) : 0);

    const std::optional<ClefGlyphs::Sign> clef = ClefGlyphs::Of(call.clef, style);
    if (clef) {
        int height = int(kClefFontPitches * p);
        if (style >= 2)
            height = int(height * kLargeClefRatio);
        const ScopedFont font(dc, Font(params.MusicFontDescription(face, height)));
        const ScopedElement element(dc, ElementKind::Clef);
        dc.TextOut(x - int(kClefRight * p), call.y + clef->line * p, clef->glyph);
    }

    const int k = KeyCode::Accidentals(call.keyCode);
    const KeySignature::Steps* steps = KeySignature::StepsOfClef(call.clefInForce);
    if (k == 0 || !steps)
        return;
    const ScopedFont font(dc, Font(params.MusicFontDescription(face, call.musicFontHeight)));
    const int w = int(params.tabPitch / kKeySpacing + 0.5);
    const int first = x - (clef ? kKeyAfterClef : kKeyWithoutClef) * w;
    using StaffGlyphs::Accidental;
    const Accidental accidental = call.naturals ? Accidental::Natural : k > 0 ? Accidental::Sharp : Accidental::Flat;
    const int glyph = StaffGlyphs::AccidentalGlyph(style, accidental);
    const ScopedElement element(dc, ElementKind::KeySignature);
    for (int i = 0; i < std::abs(k); ++i) {
        const int q = (*steps)[std::size_t(KeySignature::Entry(k, i))];
        dc.TextOut(first - i * w, call.y - int((q + kAccidentalRaise) * p * -0.5), glyph);
    }
}
