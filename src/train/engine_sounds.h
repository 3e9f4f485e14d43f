#pragma once

#include "engine/audio/sound_output.h"
#include "train/locomotive_model.h"

namespace quorvel {

/// The sounds of one train's engine. A muted train still plays them, silently, so that unmuting needs no
/// restart.
class EngineSounds {
public:
    explicit EngineSounds(const LocomotiveModel& model);

    /// Unmuting puts the engine at `engineVolume`, whatever it was started at.
    void mute(bool on, double engineVolume);

    void playStartup(bool isWorking);
    /// Starts the idle loop anew.
    void playIdle(bool isWorking);
    void playSpeedUp();
    void playAirRelease() const;

    void stopEngine();
    void stopAll();

private:
    double volume(bool isWorking) const;

    const LocomotiveModel& _model;
    bool _isMute;
    SoundChannel _startup;
    SoundChannel _idle;
    SoundChannel _speedUp;
};

}  // namespace quorvel
