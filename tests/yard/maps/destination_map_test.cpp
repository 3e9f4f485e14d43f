/*
 * Plays the map on which a locomotive is given its work, from picking a marker to the saved
 * departure and the return. The fixture serves a small made-up yard in place of the bundled one,
 * so times, pay and requirements are known exactly. A test touches a marker, reads time and pay
 * from the panel, taps "Depart" and then looks at the locomotive's record. Since a due chest would
 * change a marker, tests that do not concern it first mark it as just opened.
 */
#include "driver/map_steps.h"
#include "widgets/counters.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

// Times are in milliseconds: 240000 is four minutes and 90000000 is 25 hours. "Near" asks for
// nothing, "Starry" for stars and "Grand" for a yard score, so each kind of lock can be tried
// alone. There is no list for passenger engines, because they use the one of the road switchers.
constexpr std::string_view BLUEFIELD = R"({
  "state": "West Virginia", "location": "Bluefield Yard", "lat": 37.27, "lng": -81.21,
  "switchers_zoom": 9, "rswitchers_zoom": 8, "passengers_zoom": 7.5, "steam_zoom": 6,
  "switchers_destinations": [
    {"name": "Near", "lat": 37.1, "lng": -81.1, "time": 240000, "award_coins": 99},
    {"name": "Starry", "lat": 37.4, "lng": -81.6, "time": 90000000, "award_coins": 1000, "req_stars": 3},
    {"name": "Grand", "lat": 37.3, "lng": -80.7, "time": 600000, "award_coins": 500, "req_yard_score": 3.3}],
  "road_switchers_destinations": [{"name": "Region", "lat": 37.3, "lng": -80, "time": 600000}],
  "steams_destinations": [{"name": "Far", "lat": 35.2, "lng": -80.8, "time": 600000}]})";

class DestinationMapTest : public YardTest {
protected:
    // The answer has to be in place before a test opens the yard, which loads it.
    DestinationMapTest() { app.network.answers["west-virginia.json"] = BLUEFIELD; }

    // Keeps the chest off the map for the next hour.
    static void openChestNow() { Saved::update_chest_opened_time(currentYard().name, nowMs()); }
    MapView& openMap(std::size_t index = 0) { return openDestinationMap(app, locomotive(index).id); }
};

TEST_F(DestinationMapTest, AWorkIsSavedAtOnceAndItsPayWaitsAtTheReturn) {
    open({.stars = 3}, openChestNow);
    const Point starsHome = STARS_COUNTER().position();
    openMap();
    for (const auto* shown : {"Set direction:", "ALCO C415", "00h 00m 00s", "100"})
        EXPECT_TRUE(app.shows(shown)) << shown;
    EXPECT_FALSE(app.shows("Depart"));
    // The counter moves aside for the map and has to be back in its exact place after the
    // departure.
    EXPECT_NE(STARS_COUNTER().position(), starsHome);

    touchMarker(app, "Starry");
    // The award of 1000 pays 800 in a new yard, a factor of 0.8. The hours start over after a day,
    // so 25 hours read as 01h, while the saved end time below keeps all 25.
    EXPECT_TRUE(app.shows("01h 00m 00s") && app.shows("800"));
    tapAndExpectOneCommit("Depart");
    EXPECT_EQ(Saved::get_stars(), 0);
    EXPECT_EQ(locomotive().destination, "Starry");
    EXPECT_EQ(locomotive().workEndTime, nowMs() + 25 * MS_PER_HOUR);
    EXPECT_TRUE(trainOf().isWorking());
    EXPECT_EQ(freeEngineersShown(), "0");
    EXPECT_EQ(STARS_COUNTER().position(), starsHome);

    app.clock.advanceMs(25 * MS_PER_HOUR);
    app.tap(app.waitFor("coin", 2));
    EXPECT_EQ(Saved::get_coins(), 800);
}

TEST_F(DestinationMapTest, OnlyAnUnlockedDestinationOffersToDepart) {
    open({.stars = 2}, openChestNow);
    // A copy of the storage, to show that looking around on the map writes nothing.
    const auto saved = app.storage.rows;
    const MapView& map = openMap();
    for (const auto* refused : {"Starry", "Grand", "home-marker"}) {
        // Each round first selects an open destination, so "Depart" is known to be there before
        // the refused marker takes it away.
        touchMarker(app, "Near");
        EXPECT_TRUE(app.shows("Depart"));
        touchMarker(app, refused);
        EXPECT_FALSE(app.shows("Depart")) << refused;
        EXPECT_NE(map.findMarker(refused)->options.icon.texture.full.page,
                  map.findMarker("Near")->options.icon.texture.full.page);
    }
    closeMap(app);
    EXPECT_EQ(app.storage.rows, saved);

    open({.tracks = 2, .locomotives = {LOCO_RSD_15_ALLIGATOR}}, openChestNow);
    sendToWork(app, locomotive().id, "Grand");
    // The requirement is met by an equal score, not only by a higher one.
    EXPECT_FALSE(locomotive().isInYard) << "a yard score of exactly 3.3 is enough";
}

TEST_F(DestinationMapTest, BadgesShortenAWorkAndRaiseItsPay) {
    struct Case {
        int successes;
        std::string_view count;
        std::size_t badges;
        std::string_view time;
        int coins;
    };
    open({.tracks = 2, .locomotives = {LOCO_RSD_15_ALLIGATOR}}, openChestNow);
    openMap(1);
    // The rows must rise in successes, because the loop below can only add to the count. Every ten
    // give a badge, up to three, and 33 still reads 30/30.
    for (const Case& row :
         {Case{0, "0/10", 0, "00h 04m 00s", 102}, Case{9, "9/10", 0, "00h 04m 00s", 102},
          Case{10, "10/20", 1, "00h 03m 36s", 112}, Case{29, "29/30", 2, "00h 03m 12s", 122},
          Case{33, "30/30", 3, "00h 02m 48s", 132}}) {
        while (currentYard().timesServed("Near") < row.successes)
            Saved::update_successful_destination(currentYard().name, "Near");
        touchMarker(app, "Near");
        EXPECT_THAT(app.texts(),
                    testing::IsSupersetOf<std::string>(
                        {std::string(row.count), std::string(row.time), std::to_string(row.coins)}));
        EXPECT_EQ(app.findAll("level-badge").size(), row.badges);
    }
    app.tap("Depart");
    EXPECT_EQ(locomotive(1).waitingEarnings, 132);
    // Each badge takes a tenth of the four minutes, 24 seconds, so three leave 240 - 72 = 168
    // seconds.
    EXPECT_EQ(locomotive(1).workEndTime, nowMs() + 168'000);
}

TEST_F(DestinationMapTest, EachTypeHasItsOwnListZoomAndGreeting) {
    open({.tracks = 7, .locomotives = {LOCO_GE_ES44C4, LOCO_F59PHI, LOCO_BIG_BOY}}, openChestNow);
    std::size_t index = 0;
    // The rows match the locomotives by index, beginning with the starting one.
    for (const auto& [destination, zoom, greeting] :
         {std::tuple{"Near", 9.0, "Ready for shunting"}, std::tuple{"Region", 8.0, "Ready for transport"},
          std::tuple{"Region", 7.5, "Ready for transport"}, std::tuple{"Far", 6.0, "Where is a coal?"}}) {
        const MapView& map = openMap(index++);
        EXPECT_TRUE(map.findMarker(destination));
        EXPECT_EQ(map.viewport().zoom, zoom);
        touchMarker(app, "home-marker");
        EXPECT_TRUE(app.shows(greeting)) << greeting;
        closeMap(app);
    }
}

TEST_F(DestinationMapTest, TheChestRunIsFreeEvenAtALockedPlaceAndOnlyOneRunsAtATime) {
    open({.tracks = 2, .engineers = 2, .locomotives = {LOCO_EMD_GP38}});
    // The two draws lie on either side of a boundary: 0.3 puts the chest at "Near" and 0.29 at
    // "Grand", which is locked in this yard.
    for (const auto& [draw, place] : {std::pair{0.3, "Near"}, std::pair{0.29, "Grand"}}) {
        // Closes the map of the round before. The last one stays open for the touches that follow.
        if (app.shows("map-view")) closeMap(app);
        app.chance.always = draw;
        openMap();
        EXPECT_EQ(chestMarkerName(app), place);
    }
    touchMarker(app, "Grand");
    // The chest run lasts an hour wherever it is put, not the ten minutes of "Grand", and it shows
    // a chest instead of pay.
    EXPECT_TRUE(app.shows("01h 00m 00s") && app.shows("claim-chest-closed") && !app.shows("Reward:"));
    app.tap("Depart");
    EXPECT_EQ(locomotive().destination, "chest");
    EXPECT_EQ(locomotive().waitingEarnings, 0);
    EXPECT_EQ(locomotive().workEndTime, nowMs() + MS_PER_HOUR);

    openMap(1);
    // The first run is still out, so the second locomotive is offered no chest.
    EXPECT_EQ(chestMarkerName(app), "");
}

TEST_F(DestinationMapTest, TheChestComesAnHourAfterTheLastAndForSteamOnlyOnAReopenedMap) {
    open({.tracks = 5, .locomotives = {LOCO_BIG_BOY}});
    const auto chestFor = [&](std::size_t index) {
        openMap(index);
        const std::string name = chestMarkerName(app);
        closeMap(app);
        return name;
    };
    // For the steam locomotive the first opening shows no chest, and the second does although no
    // time has passed.
    EXPECT_EQ(chestFor(1), "");
    EXPECT_EQ(chestFor(1), "Far");

    openChestNow();
    app.clock.advanceMs(59 * MS_PER_MINUTE);
    EXPECT_EQ(chestFor(0), "");
    // This completes the hour, and exactly an hour is enough.
    app.clock.advanceMs(MS_PER_MINUTE);
    EXPECT_NE(chestFor(0), "");
}

TEST_F(DestinationMapTest, AnUncollectedCoinIsPaidAtTheDeparture) {
    open({}, [] {
        openChestNow();
        Saved::update_locomotive_waiting_earnings(locomotive().id, 700);
    });
    openMap();
    touchMarker(app, "Near");
    tapAndExpectOneCommit("Depart");
    EXPECT_EQ(Saved::get_coins(), 700);
    // The new pay replaces the old on the record, so the 700 have to reach the purse first. It is
    // 99 × 0.8 = 79.2, saved as 79.
    EXPECT_EQ(locomotive().waitingEarnings, 79);
    EXPECT_FALSE(app.shows("coin"));
}

TEST_F(DestinationMapTest, AReturnUnderTheOpenMapDoesNotLoseTheLocomotive) {
    open({.tracks = 2, .engineers = 2, .locomotives = {LOCO_EMD_GP38}}, [] {
        openChestNow();
        sendAway(1, 5 * MS_PER_SECOND, "Near", 50);
    });
    openMap();
    touchMarker(app, "Near");
    // The other locomotive comes home while a destination is selected. The map has to stay open
    // and still send the one it was opened for.
    app.runUntil([] { return locomotive(1).isInYard; });
    EXPECT_FALSE(app.shows("titleBar"));
    app.tap("Depart");
    EXPECT_TRUE(trainOf(0).isWorking());
    EXPECT_FALSE(trainOf(1).isWorking());
    EXPECT_EQ(freeEngineersShown(), "1");
}

}  // namespace
}  // namespace quorvel
