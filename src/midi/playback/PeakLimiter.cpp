#include "midi/playback/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace {
// The time in which a lowered gain comes back most of the way (to within 1/e).
constexpr double kRecoverySeconds = 0.2;
} // namespace

PeakLimiter::PeakLimiter(int sampleRate)
    : m_recovery(float(1.0 - std::exp(-1.0 / (kRecoverySeconds * sampleRate))))
{
}

void PeakLimiter::Process(float* left, float* right, int frames, int stride)
{
    for (int i = 0; i < frames; ++i) {
        float& l = left[i * stride];
        float& r = right[i * stride];
        m_gain += (1.0f - m_gain) * m_recovery;
        const float peak = std::max(std::abs(l), std::abs(r)) * m_gain;
        if (peak > kCeiling)
            m_gain *= kCeiling / peak;
        l *= m_gain;
        r *= m_gain;
    }
}
