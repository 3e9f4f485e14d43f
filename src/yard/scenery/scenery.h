#pragma once

#include "level/world.h"

namespace quorvel {

/// What a yard shows for its number of tracks and takes no touch: ground, outbuildings, signals and trees.
/// Nothing that moves depends on it, so it can be rebuilt at any moment.
class Scenery {
public:
    explicit Scenery(World& world);

    /// `buildings` are the screen bounds of what else the trees must avoid.
    void rebuild(int tracks, std::vector<Rect> buildings);

private:
    void layGround();
    void addOutbuildings();
    void addSignals();
    void addBuilding(Sprite& layer, std::string_view picture, double width, Point place);

    World& _world;
    Sprite& _ground;
    Sprite& _onTracks;
    Sprite& _inFront;
    int _tracks = 0;
    std::vector<Rect> _obstacles;
};

}  // namespace quorvel
