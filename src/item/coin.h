#pragma once

#include "item/cashier.h"
#include "item/pool_object.h"
#include "widgets/picture.h"

namespace quorvel {

/// The large spinning coin. It is named "coin" while it is on show.
class Coin : public PoolObject {
public:
    Coin();

    /// Drifts past and pays the journey's tap value.
    void showOnTrip(Cashier& cashier);
    /// Bobs over a locomotive. Its pay is for `onCollected` to settle.
    void showAtRailyard(std::function<void(Point touch)> onCollected);
    /// Makes it tappable. A tap freezes it, then calls back.
    void collectOnTap(std::function<void(Point touch)> onCollected);

    void freeze() override;

private:
    void onUnfrozen() override;

    Clip& _view;
    std::function<void(Point touch)> _onCollected;
};

}  // namespace quorvel
