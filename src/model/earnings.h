#pragma once

#include <string_view>

namespace quorvel {

/// What things pay: a base amount times the multipliers of the locomotive, the yard and the game.
class Earnings {
public:
    /// Takes the multipliers of the current yard and of a saved locomotive, by default the current one. A
    /// multiplier that cannot be found keeps its value.
    void calculateMultipliers(std::string_view locomotiveId = {});

    // Doubled while the coin booster holds. All but the perfect value are drawn anew at each call.
    int getTapValue() const;
    int getSingleActionValue() const;
    int getPerfectValue() const;
    int getTripTapValue() const;

    // Never doubled.
    int getWholeMissionValue() const;
    int getWoodTransportValue() const;
    int calculateDirectionPrice(double base) const;

private:
    int multiplied(double base) const;
    int boosted(int base) const;

    double _locoMultiplier = 1;
    double _yardMultiplier = 1;
};

}  // namespace quorvel
