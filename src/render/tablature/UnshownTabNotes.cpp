#include "render/tablature/UnshownTabNotes.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/strings/StringTable.h"
#include "render/tablature/TabFormatDrawing.h"

namespace UnshownTabNotes {
namespace {
using Tab = BarColumn::Tab;

// The first fret neither format has a sign for.
constexpr int kFirstUnshownFret = '0' + 13;

bool HoldsHighFret(const BarColumn& column)
{
    for (int position = Tab::kFirstCourse; position <= Tab::kSixthCourse; ++position) {
        if (IsHighFret(column[Tab::CharByte(position)]))
            return true;
    }
    return false;
}

bool HoldsBassCourse(const BarColumn& column)
{
    return column[Tab::kBassRow] != BarColumn::kBlank || column[Tab::kSecondBassRow] != BarColumn::kBlank;
}

void Count(Measures& measures, int bar)
{
    if (measures.first < 0)
        measures.first = bar;
    ++measures.count;
}
} // namespace

bool IsHighFret(int stored) { return stored != BarColumn::kBlank && stored >= kFirstUnshownFret; }

Found In(const CPiece& section)
{
    const TabFormatDrawing& format = TabFormatDrawing::Of(section.tabFormat);
    const bool highFrets = format.HighFretMessage() != 0;
    const bool bassCourses = format.BassCourseMessage() != 0;
    Found found;
    if (!highFrets && !bassCourses)
        return found;
    for (int bar = 0; bar <= section.GetLastBarIndex(); ++bar) {
        bool high = false;
        bool bass = false;
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            if (section.GetStaffKind(staff) != StaffAttributes::Tablature)
                continue;
            const CBar& b = section.BarAt(staff, 0, bar);
            for (int c = 0; c <= b.GetLastColumn(); ++c) {
                const BarColumn& column = *b.GetColumn(c);
                high = high || (highFrets && HoldsHighFret(column));
                bass = bass || (bassCourses && HoldsBassCourse(column));
            }
        }
        if (high)
            Count(found.highFrets, bar);
        if (bass)
            Count(found.bassCourses, bar);
    }
    return found;
}

QStringList Tell(CPiece& section)
{
    const TabFormatDrawing& format = TabFormatDrawing::Of(section.tabFormat);
    if (format.HighFretMessage() == 0 && format.BassCourseMessage() == 0) {
        section.unshownNotesTold = CPiece::kNothingTold;
        return {};
    }
    if (section.unshownNotesTold == section.tabFormat)
        return {};
    const Found found = In(section);
    QStringList messages;
    // Each message names the first of its measures and how many they are.
    auto tell = [&messages](int message, const Measures& measures) {
        if (measures.count > 0)
            messages << LoadString(message).arg(measures.first + 1).arg(measures.count);
    };
    tell(format.HighFretMessage(), found.highFrets);
    tell(format.BassCourseMessage(), found.bassCourses);
    // A section that holds nothing left out yet is looked at again, so that notes added later
    // are told of too.
    if (!messages.isEmpty())
        section.unshownNotesTold = section.tabFormat;
    return messages;
}

} // namespace UnshownTabNotes
