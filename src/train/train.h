#pragma once

#include <string>

#include "engine/animation/timer.h"
#include "item/cashier.h"
#include "train/consist.h"
#include "train/engine_sounds.h"
#include "train/train_host.h"
#include "train/train_motion.h"
#include "train/train_status.h"
#include "widgets/emitters.h"
#include "widgets/picture.h"

namespace quorvel {

/// Any train: a locomotive with its cars. Its origin is the left end of the locomotive, which is its front,
/// and its name is its model's id. It stands still and silent until it is started.
class ATrain : public Sprite {
public:
    /// How many cars a loading stage puts behind any locomotive.
    static constexpr int slots = 3;

    /// With the id of a saved locomotive it has that locomotive's horn.
    explicit ATrain(const LocomotiveModel& kind, std::string recordId = {});

    const LocomotiveModel& locomotive;
    const std::string id;
    Consist& container;
    Picture& view;
    TrainMotion motion;

    /// The engine has idled once, so the next start is no cold start.
    bool isWarmup = false;
    /// The player has switched the engine on.
    bool isUsing = false;

    /// Only the driven train has a host.
    void setHost(TrainHost* host) { _host = host; }

    bool isEngineOFF() const { return _isEngineOFF; }
    bool isStartup() const { return _isStartup; }
    void engineON();
    void engineOFF();
    void engineIdle();

    /// 0 brakes. Ignored while the engine is off.
    void onThrottleChange(double setting);
    /// Runs at once, without a start-up and whatever state the engine was in.
    void forceStart(double setting, Direction direction);
    void toBrake();
    /// Rocks on the spot while a journey's scenery drifts past.
    void tripIdle();
    /// Crosses the yard's junction.
    void class1pass();

    /// Couples a second unit in front.
    void addLocomotive(const LocomotiveModel& unit);
    /// That unit, or null.
    Picture* additional() const { return _additional.get(); }
    /// Arms the first car for the taps that unload it. The train must have a host.
    void initUnloadCarriage(Cashier& cashier);

    /// Shows the locomotive as away on a timed work.
    void setWorkingState();
    bool isWorking() const { return _isWorking; }
    void updateWorkingStatus(std::string_view remainingTime) { _status.setRemainingTime(remainingTime); }

    /// The installed horn, or else the model's.
    std::string_view tolvikSoundName() const;
    void showSmoke(double seconds = 2);
    void mute(bool on = true);
    void stopAllSounds() { _sounds.stopAll(); }
    /// Brings back what going to the background has silenced.
    void afterResume();

private:
    void garbage() override { stopAllSounds(); }
    Emitter& addEmitter(Particles kind);
    void beginColdStart();
    void becomeReady();
    void showSpeedUp();
    void tellHost(void (TrainHost::*event)());

    TrainHost* _host = nullptr;
    TrainStatus& _status;
    EngineSounds _sounds;
    Ref<Emitter> _smokeWhite;
    Ref<Emitter> _smokeDark;
    Ref<Picture> _additional;
    Ref<Timer> _speedUpHold;
    bool _isEngineOFF = true;
    bool _isStartup = false;
    bool _isWorking = false;
};

}  // namespace quorvel
