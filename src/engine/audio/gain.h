#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace quorvel {

/// The volume of one sound. It glides, because a jump is heard as a click. The game thread aims it, and the
/// device's thread applies it.
class Fader {
public:
    void aimAt(double volume);
    /// Skips the glide. Only for before the sound starts.
    void jumpToAim() { _level = _aim.load(); }
    bool isSilent() const { return _level == 0; }

    /// Also turns the sound down, so that many can be added up without clipping. The limiter undoes that.
    void apply(std::span<std::int16_t> samples);

private:
    std::atomic<float> _aim = 0;
    std::atomic<float> _level = 0;
};

/// Brings the sum of the sounds back to full volume, and ducks for a moment where that would clip.
class Limiter {
public:
    void apply(std::span<std::int16_t> samples);

private:
    float _level = 1;
};

}  // namespace quorvel
