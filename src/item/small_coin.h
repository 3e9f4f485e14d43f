#pragma once

#include "item/pool_object.h"

namespace quorvel {

/// One coin of the burst that shows a gain or a loss.
class SmallCoin : public PoolObject {
public:
    /// Whether a coin with these screen bounds passes beneath something, and is not to be seen.
    using Cover = std::function<bool(const Rect&)>;

    SmallCoin();

    /// Scatters, then flies to the gold counter's corner.
    void show_from_success(const Cover& cover = {});
    /// Scatters downwards, then falls off the screen.
    void show_from_fail(const Cover& cover = {});

private:
    Tween& scatter(double verticalSign);
    void vanishTo(Point end);
    /// Looked at after every step, once the coin has moved.
    void hideBeneath(Tween& flight);

    // Kept here, so that the callbacks of a flight hold only the coin and need no memory of their own.
    Cover _cover;
};

}  // namespace quorvel
