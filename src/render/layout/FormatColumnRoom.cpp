// Room for what the columns of a staff draw: whatever the spacing, a column keeps the room of its
// letters with their ornaments, or of its note heads with their dots and the accidentals of the
// staff's next column, before that column and before the bar's end; the last lyric of a layer and
// the bar's free texts keep theirs before the bar's end too.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/tablature/TabGlyphs.h"

#include <algorithm>
#include <cmath>

namespace {
using FormatUnits::kDefaultWidth;

// Tablature letters are drawn about their column's x and are a little narrower than the pitch.
constexpr double kTabLetterReach = 0.45;  // tablature pitches to either side
// Staff notation, in staff-line pitches: an accidental's middle stands this far left of its
// head, a further one of a chord another pitch; dots reach this far right of the head's middle.
constexpr double kAccidentalDistance = 1.2;
constexpr double kFurtherAccidental = 1.0;
constexpr double kDotReach = 1.3;
// Between the ink of two neighbouring columns, in tablature pitches.
constexpr double kColumnGap = 0.12;
// Seconds are steps apart whatever the clef.
constexpr int kAnyClef = 1;
// Notes from a step over the top line to a step under the bottom line stand without ledger lines,
// which reach a staff pitch to either side of the note.
constexpr int kHighestOnStaff = -1;
constexpr int kLowestOnStaff = 9;
constexpr double kLedgerHalfWidth = 1.0;
} // namespace

const MeasureFormatter::StaffGlyphWidths& MeasureFormatter::StaffGlyphs()
{
    if (m_staffGlyphs)
        return *m_staffGlyphs;
    // The staff font as the bars are drawn: the tablature font's height at this pitch, scaled by
    // the notation size over the tablature size.
    const int tabPoints = PageUnits::PointsOrDefault(m_doc.tablatureFont.size);
    const int notationPoints = PageUnits::PointsOrDefault(m_doc.notationFontSize);
    LogFont description;
    description.faceName = LoadString(IDS_STAFF_NOTATION_FONT);
    description.height = MulDiv(int(m_tabPitch / PageUnits::kTabPitchOfFontHeight), notationPoints, tabPoints);
    description.weight = kMusicFontWeight;
    description.charSet = MusicFontCharset();
    const Font& font = m_staffFont.emplace(description);
    const int style = std::clamp(m_section.mensStyle, StaffGlyphs::kFirstStyle, StaffGlyphs::kLastStyle);
    StaffGlyphWidths widths;
    widths.pitch = std::abs(PageUnits::StaffNotationPitch(m_tabPitch, m_section.mensStyle, true, notationPoints, tabPoints));
    widths.head = NoteHeadWidth(font, style);
    widths.stems.fill(-1.0);
    for (const auto accidental : {StaffGlyphs::Accidental::Flat, StaffGlyphs::Accidental::Sharp,
                                  StaffGlyphs::Accidental::Natural}) {
        const QChar glyph{char16_t(StaffGlyphs::AccidentalGlyph(style, accidental))};
        widths.accidental = std::max(widths.accidental, double(font.Extent(QStringView(&glyph, 1)).cx));
    }
    return m_staffGlyphs.emplace(widths);
}

double MeasureFormatter::HeadWidth(int sign)
{
    static_assert(kRhythmSigns == StaffGlyphs::kRhythmIndices);
    StaffGlyphs();
    StaffGlyphWidths& widths = *m_staffGlyphs;
    if (sign < 0 || sign >= kRhythmSigns)
        return widths.head;
    // Measured when a sign first needs it: most bars use few of the signs.
    double& width = widths.heads[size_t(sign)];
    if (width == 0.0) {
        const int style = std::clamp(m_section.mensStyle, StaffGlyphs::kFirstStyle, StaffGlyphs::kLastStyle);
        const QChar head{char16_t(StaffGlyphs::Head(style, sign, false).head)};
        width = std::max(widths.head, double(m_staffFont->Extent(QStringView(&head, 1)).cx));
    }
    return width;
}

double MeasureFormatter::StemReach(int sign)
{
    StaffGlyphs();
    double& reach = m_staffGlyphs->stems[size_t(sign)];
    if (reach < 0.0) {
        // The stem glyph is drawn centred on the note's x, its flags right of the stem.
        const int style = std::clamp(m_section.mensStyle, StaffGlyphs::kFirstStyle, StaffGlyphs::kLastStyle);
        reach = 0.0;
        for (const bool up : {true, false}) {
            const int stem = StaffGlyphs::Head(style, sign, up).stem;
            if (stem == 0)
                continue;
            const QChar glyph{char16_t(stem)};
            const AbcWidths widths = m_staffFont->CharAbcWidths(stem);
            reach = std::max(reach, widths.a + widths.b - m_staffFont->Extent(QStringView(&glyph, 1)).cx / 2.0);
        }
    }
    return reach;
}

double MeasureFormatter::LedgerReach(const FormatEvent& event, int index, const BarColumn& column)
{
    const StaffChord chord = StaffChord::Read(column, MeasureDrawingRules::ClefInForce(m_section, event.staff, event.layer, index));
    if (chord.RhythmWord() & (NoteFlags::Rest | NoteFlags::Placeholder))
        return 0.0;
    for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
        const int step = chord.steps[size_t(slot)];
        if (chord.HasNote(slot) && (step < kHighestOnStaff || step > kLowestOnStaff))
            return kLedgerHalfWidth * StaffGlyphs().pitch;
    }
    return 0.0;
}

void MeasureFormatter::MeasureReaches(int index)
{
    const size_t n = m_events.size();
    m_leftReach.assign(n, 0.0);
    m_rightReach.assign(n, 0.0);
    m_startReach.assign(n, 0.0);
    m_endReach.assign(n, 0.0);
    const double tabReach = -kTabLetterReach * m_tabPitch;
    for (size_t i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[i];
        if (event.mark == FormatEvent::InnerBarLine)
            continue;
        const CBar& bar = BarOf(event, index);
        const BarColumn& column = *bar.GetColumn(event.column);
        // Only the columns at the bar's edges are measured as drawn.
        const bool edge = event.column == 0 || event.column == bar.GetLastColumn();
        if (!StaffAttributes::IsStaffNotation(m_section.Staff(event.staff).attributes)) {
            const bool beside = TabGlyphs::HoldsOrnament(column) || TabGlyphs::HoldsRightHandMarkOverNote(column);
            const TabInk ink = edge || beside ? TabColumnInk(event.staff, column) : TabInk{};
            m_leftReach[i] = std::max(tabReach, ink.ornamentLeft);
            m_rightReach[i] = std::max(tabReach, ink.ornamentRight);
            m_startReach[i] = std::max(m_leftReach[i], ink.left);
            m_endReach[i] = std::max(m_rightReach[i], ink.right);
            continue;
        }
        const StaffGlyphWidths& glyphs = StaffGlyphs();
        const quint32 word = column.RhythmWord(bar.GetLayout());
        const bool dotted = word & NoteFlags::DotMask;
        const int sign = StaffGlyphs::RhythmIndex(column.RhythmSign());
        const double head = HeadWidth(sign);
        // Every other note of a run of seconds stands beside the stem, on the side the stem
        // decides; heads moved by hand go their own way.
        const StaffChord chord = StaffChord::Read(column, kAnyClef);
        const int pitch = int(glyphs.pitch);
        const double beside =
            chord.HasSeconds() ? std::abs(StaffGeometry::SecondShiftAmount(pitch, m_section.mensStyle)) : 0.0;
        double movedLeft = 0.0;
        double movedRight = 0.0;
        for (int slot = 0; slot < StaffChord::kSlots && chord.HasNote(slot); ++slot) {
            const double moved = std::abs(StaffGeometry::HeadShiftAmount(pitch, m_section.mensStyle));
            if (chord.flags[size_t(slot)] & StaffGlyphs::Bits::HeadShiftLeft)
                movedLeft = moved;
            if (chord.flags[size_t(slot)] & StaffGlyphs::Bits::HeadShiftRight)
                movedRight = moved;
        }
        const double left = std::max(beside, movedLeft);
        const double right = std::max(beside, movedRight);
        m_rightReach[i] = head / 2 + right + (dotted ? kDotReach * glyphs.pitch : 0.0);
        m_leftReach[i] = std::max(head / 2 + left,
                                  event.accidentals == 0
                                      ? 0.0
                                      : (kAccidentalDistance + kFurtherAccidental * (event.accidentals - 1)) * glyphs.pitch
                                            + glyphs.accidental / 2);
        const double ledger = LedgerReach(event, index, column);
        // The accidentals stand left of the chord's ledger lines.
        if (event.accidentals > 0 && ledger > 0.0)
            m_leftReach[i] = std::max(m_leftReach[i], left + ledger + StaffGeometry::kAccidentalLedgerGap * glyphs.pitch
                                                          + glyphs.accidental
                                                          + kFurtherAccidental * (event.accidentals - 1) * glyphs.pitch);
        m_startReach[i] = m_leftReach[i];
        m_endReach[i] = m_rightReach[i];
        if (!edge)
            continue;
        // A beamed note's stem is a line at its head's side; a rest and a placeholder draw none.
        const bool ownStem = sign >= StaffGlyphs::RhythmIndex(StaffGlyphs::kHalfSign) && sign < kRhythmSigns
                             && !(word & (NoteFlags::BeamMask | NoteFlags::Rest | NoteFlags::Placeholder));
        if (ownStem)
            m_endReach[i] = std::max(m_endReach[i], right + StemReach(sign));
        if (ledger > 0.0) {
            m_startReach[i] = std::max(m_startReach[i], left + ledger);
            m_endReach[i] = std::max(m_endReach[i], right + ledger);
        }
    }
}

void MeasureFormatter::MakeColumnRoom(int index)
{
    MeasureReaches(index);
    const double gap = -kColumnGap * m_tabPitch;
    const int n = int(m_events.size());
    for (int i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[size_t(i)];
        if (event.mark == FormatEvent::InnerBarLine)
            continue;
        int next = i + 1;
        while (next < n
               && (m_events[size_t(next)].staff != event.staff || m_events[size_t(next)].time <= event.time
                   || m_events[size_t(next)].mark == FormatEvent::InnerBarLine))
            ++next;
        // The last column of the staff keeps its room before the bar line.
        const double reach =
            (next < n ? m_rightReach[size_t(i)] + m_leftReach[size_t(next)] : m_endReach[size_t(i)]) + gap;
        GrowSlotBefore(i, next, InWidthUnits(reach));
    }
    // Every layer's first column keeps the room of its left side after the bar's start; the start
    // spaces grow alike, so that the first beats stay in line.
    m_startedLayers.clear();
    double deficit = 0.0;
    for (int i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[size_t(i)];
        const int key = Key(event.staff, event.layer);
        if (event.mark == FormatEvent::InnerBarLine
            || std::find(m_startedLayers.begin(), m_startedLayers.end(), key) != m_startedLayers.end())
            continue;
        m_startedLayers.push_back(key);
        deficit = std::max(deficit, InWidthUnits(m_startReach[size_t(i)] + gap) - m_startWidth[size_t(key)]);
    }
    if (deficit > 0.0) {
        for (double& start : m_startWidth)
            start += deficit;
    }
    MakeEndRoom(index);
}

const Font& MeasureFormatter::SignFont()
{
    if (!m_signFont) {
        LogFont description;
        description.faceName = LoadString(IDS_STAFF_NOTATION_FONT);
        description.height = int(m_tabPitch / PageUnits::kTabPitchOfFontHeight);
        description.weight = kMusicFontWeight;
        description.charSet = MusicFontCharset();
        m_signFont.emplace(description);
    }
    return *m_signFont;
}

double MeasureFormatter::EndingNumberReach()
{
    // The number stands by the line pitch of its staff, the tablature's or the staff notation's.
    const double pitch = std::max(double(-m_tabPitch), StaffGlyphs().pitch);
    double width = 0.0;
    for (const char16_t number : {char16_t(EndingNumber::kFirstGlyph), char16_t(EndingNumber::kSecondGlyph)}) {
        const QChar glyph{number};
        width = std::max(width, double(SignFont().Extent(QStringView(&glyph, 1)).cx));
    }
    return EndingNumber::kRight * pitch + width / 2;
}

void MeasureFormatter::MakeEndRoom(int index)
{
    const int n = int(m_events.size());
    const double gap = -kColumnGap * m_tabPitch;
    // The last lyric of each layer: half of it and a space before the bar line.
    for (const LastLyric& lyric : m_lastLyric) {
        if (lyric.entry >= 0)
            GrowSlotBefore(lyric.entry, n, InWidthUnits(lyric.width / 2.0 + m_metrics.lyricSpaceWidth));
    }
    // Free texts of a staff's first layer end before the bar line: a free-standing text counts
    // from the bar's start space, an attached one from its column.
    const BarTextScale scale{float(m_metrics.textOffsetScale), 1.0f, float(m_metrics.textFontScale)};
    for (int staff = 0; staff <= m_section.GetLastStaffIndex(); ++staff) {
        const CBar& bar = m_section.BarAt(staff, 0, index);
        if (bar.Texts().size() == 0 || !m_section.IsStaffVisible(staff))
            continue;
        const size_t key = size_t(Key(staff, 0));
        const std::vector<int>& entries = m_entryOfColumn[key];
        const auto entryOf = [&](int column) { return column < int(entries.size()) ? entries[size_t(column)] : -1; };
        for (const BarTextReach& text : BarTextReaches(bar, scale, FontDescription(m_doc.composerFont, 0))) {
            const double room = InWidthUnits(text.dx + text.right + gap);
            if (text.column < 0) {
                if (entryOf(0) >= 0)
                    GrowSlotBefore(entryOf(0), n, room - m_startWidth[key]);
            } else if (entryOf(text.column) >= 0) {
                GrowSlotBefore(entryOf(text.column), n, room);
            }
        }
    }
}

double MeasureFormatter::InWidthUnits(double logical) const
{
    return logical / m_roomUnit * kDefaultWidth / m_scale;
}

void MeasureFormatter::GrowSlotBefore(int entry, int next, double room)
{
    // Inner bar lines of other layers take no room from the columns about them.
    double sum = 0.0;
    int grown = -1;
    for (int j = entry; j < next; ++j) {
        const FormatEvent& slot = m_events[size_t(j)];
        if (slot.mark == FormatEvent::InnerBarLine)
            continue;
        sum += slot.width;
        if (slot.width > 0.0 || grown < 0)
            grown = j;
    }
    if (grown < 0 || sum >= room)
        return;
    FormatEvent& slot = m_events[size_t(grown)];
    const double more = room - sum;
    slot.width += more;
    if (slot.time >= 0)
        return;
    // A grace note's slot before the first beat comes out of the start space of the layers whose
    // grace notes have begun, so that the first beat stays in line; none starts before the bar.
    m_startedLayers.clear();
    for (int j = 0; j <= grown; ++j) {
        const FormatEvent& grace = m_events[size_t(j)];
        const int key = Key(grace.staff, grace.layer);
        if (grace.time < 0 && grace.mark != FormatEvent::InnerBarLine
            && std::find(m_startedLayers.begin(), m_startedLayers.end(), key) == m_startedLayers.end())
            m_startedLayers.push_back(key);
    }
    for (int key : m_startedLayers)
        m_startWidth[size_t(key)] -= more;
    const double lowest = *std::min_element(m_startWidth.begin(), m_startWidth.end());
    if (lowest < 0.0) {
        for (double& start : m_startWidth)
            start -= lowest;
    }
}
