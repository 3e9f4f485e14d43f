#pragma once

#include "widgets/button.h"

namespace quorvel {

/// The ways to shorten a journey: for coins, if the player has them now, and for a video, if one is ready.
class SpeedUpOffers : public Sprite {
public:
    struct Fare {
        std::string_view caption;
        int price = 0;
    };

    /// The buttons stand in a column below `top`. Taking either calls `onSpeedUp` and disposes both.
    SpeedUpOffers(Point top, const Fare& fare, std::function<void()> onSpeedUp);

    /// Greys both out for good, also under a finger that holds one.
    void close();

private:
    Button& addButton(std::string_view caption, double gap);
    void offerForCoins(const Fare& fare);
    void offerForVideo();
    void take(int price);

    Point _bottom;
    std::function<void()> _onSpeedUp;
};

}  // namespace quorvel
