/*
 * Keeps the one installed set of dialogs, which Install exchanges and Installed lends out.
 */
#include "view/options/ViewDialogs.h"

#include <utility>

namespace {
std::unique_ptr<ViewDialogs>& Current()
{
    static std::unique_ptr<ViewDialogs> dialogs;
    return dialogs;
}
} // namespace

ViewDialogs* ViewDialogs::Installed() { return Current().get(); }

std::unique_ptr<ViewDialogs> ViewDialogs::Install(std::unique_ptr<ViewDialogs> dialogs)
{
    // After the swap the parameter holds the previous set.
    std::swap(Current(), dialogs);
    return dialogs;
}
