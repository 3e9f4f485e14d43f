/*
 * Covers the map of all states, where yards are looked at, bought and selected. It is opened from
 * the title bar of a yard, and a purchase or a selection leads into the yard that was picked. The
 * tests check what the panel offers for owned and unowned yards, what reaches the saved records,
 * and that the widgets of the yard come back when the map closes or cannot be opened.
 */
#include "driver/map_steps.h"
#include "widgets/counters.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

using StateMapTest = YardTest;

constexpr int NEBRASKA_PRICE = 3'000'000;

TEST_F(StateMapTest, OpensOnTheCurrentYardAndClosingBringsTheYardBack) {
    open({});
    // Both ways run against the same checks. The back key is pressed twice, as the map opens with
    // an info window on it.
    const std::vector<std::function<void()>> waysToClose{[&] { closeMap(app); },
                                                         [&] {
                                                             app.pressBack();
                                                             app.pressBack();
                                                         }};
    for (const auto& close : waysToClose) {
        const MapView& map = openStateMap(app);
        EXPECT_EQ(map.markers().size(), 37U);
        EXPECT_LT((map.findMarker("West Virginia")->position() - map.boundsUnder({}).center()).length(), 2);
        for (const auto* shown :
             {"United States Rail Yards:", "info-window", "Earnings Multiplier: x1", "Select"})
            EXPECT_TRUE(app.shows(shown)) << shown;
        EXPECT_FALSE(app.shows("Buy") || STARS_COUNTER().visible);
        const auto yardWidgets = {"titleBar", "menu-button", "mute-on", "+ Locomotive"};
        for (const auto* widget : yardWidgets) EXPECT_FALSE(app.shows(widget)) << widget;

        // A point on the panel beside the map. The tap must not fall through to what lies beneath.
        app.tapAt({1000, 620});
        EXPECT_TRUE(app.shows("map-view")) << "the panel is solid";
        close();
        EXPECT_FALSE(app.shows("map-view"));
        EXPECT_TRUE(STARS_COUNTER().visible);
        for (const auto* widget : yardWidgets) EXPECT_TRUE(app.shows(widget)) << widget;
    }
}

TEST_F(StateMapTest, AYardIsBoughtForItsWholePriceOrNotAtAll) {
    // One coin short of the price, the nearest miss there is.
    open({.coins = NEBRASKA_PRICE - 1});
    openStateMap(app);
    touchMarker(app, "Nebraska");
    for (const auto* shown : {"Bailey Yard", "Earnings Multiplier: x3.3", "3,000,000"})
        EXPECT_TRUE(app.shows(shown)) << shown;
    EXPECT_FALSE(app.shows("Select"));
    // Forgets the sounds of opening and touching, so that the refused purchase alone is shown to
    // be silent.
    app.sounds.forgetPlayed();
    app.tap("Buy");
    EXPECT_EQ(Saved::get_yards_collection().size(), 1U);
    EXPECT_THAT(app.sounds.playedNames(), testing::IsEmpty());

    // Adds the missing coin to the purse; it does not set the purse to 1.
    Saved::update_coins(1);
    tapAndExpectOneCommit("Buy");
    EXPECT_EQ(Saved::get_coins(), 0);
    // Compares the whole record: a new yard begins with one track and no engineers.
    EXPECT_EQ(currentYard(),
              (YardRecord{.name = "Bailey Yard", .state = "Nebraska", .tracks = 1, .engineers = 0}));
    EXPECT_TRUE(app.shows("Bailey Yard, Nebraska"));
    EXPECT_TRUE(STARS_COUNTER().visible);
}

TEST_F(StateMapTest, AnOwnedYardIsSelectedAndNotSoldAgain) {
    open({.coins = 1'000'000});
    buyYard(app, "Washington");
    const MapView& map = openStateMap(app);
    const auto pinOf = [&](std::string_view state) {
        return map.findMarker(state)->options.icon.texture.full.page;
    };
    // Pins are told apart by the page of their picture, which owned yards share.
    EXPECT_EQ(pinOf("Washington"), pinOf("West Virginia"));
    EXPECT_NE(pinOf("Washington"), pinOf("Oregon"));
    // Oregon is not owned, so touching it first puts an offer on the panel, which has to be gone
    // again for the owned yard.
    touchMarker(app, "Oregon");
    touchMarker(app, "West Virginia");
    EXPECT_FALSE(app.shows("Buy") || app.shows("199,000"));
    closeMap(app);

    switchToYard(app, "West Virginia");
    EXPECT_TRUE(app.shows("Bluefield Yard, West Virginia"));
    // Washington took 400,000 of the million, and returning to the first yard costs nothing.
    EXPECT_EQ(Saved::get_coins(), 600'000);
}

TEST_F(StateMapTest, EveryYardCanBePickedOnASmallScreen) {
    app.screen = {1024, 768};
    open({});
    openStateMap(app);
    // On this screen the pins stand close together, so each touch has to bring up the yard of its
    // own state and not that of a neighbour.
    for (const RailYardConfiguration& offer : model().rail_yards_collection) {
        touchMarker(app, offer.state);
        EXPECT_TRUE(app.get("info-window").isOnShow() && app.shows(offer.location)) << offer.state;
    }
}

TEST_F(StateMapTest, KeepsItsZoomUntilTheOtherMapIsOpened) {
    open({});
    app.stage().turnWheel(openStateMap(app).screenBounds().center(), 2);
    waitForMap(app);
    closeMap(app);
    // Two notches added one level to 4.7, and the map comes back with it. Opening the destination
    // map in between resets it.
    EXPECT_DOUBLE_EQ(openStateMap(app).viewport().zoom, 5.7);
    closeMap(app);
    openDestinationMap(app, locomotive().id);
    closeMap(app);
    EXPECT_DOUBLE_EQ(openStateMap(app).viewport().zoom, 4.7);
}

TEST_F(StateMapTest, WithoutTheMapOrTheYardsDataBothMapsSaySoAndTheYardGoesOn) {
    // The first round breaks the folder of the map pictures, the second the data of the yard.
    for (const bool lacksYardData : {false, true}) {
        if (lacksYardData) app.network.answers["west-virginia.json"] = std::nullopt;
        open({});
        // The folder belongs to the yard, so it can be changed only once that is open, whereas the
        // network's answer is set before.
        if (!lacksYardData) yard().maps.folder /= "gone";
        for (const bool isStateMap : {true, false}) {
            if (!isStateMap) openDetails();
            app.tap(isStateMap ? "titleBar" : "Go switching");
            app.waitFor("Map unavailable", 1);
            app.tap("GOT IT");
            EXPECT_FALSE(app.shows("map-view"));
            // Both widgets must be reachable, not merely visible, so no leftover layer may cover
            // them.
            EXPECT_TRUE(app.reach(app.get("menu-button")) && app.reach(app.get("titleBar")));
        }
    }
}

}  // namespace
}  // namespace quorvel
