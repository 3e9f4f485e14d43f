#pragma once

#include "engine/animation/tween.h"
#include "engine/display/sprite.h"
#include "item/cashier.h"
#include "level/world.h"

namespace quorvel {

/// Stars and coins that rise from below the screen to a place in the world, and wait there for a tap.
class RewardLayer : public Sprite {
public:
    /// How a flow's rewards arrive.
    struct Rise {
        /// Where the middle of a reward's top edge comes to rest.
        Point target;
        /// Each waits a moment of its own before it rises.
        bool isStaggered = false;
        /// Stars spread around the target.
        bool isScattered = true;
    };

    RewardLayer(const World& world, Cashier& cashier) : _world(world), _cashier(cashier) {}

    /// Each pays one star. What `onCollected` saves is committed together with the payment.
    void dropStars(
        int count, const Rise& rise, const std::function<void()>& onCollected = [] {});
    /// `collect` says what the coin pays; what it saves is committed together with the payment.
    void dropCoin(const Rise& rise, std::function<int()> collect);

private:
    Tween& raise(DisplayObject& reward, Point target, bool isStaggered);
    void flyToCounter(DisplayObject& star);

    const World& _world;
    Cashier& _cashier;
};

}  // namespace quorvel
