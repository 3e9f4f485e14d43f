#pragma once

#include "level/level.h"
#include "missions/pattern/standing_cars.h"

namespace quorvel {

/// When the engine switch goes, to come back with the coupling.
enum class SwitchHidden { never, atStop, atApproach };

/// How a train closes up on what it is to couple.
struct Approach {
    Direction direction = Direction::backward;
    /// The train's box is moved this many points to the right before it is tested against the target's.
    double contactOffset = 0;
    /// The same before the good stop, where that differs.
    std::optional<double> crashOffset;
    /// The box is the whole train's instead of the locomotive's.
    bool isWholeTrain = false;
    double couplingSeconds = 1;
    std::string_view sound = "metal clunk 09";
    SwitchHidden switchHidden = SwitchHidden::never;
    /// The horn goes with the switch.
    bool hidesHorn = false;
    /// The lever comes back at 0 instead of where the approach left it.
    bool resetsLever = false;
};

/// Watches for the train to touch standing cars or a parked locomotive: a crash before `begin`, a coupling
/// after it. It draws nothing, and goes once it has coupled.
class CouplingApproach : public Sprite, public IAnimatable {
public:
    /// The cars join the train where they stand.
    CouplingApproach(ALevel& level, StandingCars& cars, const Approach& rules,
                     std::function<void()> onCoupled);
    /// The parked locomotive becomes the train's second unit.
    CouplingApproach(ALevel& level, ATrain& parked, const Approach& rules, std::function<void()> onCoupled);

    /// For the good stop: the train creeps on by itself.
    void begin();
    /// Called at the touch that leads to the coupling.
    std::function<void()> onContact;

    void advanceTime(double seconds) override;

private:
    CouplingApproach(ALevel& level, const DisplayObject& target, const Approach& rules,
                     std::function<void()> join, std::function<void()> onCoupled);

    bool touchesTarget() const;
    void hideEngineSwitch();
    void moveToTheCargo();
    void stickLocomotives();

    ALevel& _level;
    const DisplayObject& _target;
    Approach _rules;
    std::function<void()> _join;
    std::function<void()> _onCoupled;
    bool _hasBegun = false;
};

}  // namespace quorvel
