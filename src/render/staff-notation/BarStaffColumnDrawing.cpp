// CBar::DrawStaffColumn: one column of a staff-notation bar: the whole-bar rest, the stem
// direction, the accidental columns of a chord, the column text, short repeat bar lines, the mark
// above the column and the notes in the order their stems need.
#include "model/bars/Bar.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "render/staff-notation/AccidentalColumns.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/GlyphInk.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffColumnText.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/staff-notation/StaffStemDirection.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;

// Accidentals in one column keep this fraction of the pitch apart.
constexpr double kAccidentalGap = 0.1;
// Short repeat bar lines: from the second line to the fourth, their dots left or right.
constexpr double kRepeatPenOfTabPitch = -0.08;
// Measured in tablature pitches, while the dots' height below is in staff-line pitches.
constexpr double kRepeatDotDistance = 0.4;
// The dots stand 1.5 and 2.5 pitches from the top line, in the spaces on both sides of the middle
// line.
constexpr double kRepeatDotStep = 1.5;
// The mark above a column clears a stem up, or stands over the staff or a high top note.
constexpr int kMarkOverStem = 9;
constexpr int kMarkOverNote = 2;
// Steps grow downwards from the top line, so this limits how low the top note may lie for its stem
// to push the mark up.
constexpr int kMarkHighestStemNote = 6;

// The low two bits of stemMode choose the direction; the whole value, when not 0, also marks the
// notes as a voice's in DrawNotes.
constexpr int kStemModeMask = 3;

// Draws one column and is then done with. It keeps references to the bar, device, parameters and
// state, so all of them must outlive it. Draw fills m_column and m_chord first, and the other
// methods read them from there instead of taking them as arguments.
class StaffColumnDrawing {
public:
    StaffColumnDrawing(const CBar& bar, DeviceContext& dc, const BarDrawParams& params, const StaffColumnArgs& args,
                       StaffDrawState& state)
        : m_bar(bar), m_dc(dc), m_params(params), m_args(args), m_state(state), m_style(params.staffStyle),
          m_mode(args.stemMode & kStemModeMask)
    {
    }

    StaffColumnResult Draw(int x, int y);

private:
    bool DrawWholeBarRest(int x, int y);
    int RestRise(int rhythmSign, int step) const;
    void DrawMark(int glyph, int x, int y);
    void PlaceAccidentals();
    // The accidental a note of the chord shows; whether it is drawn beside its head (an editorial
    // one stands over the note).
    StaffGlyphs::Accidental ShownAccidental(int slot) const;
    bool HasAccidental(int slot) const;
    bool AccidentalsMeet(int first, int second) const;
    QRectF AccidentalInk(StaffGlyphs::Accidental accidental, int step) const;
    bool InkMeets(const QRectF& a, const QRectF& b) const;
    bool StemDirection();
    StaffBeamInputs BeamInputs() const;
    void PrepareGroup();
    void DrawRepeatLines(int x, int y);
    void DrawNotes(int x, int y);

    const CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_params;
    const StaffColumnArgs& m_args;
    // Shared with the columns drawn before and after: the last stem direction and the beam group
    // carry over from column to column, the fingering ink is emptied for each chord.
    StaffDrawState& m_state;
    const int m_style;
    const int m_mode;
    int m_column = 0;
    // A copy of the column's notes, so that Draw can change its rhythm for continuo without
    // touching the bar.
    StaffChord m_chord;
    AccidentalColumns::Columns m_accidentalColumns{};
};

// Goes through the column in a fixed order: whole-bar rest, accidental columns, stem direction,
// beam group, text, repeat lines, mark, notes. Each early return hands back the stem direction
// known by then, which for a column that draws nothing is the one left by an earlier column.
StaffColumnResult StaffColumnDrawing::Draw(int x, int y)
{
    m_column = m_bar.GetCurrentColumn();
    const BarColumn* column = m_bar.GetColumn(m_column);
    if (!column || !SG::IsStyle(m_style))
        return {m_state.stemUp, std::nullopt};
    m_chord = StaffChord::Read(*column, m_args.clef);
    // A reference into m_chord: the dots written through it for continuo reach DrawNotes.
    quint32& rhythm = m_chord.flags[0];
    if (rhythm & NoteFlags::Placeholder)
        return {m_state.stemUp, std::nullopt};

    // The music font has to be selected before the accidentals are placed, because AccidentalInk
    // and BeamInputs measure with the device's current font.
    const ScopedFont font(m_dc, m_params.musicFont);
    const ScopedTextAlign align(m_dc, kGlyphAlign);
    const ScopedTextColor colour(m_dc, m_args.colour);
    if (DrawWholeBarRest(x, y))
        return {m_state.stemUp, std::nullopt};

    PlaceAccidentals();
    // Fingering marks move clear of those recorded here, so ink left from another column would
    // push this chord's marks aside.
    m_state.fingeringInk.clear();
    // StemDirection may take its answer from the group of the columns before, so it has to run
    // before PrepareGroup replaces that group; PrepareGroup in turn needs the new direction.
    m_state.stemUp = StemDirection();
    if (rhythm & NoteFlags::BeamMask)
        PrepareGroup();
    StaffColumnResult result{m_state.stemUp, std::nullopt};
    // Comes before the return for a blank column, so that a column without rhythm or notes can
    // still carry text.
    if (m_args.drawMarks)
        result.lyricRect = DrawStaffColumnText(m_dc, m_bar, m_params, m_args, m_chord, m_state.stemUp, x, y);
    if (m_chord.sign == BarColumn::kBlank && rhythm == 0)
        return result;
    if (m_args.drawMarks)
        DrawRepeatLines(x, y);
    // A column that holds a repeat line has no mark or notes drawn, even when drawMarks is off and
    // the line itself is left out.
    if (rhythm & NoteFlags::BarLineMarks)
        return result;
    if (m_args.drawMarks && (rhythm & SG::Bits::AnyColumnMark)) {
        // A rest that rose over another layer's notes has no stem to clear: its mark stands over it.
        const int rise = rhythm & NoteFlags::Rest ? RestRise(m_chord.sign, m_chord.Top()) : 0;
        const int top = m_chord.Top() + rise;
        // A mark clears a stem only where one can stand: rhythm signs up to kWholeSign count as
        // stemless, and a rest that rose is left out.
        const bool overStem = rise == 0 && top <= kMarkHighestStemNote && m_state.stemUp && m_chord.sign > SG::kWholeSign;
        // Counted in half pitches over the top line. A top note at step 4 with its stem up gives 9
        // - 4 = 5; at step -2 with its stem down, 2 + 2 = 4; at step 4 with its stem down, 1.
        const int above = overStem ? kMarkOverStem - top : top <= 0 ? kMarkOverNote - top : 1;
        DrawMark(SG::ColumnMark(rhythm, m_style, false), x, Trunc(y - above * m_params.linePitch * 0.5));
    }
    if (m_args.continuo) {
        // The notes take their rhythm from the second rhythm line.
        if (m_chord.secondSign == BarColumn::kBlank)
            return result;
        // From here the notes take the second line's sign and dots; the stem direction, beam group
        // and mark were already settled with the first.
        m_chord.sign = m_chord.secondSign;
        // Replaces the dot bits alone, so beam, rest and the other flags stay those of the column.
        rhythm = (rhythm & ~NoteFlags::DotMask) | (m_chord.secondDots & NoteFlags::DotMask);
    }
    DrawNotes(x, y);
    return result;
}

// Returns true when it has drawn the column, which ends Draw. It applies to a bar of a single
// column, in one style, when the caller asks for it and the rhythm is not hidden.
bool StaffColumnDrawing::DrawWholeBarRest(int x, int y)
{
    const quint32 rhythm = m_chord.RhythmWord();
    if (!m_args.wholeBarRest || m_style != SG::kWholeBarRestStyle || (rhythm & NoteFlags::HiddenRhythmNote)
        || m_bar.GetColumnCount() != 1)
        return false;
    // The mark stays at the column's x while the rest goes to wholeBarRestX; RestRise lifts the
    // mark by as much as the rest rises.
    if (m_args.drawMarks && (rhythm & SG::Bits::AnyColumnMark))
        DrawMark(SG::ColumnMark(rhythm, m_style, true), x,
                 StepY(y, SG::kWholeBarRestMarkStep + RestRise(SG::kWholeSign, StaffStep(SG::kWholeBarRestClef, SG::kWholeBarRestCode)),
                       m_params.linePitch));
    // Built from fixed values instead of the chord: the rest's own clef and code keep its height
    // the same under any clef, and with Rest as its one flag none of the column's signs are drawn
    // with it.
    StaffNoteArgs rest;
    rest.rhythmSign = SG::kWholeSign;
    rest.noteCode = SG::kWholeBarRestCode;
    rest.flags = rest.rhythmWord = NoteFlags::Rest;
    rest.clef = SG::kWholeBarRestClef;
    rest.key = m_args.key;
    rest.colour = m_args.colour;
    rest.headWidth = m_args.headWidth;
    rest.restRoom = m_args.restRoom;
    m_bar.DrawStaffNote(m_dc, m_params, rest, m_state, m_args.wholeBarRestX, y);
    return true;
}

// A rest that rises over another layer's notes takes its mark up with it; one that sinks under
// them leaves its mark over the staff.
int StaffColumnDrawing::RestRise(int rhythmSign, int step) const
{
    // A sign without a valid rhythm index, or a column without room data, does not rise.
    const int index = SG::RhythmIndex(rhythmSign);
    if (!m_args.restRoom || index < 0 || index >= SG::kRhythmIndices)
        return 0;
    const double emSteps = LayerRests::EmSteps(m_params.musicFont.Description().height, m_params.linePitch);
    // Upwards is negative in steps: a shift of -3 is returned as -3, a shift of 2 as 0.
    return std::min(0, LayerRests::Shift(*m_args.restRoom, m_style, index, step, emSteps));
}

// Draws the mark at once, or hands it to heldSigns when the caller collects signs. Its font takes
// the tablature's height, not the staff font's, and is selected for this call alone.
void StaffColumnDrawing::DrawMark(int glyph, int x, int y)
{
    const ScopedFont font(m_dc, Font(m_params.MusicFontDescription(m_params.staffFontFace, m_params.tabFontHeight)));
    if (!m_params.heldSigns) {
        const ScopedElement element(m_dc, ElementKind::ColumnMark);
        m_dc.TextOut(x, y, glyph);
        return;
    }
    // The two true arguments stand where DrawNoteSigns passes `above` and `moves`: the mark lies
    // over the staff and may be moved.
    m_params.heldSigns->Hold(m_dc, m_column, HeldSigns::Kind::Mark, x, y, QString(QChar(char16_t(glyph))),
                             m_params.linePitch, true, true, ElementKind::ColumnMark);
}

// Gives the chord's accidentals their columns, first among themselves and then against those
// already standing beside the column. DrawNotes reads the result, so this has to run before it.
void StaffColumnDrawing::PlaceAccidentals()
{
    const auto shows = [this](int slot) { return HasAccidental(slot); };
    m_accidentalColumns = AccidentalColumns::Place(
        m_chord, shows, [this](int first, int second) { return AccidentalsMeet(first, second); });
    const AccidentalsBeside& beside = m_args.accidentalsBeside;
    bool meets = false;
    for (int slot = 0; slot < StaffChord::kSlots && !meets; ++slot) {
        if (!shows(slot))
            continue;
        const QRectF own = AccidentalInk(ShownAccidental(slot), m_chord.steps[std::size_t(slot)]);
        for (const int step : beside.steps) {
            // The steps beside come without their kind of accidental, so each is tested as a flat,
            // a sharp and a natural.
            for (const SG::Accidental accidental : {SG::Accidental::Flat, SG::Accidental::Sharp, SG::Accidental::Natural})
                meets = meets || InkMeets(own, AccidentalInk(accidental, step));
        }
    }
    // One meeting moves the whole chord, which keeps its accidentals' order: columns 0,2,1 with
    // two columns beside become 2,4,3.
    if (meets) {
        for (int& column : m_accidentalColumns)
            column += beside.columns;
    }
}

// Takes the memory, tie and key that DrawNotes hands to DrawStaffNote, so that the room kept fits
// the accidental drawn. This column's own notes must not be in the memory yet.
StaffGlyphs::Accidental StaffColumnDrawing::ShownAccidental(int slot) const
{
    if (!m_chord.HasNote(slot))
        return SG::Accidental::None;
    const quint32 flags = m_chord.flags[std::size_t(slot)];
    // Turns the step back into the code under which the memory files the note: with a clef step of
    // 10, step 3 gives code 7.
    const int noteCode = ClefStep(m_args.clef) - m_chord.steps[std::size_t(slot)];
    // Without a memory nothing counts as in force, so each flat or sharp is shown unless a tie
    // holds the note.
    const quint32 inForce = m_args.accidentals ? m_args.accidentals->InForce(noteCode) : 0;
    return BarAccidentalMemory::Shown(flags, inForce, m_args.tiedSlots & (1u << slot), m_args.key, noteCode);
}

bool StaffColumnDrawing::HasAccidental(int slot) const
{
    return BarAccidentalMemory::DrawnBeside(ShownAccidental(slot), m_chord.flags[std::size_t(slot)]);
}

// Whether the accidentals of two notes, drawn at one x, would meet: a flat's stem reaches three
// spaces up.
bool StaffColumnDrawing::AccidentalsMeet(int first, int second) const
{
    return InkMeets(AccidentalInk(ShownAccidental(first), m_chord.steps[std::size_t(first)]),
                    AccidentalInk(ShownAccidental(second), m_chord.steps[std::size_t(second)]));
}

// The ink's box as if drawn at x 0, since the callers compare heights alone. It holds for the font
// selected at the time of the call.
QRectF StaffColumnDrawing::AccidentalInk(SG::Accidental accidental, int step) const
{
    const int p = m_params.linePitch;
    const QChar glyph(char16_t(SG::AccidentalGlyph(m_style, accidental)));
    return GlyphInk(m_dc.CurrentFont(), QString(glyph), {0, AccidentalY(0, step, p)}, p);
}

// Whether two accidentals drawn at one x meet, heights only.
bool StaffColumnDrawing::InkMeets(const QRectF& a, const QRectF& b) const
{
    // With a pitch of 10 the gap is 1: ink ending at 30 meets ink starting at 30.5, but not ink
    // starting at 31. Empty ink meets nothing.
    const double gap = kAccidentalGap * std::abs(m_params.linePitch);
    return !a.isEmpty() && !b.isEmpty() && a.top() - gap < b.bottom() && b.top() - gap < a.bottom();
}

bool StaffColumnDrawing::StemDirection()
{
    const quint32 rhythm = m_chord.RhythmWord();
    // A later column of a group in free mode keeps the direction of the group drawn before it.
    const bool later = (rhythm & NoteFlags::BeamMask) && !(rhythm & NoteFlags::BeamStart) && m_style != 1 && m_mode == 0;
    // The stored group counts only if this column is not itself the first of its group and the
    // group still fits the bar and the inputs; otherwise the direction is worked out afresh.
    if (later && StaffBeamGroup::FindFirstColumn(m_bar, m_column) != m_column
        && m_state.group.Holds(m_bar, m_column, BeamInputs()))
        return m_state.group.stemUp;
    return StaffStemDirection::OfColumn(m_bar, m_column, m_args.clef, m_mode, m_style);
}

// Both the check of a stored group and the making of a new one take their inputs from here, so
// that a group is compared with values found the same way as those it was made from.
StaffBeamInputs StaffColumnDrawing::BeamInputs() const
{
    StaffBeamInputs inputs = StaffBeamInputs::Of(m_params, m_args);
    const int p = m_params.linePitch;
    for (const SG::Accidental accidental : {SG::Accidental::Flat, SG::Accidental::Sharp, SG::Accidental::Natural}) {
        const QChar glyph(char16_t(SG::AccidentalGlyph(m_style, accidental)));
        // The boxes are united into one at step 0, large enough for whichever of the three
        // accidentals a note shows.
        inputs.accidentalInk |= GlyphInk(m_dc.CurrentFont(), QString(glyph), {AccidentalX(0, p), AccidentalY(0, 0, p)}, p);
    }
    return inputs;
}

// Sees to it that m_state.group is the group of this beamed column before anything that depends on
// it is drawn.
void StaffColumnDrawing::PrepareGroup()
{
    const StaffBeamInputs inputs = BeamInputs();
    StaffBeamGroup& group = m_state.group;
    // The start of a group makes it anew even if a stored one would still fit.
    if (m_chord.RhythmWord() & NoteFlags::BeamStart) {
        group = StaffBeamGroup::Make(m_bar, m_column, inputs, m_state.stemUp);
        return;
    }
    if (group.Holds(m_bar, m_column, inputs))
        return;
    // The group's first column was not drawn with this state: make the group from the bar. A
    // group without a first column starts here.
    const int first = StaffBeamGroup::FindFirstColumn(m_bar, m_column);
    // m_state.stemUp is the direction of the current column, so it serves only when the group
    // begins here; for an earlier first column the direction is found from that column.
    group = StaffBeamGroup::Make(m_bar, first, inputs,
                                 first == m_column ? m_state.stemUp
                                                   : StaffStemDirection::OfColumn(m_bar, first, m_args.clef, m_mode, m_style));
}

void StaffColumnDrawing::DrawRepeatLines(int x, int y)
{
    const quint32 rhythm = m_chord.RhythmWord();
    if (!(rhythm & NoteFlags::BarLineMarks))
        return;
    const int p = m_params.linePitch;
    const int t = m_params.tabPitch;
    // The factor is negative like the tablature pitch, which makes the width positive: a pitch of
    // -50 gives a pen of 4.
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, Trunc(kRepeatPenOfTabPitch * t), m_params.penColour));
    const ScopedElement element(m_dc, ElementKind::BarLine);
    const int dotY = Trunc(y + kRepeatDotStep * p);
    const auto draw = [&](int dotX) {
        m_dc.MoveTo(x, y + p);
        m_dc.LineTo(x, y + 3 * p);
        m_dc.TextOut(dotX, dotY, SG::kDot);
        m_dc.TextOut(dotX, dotY + p, SG::kDot);
    };
    // With the pitch negative, the dots of a closing repeat stand left of the line.
    if (rhythm & NoteFlags::BarLineEnd)
        draw(x - Trunc(-kRepeatDotDistance * t));
    // With a tablature pitch of -10 this puts the dots at x + 4, and the closing repeat's at x -
    // 4. A column with both flags gets one line with dots on each side.
    if (rhythm & NoteFlags::BarLineStart)
        draw(x - Trunc(kRepeatDotDistance * t));
}

void StaffColumnDrawing::DrawNotes(int x, int y)
{
    const StaffChord& c = m_chord;
    const int top = c.Top();
    const int bottom = c.Bottom();
    const bool seconds = c.HasSeconds();
    bool first = true;
    // The plan sets the order of the notes and which slots are visited, by stem direction and by
    // whether hidden notes are shown.
    for (const StaffNoteVisit& v : PlanStaffNoteVisits(c, m_state.stemUp, m_args.showHidden)) {
        const quint32 flags = c.flags[std::size_t(v.slot)];
        const ScopedElement slot(m_dc, {.slot = v.slot});
        // A slot without a note can still carry signs. It skips DrawStaffNote and leaves `first`
        // as it is, so the first real note still counts as the first in its column.
        if (v.empty) {
            m_bar.DrawNoteSigns(m_dc, m_params,
                                {0, 0, flags, m_params.linePitch, true, 0, m_state.stemUp, 0, 0, false, 0, false, 0, true,
                                 &m_state.fingeringInk},
                                x, y);
            continue;
        }
        const bool hidden = flags & NoteFlags::Hidden;
        const ColorRef colour = hidden ? m_args.hiddenColour : m_args.colour;
        const ScopedTextColor noteColour(m_dc, colour);
        StaffNoteArgs note;
        note.rhythmSign = c.sign;
        // The same sum as in ShownAccidental, so both look up one entry of the memory.
        note.noteCode = ClefStep(m_args.clef) - c.steps[std::size_t(v.slot)];
        note.flags = flags;
        note.rhythmWord = c.RhythmWord();
        note.clef = m_args.clef;
        note.key = m_args.key;
        note.inForce = m_args.accidentals ? m_args.accidentals->InForce(note.noteCode) : 0;
        note.tied = m_args.tiedSlots & (1u << v.slot);
        note.colour = colour;
        // The outer steps of the whole chord, equal for each of its notes, not the note's own
        // step.
        note.top = top;
        note.bottom = bottom;
        note.previousInterval = v.previousInterval;
        note.nextInterval = v.nextInterval;
        note.displaced = v.displaced;
        note.firstInColumn = first;
        note.columnSeconds = seconds;
        // Includes any shift made to clear the accidentals beside the column.
        note.accidentalColumn = m_accidentalColumns[std::size_t(v.slot)];
        note.slot = v.slot;
        note.headWidth = m_args.headWidth;
        note.restRoom = m_args.restRoom;
        note.voice = m_args.stemMode != 0;
        m_bar.DrawStaffNote(m_dc, m_params, note, m_state, x, y);
        first = false;
    }
}
} // namespace

// Draws the bar's current column, so the caller sets that first. Passing one state through the
// columns in order lets a beamed column reuse the group made at its start.
StaffColumnResult CBar::DrawStaffColumn(DeviceContext& dc, const BarDrawParams& params, const StaffColumnArgs& args,
                                        StaffDrawState& state, int x, int y) const
{
    return StaffColumnDrawing(*this, dc, params, args, state).Draw(x, y);
}

// Measures the filled head in the given font, in whatever units that font's extents have.
int NoteHeadWidth(const Font& staffFont, int staffStyle)
{
    const QChar glyph{char16_t(SG::BlackHead(staffStyle))};
    return staffFont.Extent(QStringView(&glyph, 1)).cx;
}
