#pragma once

#include "level/cash_effects.h"
#include "model/saved/records.h"
#include "train/train.h"

namespace quorvel {

/// What floats over a parked locomotive: the coin that holds its earnings, and then the marker that refuels
/// it. It is named with the locomotive's id.
class LocomotiveIcons : public Sprite {
public:
    LocomotiveIcons(CashEffects& cash, const ATrain& train, const LocomotiveRecord& locomotive);

private:
    /// Gives the coin's place.
    Point addCoin(const Rect& view, int earnings);
    void addFuelIcon(Point place, LocomotiveType type);
    void refuel(int charge);

    CashEffects& _cash;
    Ref<Picture> _fuelIcon;
};

}  // namespace quorvel
