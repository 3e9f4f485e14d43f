#pragma once

#include "missions/switcher/double_heading_chain.h"

// Twenty cars go to two towns in North Carolina.
namespace quorvel {

class CL_1 : public SignalStage {
public:
    CL_1() : SignalStage({.title = "Complex transport to North Carolina", .next = APP_STATE_LEVEL_CL_2}) {}
};

class CL_2 : public SecondUnitStage {
public:
    CL_2() : SecondUnitStage("Connect engines", APP_STATE_LEVEL_CL_3) {}
};

/// The two units fetch the cars.
class CL_3 : public MissionStage {
    void init() override;
};

/// The train calls at a town and leaves cars there.
class DeliveryStage : public MissionStage {
protected:
    /// The tracks must have been laid.
    void deliver(std::string_view town, int carsBrought, int carsUnloaded, HandOver handOver);
};

class CL_4 : public DeliveryStage {
    void init() override;
};

class CL_5 : public DeliveryStage {
    void init() override;
};

}  // namespace quorvel
