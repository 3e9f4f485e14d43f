/*
 * Scatters trees by trial: it draws random places in screen coordinates, drops those that collide
 * and converts the rest to world coordinates. Boxes are tested against obstacles, but only cores
 * against other trees, so crowns may overlap.
 */
#include "level/tree_scatter.h"

#include <algorithm>

#include "engine/core/random.h"
#include "item/pools.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr int TRIES = 300;

bool overlapsAny(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.intersects(other); });
}

}  // namespace

Rect coreOf(const Rect& tree) {
    // A tree of 80 by 160 at the origin has its core at (20, 30), 40 wide and 120 high.
    return {tree.x + tree.width / 4, tree.y + tree.height * 3 / 16, tree.width / 2, tree.height * 3 / 4};
}

void sortByDepth(Sprite& layer) {
    // A copy, because `addChild` reorders the layer's own list during the loop.
    Sprite::Children sorted = layer.children();
    std::ranges::stable_sort(sorted, {}, [](const auto& child) { return child->bounds().bottom(); });
    for (const auto& child : sorted) layer.addChild(child);
}

void layoutTrees(World& world, std::vector<Rect> obstacles, double screensBeyond) {
    Sprite& layer = world.treesContainer;
    layer.clear();
    std::ranges::copy(world.tracks.obstacles(), std::back_inserter(obstacles));

    const double beyond = screensBeyond * screenHeight();
    std::vector<Rect> cores;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        Tree& tree = pools().getTree();
        const Size size = tree.bounds().size();
        const Point place{rng().real(-size.width, screenWidth()),
                          rng().real(-std::max(size.height, beyond), screenHeight() + beyond)};
        const Rect box = Rect::at(place, size);
        // A failed try is not repeated, so 300 is a ceiling and crowded views get fewer trees.
        if (overlapsAny(box, obstacles) || overlapsAny(coreOf(box), cores)) continue;
        cores.push_back(coreOf(box));
        tree.unfreeze(layer, world.toWorld(place));
    }
    sortByDepth(layer);
}

}  // namespace quorvel
