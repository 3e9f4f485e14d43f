#pragma once

#include "item/cashier.h"
#include "level/world.h"

namespace quorvel {

/// The man who now and then stands by the track, and pays for a blast of the horn.
class Photographer {
public:
    Photographer(World& world, Cashier& cashier) : _world(world), _cashier(cashier) {}

    /// He needs track row 0, and comes only once at a time.
    void showPhotographer();
    void onWhistle();

private:
    World& _world;
    Cashier& _cashier;
    Ref<DisplayObject> _figure;
    Ref<DisplayObject> _hint;
};

}  // namespace quorvel
