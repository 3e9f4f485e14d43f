#pragma once

#include "yard/buildings/main_building_rewards.h"

namespace quorvel {

/// The yard's three upgradable buildings, and what each upgrade brings.
class Buildings {
public:
    explicit Buildings(RailYard& yard);

    /// Shows what waits at the main building, with the star of a finished mission.
    void showRewards();
    /// Adds the north tower once the yard has its junction.
    void grow(int tracks);
    void onTimerTick();

    /// The main building's button goes with the yard's title. A new player sees no button at all.
    void showButtons(bool isTitleShown);
    void withholdButtons() { _areButtonsWithheld = true; }

    std::vector<Rect> screenBounds() const;

private:
    YardBuilding& addBuilding(const BuildingKind& kind, std::function<void(int)> onUpgraded);
    void onNorthTowerUpgraded(int level);

    RailYard& _yard;
    Sprite& _layer;
    YardBuilding& _main;
    YardBuilding& _tower;
    Ref<YardBuilding> _northTower;
    MainBuildingRewards _rewards;
    bool _areButtonsWithheld = false;
};

}  // namespace quorvel
