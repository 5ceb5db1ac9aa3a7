#include "model/sections/SignsInForce.h"

#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

namespace SignsInForce {
namespace {

constexpr int kNone = -1;

constexpr Sign kSigns[] = {Sign::Clef, Sign::Key, Sign::Meter};

bool Sets(const CBar& bar, Sign sign)
{
    switch (sign) {
    case Sign::Clef: return SetsClef(bar);
    case Sign::Key: return SetsKey(bar);
    case Sign::Meter: break;
    }
    return SetsMeter(bar);
}

// Per bar of a layer, from its first on, the bar that set each sign in force there.
struct LayerSigns {
    std::array<std::vector<int>, std::size(kSigns)> setAt;

    const std::vector<int>& Of(Sign sign) const { return setAt[size_t(sign)]; }
    int Known() const { return int(Of(Sign::Clef).size()); }
    void KeepFirst(int count)
    {
        const size_t kept = size_t(std::clamp(count, 0, Known()));
        for (std::vector<int>& bars : setAt)
            bars.resize(kept);
    }
    // Carries the signs forward up to bar `last`.
    void ExtendTo(const BarLayer& layer, int last)
    {
        for (int i = Known(); i <= last; ++i) {
            const CBar& bar = *layer[size_t(i)];
            for (const Sign sign : kSigns) {
                std::vector<int>& bars = setAt[size_t(sign)];
                bars.push_back(Sets(bar, sign) ? i : i == 0 ? kNone : bars.back());
            }
        }
    }
};

using Kept = std::unordered_map<const BarLayer*, LayerSigns>;

// The answers of the outermost scope living on this thread; none outside every scope.
thread_local std::optional<Kept> t_kept;
// The serial of the outermost scope living on this thread (0: none), and the last one given.
thread_local quint64 t_serial = 0;
thread_local quint64 t_lastSerial = 0;

int WalkBack(const BarLayer& layer, Sign sign, int bar)
{
    for (int i = bar; i >= 0; --i) {
        if (Sets(*layer[size_t(i)], sign))
            return i;
    }
    return kNone;
}

} // namespace

bool SetsClef(const CBar& bar) { return IsClef(bar.clef); }

bool SetsKey(const CBar& bar) { return KeyCode::IsKey(bar.key); }

bool SetsMeter(const CBar& bar)
{
    const quint16 meter = bar.TestBarFlags(BarFlags::MeterMask);
    return meter != 0 && meter != BarFlags::MeterPlaceholder;
}

int SetAt(const BarLayer& layer, Sign sign, int bar)
{
    const int index = std::min(bar, int(layer.size()) - 1);
    if (index < 0)
        return kNone;
    if (!t_kept)
        return WalkBack(layer, sign, index);
    LayerSigns& signs = (*t_kept)[&layer];
    // A layer that lost bars since (none should, inside a scope) keeps only what it still has.
    signs.KeepFirst(int(layer.size()));
    signs.ExtendTo(layer, index);
    return signs.Of(sign)[size_t(index)];
}

Scope::Scope() : m_outermost(!t_kept)
{
    if (m_outermost) {
        t_kept.emplace();
        t_serial = ++t_lastSerial;
    }
}

Scope::~Scope()
{
    if (m_outermost) {
        t_kept.reset();
        t_serial = 0;
    }
}

void Forget(const CPiece& section, int bar)
{
    if (!t_kept)
        return;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (const std::unique_ptr<BarLayer>& layer : section.Staff(s).layers) {
            if (!layer)
                continue;
            const auto kept = t_kept->find(layer.get());
            if (kept != t_kept->end())
                kept->second.KeepFirst(bar);
        }
    }
}

quint64 ScopeSerial() { return t_serial; }

} // namespace SignsInForce
