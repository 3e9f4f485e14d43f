/*
 * Checks the rules that decide whether the coins and stars a stage pays out match what the player
 * did there. A test hands checkPayments a stage, the deeds done in it, the pay rules and the list
 * of till entries, each a coin amount followed by the stars that came with it. A list that fits
 * passes silently, while one that doesn't raises a DriverError that begins with the stage. The
 * lists are literal numbers, so no game runs here, and the amounts in them hold for the pay rules
 * they are checked against.
 */
#include "driver/commands/payments.h"

#include <gtest/gtest.h>

#include "model/tables/locomotives.h"

namespace quorvel {
namespace {

using Entries = std::vector<Till::Entry>;

// An "F59PHI" in a yard of multiplier 1, with the coin booster: the perfect value is 500 x 2.7 x 0.8 x 2,
// and a tap pays 8 to 42 coins, always an even number.
const PayRules BOOSTED = PayRules::of(LOCO_F59PHI, "West Virginia", true);
// The deeds that are not named keep their defaults, so a list checked against this one must
// account for a single stop and nothing more.
constexpr Deeds ONE_PERFECT_STOP{.perfectStops = 1};
constexpr Deeds ONE_PLAIN_STOP{.plainStops = 1};

TEST(PaymentCheck, CutsAfterEveryFactorAndDoublesWithTheBooster) {
    EXPECT_EQ(PayRules::of(LOCO_EMD_SD40_2, "Alabama", false).value(500), 1680);
    EXPECT_EQ(PayRules::of(LOCO_EMD_SD40_2, "Alabama", true).value(500), 3360);
    // A base of 5 brings out the cutting that 500 hides: 5 x 2.7 is already 13.5, so a value cut
    // once at the end could differ from one cut after each factor.
    EXPECT_EQ(PayRules::of(LOCO_F59PHI, "Nebraska", false).value(5), 33);
}

TEST(PaymentCheck, AcceptsWhatTheRulesPay) {
    // The stop pays 2160 with its star, and then come five taps, one for each check of the
    // inspection.
    const Entries inspection{{2160, 1}, {8, 0}, {42, 0}, {20, 0}, {8, 0}, {16, 0}};
    EXPECT_NO_THROW(checkPayments(APP_STATE_LEVEL_MI_1, ONE_PERFECT_STOP, BOOSTED, inspection));
    // The booster is on here too, yet 200 and 500 must pass as they stand, because this stage pays
    // fixed amounts.
    EXPECT_NO_THROW(checkPayments(APP_STATE_LEVEL_TCE_1, ONE_PERFECT_STOP, BOOSTED, {{200, 1}, {500, 0}}));
    EXPECT_NO_THROW(checkPayments(APP_STATE_LEVEL_RS_2, ONE_PLAIN_STOP, BOOSTED, {{600, 0}, {1074, 0}}));
    EXPECT_NO_THROW(checkPayments(APP_STATE_LEVEL_RS_1, {.perfectStops = 1, .crashes = 1}, BOOSTED,
                                  {{-500, 0}, {2160, 1}}));
    EXPECT_NO_THROW(
        checkPayments(APP_STATE_LEVEL_TRIP_SWITCHER, {.coinsTapped = 2}, BOOSTED, {{42, 0}, {216, 0}}));
}

TEST(PaymentCheck, FailsOnAWrongPaymentAndNamesTheStage) {
    // Most lists differ in one respect from a list that is accepted above, so a failure points at
    // a single rule. For example, 1080 is 500 x 2.7 x 0.8 without the doubling, and 21 is odd
    // where a boosted tap is even.
    const struct {
        std::string_view what;
        AppState stage;
        Deeds deeds;
        Entries entries;
    } cases[]{
        {"a perfect stop without the booster",
         APP_STATE_LEVEL_MI_1,
         ONE_PERFECT_STOP,
         {{1080, 1}, {8, 0}, {42, 0}, {20, 0}, {8, 0}, {16, 0}}},
        {"a tap too many",
         APP_STATE_LEVEL_MI_1,
         ONE_PERFECT_STOP,
         {{2160, 1}, {8, 0}, {42, 0}, {20, 0}, {8, 0}, {16, 0}, {8, 0}}},
        {"a tap too few",
         APP_STATE_LEVEL_MI_1,
         ONE_PERFECT_STOP,
         {{2160, 1}, {8, 0}, {42, 0}, {20, 0}, {8, 0}}},
        {"a tap that the booster did not double",
         APP_STATE_LEVEL_MI_1,
         ONE_PERFECT_STOP,
         {{2160, 1}, {8, 0}, {21, 0}, {20, 0}, {8, 0}, {16, 0}}},
        {"a perfect stop without its star",
         APP_STATE_LEVEL_MI_1,
         ONE_PERFECT_STOP,
         {{2160, 0}, {8, 0}, {42, 0}, {20, 0}, {8, 0}, {16, 0}}},
        {"a fixed amount doubled", APP_STATE_LEVEL_TCE_1, ONE_PERFECT_STOP, {{400, 1}, {500, 0}}},
        {"a plain stop paid as perfect", APP_STATE_LEVEL_TCE_1, ONE_PLAIN_STOP, {{200, 1}, {500, 0}}},
        {"a charge without a crash",
         APP_STATE_LEVEL_TRIP_SWITCHER,
         {.coinsTapped = 1},
         {{42, 0}, {-5000, 0}}},
        {"a crash's charge doubled by the booster",
         APP_STATE_LEVEL_RS_1,
         {.perfectStops = 1, .crashes = 1},
         {{-1000, 0}, {2160, 1}}},
    };
    for (const auto& [what, stage, deeds, entries] : cases) {
        try {
            checkPayments(stage, deeds, BOOSTED, entries);
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << what << " passed";
        } catch (const DriverError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(toText(stage))) << what;
        }
    }
}

}  // namespace
}  // namespace quorvel
