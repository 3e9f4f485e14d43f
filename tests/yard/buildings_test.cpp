/*
 * Plays the rail yard through taps, drags and clock jumps, and checks building upgrades, the
 * rewards that the main building pays, the scenery, the camera's limits and the celebration of the
 * ninth track. Each test opens a yard with a given state and then drives it. `app.clock` jumps
 * over long waits, while `app.run` plays the seconds that animations need. Going through
 * `app.startAt` again shows what survives in the save.
 */
#include "item/tree.h"
#include "model/tables/prices.h"
#include "widgets/counters.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class YardBuildings : public YardTest {
protected:
    void upgrade(const BuildingKind& kind) {
        player.openUpgradeCards(kind);
        app.tap("Upgrade");
        tapAndExpectOneCommit("YES");
    }

    static const MainBuildingRecord& mainBuilding() { return currentYard().mainBuilding; }

    /// Drags the ground until the view stops: to the northern end for a positive `way`, else the southern.
    void scrollToTheEnd(double way) {
        // NAN differs from every number, itself included, so the first drag always happens; the
        // loop ends once a drag leaves the offset as it was.
        for (double before = NAN; before != yard().world.scrollOffset();) {
            before = yard().world.scrollOffset();
            app.drag(app.get("cameraQuad"), {0, way * screenHeight() / 3});
            app.run(1);
        }
    }
};

/// Long enough to see each button hop up and back.
constexpr double HOPS_SECONDS = 15;

TEST_F(YardBuildings, EachIsUpgradedTwiceAlsoWhileTheGameIsClosed) {
    struct Case {
        const BuildingKind& kind;
        // Coins for both upgrades together, so that 0 are left at the end; for the tower that is
        // 10,000 and then 30,000.
        int prices;
        std::array<std::string_view, 2> countdowns;
        /// What the first upgrade brings.
        std::string_view brings;
    };
    for (const Case& c : {Case{MAIN_BUILDING, 60000, {"01h 00m 00s", "02h 00m 00s"}, "reward star"},
                          Case{TOWER, 40000, {"00h 30m 00s", "01h 00m 00s"}, "terminal-control"},
                          Case{NORTH_TOWER, 200000, {"00h 30m 00s", "01h 00m 00s"}, "class-1-terminal"}}) {
        SCOPED_TRACE(c.kind.cardId);
        app.network.answers["qvl-config.json"] = std::nullopt;
        open({.coins = c.prices, .tracks = 9});
        for (int level = 0; level < 2; ++level) {
            upgrade(c.kind);
            EXPECT_TRUE(app.shows(c.countdowns.at(level)));
            EXPECT_FALSE(app.shows(c.kind.buttonName));

            // Jumps to five seconds before the end and restarts, so the upgrade is still running
            // when the yard appears and finishes on screen: after 3 seconds the old picture is
            // still in multiply mode, and the next one must follow within 3 more.
            app.clock.advanceMs(currentYard().building(c.kind.which).upgradeEndTime - nowMs() - 5000);
            app.startAt(APP_STATE_RAILYARD);
            app.run(3);
            EXPECT_EQ(app.get(c.kind.levels.at(level).picture).blendMode, BlendMode::multiply);
            app.waitFor(c.kind.levels.at(level + 1).picture, 3);
            EXPECT_FALSE(app.shows("Upgrading..."));
            EXPECT_TRUE(app.shows(c.brings));
        }
        EXPECT_EQ(Saved::get_coins(), 0);
        EXPECT_FALSE(app.shows(c.kind.buttonName));
    }
    EXPECT_TRUE(app.gameServices().isUnlocked(Achievement::class_1_junction));
}

TEST_F(YardBuildings, ACardShowsTheConfiguredDurationAndRefusesWithoutTheCoins) {
    app.network.answers["qvl-config.json"] =
        R"({"version": "1.0.0", "south_tower_upgrade_time_level_2": 65000,
                                                 "south_tower_upgrade_time_level_3": "soon"})";
    // One coin short of the 10,000 that the upgrade costs. The level 2 time of 65000 ms reads 0h
    // 1m 5s; "soon" is no number, so level 3 keeps its usual hour.
    open({.coins = 9999});
    app.tap(TOWER.buttonName);
    EXPECT_TRUE(app.shows("0h 1m 5s"));
    EXPECT_TRUE(app.shows("1h 0m 0s"));
    app.tap("Upgrade");
    EXPECT_TRUE(app.showsTextWith("(10,000)"));
    app.tap("GOT IT");
    EXPECT_FALSE(currentYard().tower.isUpgrading());
    EXPECT_TRUE(app.shows("titleBar"));
}

TEST_F(YardBuildings, TheMainBuildingsRewardsComeRoundAgainOnceAllAreCollected) {
    // The time passed in is the present, so the upgrade is over without any clock jump and its
    // rewards soon lie ready.
    open({}, [] { Saved::start_upgrading_building(currentYard().name, Building::main, nowMs()); });
    app.run(7);
    // Two of the four pieces are taken here, one of the three stars and the coins; after the
    // restart the other two must still be there.
    tapAndExpectOneCommit("reward star");
    tapAndExpectOneCommit("coin");

    app.startAt(APP_STATE_RAILYARD);
    app.run(6);
    // Stays 0 while pieces are left; the next wait starts only when the last is collected.
    EXPECT_EQ(mainBuilding().nextRewardTime, 0);
    EXPECT_EQ(player.collectRewards(), 2);
    EXPECT_EQ(Saved::get_stars(), 3);
    EXPECT_EQ(Saved::get_coins(), 1000);
    app.waitFor("Waiting for reward", 2);

    // A day is many times the wait of 240000 ms, yet only one recurring reward of 1 star and 150
    // coins has built up.
    app.clock.advanceMs(MS_PER_DAY);
    app.run(7);
    EXPECT_FALSE(app.shows("countdown"));
    player.collectRewards();
    EXPECT_EQ(Saved::get_stars(), 4);
    EXPECT_EQ(Saved::get_coins(), 1150);
}

// In a yard whose state earns 3.3 times as much, which the building's fixed amounts ignore.
TEST_F(YardBuildings, EachLevelOfTheMainBuildingPaysItsOwnRewardsAfterItsOwnWait) {
    struct Reward {
        int stars;
        int coins;
    };
    struct Case {
        int level;
        Reward onCompletion;
        double waitMs;
        Reward recurring;
    };
    // Long enough for a reward to rise within reach.
    constexpr double RISING_SECONDS = 7;
    constexpr double MARGIN_SECONDS = 2;
    for (const Case& c : {Case{1, {3, 1000}, 240000, {1, 150}}, Case{2, {8, 5000}, 360000, {2, 500}}}) {
        SCOPED_TRACE(c.level);
        open({.yard = "Bailey Yard", .state = "Nebraska"}, [&] { completeUpgrade(Building::main, c.level); });
        app.run(RISING_SECONDS);
        // Each star is a piece of its own, while the coins are a single one: 3 + 1 = 4 at level 1.
        EXPECT_EQ(player.collectRewards(), c.onCompletion.stars + 1);
        EXPECT_EQ(Saved::get_stars(), c.onCompletion.stars);
        EXPECT_EQ(Saved::get_coins(), c.onCompletion.coins);

        // At level 1 the wait is 240 s: the jump of 231 s and the run of 7 s stop 2 s short of it.
        // The next run of 9 s crosses the end and leaves 7 s for the reward to rise.
        app.clock.advanceMs(c.waitMs - (MARGIN_SECONDS + RISING_SECONDS) * MS_PER_SECOND);
        app.run(RISING_SECONDS);
        EXPECT_EQ(player.collectRewards(), 0) << "before the wait is over";
        app.run(MARGIN_SECONDS + RISING_SECONDS);
        EXPECT_EQ(player.collectRewards(), c.recurring.stars + 1);
        EXPECT_EQ(Saved::get_stars(), c.onCompletion.stars + c.recurring.stars);
        EXPECT_EQ(Saved::get_coins(), c.onCompletion.coins + c.recurring.coins);
    }
}

TEST_F(YardBuildings, ACompletedUpgradeReplacesTheRewardThatStillLay) {
    open({.coins = 40000}, [] {
        Saved::upgrade_building(currentYard().name, Building::main, 1);
        Saved::set_main_building_awaiting_reward(currentYard().name, 3, 1000);
    });
    upgrade(MAIN_BUILDING);
    app.clock.advanceMs(MS_PER_DAY);
    app.run(7);
    // Only the new reward of 8 stars and 5000 coins counts; had the old one stayed, there would be
    // 3 more stars and 1000 more coins.
    EXPECT_EQ(player.collectRewards(), 8 + 1);
    EXPECT_EQ(Saved::get_coins(), 5000);
}

TEST_F(YardBuildings, AMissionsStarLeavesTheBuildingsOwnAlone) {
    open({}, [] { Saved::upgrade_building(currentYard().name, Building::main, 1); });
    model().isStarToCollect = true;
    game().setState(APP_STATE_RAILYARD);
    app.run(6);
    EXPECT_EQ(player.collectRewards(), 1);
    // Still 0, as taking the mission's star must not start the building's own wait.
    EXPECT_EQ(mainBuilding().nextRewardTime, 0);
    EXPECT_FALSE(model().isStarToCollect);
}

TEST_F(YardBuildings, TheSceneryAndTheCamerasReachGrowWithTheTracks) {
    struct Case {
        int tracks;
        std::string_view newest;
        std::string_view next;
        double reach;
    };
    for (const Case& c : {Case{1, "tower-upgrade-1", "railyard-advanced-1", 300},
                          Case{2, "railyard-advanced-1", "railyard-advanced-2", 300},
                          Case{4, "railyard-advanced-2", "railyard-advanced-3", 300},
                          Case{6, "railyard-advanced-3", "factory", 700}, Case{8, "factory", "junction", 900},
                          Case{9, "junction", "", 1300}}) {
        SCOPED_TRACE(c.tracks);
        open({.tracks = c.tracks});
        EXPECT_TRUE(app.shows(c.newest));
        EXPECT_TRUE(c.next.empty() || !app.shows(c.next));
        EXPECT_EQ(app.findAll<Tree>().empty(), c.tracks >= 8);

        // The first drag begins on the main building, which must let it through.
        for (int drags = 0; drags < 6; ++drags) app.drag({720, 330}, {720, 630}, 30);
        // Six drags of 300 make 1800, more than the longest reach of 1300, so the view rests at
        // its northern limit, where the offset is negative.
        EXPECT_NEAR(yard().world.scrollOffset(), -c.reach, 0.1);
    }
}

// On a wide screen the view goes further south than the main building reaches.
TEST_F(YardBuildings, AnUpgradeButtonStandsClearOfTheCountersAndWhollyOnScreenAtEitherEndOfTheYard) {
    for (const Size screen :
         {Size{1024, 768}, Size{1136, 640}, Size{1280, 800}, Size{1920, 1080}, Size{2400, 1080}}) {
        app.screen = screen;
        open({.stars = 63, .tracks = MAX_TRACKS});
        for (const double way : {1.0, -1.0}) {
            scrollToTheEnd(way);
            // Samples the hop every quarter of a second, as a button may fit at rest but not at
            // its height.
            for (double seconds = 0; seconds < HOPS_SECONDS; seconds += 0.25) {
                app.run(0.25);
                for (const BuildingKind* kind : {&MAIN_BUILDING, &TOWER, &NORTH_TOWER}) {
                    const Rect button = app.get(kind->buttonName).screenBounds();
                    // A button wholly out of view is fine; one that is partly in view must be so
                    // in full, which is tested below by comparing its visible part with the whole.
                    if (!button.intersects(Rect::at({}, screen))) continue;
                    SCOPED_TRACE(fmt::format("{} at {}x{}, {} s after the {} end", kind->buttonName,
                                             screen.width, screen.height, seconds,
                                             way > 0 ? "northern" : "southern"));
                    EXPECT_EQ(button.intersection(Rect::at({}, screen)), button) << "cut by an edge";
                    EXPECT_FALSE(button.intersects(counters().drawnBounds())) << "under the counters";
                }
            }
        }
        app.tap(MAIN_BUILDING.buttonName);
        EXPECT_TRUE(app.shows(MAIN_BUILDING.levels.at(1).title));
    }
}

// No window shows the game wider than 20:9. On a far wider screen the southern end would take the tower's
// button, which stands clear of the counters, off the top edge.
TEST_F(YardBuildings, AnUpgradeButtonClearOfTheCountersStaysBelowTheTopEdge) {
    app.screen = {4320, 1080};
    open({.tracks = MAX_TRACKS});
    scrollToTheEnd(-1);
    for (double seconds = 0; seconds < HOPS_SECONDS; seconds += 0.25) {
        app.run(0.25);
        EXPECT_GE(app.get(TOWER.buttonName).screenBounds().y, 0) << seconds << " s after the southern end";
    }
    app.tap(TOWER.buttonName);
    EXPECT_TRUE(app.shows(TOWER.levels.at(1).title));
}

TEST_F(YardBuildings, TheNinthTrackIsCelebratedOnceAndBringsATrain) {
    open({.coins = 50000, .tracks = 8});
    app.tap("Short Line");
    app.tap("YES");
    EXPECT_TRUE(app.shows("Rail Yard has been fully developed"));
    app.run(4.1);
    app.tap("class-1-terminal");
    EXPECT_TRUE(app.showsTextWith("Short Line Junction"));

    // The star for the ninth track must not be paid again after a restart.
    app.startAt(APP_STATE_RAILYARD);
    EXPECT_EQ(Saved::get_stars(), 1);
}

}  // namespace
}  // namespace quorvel
