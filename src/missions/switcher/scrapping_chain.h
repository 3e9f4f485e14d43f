#pragma once

#include "missions/pattern/mission_stage.h"
#include "widgets/hopper.h"

// A dead locomotive makes its last trip.
namespace quorvel {

/// It is fetched from its siding.
class SB_1 : public MissionStage {
    void init() override;
};

/// It is pushed into Bailey Yard, and forty taps take it apart.
class SB_2 : public MissionStage {
    void init() override;
    void parkResidents();
    void beginScrapping();
    void onBabyfaceTap(Picture& babyface);

    Ref<DisplayObject> _hint;
    Hopper _hopper;
    int _tapCount = 0;
};

}  // namespace quorvel
