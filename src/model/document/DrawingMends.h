// The repairs that the drawing of a section relies on, made in one place when a document is opened
// and after every edit, so that drawing only ever reads the model: staff groups that name staves
// past the last one are cut back, and rest columns lose the beam bits that only notes may carry.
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
// Both repairs on one section; true when the section changed.
bool MendSection(CPiece& section);
// Both repairs on every section of the document; a document that changed is marked modified,
// unless it is locked. True when a section changed.
bool MendDocument(CVelmaroDoc& doc);

} // namespace DrawingMends
