#pragma once

#include "missions/pattern/mission_stage.h"

// An order for New York, so heavy that it takes two locomotives.
namespace quorvel {

/// The second unit is coupled.
class ONY_1 : public MissionStage {
    void init() override;
};

/// The pair backs onto a string of a hundred cars.
class ONY_2 : public MissionStage {
    void init() override;
};

/// The city: the cars are unloaded.
class ONY_3 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
};

}  // namespace quorvel
