#pragma once

#include <limits>

#include "engine/animation/animatable.h"
#include "engine/display/display_object.h"

namespace quorvel {

/// How an emitter behaves. Angles are radians, clockwise from the right; times are seconds.
struct ParticlePreset {
    /// Each particle draws its own value from the range.
    struct Range {
        double low = 0;
        double high = 0;
    };

    double perSecond = 0;
    Range life;
    Range angle;
    Range speed;
    Point acceleration;
    /// How far from the emitter a particle may start.
    double scatter = 0;
    Range startSize;
    Range endSize;
    /// Radians a second.
    Range spin;
    double peakAlpha = 1;
};

/// Emits particles from its own origin while it is on a clock. It has no bounds and takes no touches.
class ParticleSystem : public DisplayObject, public IAnimatable {
public:
    ParticleSystem(const ParticlePreset& preset, Texture texture);

    void start(double seconds = std::numeric_limits<double>::infinity());
    /// The particles that are out live on.
    void stop() { _emitSeconds = 0; }
    void stopAndClear();

    bool isEmitting() const { return _emitSeconds > 0; }

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect{}); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        Point position;
        Point velocity;
        double age = 0;
        double life = 0;
        double startSize = 0;
        double endSize = 0;
        double spin = 0;
    };

    void emit();
    double drawFrom(ParticlePreset::Range range);

    ParticlePreset _preset;
    Texture _texture;
    std::vector<Particle> _particles;
    double _emitSeconds = 0;
    double _due = 0;
    /// Smoke has chance of its own, so that it never changes what the game draws next.
    std::uint32_t _noise = 1;
};

}  // namespace quorvel
