// Rebeam Notes belongs to the view's rhythm operations, which are not part of the view yet:
// applying the section options reaches it through this hook after it has converted a section's
// note values. Nothing is installed by default (the beams then stay as they are); the rhythm
// operations take the hook's place once they are built.
#pragma once

#include <functional>

class CVelmaroView;

namespace RebeamHook {

using Function = std::function<void(CVelmaroView&)>;

// Installs a function (an empty one removes it) and returns the one it replaces.
Function Install(Function rebeam);
// Rebeams the notes of the view's caret staff through the installed function, if any.
void Rebeam(CVelmaroView& view);

} // namespace RebeamHook
