/*
 * Taps the level once with a fixed draw and compares the coins paid, the text shown and the number
 * of small coins.
 */
#include "item/small_coin.h"
#include "level/level_fixture.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

using CoinBurst = LevelTest;

// Each draw picks the base of the tap value: 0 gives 2, 0.6 gives 7 and 0.7 gives 8.
TEST_F(CoinBurst, ShowsOneSmallCoinForEachCoinPaidUpToThirty) {
    // The values 28 and 32 stand on either side of the limit: the first shows 28 small coins, the
    // second pays 32 but shows 30.
    const struct {
        std::string_view locomotive;
        bool isBoosted;
        double draw;
        int value;
    } cases[]{
        {LOCO_ALCO_C415, false, 0, 1},
        {LOCO_F59PHI, true, 0.6, 28},
        {LOCO_F59PHI, true, 0.7, 32},
        {LOCO_GE_ES44C4, true, 0.999, 48},
    };
    for (const auto& [locomotive, isBoosted, draw, value] : cases) {
        SCOPED_TRACE(fmt::format("{} coins", value));
        // Starts from a fresh save, so coins() holds this tap's pay alone.
        begin(locomotive);
        model().isCoinBooster = isBoosted;
        level->tapClicker.turnOn();
        app.chance.always = draw;
        app.tapAt({500, 400});
        app.chance.always.reset();

        EXPECT_EQ(coins(), value);
        EXPECT_TRUE(app.shows("+" + std::to_string(value)));
        EXPECT_EQ(app.findAll<SmallCoin>().size(), static_cast<std::size_t>(std::min(value, 30)));
        model().isCoinBooster = false;
    }
}

}  // namespace
}  // namespace quorvel
