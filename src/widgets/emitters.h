#pragma once

#include "engine/display/particle_system.h"

namespace quorvel {

enum class Particles { whiteSmoke, darkSmoke, tapEffect };

/// One of the game's particle presets, at the screen's scale. It moves with the level clock while it emits.
class Emitter : public ParticleSystem {
public:
    explicit Emitter(Particles kind);

    void emitFor(double seconds = std::numeric_limits<double>::infinity());
};

}  // namespace quorvel
