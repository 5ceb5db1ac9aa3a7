// Beam computation: which columns begin (0x2), continue (0x4) or end (0x8) a beamed group.
#include "model/bars/Bar.h"

#include "model/bars/BarStringIds.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MessageService.h"

namespace {
namespace NF = NoteFlags;
using Staff = BarColumn::Staff;

// Ticks: 384 a quarter note; a rhythm value v lasts kBreve / 2^(v + 1).
constexpr int kBreve = 6144;
// The length that value 3 gives: 6144 >> 4 = 384. Anything this long or longer carries no beam.
constexpr int kQuarter = 384;
// Notes in a tuplet are beamed below this length.
constexpr int kTupletBeamLimit = 256;
constexpr int kDefaultBeat = 384;
// Columns with these rhythm-word bits are not notes (bar-line marks, c mark, ornaments).
constexpr quint32 kNotANote = 0xF80;

// Dividing first loses nothing for the undotted values 0 to 7, as 6144 holds the factor 3: 192
// gives 128, 24 gives 16.
int Tuplet(int duration) { return duration / 3 * 2; }

// Hyphens count as blank, so a column holding only a syllable's dash does not break a beam. Empty
// text is blank too.
bool IsBlankText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ' && c != u'-' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}
} // namespace

// Walks the columns one step behind: the beam bits of prev are settled only once the next note c
// is known. Corrections for rests, the last column and lyrics follow on the finished bits. A
// nonzero continuo stops column texts from ending groups.
void CBar::RecomputeBeams(int beatLength, int continuo, int rhythmOffset)
{
    if (GetColumnCount() < 2)
        return;
    if (beatLength <= 0)
        beatLength = kDefaultBeat;
    const bool staff = IsStaffBar();
    const bool twoRhythms = m_layout == BarLayout::StaffTwoRhythms;

    // The rhythm value of a column (the second rhythm line on layout 3), -2 when it has none.
    auto value = [&](const BarColumn& c) -> int {
        // A blank sign is 32, above the last rhythm value, so it falls out here as -2.
        if (!staff) {
            const int v = c.RhythmSign();
            return v <= BarColumn::Tab::kLastRhythmValue ? v + rhythmOffset : -2;
        }
        const quint8 sign = twoRhythms ? c[Staff::kSecondRhythmByte] : c.RhythmSign();
        if (sign == '/')
            return -1;
        return sign >= '0' && sign <= '7' ? sign - '0' : -2;
    };
    // Call only when value() is not -2, since that would shift by a negative count. For value 4
    // the result is 192, dotted 288, and on a staff double-dotted 336.
    auto duration = [&](const BarColumn& c) {
        const int v = value(c);
        const quint32 dots = twoRhythms ? c[Staff::kSecondDotsByte] : c.RhythmWord(m_layout);
        int d = kBreve >> (v + 1);
        if ((dots & NF::Dot) || (staff && (dots & NF::DoubleDot)))
            d += kBreve >> (v + 2);
        if (staff && (dots & NF::DoubleDot))
            d += kBreve >> (v + 3);
        if (!staff && (dots & NF::Triplet))
            d = Tuplet(d);
        return d;
    };
    auto word = [&](int k) { return Column(k).RhythmWord(m_layout); };
    // Replaces the beam bits and keeps the rest of the rhythm word, so passing 0 just removes the
    // beam.
    auto setBeam = [&](int k, quint32 beam) {
        Column(k).SetRhythmWord(m_layout, (word(k) & ~NF::BeamMask) | beam);
    };
    auto isGrace = [&](int k) { return staff && NF::Sign(word(k)) == NF::GraceSign; };

    int prev = -1;
    for (int k = 0; k < GetColumnCount() && prev < 0; ++k) {
        if (value(Column(k)) != -2)
            prev = k;
    }
    if (prev < 0 || (staff && (word(prev) & NF::Placeholder)))
        return;

    // elapsed is the start time of prev, not its end; nextBoundary is where the current beat group
    // stops.
    int elapsed = 0;
    int nextBoundary = beatLength;
    int group = beatLength;
    int savedGroup = 0;
    int prevDuration = duration(Column(prev));
    bool beamOpen = false;
    // A negative count means no tuplet starts here. Otherwise it is the number of columns still to
    // come: with 2, the next two columns are in the tuplet and the third is outside.
    int remaining = TupletCountAt(prev);
    bool inTuplet = remaining >= 0;
    if (inTuplet)
        prevDuration = Tuplet(prevDuration);
    else
        remaining = 0;
    bool prevInTuplet = inTuplet;
    int prevRemaining = remaining;
    bool tupletShort = false;
    bool dottedPair = false;
    struct GraceState {
        int nextBoundary = 0, elapsed = 0, prevDuration = 0, group = 0;
    } grace;
    // The loop clears only the later notes it reaches, so the first one is cleared here.
    setBeam(prev, 0);

    auto closeAtPrevious = [&] {
        // A group that only began at the previous column is dropped.
        if (!beamOpen)
            return;
        setBeam(prev, NF::Beam(word(prev)) & NF::BeamStart ? 0 : NF::BeamEnd);
        beamOpen = false;
    };

    for (int c = prev + 1; c < GetColumnCount(); ++c) {
        if (remaining == 0)
            inTuplet = false;
        else if (inTuplet)
            --remaining;
        const BarColumn& column = Column(c);
        // A skipped column leaves prev and the clock alone, so a beam can pass over it, but it has
        // already used up one tuplet column above.
        if (column.NotesBlank() || (word(c) & kNotANote) || value(column) == -2)
            continue;

        int d = duration(column);
        if (inTuplet) {
            d = Tuplet(d);
        } else if (const int count = TupletCountAt(c); count >= 0) {
            if (!staff) {
                ShowMessage(IDS_BAR_TRIPLET_SLURS_MANUAL, MessageButtons::Ok, MessageIcon::Information);
                for (int k = 0; k <= c - 2; ++k) {
                    if (!Column(k).NotesBlank())
                        setBeam(k, 0);
                }
                return;
            }
            inTuplet = true;
            remaining = count;
            // Makes a beam end before the tuplet, and keeps one from starting on the note just
            // ahead of it.
            tupletShort = prevDuration < kQuarter;
            d = Tuplet(d);
        } else {
            remaining = 0;
        }

        if (isGrace(c) && !isGrace(prev)) {
            closeAtPrevious();
            // The length of prev is not yet in elapsed, so it is saved too and added after the
            // grace notes. Meanwhile they are grouped on a clock of their own.
            grace = {nextBoundary, elapsed, prevDuration, beatLength};
            nextBoundary = group = beatLength;
            elapsed = 0;
            dottedPair = false;
            prev = c;
            prevDuration = d;
            prevInTuplet = inTuplet;
            prevRemaining = remaining;
            continue;
        }

        setBeam(c, 0);
        const bool decide = !(prevDuration >= kQuarter || (prevDuration >= kTupletBeamLimit && prevInTuplet));
        if (decide) {
            if (!staff) {
                // Tablature groups shrink to four notes of the shorter value and grow back.
                if (4 * d <= group || savedGroup == 0) {
                    // With group 384, notes of 48 give 4 * 48 = 192, so the group becomes 192; at
                    // elapsed 384 the boundary is (2 + 1) * 192 = 576. savedGroup keeps the first
                    // length through further shrinking.
                    if (4 * prevDuration < group) {
                        if (savedGroup == 0)
                            savedGroup = group;
                        group = 4 * prevDuration;
                        nextBoundary = (elapsed / group + 1) * group;
                    }
                } else {
                    group = savedGroup;
                    savedGroup = 0;
                    // Rounds up to the full group: elapsed 528 with group 384 gives 768.
                    nextBoundary = elapsed == 0 ? 0 : (elapsed + group - 1) / group * group;
                }
            }
            const int limit = prevInTuplet ? kTupletBeamLimit : kQuarter;
            if (d < limit && !(!staff && (word(c) & NF::Triplet))) {
                if (beamOpen) {
                    // With a beat of 384 and four notes of 192, the second has 192 + 192 = 384 and
                    // ends the first pair. Tablature also ends a group where the value changes.
                    const bool ends = elapsed + prevDuration == nextBoundary || (prevInTuplet && prevRemaining == 0)
                                      || tupletShort || (!staff && prevDuration != d);
                    setBeam(prev, ends ? NF::BeamEnd : NF::BeamInner);
                    beamOpen = !ends;
                } else if (prevDuration < nextBoundary - elapsed && !tupletShort && !dottedPair
                           && (staff || (prevDuration == d && !(word(prev) & NF::Dot)))
                           && (!isGrace(prev) || isGrace(c))) {
                    setBeam(prev, NF::BeamStart);
                    beamOpen = true;
                }
            } else if (beamOpen) {
                setBeam(prev, NF::BeamEnd);
                beamOpen = false;
            }
            tupletShort = false;
        }
        if (isGrace(prev) && !isGrace(c)) {
            // Back from the grace notes: time goes on from the note before them.
            closeAtPrevious();
            // Zero here means the bar opened with grace notes and nothing was saved, so the
            // running values stay.
            if (grace.nextBoundary)
                nextBoundary = grace.nextBoundary;
            if (grace.group)
                group = grace.group;
            if (grace.elapsed)
                elapsed = grace.elapsed;
            if (grace.prevDuration)
                prevDuration = grace.prevDuration;
        }
        elapsed += prevDuration;
        // A long note can cross several groups: 768 from the start with group 384 moves the
        // boundary to 1152.
        while (nextBoundary <= elapsed)
            nextBoundary += group;
        prevInTuplet = inTuplet;
        prevRemaining = remaining;
        // After a dotted note and one a third as long, such as 288 and 96, the short note may not
        // start a new beam.
        if (!staff)
            dottedPair = (word(prev) & NF::Dot) && prevDuration == 3 * d;
        prev = c;
        prevDuration = d;
    }
    // The last note has no successor to settle it inside the loop.
    if (beamOpen)
        setBeam(prev, NF::BeamEnd);

    const int last = GetLastColumn();
    // A rest may not start a beam. Going forward, each step reads the word the one before has just
    // changed, so successive rests take one pass.
    for (int k = 1; k <= last; ++k) {
        const quint32 before = word(k - 1);
        if ((before & NF::Rest) && (before & NF::BeamStart)) {
            setBeam(k - 1, NF::Beam(before) & ~NF::BeamStart);
            Column(k).SetRhythmWord(m_layout, NF::BeamWithoutPrevious(word(k)));
        }
    }
    // Nothing follows the last column, so only an end bit makes sense there.
    if (NF::Beam(word(last)) != NF::BeamEnd)
        setBeam(last, 0);
    if (!staff)
        return;
    // Rests and lyric syllables (not continuo figures) end the group before them.
    for (int n = last; n >= 1 && n < m_columnTexts.size(); --n) {
        const bool marked = (word(n) & NF::Rest) || (!continuo && !IsBlankText(m_columnTexts[n]));
        if (!marked || NF::Beam(word(n)) != NF::BeamEnd)
            continue;
        const quint32 before = NF::Beam(word(n - 1));
        // Start, inner, end becomes start, end, none. Because n runs backwards, the new end is
        // tested next, and several marked columns in a row are peeled off one by one.
        if (before & NF::BeamInner) {
            setBeam(n, 0);
            setBeam(n - 1, NF::BeamEnd);
        } else if (before & NF::BeamStart) {
            // Only two notes were joined, so losing one leaves no group.
            setBeam(n, 0);
            setBeam(n - 1, 0);
        }
    }
}
