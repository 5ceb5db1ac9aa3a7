/*
 * Finds the notes of a section that its tablature format leaves out and words the messages about
 * them. Tell calls In, which makes one ColumnCheck per tablature staff and walks the section bar
 * by bar, collecting the kinds found on all these staves before counting the bar. What counts as
 * left out is asked of the format's TabFormatDrawing. Tell then records the format in
 * section.unshownNotesTold, which silences later calls until the format differs.
 */
#include "render/tablature/UnshownTabNotes.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabKeys.h"
#include "platform/strings/StringTable.h"
#include "render/tablature/TabFormatDrawing.h"

#include <bitset>

namespace UnshownTabNotes {
namespace {
using Tab = BarColumn::Tab;
using Kinds = std::bitset<size_t(Kind::Count)>;

// The first fret neither Neapolitan nor German tablature has a sign for.
constexpr int kFirstUnshownFret = '0' + 13;

// Tell passes the result straight to LoadString, so a format whose notes can set a kind needs a
// message for that kind.
int MessageOf(const TabFormatDrawing& format, Kind kind)
{
    switch (kind) {
    case Kind::HighFrets: return format.HighFretMessage();
    case Kind::BassCourses: return format.BassCourseMessage();
    case Kind::ShortStaffBasses: return format.ShortStaffBassMessage();
    case Kind::LeftOutCourses: return format.LeftOutCourseMessage();
    case Kind::SecondBasses: return format.SecondBassMessage();
    case Kind::LowBasses: return format.LowBassMessage();
    case Kind::Count: break;
    }
    return 0;
}

// What one column of a staff holds that the drawing leaves out, as TabColumnPainter decides it.
class ColumnCheck {
public:
    // The bass line count is read through m_format, so m_format has to stay declared before
    // m_bassLines: members are initialised in the order of declaration.
    ColumnCheck(int tabFormat, int staffLineVariant)
        : m_tabFormat(tabFormat), m_format(TabFormatDrawing::Of(tabFormat)), m_variant(staffLineVariant),
          m_bassLines(m_format.BassLines(staffLineVariant).size())
    {
    }

    // Only sets bits and never clears them, so one Kinds can gather many columns and staves.
    void Add(const BarColumn& column, Kinds& kinds) const
    {
        auto holds = [&](int position) { return column[position] != BarColumn::kBlank; };
        // A format without this message has characters for the high frets, so its courses are not
        // tested.
        if (m_format.HighFretMessage() != 0) {
            for (int position = Tab::kFirstCourse; position <= Tab::kSixthCourse; ++position) {
                if (IsHighFret(column[position]))
                    kinds.set(size_t(Kind::HighFrets));
            }
        }
        // Walks the lines above the first one shown; when the staff shows them from the first
        // course line on, the loop does not run. ReadPosition turns the line into the column
        // position whose note belongs there.
        for (int line = Tab::kFirstCourse; line < m_format.FirstCourseLine(m_variant); ++line) {
            if (holds(TabFormat::ReadPosition(m_tabFormat, line)))
                kinds.set(size_t(Kind::LeftOutCourses));
        }
        const bool first = holds(Tab::kBassRow);
        const bool second = holds(Tab::kSecondBassRow);
        if (!first && !second)
            return;
        // With no bass place at all the reason decides the kind: the format writes no bass
        // courses, or this staff is too short for them. Returning here keeps the checks for signs
        // from adding a second reason.
        if (m_bassLines == 0) {
            kinds.set(size_t(m_format.BassCourseMessage() != 0 ? Kind::BassCourses : Kind::ShortStaffBasses));
            return;
        }
        // ShowsBass expects the character as the format writes it, so the stored one is converted
        // first.
        auto shows = [&](int position) {
            const quint32 flags = column.TabFlags(position);
            return m_format.ShowsBass(TabKeys::ShownCharacter(m_tabFormat, position, column[position], flags), flags);
        };
        // One bass place: the first row's note stands there, or the second's.
        if (m_bassLines == 1) {
            if (first && second)
                kinds.set(size_t(Kind::SecondBasses));
            // Only the note that takes the single place is tested. When both rows hold notes and
            // the first is too low, the column counts for both kinds.
            if (!shows(first ? Tab::kBassRow : Tab::kSecondBassRow))
                kinds.set(size_t(Kind::LowBasses));
            return;
        }
        if ((first && !shows(Tab::kBassRow)) || (second && !shows(Tab::kSecondBassRow)))
            kinds.set(size_t(Kind::LowBasses));
    }

private:
    const int m_tabFormat;
    const TabFormatDrawing& m_format;
    const int m_variant;
    const size_t m_bassLines;
};

// Relies on bars arriving in ascending order, and once per bar for a kind: the first call fixes
// the first measure, later ones only raise the count.
void Count(Measures& measures, int bar)
{
    if (measures.first < 0)
        measures.first = bar;
    ++measures.count;
}
} // namespace

// The blank is ruled out explicitly, so its code can't pass for a fret. '<' is fret 12 and gives
// false, '=' is 13 and gives true.
bool IsHighFret(int stored) { return stored != BarColumn::kBlank && stored >= kFirstUnshownFret; }

Found In(const CPiece& section)
{
    std::vector<std::pair<int, ColumnCheck>> staves;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        if (section.GetStaffKind(staff) == StaffAttributes::Tablature)
            staves.emplace_back(staff, ColumnCheck(section.tabFormat, section.GetStaffOption(staff)));
    }
    Found found;
    for (int bar = 0; bar <= section.GetLastBarIndex(); ++bar) {
        // Fresh for each bar and shared by its staves: high frets on two staves of one bar count
        // as one measure. High frets in bars 2 and 5 give first 2 and count 2.
        Kinds kinds;
        for (const auto& [staff, check] : staves) {
            const CBar& b = section.BarAt(staff, 0, bar);
            for (int c = 0; c <= b.GetLastColumn(); ++c)
                check.Add(*b.GetColumn(c), kinds);
        }
        for (size_t kind = 0; kind < kinds.size(); ++kind) {
            if (kinds[kind])
                Count(found.kinds[kind], bar);
        }
    }
    return found;
}

QStringList Tell(CPiece& section)
{
    // The mark holds a format, not a yes or no, so changing the format makes the section be
    // searched again. If the new format leaves nothing out the mark is reset, and going back to
    // the earlier format tells its messages once more.
    if (section.unshownNotesTold == section.tabFormat)
        return {};
    const TabFormatDrawing& format = TabFormatDrawing::Of(section.tabFormat);
    const Found found = In(section);
    QStringList messages;
    // Each message names the first of its measures and how many they are.
    for (size_t kind = 0; kind < found.kinds.size(); ++kind) {
        const Measures& measures = found.kinds[kind];
        // Bar indices start at 0 and measures are told from 1. The first arg fills the
        // lowest-numbered placeholder, the second the next: first 4 and count 3 read as measure 5
        // and 3 measures.
        if (measures.count > 0)
            messages << LoadString(MessageOf(format, Kind(kind))).arg(measures.first + 1).arg(measures.count);
    }
    // A section that holds nothing left out yet is looked at again, so that notes added later are
    // told of too; one that was told is told again when its format changes.
    section.unshownNotesTold = messages.isEmpty() ? CPiece::kNothingTold : section.tabFormat;
    return messages;
}

} // namespace UnshownTabNotes
