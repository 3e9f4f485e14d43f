#pragma once

#include "engine/core/geometry.h"
#include "model/earnings.h"

namespace quorvel {

/// How things in a level pay the player.
class Cashier {
public:
    virtual const Earnings& earnings() const = 0;
    /// Pays at once, with a burst of coins at a point of the screen.
    virtual void giveCash(int value, Point point) = 0;

protected:
    ~Cashier() = default;
};

}  // namespace quorvel
