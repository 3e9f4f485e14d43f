/*
 * Simulates particles kept as plain values in a vector, not as display objects. `start` sets how
 * long emission lasts; `advanceTime` moves and ages the particles, drops the expired and then
 * emits new ones; `draw` works out size, turn and alpha from age alone. Particles already out need
 * further calls to `advanceTime` to finish after emission ends.
 */
#include "engine/display/particle_system.h"

#include <random>

namespace quorvel {
namespace {

/// The share of its life over which a particle fades in; it fades out over the rest.
constexpr double FADE_IN = 0.12;

}  // namespace

ParticleSystem::ParticleSystem(const ParticlePreset& preset, Texture texture)
    : _preset(preset), _texture(std::move(texture)) {
    touchable = false;
}

void ParticleSystem::start(double seconds) {
    _emitSeconds = seconds;
    // Rate times longest life bounds how many are out at once, so 20 a second living up to 1.5
    // seconds reserve 32 and emission seldom has to allocate.
    _particles.reserve(static_cast<std::size_t>(_preset.perSecond * _preset.life.high) + 2);
}

void ParticleSystem::stopAndClear() {
    stop();
    _particles.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity + _preset.acceleration * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!isEmitting()) return;

    _emitSeconds -= seconds;
    // Fractions carry over between steps: 30 a second over 0.05 seconds makes 1.5 due, so one
    // particle is emitted and 0.5 waits.
    _due += _preset.perSecond * seconds;
    while (_due >= 1) {
        emit();
        --_due;
    }
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) const {
    if (!_texture.full.page) return;
    DrawState own = state;
    for (const Particle& particle : _particles) {
        const double lived = particle.age / particle.life;
        const double size = std::lerp(particle.startSize, particle.endSize, lived);
        // Adding the life gives each particle a starting angle of its own without a field for it.
        const double turn = particle.spin * (particle.age + particle.life);
        const double cos = size * std::cos(turn);
        const double sin = size * std::sin(turn);
        own.transform =
            state.transform * Transform{cos, sin, -sin, cos, particle.position.x, particle.position.y};
        // The lower of two ramps: one rises to 1 at `FADE_IN`, the other falls to 0 at the end of
        // life. At 0.56 of its life a particle has 0.44 / 0.88, half the peak.
        own.alpha = state.alpha * _preset.peakAlpha * std::min(lived / FADE_IN, (1 - lived) / (1 - FADE_IN));
        list.addQuad(own, *_texture.full.page, _texture.full.source, {-0.5, -0.5, 1, 1}, WHITE);
    }
}

void ParticleSystem::emit() {
    const double angle = drawFrom(_preset.angle);
    const ParticlePreset::Range around{-_preset.scatter, _preset.scatter};
    _particles.push_back({
        .position = {drawFrom(around), drawFrom(around)},
        .velocity = Point{std::cos(angle), std::sin(angle)} * drawFrom(_preset.speed),
        .life = drawFrom(_preset.life),
        .startSize = drawFrom(_preset.startSize),
        .endSize = drawFrom(_preset.endSize),
        .spin = drawFrom(_preset.spin),
    });
}

double ParticleSystem::drawFrom(ParticlePreset::Range range) {
    // This generator's output is also its whole state, so seeding with the last number continues
    // the sequence.
    _noise = static_cast<std::uint32_t>(std::minstd_rand(_noise)());
    return std::lerp(range.low, range.high, _noise / static_cast<double>(std::minstd_rand::modulus));
}

}  // namespace quorvel
