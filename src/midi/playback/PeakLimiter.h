// Keeps the synthesizer's sound below full scale. Its voices add up: a lute piece peaks well
// below full scale, but fast full chords pile each chord's attack onto the ringing of the ones
// before, and no fixed gain leaves both them room and a piece its normal level. The limiter
// leaves the sound as it is while it stays under the ceiling; a frame that would pass it lowers
// the gain of both channels at once, just enough, and the gain then rises back over a fraction of
// a second.
#pragma once

class PeakLimiter {
public:
    // 1 dB below full scale (1.0).
    static constexpr float kCeiling = 0.891f;

    explicit PeakLimiter(int sampleRate);

    // Limits `frames` stereo frames in place: left[i * stride] and right[i * stride].
    void Process(float* left, float* right, int frames, int stride);

private:
    // The share of the way back to full gain the gain goes each frame.
    float m_recovery;
    float m_gain = 1.0f;
};
