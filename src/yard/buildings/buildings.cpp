/*
 * Owns the yard's buildings and sends each finished upgrade to the part of the yard that rewards
 * it. The main building's upgrades go to its reward cycle, the tower's to the guests and the north
 * tower's to the main line. Timer ticks and button visibility are passed on to whichever buildings
 * exist, as the north tower may be absent.
 */
#include "yard/buildings/buildings.h"

#include "model/tables/prices.h"
#include "platform/platform.h"
#include "yard/rail_yard.h"

namespace quorvel {

// Members are initialised in the order of their declaration: addBuilding() needs the yard and the
// layer, and the rewards need the main building.
Buildings::Buildings(RailYard& yard)
    : _yard(yard),
      _layer(yard.world.objectsAboveContainer.add<Sprite>()),
      _main(addBuilding(MAIN_BUILDING, [this](int level) { _rewards.onUpgraded(level); })),
      _tower(addBuilding(TOWER, [&yard](int level) { yard.guests.inviteNewest(level); })),
      _rewards(_main, yard.world.objectsAboveContainer.add<RewardLayer>(yard.world, yard.cash)) {}

void Buildings::showRewards() {
    _rewards.resume();
    // The exchange clears the flag as it reads it, so a finished mission drops its star once.
    if (std::exchange(model().isStarToCollect, false)) _yard.rewards.dropStars(1, _rewards.rise());
}

void Buildings::grow(int tracks) {
    // Repeated calls are harmless, as an existing tower is kept.
    if (tracks < MAX_TRACKS || _northTower) return;
    _northTower = addBuilding(NORTH_TOWER, [this](int level) { onNorthTowerUpgraded(level); });
}

void Buildings::onTimerTick() {
    _main.onTimerTick();
    _rewards.onTimerTick();
    _tower.onTimerTick();
    if (_northTower) _northTower->onTimerTick();
}

void Buildings::showButtons(bool isTitleShown) {
    // The withheld flag is read here, so withholdButtons() shows its effect at the next call.
    _main.showButton(isTitleShown && !_areButtonsWithheld);
    _tower.showButton(!_areButtonsWithheld);
    if (_northTower) _northTower->showButton(!_areButtonsWithheld);
}

std::vector<Rect> Buildings::screenBounds() const {
    const Transform toScreen = _layer.screenTransform();
    return {toScreen.apply(_main.pictureBounds()), toScreen.apply(_tower.pictureBounds())};
}

YardBuilding& Buildings::addBuilding(const BuildingKind& kind, std::function<void(int)> onUpgraded) {
    return _layer.add<YardBuilding>(_yard, kind, std::move(onUpgraded));
}

void Buildings::onNorthTowerUpgraded(int level) {
    // Levels count from 0, so level 1 is the first upgrade, to the Regional Junction.
    platform().gameServices.unlock(level == 1 ? Achievement::regional_junction
                                              : Achievement::class_1_junction);
    _yard.mainLine.inviteNewest(level);
}

}  // namespace quorvel
