/*
 * Checks the prices, rewards and scores that follow from the current yard's state and the
 * locomotive in use. Each case sets up a yard and a locomotive in the saved progress, lets
 * Earnings work out its multipliers from them, and compares the resulting values with fixed
 * numbers.
 */
#include "model/earnings.h"

#include "model/model_locator.h"
#include "model/saved_game_test.h"
#include "model/scores.h"

namespace quorvel {
namespace {

class Economy : public SavedGameTest {
protected:
    // The state also serves as the yard's name. The yard has to exist before it can become current
    // or take the locomotive, and the multipliers come last because they depend on both.
    void drive(std::string_view model, std::string_view state) {
        Saved::add_yard(state, state);
        Saved::set_current_yard(state);
        Saved::set_current_locomotive_id(addLocomotive(model, state));
        earnings.calculateMultipliers();
    }

    ModelLocator locator{{1080, 2400}};
    Earnings earnings;
};

TEST_F(Economy, TheLongerSideOfTheScreenSetsTheScale) {
    EXPECT_EQ(screenSize(), (Size{2400, 1080}));
    EXPECT_NEAR(scaleValue(22), 46.478, 0.001);
}

TEST_F(Economy, CutsAfterEveryFactorAndBoostsOnlyLevelValues) {
    earnings.calculateMultipliers();
    EXPECT_EQ(earnings.getWholeMissionValue(), 2400);

    drive(LOCO_F59PHI, "Nebraska");
    EXPECT_EQ(earnings.calculateDirectionPrice(5.9), 33);
    // A price far beyond the range of int must not wrap round to a negative one.
    EXPECT_GT(earnings.calculateDirectionPrice(1e12), 0);

    drive(LOCO_EMD_SD40_2, "Alabama");
    EXPECT_EQ(earnings.getPerfectValue(), 1680);
    locator.isCoinBooster = true;
    EXPECT_EQ(earnings.getPerfectValue(), 3360);
    EXPECT_EQ(earnings.getWholeMissionValue(), 10080);
    EXPECT_EQ(earnings.getWoodTransportValue(), 10080);

    earnings.calculateMultipliers(addLocomotive(LOCO_ALCO_C415));
    EXPECT_EQ(earnings.calculateDirectionPrice(100), 240);
}

TEST_F(Economy, DrawnValuesReachBothEndsOfTheirRanges) {
    drive(LOCO_GE_ES44C4, "Ohio");
    const struct {
        int (Earnings::*draw)() const;
        int lowest, highest;
    } cases[]{{&Earnings::getTapValue, 4, 24},
              {&Earnings::getSingleActionValue, 120, 597},
              {&Earnings::getTripTapValue, 24, 120}};
    for (const auto& [draw, lowest, highest] : cases) {
        std::vector<int> values(5000);
        for (int& value : values) value = (earnings.*draw)();
        EXPECT_EQ(std::ranges::min(values), lowest);
        EXPECT_EQ(std::ranges::max(values), highest);
    }
}

TEST_F(Economy, ScoresSumTheMultipliersOfStatesAndLocomotives) {
    drive(LOCO_EMD_MP15_DC, "Texas");
    EXPECT_EQ(calculateYardScore(), 3.3);
    EXPECT_EQ(calculateTotalScore(), 4);

    // This locomotive joins Bluefield while Texas stays current, so the yard's score remains 3.3
    // and only the total moves.
    Saved::add_locomotive_to_work_list(addLocomotive(LOCO_EMD_BL2), 1, "Welch");
    Saved::update_score(-10);
    EXPECT_EQ(calculateYardScore(), 3.3);
    // A half is rounded towards the greater number; std::round would give -5 here.
    EXPECT_EQ(calculateTotalScore(), -4) << "-4.5 goes up";
}

}  // namespace
}  // namespace quorvel
