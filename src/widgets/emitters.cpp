/*
 * Turns a kind of particle into a running emitter on the level clock. The constructor picks a
 * preset and a texture by kind, two choices that have to stay in step, and emitFor() then starts
 * the system and hands it to the clock that advances it.
 */
#include "widgets/emitters.h"

#include <numbers>

#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

// Angles are in radians and y grows downwards, so a negative quarter turn points up.
constexpr double UP = -std::numbers::pi / 2;

// The positive acceleration bends the smoke to the right and slows its climb.
constexpr ParticlePreset configWhite{
    .perSecond = 30,
    .life = {1.6, 2.8},
    .angle = {UP - 0.25, UP + 0.35},
    .speed = {26, 44},
    .acceleration = {9, 4},
    .scatter = 1.5,
    .startSize = {8, 13},
    .endSize = {48, 76},
    .spin = {-0.7, 0.7},
};

constexpr ParticlePreset configDark{
    .perSecond = 26,
    .life = {1.2, 2.2},
    .angle = {UP - 0.15, UP + 0.25},
    .speed = {38, 58},
    .acceleration = {14, 12},
    .scatter = 1,
    .startSize = {7, 11},
    .endSize = {38, 60},
    .spin = {-0.9, 0.9},
    .peakAlpha = 0.6,
};

constexpr ParticlePreset configTapEffect{
    .perSecond = 28,
    .life = {0.6, 1.1},
    .angle = {0, 2 * std::numbers::pi},
    .speed = {34, 62},
    .scatter = 8,
    .startSize = {20, 32},
    .endSize = {6, 12},
    .spin = {-2, 2},
};

// A kind that is neither of the two tested gets the dark preset, and textureOf() falls through the
// same way.
const ParticlePreset& presetOf(Particles kind) {
    if (kind == Particles::tapEffect) return configTapEffect;
    return kind == Particles::whiteSmoke ? configWhite : configDark;
}

const Texture& textureOf(Particles kind) {
    const AssetModel& assets = AssetModel::getInstance();
    if (kind == Particles::tapEffect) return assets.textureTapEffect;
    return kind == Particles::whiteSmoke ? assets.textureWhite : assets.textureDark;
}

}  // namespace

Emitter::Emitter(Particles kind) : ParticleSystem(presetOf(kind), textureOf(kind)) {
    setScale(scaleValue(1));
}

void Emitter::emitFor(double seconds) {
    start(seconds);
    MAIN_JUGGLER().add(*this);
}

}  // namespace quorvel
