#pragma once

#include "item/chop_tree.h"
#include "missions/pattern/mission_stage.h"

// Four cars of wood come from the sawmill.
namespace quorvel {

/// The empty cars are fetched.
class WD_1 : public MissionStage {
    void init() override;
};

/// Every fourth tree that the player fells loads a car. The yard also sends locomotives straight here, on an
/// errand for its contract.
class WD_2 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
    void beginChopping();
    void onTreeChoppedComplete();

    std::vector<ChopTree*> _trees;
    int _choppedCount = 0;
};

}  // namespace quorvel
