#include "model/files/LoadFlags.h"

#include <array>
#include <cstddef>

namespace {
// All reading and writing runs on the user-interface thread.
std::array<int, 4> g_flags{};

int& Flag(LoadFlag flag) { return g_flags[std::size_t(flag)]; }
} // namespace

int GetLoadFlag(LoadFlag flag) { return Flag(flag); }

LoadFlagGuard::LoadFlagGuard(LoadFlag flag, int value) : m_flag(flag), m_previous(Flag(flag))
{
    Flag(flag) = value;
}

LoadFlagGuard::~LoadFlagGuard() { Flag(m_flag) = m_previous; }

void LoadFlagGuard::Set(int value) { Flag(m_flag) = value; }
