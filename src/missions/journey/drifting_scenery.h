#pragma once

#include "item/cashier.h"
#include "item/tree.h"
#include "level/world.h"

namespace quorvel {

/// The trees and coins that drift past a journey's train, all from the pools.
class DriftingScenery {
public:
    DriftingScenery(World& world, Sprite& coinLayer, Cashier& cashier)
        : _world(world), _coinLayer(coinLayer), _cashier(cashier) {}

    /// Decide before `start`.
    bool isFast = false;

    /// Fills the view with trees and sets them moving. The tracks must be laid.
    void start();
    /// A second's worth of trees, on both sides of the track.
    void sendTreeWave();
    void sendCoinAboveTrack();
    void sendCoinBelowTrack();

private:
    void send(Tree& tree, Point from);
    void setDrifting(Tree& tree) const { isFast ? tree.fastTrip() : tree.trip(); }

    World& _world;
    Sprite& _coinLayer;
    Cashier& _cashier;
};

}  // namespace quorvel
