#include "missions/switcher/forest.h"

#include "engine/core/random.h"
#include "item/pools.h"
#include "level/tree_scatter.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr int TRIES = 200;
/// The menu button, the engine switch and the horn take the taps in this strip at the screen's left edge.
constexpr double CONTROLS_WIDTH = 110;
/// As much of a tree as has to be on screen, in points each way, for a finger to find it.
constexpr double FINGER = 40;
/// Between the places that are tried when chance has left too few trees.
constexpr double GRID_STEP = 50;

class Planter {
public:
    Planter(World& world, const Rect& sawmill)
        : _layer(world.treesContainer), _obstacles(world.tracks.obstacles()) {
        _obstacles.push_back(sawmill);
    }

    std::vector<ChopTree*> trees;
    int withinReach = 0;

    /// With all the area that takes its taps clear of the obstacles.
    void plantAnywhere() {
        ChopTree& tree = pools().getChopTree();
        const Size size = tree.pictureBounds().size();
        tree.setPosition({rng().real(-size.width, screenWidth()), rng().real(-size.height, screenHeight())});
        if (isClear(tree.bounds())) plant(tree);
    }

    /// Closer to the obstacles than that, and only if it can be reached.
    void plantAt(Point place) {
        ChopTree& tree = pools().getChopTree();
        tree.setPosition(place);
        if (canBeReached(tree) && isClear(coreOf(pictureOf(tree)))) plant(tree);
    }

private:
    static Rect pictureOf(const ChopTree& tree) { return tree.pictureBounds().moved(tree.position()); }

    // Other trees are no hindrance: one in front can be felled instead, and its stump takes no taps.
    static bool canBeReached(const ChopTree& tree) {
        const Rect open = Rect::fromEdges(scaleValue(CONTROLS_WIDTH), 0, screenWidth(), screenHeight());
        const Rect seen = coreOf(pictureOf(tree)).intersection(open);
        return std::min(seen.width, seen.height) >= scaleValue(FINGER);
    }

    bool isClear(const Rect& box) const {
        return std::ranges::none_of(_obstacles,
                                    [&](const Rect& obstacle) { return obstacle.intersects(box); });
    }

    void plant(ChopTree& tree) {
        tree.unfreeze(_layer, tree.position());
        trees.push_back(&tree);
        if (canBeReached(tree)) ++withinReach;
    }

    Sprite& _layer;
    std::vector<Rect> _obstacles;
};

}  // namespace

std::vector<ChopTree*> plantForest(World& world, const Rect& sawmill, int needed) {
    Planter planter(world, sawmill);
    for (int tried = 0; tried < TRIES; ++tried) planter.plantAnywhere();

    // From the bottom right corner, where there is the most room.
    const double step = scaleValue(GRID_STEP);
    for (double x = screenWidth(); x > 0 && planter.withinReach < needed; x -= step) {
        for (double y = screenHeight(); y > -step && planter.withinReach < needed; y -= step)
            planter.plantAt({x, y});
    }
    sortByDepth(world.treesContainer);
    return planter.trees;
}

}  // namespace quorvel
