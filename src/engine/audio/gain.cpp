/*
 * Scales 16-bit samples in two stages: each fader brings its sound down to a quarter or less, and
 * the limiter multiplies the sum by four again. At full volume a sample of 20000 becomes 5000 and
 * returns to 20000.
 */
#include "engine/audio/gain.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_file.h"

namespace quorvel {
namespace {

constexpr float HEADROOM = 4;
constexpr float CEILING = 32000;
constexpr float GLIDE_PER_SAMPLE = 1 / (0.015F * SAMPLE_RATE);
constexpr float RECOVERY_PER_SAMPLE = 1 / (0.5F * SAMPLE_RATE);

std::int16_t scaled(std::int16_t sample, float factor) {
    return static_cast<std::int16_t>(std::lrint(static_cast<float>(sample) * factor));
}

}  // namespace

void Fader::aimAt(double volume) {
    _aim = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

void Fader::apply(std::span<std::int16_t> samples) {
    const float aim = _aim;
    float level = _level;
    for (std::int16_t& sample : samples) {
        level = std::clamp(aim, level - GLIDE_PER_SAMPLE, level + GLIDE_PER_SAMPLE);
        sample = scaled(sample, level / HEADROOM);
    }
    _level = level;
}

void Limiter::apply(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        const float peak = std::abs(static_cast<float>(sample)) * HEADROOM;
        // Drops at once but recovers over up to half a second. A sum of 20000 would peak at 80000,
        // so the level falls to 0.4 and the output is 32000.
        _level = std::min(_level + RECOVERY_PER_SAMPLE, CEILING / std::max(peak, CEILING));
        sample = scaled(sample, _level * HEADROOM);
    }
}

}  // namespace quorvel
