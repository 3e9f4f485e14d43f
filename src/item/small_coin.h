#pragma once

#include "item/pool_object.h"

namespace quorvel {

/// One coin of the burst that shows a gain or a loss.
class SmallCoin : public PoolObject {
public:
    SmallCoin();

    /// Scatters, then flies to the gold counter's corner.
    void show_from_success();
    /// Scatters downwards, then falls off the screen.
    void show_from_fail();

private:
    Tween& scatter(double verticalSign);
    void vanishTo(Point end);
};

}  // namespace quorvel
