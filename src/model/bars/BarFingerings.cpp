// Right-hand fingering marks of tablature columns: where a mark belongs in a run of notes.
#include "model/bars/Bar.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"

namespace {
using Tab = BarColumn::Tab;
} // namespace

bool CBar::MoveRightHandFingerings(int columnIndex, int format, int staffLineVariant)
{
    BarColumn* column = GetColumn(columnIndex);
    if (!column || IsStaffBar())
        return false;
    const bool topLineMissing =
        TabFormat::Base(format) == TabFormat::Italian && staffLineVariant == StaffLinesOption::Four;
    // A stored position that holds a note, for a screen line that takes notes in this format.
    auto noteAt = [&](int line) {
        if (TabFormat::EntryPosition(format, line) < 0)
            return -1;
        const int position = ShownTabPosition(columnIndex, line, format);
        return position >= 0 && (*column)[position] != BarColumn::kBlank ? position : -1;
    };
    bool changed = false;
    for (int line = topLineMissing ? Tab::kFirstCourse + 1 : Tab::kFirstCourse; line <= Tab::kSixthCourse; ++line) {
        const int from = noteAt(line);
        const int to = noteAt(line + 1);
        if (from < 0 || to < 0)
            continue;
        const quint32 mark = column->TabFlags(from) & NoteFlags::RightHandFingering;
        // Two marks never merge into one word: the lower note keeps its own.
        if (mark == 0 || (column->TabFlags(to) & NoteFlags::RightHandFingering) != 0)
            continue;
        column->SetTabFlags(from, column->TabFlags(from) & ~NoteFlags::RightHandFingering);
        column->SetTabFlags(to, column->TabFlags(to) | mark);
        changed = true;
    }
    return changed;
}
