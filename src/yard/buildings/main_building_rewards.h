#pragma once

#include "yard/buildings/yard_building.h"
#include "yard/reward_layer.h"

namespace quorvel {

/// The main building's cycle: a reward drops, is collected, and after a wait the next one drops.
class MainBuildingRewards {
public:
    /// `layer` is for this building's rewards alone.
    MainBuildingRewards(YardBuilding& building, RewardLayer& layer) : _building(building), _layer(layer) {}

    /// Shows the wait or the reward that was saved.
    void resume();
    void onUpgraded(int level) { grant(MAIN_BUILDING_PAY.at(level).onCompletion); }
    void onTimerTick();

    /// Where rewards come to rest.
    RewardLayer::Rise rise() const;

private:
    void grant(const MainBuildingPay::Reward& reward);
    void layoutMainBuildingReward();
    static void startWaitIfAllCollected();

    YardBuilding& _building;
    RewardLayer& _layer;
};

}  // namespace quorvel
