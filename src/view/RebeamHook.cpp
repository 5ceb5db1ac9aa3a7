/*
 * Holds one replaceable function in a static created at first use; while it is empty, rebeaming
 * does nothing.
 */
#include "view/RebeamHook.h"

#include <utility>

namespace {
RebeamHook::Function& Installed()
{
    static RebeamHook::Function function;
    return function;
}
} // namespace

RebeamHook::Function RebeamHook::Install(Function rebeam) { return std::exchange(Installed(), std::move(rebeam)); }

void RebeamHook::Rebeam(CVelmaroView& view)
{
    if (Installed())
        Installed()(view);
}
