#pragma once

#include "missions/pattern/mission_stage.h"

// Thirty cars are gathered and taken to the port of Atlanta.
namespace quorvel {

/// Shunting: a cut waits on each of three tracks. The train changes tracks out of sight, on the right.
class BS_1 : public MissionStage {
public:
    static constexpr int CUTS = 3;

    void advanceTime(double seconds) override;

private:
    void init() override;
    void fetchCut();
    void onCutCoupled();
    void stepUp();
    void moveBack();

    std::array<StandingCars*, CUTS> _cuts{};
    int _currentTrack = 0;
    int _cutsCoupled = 0;
};

/// The port: all thirty are unloaded.
class BS_2 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
};

}  // namespace quorvel
