// The repairs that the drawing of a section relies on, made in one place when a document is opened
// and after every edit, so that drawing only ever reads the model: staff groups that name staves
// past the last one are cut back, rest columns lose the beam bits that only notes may carry, and
// right-hand fingering marks stand under the lowest note of their run in the section's format.
#pragma once

class CPiece;
class CVelmaroDoc;

namespace DrawingMends {

// Cuts a group's last staff back to the section's last staff (groups are counted from 1). True
// when a group changed.
bool CutBackStaffGroups(CPiece& section);
// Clears the beam bits of every column whose rhythm word is a rest, on every staff and layer.
// True when a column changed.
bool ClearRestBeams(CPiece& section);
// Moves the right-hand fingering marks of every tablature column down their run of notes on
// adjacent courses, as the section's format draws them (CBar::MoveRightHandFingerings). True when
// a column changed.
bool LowerRightHandMarks(CPiece& section);
// Every repair on one section; true when the section changed.
bool MendSection(CPiece& section);
// Every repair on every section of the document; a document that changed is marked modified,
// unless it is locked. True when a section changed.
bool MendDocument(CVelmaroDoc& doc);

} // namespace DrawingMends
