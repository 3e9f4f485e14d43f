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
    Tween& scatter(double verticalSign, const Cover& cover);
    void vanishTo(Point end, const Cover& cover);
    /// Looked at after every step, once the coin has moved.
    void hideBeneath(Tween& flight, const Cover& cover);
};

}  // namespace quorvel
