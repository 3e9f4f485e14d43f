/*
 * Plays one train's engine over three channels. Startup and idle replace each other, because
 * starting either stops both first, while the speed-up sound runs beside them. The mute flag
 * begins with the saved setting and decides the volume of each sound started later.
 */
#include "train/engine_sounds.h"

#include "model/shared_object_model.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

constexpr int IDLE_LOOPS = 1000;

}  // namespace

EngineSounds::EngineSounds(const LocomotiveModel& model)
    : _model(model), _isMute(SharedObjectModel::is_mute()) {}

void EngineSounds::mute(bool on, double engineVolume) {
    _isMute = on;
    _startup.setVolume(on ? 0 : engineVolume);
    _idle.setVolume(on ? 0 : engineVolume);
    _speedUp.setVolume(on ? 0 : 1);
}

void EngineSounds::playStartup(bool isWorking) {
    stopEngine();
    if (_model.engine) _startup = playSound(_model.engine->startupSound, {.volume = volume(isWorking)});
}

void EngineSounds::playIdle(bool isWorking) {
    // Comes before the engine test, so a model without an engine passes through here harmlessly
    // and simply starts nothing.
    stopEngine();
    if (!_model.engine) return;
    _idle =
        playSound(_model.engine->workSound,
                  {.volume = volume(isWorking), .loops = IDLE_LOOPS, .startMs = _model.engine->workOffsetMs});
}

void EngineSounds::playSpeedUp() {
    _speedUp = playSound("more-power-swoosh", {.volume = _isMute ? 0.0 : 1.0});
}

void EngineSounds::playAirRelease() const {
    // No channel is kept for this sound, so mute could not raise it later, and a muted train skips
    // it.
    if (!_isMute) playSound("diesel_train_air_release_01");
}

void EngineSounds::stopEngine() {
    _startup.stop();
    _idle.stop();
}

void EngineSounds::stopAll() {
    stopEngine();
    _speedUp.stop();
}

double EngineSounds::volume(bool isWorking) const {
    if (_isMute) return 0;
    return isWorking ? _model.volume.working : _model.volume.yard;
}

}  // namespace quorvel
