// Right-hand fingering marks of tablature columns: where a mark belongs in a run of notes.
#include "model/bars/Bar.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <vector>

namespace {
using Tab = BarColumn::Tab;
namespace NF = NoteFlags;
} // namespace

bool CBar::MoveRightHandFingerings(int columnIndex, int format)
{
    BarColumn* column = GetColumn(columnIndex);
    if (!column || IsStaffBar())
        return false;
    // The courses as the staff shows them from the top down: Italian tablature has its first course
    // at the bottom. German tablature draws no marks, and its rows do not tell which courses lie
    // side by side: its notes keep the marks where French tablature puts them, so that a section
    // switched to German and back finds every mark where it was.
    const bool italian = TabFormat::Base(format) == TabFormat::Italian;
    auto position = [&](int row) { return italian ? Tab::kSixthCourse - row : Tab::kFirstCourse + row; };
    constexpr int kRows = Tab::kSixthCourse - Tab::kFirstCourse + 1;
    bool changed = false;
    for (int first = 0; first < kRows;) {
        if ((*column)[position(first)] == BarColumn::kBlank) {
            ++first;
            continue;
        }
        int end = first;
        while (end < kRows && (*column)[position(end)] != BarColumn::kBlank)
            ++end;
        // The marks of a run go, in their order, to its lowest notes. As none passes another, the
        // run turned round (Italian) and back again gives every mark to the note it had.
        std::vector<quint32> marks;
        for (int row = first; row < end; ++row) {
            if (const quint32 mark = column->TabFlags(position(row)) & NF::RightHandFingering)
                marks.push_back(mark);
        }
        const int firstMarked = end - int(marks.size());
        for (int row = first; row < end; ++row) {
            const int p = position(row);
            const quint32 mark = row < firstMarked ? 0 : marks[size_t(row - firstMarked)];
            const quint32 word = (column->TabFlags(p) & ~NF::RightHandFingering) | mark;
            if (word != column->TabFlags(p)) {
                column->SetTabFlags(p, word);
                changed = true;
            }
        }
        first = end;
    }
    return changed;
}
