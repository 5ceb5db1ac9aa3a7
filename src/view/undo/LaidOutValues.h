// What the layouts compute each time they lay music out, apart from what the user wrote: the
// measure layout's column widths and start space of every bar and the section's mark that its
// layout is valid. Music compared for undo leaves them out. The system breaks stay: the page
// layout places them, but the user moves measures between lines with them too.
#pragma once

class CBar;
class CPiece;

namespace LaidOutValues {

// Sets them as a bar or a section not laid out yet has them; the fine offsets, which the user
// sets, stay.
void Forget(CBar& bar);
void Forget(CPiece& section);

} // namespace LaidOutValues
