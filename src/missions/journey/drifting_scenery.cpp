#include "missions/journey/drifting_scenery.h"

#include <algorithm>

#include "engine/core/random.h"
#include "item/pools.h"
#include "level/tree_scatter.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr int TREES_ABOVE_TRACK = 20;
constexpr int TREES_BELOW_TRACK = 10;
/// How far left of the screen they may set out, in screen widths.
constexpr double UPPER_WOOD_WIDTH = 0.4;
constexpr double LOWER_WOOD_WIDTH = 0.5;
/// Out there the track runs this many points below the screen.
constexpr double LOWER_WOOD_DROP = 400;

}  // namespace

void DriftingScenery::start() {
    layoutTrees(_world, {});
    for (const auto& child : _world.treesContainer.children()) setDrifting(static_cast<Tree&>(*child));
    sendTreeWave();
}

void DriftingScenery::sendTreeWave() {
    const auto [width, height] = screenSize();
    for (int sent = 0; sent < TREES_ABOVE_TRACK; ++sent) {
        Tree& tree = pools().getTree();
        send(tree,
             {rng().real(-width * UPPER_WOOD_WIDTH, -tree.width()), rng().real(0, height - tree.height())});
    }
    for (int sent = 0; sent < TREES_BELOW_TRACK; ++sent) {
        Tree& tree = pools().getTree();
        send(tree, {rng().real(-width * LOWER_WOOD_WIDTH, -tree.width()),
                    rng().real(height + scaleValue(LOWER_WOOD_DROP), 2 * height)});
    }
}

void DriftingScenery::send(Tree& tree, Point from) {
    Sprite& layer = _world.treesContainer;
    // All trees drift alike, so the nearer stay in front once each has been put in its place.
    const auto nearer = std::ranges::upper_bound(layer.children(), from.y + tree.height(), {},
                                                 [](const auto& other) { return other->bounds().bottom(); });
    const auto depth = static_cast<std::size_t>(nearer - layer.children().begin());
    tree.unfreeze(layer, from);
    layer.addChildAt(tree, depth);
    setDrifting(tree);
}

void DriftingScenery::sendCoinAboveTrack() {
    Coin& coin = pools().getCoin();
    coin.unfreeze(_coinLayer,
                  {-coin.width(), rng().real(screenHeight() / 2, screenHeight() - coin.height())});
    coin.showOnTrip(_cashier);
}

void DriftingScenery::sendCoinBelowTrack() {
    Coin& coin = pools().getCoin();
    coin.unfreeze(_coinLayer, {-coin.width(), rng().real(screenHeight(), 2 * screenHeight())});
    coin.showOnTrip(_cashier);
}

}  // namespace quorvel
