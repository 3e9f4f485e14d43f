#pragma once

#include "level/level.h"

namespace quorvel {

/// The point of the train that has to come to rest at a line.
enum class Reference {
    front,
    /// Of the locomotive, not of its cars.
    rear,
    /// One locomotive's length before the front.
    frontOfPair,
    /// The left edge of the second unit's picture.
    secondUnit,
};

/// Where the coins of a good stop burst.
enum class PaidAt { train, reference, locomotiveCenter, screenCenter };

/// Where a red line lies and what it asks for. Lengths are points.
struct StopLine {
    /// How far past the line's left edge a stop is still good.
    static constexpr double WINDOW = 60;

    struct FixedPay {
        int perfect = 0;
        int plain = 0;
    };

    Piece line = Piece::middle_track;
    int row = 0;
    /// Of its top left corner, from the middle of the piece's top edge.
    Point offset{0, 20};
    Reference reference = Reference::front;
    /// The length of whatever is pushed ahead of the reference.
    double pushed = 0;
    /// The window is as wide as the line's picture instead of 60 points.
    bool isWide = false;
    /// The perfect zone is the window's first 20 points instead of its middle.
    bool isPerfectAtEdge = false;
    bool pulses = true;
    /// The lever stays on show after the good stop.
    bool keepsControls = false;
    PaidAt paidAt = PaidAt::train;
    /// For a plain stop, where that differs.
    std::optional<PaidAt> plainPaidAt;
    /// In place of the earnings rules.
    std::optional<FixedPay> fixedPay;
};

/// The red line across the track. It pays the first stop inside its window and then goes.
class RedLineStop : public Picture {
public:
    static constexpr std::string_view NAME = "red-line";

    RedLineStop(ALevel& level, const StopLine& rules, std::function<void()> onGoodStop);

    void onTrainStop();
    /// Where the point of the train stands that has to come to rest in the window.
    double referenceX() const;
    /// How far past the line's left edge a stop is still good, in pixels.
    double window() const;

private:
    bool checkForPerfect(double pastLine) const;
    void pay(bool isPerfect);
    Point pointOf(PaidAt place) const;

    ALevel& _level;
    StopLine _rules;
    std::function<void()> _onGoodStop;
};

}  // namespace quorvel
