// Which rich text of a document an embedded object belongs to.
#pragma once

#include <QtGlobal>

enum TextTarget : quint8 {
    // The index is the chapter's.
    TextTargetPrefaceChapter = 1,
    TextTargetPostscriptChapter = 2,
    // The index is the section's.
    TextTargetSectionEnd = 3,
    TextTargetSectionBeginning = 4,
    // A picture on a staff line: the index is the section's, the position the staff's.
    TextTargetStaffLine = 5,
    TextTargetCoverPage = 6,
    TextTargetContentsHeader = 7,
};

// Items of these targets move with their section.
inline bool IsSectionBound(int target)
{
    return target == TextTargetSectionEnd || target == TextTargetSectionBeginning || target == TextTargetStaffLine;
}

inline bool IsChapterBound(int target)
{
    return target == TextTargetPrefaceChapter || target == TextTargetPostscriptChapter;
}
