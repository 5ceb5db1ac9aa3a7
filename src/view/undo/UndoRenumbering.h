// Where a command moved sections or staves: the undo records of the other windows of the document
// follow the music to its new places instead of being thrown away, and Undo of the command moves
// them back.
#pragma once

#include <vector>

struct UndoRenumbering {
    // Old section index -> new index, -1 for a section that is gone; empty when no section moved.
    std::vector<int> sections;
    // How many sections there are afterwards (with sections moved).
    int sectionCount = 0;
    // The staves of one section, named by its new index: old staff index -> new staff index;
    // empty when no staff moved.
    int staffSection = -1;
    std::vector<int> staves;

    // A section inserted at `index` among `count` sections.
    static UndoRenumbering SectionInserted(int count, int index);
    // Sections put in a new order: `newIndexOf[old]` is each section's new index.
    static UndoRenumbering SectionsMoved(std::vector<int> newIndexOf);
    // Two staves of a section that changed places, among `count` staves.
    static UndoRenumbering StavesSwapped(int section, int count, int first, int second);

    // Whether anything moved at all.
    bool MovesAnything() const;
    // The new index of a section; -1 when it is gone.
    int Section(int old) const;
    // The new index of a staff of the section with new index `section`.
    int Staff(int section, int old) const;
    // Back from the new places to the old.
    UndoRenumbering Inverse() const;
};
