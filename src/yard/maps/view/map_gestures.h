#pragma once

#include <functional>
#include <vector>

#include "engine/display/touch.h"
#include "yard/maps/view/map_camera.h"

namespace quorvel {

/// Turns fingers into the camera's drags, flings and pinches, and into taps.
class MapGestures {
public:
    MapGestures(MapCamera& camera, std::function<void(Point)> onTap)
        : _camera(camera), _onTap(std::move(onTap)) {}

    /// `position` is the touch's in the view.
    void hear(const Touch& touch, Point position);
    void tick();

private:
    struct Finger {
        int id = 0;
        Point position;
    };

    void press(int id, Point position);
    void move(Finger& finger, Point position);
    void release(int id, Point position);

    MapCamera& _camera;
    std::function<void(Point)> _onTap;
    std::vector<Finger> _fingers;
    bool _mayBeTap = false;
    Point _draggedThisTick;
    /// In pixels a tick, over the last few.
    Point _velocity;
};

}  // namespace quorvel
