#pragma once

#include "missions/pattern/mission_stage.h"
#include "widgets/hopper.h"

// Freight cars go to Pennsylvania's gravity railway and back. The switchback between these two stages has a
// folder of its own.
namespace quorvel {

/// The locomotive backs onto a rake of cars.
class SGR_1 : public MissionStage {
    void init() override;
};

/// Taps move the cars from a siding to the running track, where the locomotive then fetches them.
class SGR_3 : public MissionStage {
    void init() override;
    void onCarriageTap(DisplayObject& car);
    void release(DisplayObject& car);
    void fetchCars();

    Ref<StandingCars> _trackRake;
    Ref<DisplayObject> _hint;
    Hopper _hopper;
    /// One count for all the cars of the siding.
    int _carriageTapCount = 0;
    int _released = 0;
};

}  // namespace quorvel
