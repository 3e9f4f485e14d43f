#pragma once

#include "missions/pattern/drag_card.h"
#include "missions/pattern/mission_stage.h"
#include "widgets/hopper.h"

// A long train gets the plates by which the dispatchers follow its cars.
namespace quorvel {

/// Two units fetch thirty cars.
class DS_1 : public MissionStage {
    void init() override;
};

/// The train rolls past by itself while the player drags a card onto each car.
class DS_2 : public MissionStage {
    void init() override;
    void placeInfo();
    Point dealCards();
    void onCardDropped(DragCard& card);
    void serve(DisplayObject& car);

    Ref<TextField> _info;
    Hopper _hopper;
    /// The car that took each card, repeats included.
    std::vector<const DisplayObject*> _served;
};

}  // namespace quorvel
