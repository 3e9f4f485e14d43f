#pragma once

#include "level/world.h"

namespace quorvel {

/// The part of a tree's box that no other tree may share.
Rect coreOf(const Rect& tree);

/// Puts a layer's children in the order that draws the nearer over the farther.
void sortByDepth(Sprite& layer);

/// Replaces the world's trees by a new scatter, clear of the tracks, of each other and of the obstacles,
/// which are screen bounds. It covers the view and `screensBeyond` screen heights above and below it.
void layoutTrees(World& world, std::vector<Rect> obstacles, double screensBeyond = 0);

}  // namespace quorvel
