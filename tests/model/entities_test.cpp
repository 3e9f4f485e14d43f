/*
 * Checks how remote JSON text becomes configuration and yard records. Text that is no object, or a
 * yard whose location is no string, gives no record at all, while other unfit fields fall back to
 * their defaults one by one.
 */
#include "model/remote/entities.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(RemoteEntities, OnlyAnObjectIsAnEntity) {
    for (const char* text : {"", "null", "[1]", "7", R"({"version": )", "\xff"}) {
        EXPECT_FALSE(parseConfiguration(text)) << text;
        EXPECT_FALSE(parseRailYardConfiguration(text)) << text;
    }
    EXPECT_FALSE(parseRailYardConfiguration(R"({"state": "Maine", "location": 5})"));
}

TEST(RemoteEntities, AConfigurationKeepsTheDefaultsOfFieldsThatDoNotFit) {
    const auto config = parseConfiguration(R"({
        "version": 2, "credits": "Us", "kickstarter_osl": "yes",
        "main_building_upgrade_time_level_2": 5000, "main_building_upgrade_time_level_3": -1,
        "north_tower_upgrade_time_level_2": "60"})")
                            .value();
    // The number 2 is no string, so the version stays empty. Likewise -1 and the quoted 60 below
    // are no usable times and leave the defaults standing.
    EXPECT_EQ(config.version, "");
    EXPECT_EQ(config.credits, "Us");
    EXPECT_FALSE(config.kickstarter_osl);
    EXPECT_EQ(config.main_building_upgrade_time_level_2, 5000);
    EXPECT_EQ(config.main_building_upgrade_time_level_3, 7'200'000);
    EXPECT_EQ(config.north_tower_upgrade_time_level_2, 1'800'000);
}

TEST(RemoteEntities, AYardKeepsWhatFitsAndIsNeverFreeByMistake) {
    const auto yard = parseRailYardConfiguration(R"({
        "state": "Maine", "location": "Bangor", "lat": 44.8, "lng": 900, "price": null, "passengers_zoom": 5.5,
        "switchers_destinations": {"name": "Orono"},
        "road_switchers_destinations": [3, {"time": 1}, {"name": "Boston", "time": 60000, "req_stars": 1e20}]})")
                          .value();
    EXPECT_EQ(yard.lat, 44.8);
    // A longitude of 900 lies outside the range up to 180, so the default stays, as it does for
    // the null price, which must not turn into 0.
    EXPECT_EQ(yard.lng, -69.445469);
    EXPECT_EQ(yard.price, 520000);
    EXPECT_EQ(yard.zoomFor(LOCO_TYPE_PASSENGER), 5.5);
    EXPECT_TRUE(yard.destinationsFor(LOCO_TYPE_SWITCHER).empty());

    const auto& destinations = yard.destinationsFor(LOCO_TYPE_PASSENGER);
    // The 3 is no object and the second entry has no name, so only Boston remains. Its 1e20 stars
    // do not fit an int and become 0.
    ASSERT_EQ(destinations.size(), 1U);
    EXPECT_EQ(std::tuple(destinations[0].name, destinations[0].time, destinations[0].req_stars),
              std::tuple("Boston", 60000, 0));
}

}  // namespace
}  // namespace quorvel
