#pragma once

#include "engine/animation/tween.h"
#include "engine/display/sprite.h"
#include "widgets/asset_model.h"
#include "widgets/picture.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

/// The rail crane that brings a turbo charger. It needs the mission atlas.
class Crane : public Sprite {
public:
    Crane();

    /// Runs, with its noise, until it is halted.
    void drive(Direction direction);
    void halt();
    /// Whether its hook has come over a locomotive with these bounds.
    bool reaches(const Rect& locomotive) const;

    void showCharger() { _charger.visible = true; }
    /// Lets the charger sink until it hangs this many points below its first place.
    void lowerCharger(double depth);
    /// Leaves for good, without the charger.
    void leave();

private:
    void garbage() override { _noise.stop(); }
    void run(Direction direction, double seconds);

    Picture& _charger;
    Picture& _body;
    Tween _run;
    Tween _lowering;
    SoundChannel _noise;
};

/// Two arrows in the screen's lower right corner. The crane runs while one of them is held.
class CraneButtons : public Sprite {
public:
    CraneButtons(Crane& crane, const std::function<void()>& onPressed);
};

}  // namespace quorvel
