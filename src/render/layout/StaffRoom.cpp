#include "render/layout/StaffRoom.h"

#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/bar-signs/MeasureMarks.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/staff-notation/NoteSignPlace.h"
#include "render/staff-notation/SignReach.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "render/tablature/RhythmGlyphs.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/staff-notation/StaffStemDirection.h"
#include "render/bar-signs/StaffGroupSigns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace StaffRoom {
namespace {
using Tab = BarColumn::Tab;

// Between the signs of two staves, in tablature pitches.
constexpr double kClearance = 0.25;
// What the layout allows for without measuring, in the staff's own pitches.
constexpr double kUsualUnderTablature = 1.0;
constexpr double kUsualStaffNotation = 2.0;

// The figures' lines, in the em of their font (the program's own, the same on every machine): above
// the baseline and below it; and the room a text placed over the signs keeps below its baseline.
constexpr double kAscent = 0.9;
constexpr double kDescent = 0.25;
constexpr double kUnitsPerPoint = double(PageUnits::kUnitsPerInch) / PageUnits::kPointsPerInch;
using PageUnits::kTenthsOfMillimetrePerUnit;
// The tablature pitch is this much of the tablature font's height.
constexpr double kTabPitchOfEm = 0.7;

// ---- Tablature, in the staff's pitches from its top line downwards ----
// The French bass rows: the first one's baseline, the second a pitch lower; a course digit or a
// marked bass lower still (a whole pitch in "Velmaro Morvale"), and again under a note on the row
// above; each short line over a letter pushes it half a pitch down. Bass letters hang below their
// baseline by their descenders. The Spanish bass row with its descenders.
constexpr int kSixLines = 6;
constexpr double kFrenchBassRow = 6.1;
constexpr double kDrop = 0.4;
constexpr double kMorvaleDrop = 1.0;
constexpr double kBassLineGap = 0.5;
constexpr double kSmallDrop = 0.1;
constexpr double kBassDescent = 0.45;
constexpr double kSpanishBassRow = 6.9;
constexpr double kLettersOnSpacesShift = 0.35;
// The signs of the rhythm position under the staff stand on this line, and reach a little lower.
constexpr double kSignsUnderStaff = 7.2;
// Signs of the rhythm position drawn under the staff: the signum, segno and coda, the rhythm
// marks, "tr" and "T".
constexpr quint32 kRhythmPositionSigns = 0xC00 | 0x18000 | 0x3000;

// ---- Staff notation, in steps (half pitches) from the top line down ----
// A head reaches a little over a step from its note; a stem seven steps, and its end a little further.
constexpr double kStemSteps = 7.5;
constexpr double kHeadSteps = 1.2;
constexpr int kLowestStemmedSign = '2';
// A mark over the column clears a stem up or stands over the staff; it is about two steps tall.
constexpr int kMarkOverStem = 9;
constexpr int kMarkOverStaff = 2;
constexpr int kMarkHighestStemNote = 6;
constexpr int kMarkSteps = 2;
// Lyrics start one pitch under the bottom line, or under a low note; figures are 0.9 tablature
// pitches apart.
constexpr int kLyricsUnderTopPitches = 5;
constexpr double kFigureLineStep = 0.9;
constexpr double kFigureFontScale = 0.8;

// ---- Marks over any staff ----
// An ending's bracket hangs from h pitches over a tablature staff, h + 1 over staff notation.
constexpr double kEndingLine = 0.1;
// The tempo mark: its number 1.7 staff-notation pitches up (2.5 tablature pitches more over
// tablature).
constexpr double kTempoOverTablature = 2.5;
constexpr double kTempoNumberRaise = 1.7;

// The step on which the mark over a column stands: over a stem up, else over the staff or a high
// note.
int MarkStep(int top, bool stemUp)
{
    return stemUp && top <= kMarkHighestStemNote ? top - kMarkOverStem : std::min(top, 0) - kMarkOverStaff;
}

// What tells the staves of a section that draw its tempo marks, the same for all its staves.
struct TempoStaves {
    bool marked = false;
    int firstVisible = 0;
    bool lastGroupIsBrace = false;

    explicit TempoStaves(const CPiece& section) : marked(section.tempoMarkings)
    {
        if (!marked)
            return;
        for (int s = 0; s < section.GetStaffCount(); ++s) {
            if (section.IsStaffVisible(s)) {
                firstVisible = s;
                break;
            }
        }
        lastGroupIsBrace = StaffGroupSigns::Of(section).lastIsBrace;
    }
    bool Carry(const CPiece& section, int staff) const
    {
        return marked && MeasureDrawingRules::StaffCarriesTempo(section, staff, firstVisible, lastGroupIsBrace);
    }
};

class Measure {
public:
    Measure(const CPiece& section, int staff, const Metrics& metrics, bool carriesTempo, double emSteps,
            double stepsPerWidth)
        : m_section(section), m_staff(staff), m_metrics(metrics), m_carriesTempo(carriesTempo), m_emSteps(emSteps),
          m_signs(emSteps, stepsPerWidth),
          m_tablature(section.GetStaffKind(staff) != StaffAttributes::StaffNotation),
          m_lines(MeasureDrawingRules::StaffLineCount(section.GetStaffKind(staff), section.GetStaffOption(staff),
                                                      section.tabFormat)),
          m_pitch(std::abs(PitchOf())), m_continuo((section.Staff(staff).type >> 4) != 0),
          m_textsAbove((section.Staff(staff).type & 0xF) != 0)
    {
    }

    Room Result() const
    {
        return {int(std::ceil(m_above)), int(std::ceil(m_below))};
    }

    // Measures first to last, all of them by default; the free texts of the measures with them or
    // not (the notes alone, which the texts stand clear of).
    void Run(int first = 0, int last = std::numeric_limits<int>::max(), bool texts = true)
    {
        const Room usual = Usual(m_tablature, m_metrics);
        m_above = usual.above;
        m_below = usual.below;
        // German tablature's rows and bar lines reach under its lines; without staff notation, its
        // rule stands over them.
        if (m_tablature && TabFormat::IsGerman(m_section.tabFormat)) {
            ReachDown(GermanTabLayout::kBarLineReach * m_pitch);
            if (!m_section.HasStaffNotation())
                ReachUp((GermanTabLayout::kRuleRaise + GermanTabLayout::kRulePen / 2) * TabPitch());
        }
        const PieceStaff& staff = m_section.Staff(m_staff);
        for (int layer = 0; layer <= staff.lastLayer; ++layer) {
            const BarLayer& bars = m_section.Layer(m_staff, layer);
            int clef = first > 0 ? MeasureDrawingRules::ClefInForce(m_section, m_staff, layer, first - 1) : 1;
            for (int m = std::max(first, 0); m < int(bars.size()) && m <= last; ++m) {
                const auto& bar = bars[size_t(m)];
                if (MeasureDrawingRules::IsClef(bar->clef))
                    clef = bar->clef;
                BarMarks(*bar);
                if (layer == 0 && texts)
                    Texts(*bar, m);
                const QStringList& texts = bar->ColumnTexts();
                double offset = 0;
                for (int c = 0; c <= bar->GetLastColumn(); offset += bar->GetColumnWidth(c), ++c) {
                    const BarColumn& column = *bar->GetColumn(c);
                    if (m_tablature) {
                        TabColumn(column);
                        continue;
                    }
                    const std::optional<Notes> notes = NotesOf(column, clef);
                    if (notes && (notes->word & NoteFlags::Rest))
                        MovedRest(*notes, layer, m, c, clef);
                    else if (notes)
                        StaffColumn(*notes, {*bar, layer, m, c, offset}, clef,
                                    LayerStemModes::InBar(m_section, m_staff, layer, m));
                    if (layer == 0 && c < texts.size() && !texts[c].isEmpty())
                        m_textLines = std::max(m_textLines, int(texts[c].count(QStringLiteral("\r\n"))) + 1);
                }
                m_signs.SetWidth(m, offset);
            }
        }
        if (!m_tablature)
            AddNotes(m_signs.Reach());
        if (texts)
            ColumnTexts();
        Tempo();
    }

    const StepReach& NotesReach() const { return m_notes; }

private:
    // The metrics of a font as the drawing gets it; the texts of a staff mostly share one font.
    TextMetrics MetricsOf(const LogFont& description)
    {
        if (!m_font || m_font->Description() != description)
            m_font = Font(description);
        return m_font->Metrics();
    }

    int PitchOf() const
    {
        if (!m_tablature)
            return m_metrics.staffPitch;
        return TabFormat::IsGerman(m_section.tabFormat) && m_metrics.germanPitch ? m_metrics.germanPitch
                                                                                 : m_metrics.tabPitch;
    }
    double TabPitch() const { return std::abs(m_metrics.tabPitch); }
    double StaffPitch() const { return std::abs(m_metrics.staffPitch); }
    // From the top line to the bottom line.
    double Height() const { return (m_lines - 1) * m_pitch; }

    // A reach from the top line: upwards when positive, downwards when negative.
    void ReachUp(double fromTop) { m_above = std::max(m_above, fromTop); }
    void ReachDown(double underTop) { m_below = std::max(m_below, underTop - Height()); }

    void BarMarks(const CBar& bar)
    {
        if (!bar.TestBarFlags(BarFlags::FirstEnding | BarFlags::SecondEnding))
            return;
        const int h = m_section.endingsLineHeight + (m_tablature ? 0 : 1);
        ReachUp((h + kEndingLine) * m_pitch);
    }

    void Texts(const CBar& bar, int index)
    {
        for (const BarText& text : bar.Texts().vector()) {
            const int lines = BarTextLineCount(text.text);
            if (lines == 0)
                continue;
            const TextMetrics font = MetricsOf(BarTextFont(text, m_metrics.textFace, float(m_metrics.textScale)));
            const int height =
                TextHeight(m_section, m_staff, index, text, m_metrics.tablaturePoints, m_metrics.notationPoints);
            const double baseline = height / kTenthsOfMillimetrePerUnit * m_metrics.textScale;
            ReachUp(baseline + (lines - 1) * font.height + font.ascent);
            ReachDown(-(baseline - font.descent));
        }
    }

    void Tempo()
    {
        if (!m_carriesTempo)
            return;
        const BarLayer& bars = m_section.Layer(m_staff, 0);
        if (std::none_of(bars.begin(), bars.end(), [](const auto& bar) { return bar->tempo != 0; }))
            return;
        const int tabPoints = int(std::lround(m_metrics.tablaturePoints * m_metrics.textScale));
        const int ascent = MetricsOf(MeasureMarks::TempoNumberFont(m_metrics.tempoFace, tabPoints)).ascent;
        ReachUp((m_tablature ? kTempoOverTablature * TabPitch() : 0) + kTempoNumberRaise * StaffPitch() + ascent);
    }

    void TabColumn(const BarColumn& column)
    {
        const bool sixLines = m_lines == kSixLines;
        const int format = TabFormat::Base(m_section.tabFormat);
        const double shift = format == TabFormat::French && m_section.lettersOnSpaces ? kLettersOnSpacesShift : 0;
        if (sixLines && format == TabFormat::French) {
            for (const int row : {Tab::kBassRow, Tab::kSecondBassRow}) {
                if (column[row] != BarColumn::kBlank)
                    ReachDown((FrenchBass(column, row) + shift) * m_pitch);
            }
        } else if (format == TabFormat::Spanish
                   && (column[Tab::kBassRow] != BarColumn::kBlank || column[Tab::kSecondBassRow] != BarColumn::kBlank)) {
            // Spanish writes its basses, from either row, under a staff of any lines.
            ReachDown(kSpanishBassRow * m_pitch);
        }
        const bool signs = column.TabFlags(0) & kRhythmPositionSigns;
        if (signs && (format == TabFormat::Italian || column.HasRhythmSign()))
            ReachDown(kSignsUnderStaff * m_pitch);
    }

    // How far under the top line a French bass row's letter reaches, in pitches.
    double FrenchBass(const BarColumn& column, int row) const
    {
        const bool second = row == Tab::kSecondBassRow;
        const int form = NoteFlags::BassForm(column.TabFlags(row));
        constexpr int kNumberedForm = 4;
        // Marked basses and the course digits (stored under "0") stand lower than letters.
        const bool dropped = form != 0 || column[row] < '0';
        const bool above = column[second ? Tab::kBassRow : Tab::kSixthCourse] != BarColumn::kBlank;
        const bool morvale = m_metrics.tabFace == kFaceMorvale;
        double y = kFrenchBassRow + (second ? 1 : 0) + kSmallDrop + kBassDescent;
        if (dropped)
            y += morvale ? kMorvaleDrop : kDrop;
        if (above)
            y += !second && morvale && dropped ? kMorvaleDrop : kDrop;
        if (form > 0 && form < kNumberedForm)
            y += form * kBassLineGap;
        return y;
    }

    // The notes of a staff-notation column as far as their room goes: the steps of the highest and
    // the lowest, the rhythm word and the sign their stems follow.
    struct Notes {
        int top = 0;
        int bottom = 0;
        quint32 word = 0;
        quint8 sign = BarColumn::kBlank;
    };
    std::optional<Notes> NotesOf(const BarColumn& column, int clef) const
    {
        using Staff = BarColumn::Staff;
        // Notes are packed from slot 0; the highest and the lowest are found whatever their order.
        if (column[Staff::NoteByte(0)] == BarColumn::kBlank)
            return std::nullopt;
        Notes notes{StaffStep(clef, column[Staff::NoteByte(0)]), 0, column.StaffFlags(0),
                    m_continuo ? column[Staff::kSecondRhythmByte] : column.RhythmSign()};
        notes.bottom = notes.top;
        for (int slot = 1; slot < StaffChord::kSlots && column[Staff::NoteByte(slot)] != BarColumn::kBlank; ++slot) {
            const int step = StaffStep(clef, column[Staff::NoteByte(slot)]);
            notes.top = std::min(notes.top, step);
            notes.bottom = std::max(notes.bottom, step);
        }
        return notes;
    }

    // Where a column stands: its bar, layer, measure, index and its distance in column widths from
    // the measure's first column.
    struct ColumnAt {
        const CBar& bar;
        int layer;
        int measure;
        int column;
        double offset;
    };

    void StaffColumn(const Notes& notes, const ColumnAt& at, int clef, int mode)
    {
        namespace SG = StaffGlyphs;
        const bool up = StaffStemDirection::OfColumn(at.bar, at.column, clef, mode, m_section.mensStyle);
        const bool stemmed = notes.sign >= kLowestStemmedSign && notes.sign != BarColumn::kBlank;
        const bool marked = notes.word & SG::Bits::AnyColumnMark;
        StepReach reach = ColumnStepReach(notes.top, notes.bottom, stemmed, up, marked);
        // The top note's ornament, with the ink of its glyphs about its point.
        const SG::Ornament ornament = SG::OrnamentOf(SG::SignNumber(notes.word), up);
        if (ornament.place != SG::OrnamentPlace::None) {
            const bool beamed = notes.word & NoteFlags::BeamMask;
            const NoteSignPlace::Column column{notes.top, notes.bottom,
                                               stemmed ? NoteSignPlace::StemReachOf(notes.sign, beamed) : 0,
                                               stemmed && up, notes.word, mode != 0};
            const double raise = NoteSignPlace::Raise(ornament, column);
            reach.Add({-raise - NoteSignPlace::kInkOver * m_emSteps, -raise + NoteSignPlace::kInkUnder * m_emSteps});
            m_signs.Add(at.measure, at.layer, at.column, int(HeldSigns::Kind::Ornament), at.offset,
                        QString::fromLatin1(ornament.glyphs.data(), qsizetype(ornament.glyphs.size())), raise,
                        NoteSignPlace::Above(ornament, column), NoteSignPlace::Moves(ornament));
        }
        // The mark over the column, which only the first layer draws.
        if (marked && at.layer == 0) {
            m_signs.Add(at.measure, at.layer, at.column, int(HeldSigns::Kind::Mark), at.offset,
                        QString(QChar(char16_t(SG::ColumnMark(notes.word, m_section.mensStyle, false)))),
                        -MarkStep(notes.top, up), true, true);
        }
        AddNotes(reach);
    }

    // A rest stays within the staff unless it gives way to another layer's notes or rests.
    void MovedRest(const Notes& rest, int layer, int m, int column, int clef)
    {
        namespace SG = StaffGlyphs;
        const std::optional<RestRoom> room = LayerRests::RoomOf(m_section, m_staff, layer, m, column, clef, m_emSteps);
        const std::optional<LayerRests::Shown> shown = LayerRests::ShownRest(m_section, m_staff, layer, m, column, clef);
        if (!room || !shown || shown->index < 0 || shown->index >= SG::kRhythmIndices)
            return;
        const int style = m_section.mensStyle;
        const int shift = LayerRests::Shift(*room, style, shown->index, shown->step, m_emSteps);
        if (shift == 0)
            return;
        StepReach reach = LayerRests::Reach(*room, style, shown->index, shown->step, m_emSteps);
        // A mark rises with its rest.
        if (shift < 0 && (rest.word & SG::Bits::AnyColumnMark)) {
            if (shown->wholeBar)
                reach.highest = std::min(reach.highest, double(SG::kWholeBarRestMarkStep + shift - kMarkSteps));
            else
                reach.Add(ColumnStepReach(shown->step + shift, shown->step + shift, false, false, true));
        }
        AddNotes(reach);
    }

    void AddNotes(const StepReach& reach)
    {
        m_notes.Add(reach);
        ReachUp(-reach.highest * m_pitch / 2);
        ReachDown(reach.lowest * m_pitch / 2);
    }

    // The column texts stand clear of every note of the staff, as the drawing sets them.
    void ColumnTexts()
    {
        if (m_textLines == 0)
            return;
        const int lines = m_textLines;
        double step = 0;
        double ascent = 0;
        double descent = 0;
        if (!m_continuo) {
            const TextMetrics lyrics = MetricsOf(m_metrics.lyricsFont);
            step = lyrics.height;
            ascent = lyrics.ascent;
            descent = lyrics.descent;
        } else {
            const double em = kFigureFontScale * m_metrics.tablaturePoints * kUnitsPerPoint * m_metrics.textScale;
            step = kFigureLineStep * TabPitch();
            ascent = kAscent * em;
            descent = kDescent * em;
        }
        const double distance = std::abs(m_metrics.lyricDistance);
        const double clearance = kTextClearance * TabPitch();
        if (m_textsAbove) {
            const double start = std::max(m_pitch + distance, -m_notes.highest * m_pitch / 2 + clearance + descent);
            ReachUp(start + (lines - 1) * step + ascent);
            return;
        }
        const double start = std::max(kLyricsUnderTopPitches * m_pitch + distance,
                                      m_notes.lowest * m_pitch / 2 + clearance + ascent);
        ReachDown(start + (lines - 1) * step + descent);
    }

    const CPiece& m_section;
    const int m_staff;
    const Metrics& m_metrics;
    const bool m_carriesTempo;
    const double m_emSteps;
    // The signs over and under the staff notation's columns, kept apart as drawn.
    SignReach m_signs;
    const bool m_tablature;
    const int m_lines;
    const double m_pitch;
    // The staff's column texts: continuo figures, and over the staff.
    const bool m_continuo;
    const bool m_textsAbove;
    double m_above = 0;
    double m_below = 0;
    StepReach m_notes;
    // The most lines of a column text of layer 0.
    int m_textLines = 0;
    std::optional<Font> m_font;
};
} // namespace

void StepReach::Add(const StepReach& other)
{
    highest = std::min(highest, other.highest);
    lowest = std::max(lowest, other.lowest);
}

StepReach ColumnStepReach(int top, int bottom, bool stemmed, bool stemUp, bool marked)
{
    StepReach reach{top - kHeadSteps, bottom + kHeadSteps};
    // A chord's stem runs through its notes and on from the note at its end.
    if (stemmed && stemUp)
        reach.highest = std::min(reach.highest, top - kStemSteps);
    if (stemmed && !stemUp)
        reach.lowest = std::max(reach.lowest, bottom + kStemSteps);
    if (marked)
        reach.highest = std::min(reach.highest, double(MarkStep(top, stemUp) - kMarkSteps));
    return reach;
}

double StepsPerWidth(double spacingUnit, int staffPitch)
{
    return staffPitch == 0 ? 0 : spacingUnit / (std::abs(staffPitch) / 2.0);
}

StepReach NotesStepReach(const CPiece& section, int staff, int first, int last, double emSteps, double stepsPerWidth)
{
    const Metrics metrics;
    Measure measure(section, staff, metrics, false, emSteps, stepsPerWidth);
    measure.Run(first, last, false);
    return measure.NotesReach();
}

int TextOverRhythmSigns(const CPiece& section, const CBar& bar, int tablaturePoints, int textPoints)
{
    // A fermata over the sign stands this many pitches over it, and is this tall (ems).
    constexpr double kFermataOverSign = 2.8;
    constexpr double kFermataHeight = 0.66;
    const double em = PageUnits::PointsToUnits(PageUnits::PointsOrDefault(tablaturePoints));
    const double pitch = kTabPitchOfEm * em;
    double baseline = kRhythmRoomPitches * pitch;
    if (bar.GetLayout() != BarLayout::Tablature)
        return int(std::lround(baseline * kTenthsOfMillimetrePerUnit));
    const int format = TabFormat::Base(section.tabFormat);
    int style = section.tabStyle;
    if (format == TabFormat::German && !RhythmGlyphs::HasBeamedForms(style))
        style = 3;
    const bool customStems = section.customStemStyle != 0;
    const double signBaseline = (RhythmGlyphs::Raise(format, style, customStems) + 1 / RhythmGlyphs::kBaselineDivisor) * pitch;
    double top = 0;
    for (int c = 0; c <= bar.GetLastColumn(); ++c) {
        const BarColumn& column = *bar.GetColumn(c);
        const bool fermata = column.TabFlags(0) & NoteFlags::Fermata;
        if (column.HasRhythmSign())
            top = std::max(top, signBaseline + RhythmGlyphs::InkHeight(style, qint8(column.RhythmSign()), customStems) * em);
        if (fermata && section.fermataOverRhythm)
            top = std::max(top, signBaseline + kFermataOverSign * pitch + kFermataHeight * em);
    }
    const double descent = kDescent * PageUnits::PointsOrDefault(textPoints) * kUnitsPerPoint;
    baseline = std::max(baseline, top + kClearance * pitch + descent);
    return int(std::lround(baseline * kTenthsOfMillimetrePerUnit));
}

int TextOverNotes(const CPiece& section, int staff, int index, int tablaturePoints, int notationPoints, int textPoints)
{
    // The staff as the page draws it: its pitch and its font from the tablature font's height.
    const int tabPoints = PageUnits::PointsOrDefault(tablaturePoints);
    const double em = PageUnits::PointsToUnits(tabPoints);
    const int tabPitch = -int(kTabPitchOfEm * em);
    const int staffPitch = PageUnits::StaffNotationPitch(tabPitch, section.mensStyle, true, notationPoints, tabPoints);
    const int fontHeight = MulDiv(int(em), PageUnits::PointsOrDefault(notationPoints), tabPoints);
    const StepReach notes =
        NotesStepReach(section, staff, index, index, LayerRests::EmSteps(fontHeight, staffPitch), 0);
    const double top = -notes.highest * std::abs(staffPitch) / 2;
    const double descent = kDescent * PageUnits::PointsOrDefault(textPoints) * kUnitsPerPoint;
    return int(std::lround((top + kClearance * std::abs(tabPitch) + descent) * kTenthsOfMillimetrePerUnit));
}

int TextHeight(const CPiece& section, int staff, int index, const BarText& text, int tablaturePoints,
               int notationPoints)
{
    if (text.y < 0)
        return text.y;
    const int textPoints = text.size & BarText::kPointsMask;
    const CBar& bar = section.BarAt(staff, 0, index);
    if (bar.GetLayout() == BarLayout::Tablature)
        return std::max(int(text.y), TextOverRhythmSigns(section, bar, tablaturePoints, textPoints));
    if (section.GetStaffKind(staff) != StaffAttributes::StaffNotation)
        return text.y;
    return std::max(int(text.y), TextOverNotes(section, staff, index, tablaturePoints, notationPoints, textPoints));
}

Room Usual(bool tablature, const Metrics& metrics)
{
    if (tablature)
        return {kRhythmRoomPitches * std::abs(metrics.tabPitch), int(kUsualUnderTablature * std::abs(metrics.tabPitch))};
    const int room = int(kUsualStaffNotation * std::abs(metrics.staffPitch));
    return {room, room};
}

namespace {
Room Measured(const CPiece& section, int staff, const Metrics& metrics, const TempoStaves& tempo)
{
    Measure measure(section, staff, metrics, tempo.Carry(section, staff),
                    LayerRests::EmSteps(metrics.staffFontHeight, metrics.staffPitch),
                    StepsPerWidth(metrics.spacingUnit, metrics.staffPitch));
    measure.Run();
    return measure.Result();
}
} // namespace

Room Of(const CPiece& section, int staff, const Metrics& metrics)
{
    return Measured(section, staff, metrics, TempoStaves(section));
}

std::vector<Room> OfVisible(const CPiece& section, const Metrics& metrics)
{
    const TempoStaves tempo(section);
    std::vector<Room> rooms(size_t(section.GetStaffCount()));
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (section.IsStaffVisible(s))
            rooms[size_t(s)] = Measured(section, s, metrics, tempo);
    }
    return rooms;
}

int Gap(const Room& upper, const Room& lower, bool lowerTablature, const Metrics& metrics, int storedGap)
{
    const int kept = lowerTablature ? kRhythmRoomPitches * std::abs(metrics.tabPitch) : 0;
    return std::max(storedGap, Distance(upper, lower, metrics) - kept);
}

int Distance(const Room& upper, const Room& lower, const Metrics& metrics)
{
    return upper.below + lower.above + int(kClearance * std::abs(metrics.tabPitch));
}

} // namespace StaffRoom
