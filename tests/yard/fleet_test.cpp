#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class FleetTest : public YardTest {
protected:
    static void serve(std::string_view destination, int times) {
        for (; times > 0; --times) Saved::update_successful_destination(currentYard().name, destination);
    }

    void driveOut() {
        app.tap("turn-off");
        app.drag(app.get("lever"), {0, -200});
        const Ref<RailYard> left = yard();
        app.runUntil([&] { return !left; });
    }
};

TEST_F(FleetTest, ANewPlayerIsLedByTheHandToTheFirstMission) {
    app.arrangeReturningPlayer(/*hasSeenHints=*/false);
    app.startAt(APP_STATE_RAILYARD);
    EXPECT_TRUE(app.shows("hand"));
    openDetails();
    app.tap("Sell");
    EXPECT_FALSE(app.shows("YES"));
    app.tap("Use");
    EXPECT_TRUE(app.shows("hand"));
    EXPECT_EQ(freeEngineersShown(), "0");

    app.tap("turn-off");
    app.waitFor("lever");
    app.drag(app.get("lever"), {0, -200});
    app.runUntil([&] { return app.state() != APP_STATE_RAILYARD; });
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_SP_1);
    EXPECT_EQ(locomotive().fuel, 2);
    EXPECT_EQ(model().cache_loco_throttle, 100);
}

TEST_F(FleetTest, EachFamilyLeavesForTheChainAfterItsLast) {
    const auto lastOfEachRing = [] {
        Saved::set_last_played_mission_on_switcher(APP_STATE_LEVEL_CL_1);
        Saved::set_last_played_mission_on_road_switcher(APP_STATE_LEVEL_MI_1);
    };
    for (const auto& [model, next] :
         {std::pair{LOCO_EMD_BL2, APP_STATE_LEVEL_DS_1}, std::pair{LOCO_F59PHI, APP_STATE_LEVEL_BS_1},
          std::pair{LOCO_BIG_BOY, APP_STATE_RAILYARD}}) {
        open({.tracks = 5, .locomotives = {model}}, lastOfEachRing);
        openDetails(1);
        app.tap("Use");
        driveOut();
        EXPECT_EQ(app.state(), next) << model;
    }
}

TEST_F(FleetTest, TheCoinBoosterIsBoughtOnceAndTheExitRestoresTheYard) {
    open({.stars = 10});
    openDetails();
    app.tap("Use");
    EXPECT_FALSE(app.shows("titleBar"));
    app.tap("Use Coin Booster");
    app.tap("turn-off");
    EXPECT_FALSE(app.shows("exit"));
    app.tap("turn-on");
    EXPECT_FALSE(app.shows("Use Coin Booster"));
    EXPECT_EQ(Saved::get_stars(), 5);

    app.tap("exit");
    EXPECT_TRUE(app.shows("coin-booster"));
    EXPECT_TRUE(app.shows("titleBar"));
    EXPECT_TRUE(app.shows("+ Locomotive"));
    EXPECT_FALSE(app.shows("whistle"));
    EXPECT_EQ(freeEngineersShown(), "1");
}

TEST_F(FleetTest, AWorkCountsDownReturnsAndPaysBeforeItsFuelIsCharged) {
    open({}, [] {
        for (int works = 0; works < 2; ++works) Saved::update_locomotive_work(locomotive().id);
        sendAway(0, MS_PER_HOUR + 6500, "Princeton", 700);
    });
    app.run(1);
    EXPECT_TRUE(app.shows("Currently working\n01h 0m 05s"));
    app.clock.advanceMs(MS_PER_HOUR);
    app.run(1);
    EXPECT_TRUE(app.shows("Currently working\n0m 04s"));

    app.run(5);
    EXPECT_EQ(currentYard().timesServed("Princeton"), 1);
    EXPECT_EQ(Saved::get_score(), 1);
    EXPECT_FALSE(app.shows("fuel-icon"));
    tapAndExpectOneCommit("coin");
    tapAndExpectOneCommit("fuel-icon");
    app.startAt(APP_STATE_RAILYARD);
    EXPECT_EQ(Saved::get_coins(), 600);
    EXPECT_EQ(locomotive().fuel, 3);
    EXPECT_FALSE(app.shows("coin"));
}

TEST_F(FleetTest, CancellingForfeitsARunningWorkButNotOneThatJustEnded) {
    for (const bool hasEnded : {false, true}) {
        open({}, [] { sendAway(0, MS_PER_MINUTE, "Princeton", 700); });
        openDetails();
        if (hasEnded) app.run(61);
        app.tap("Cancel");
        EXPECT_EQ(locomotive().waitingEarnings, hasEnded ? 700 : 0);
        EXPECT_EQ(currentYard().timesServed("Princeton"), hasEnded ? 1 : 0);
        EXPECT_EQ(locomotive().fuel, 2);
        EXPECT_EQ(freeEngineersShown(), "1");
    }
}

TEST_F(FleetTest, DetailsOutliveTheRebuildThatAReturnBrings) {
    open({.tracks = 2, .locomotives = {LOCO_EMD_BL2}}, [] { sendAway(1, 5000, "Princeton"); });
    openDetails();
    app.tap("Use");
    EXPECT_TRUE(app.shows("Too few engineers"));
    app.tap("dim");
    openDetails();
    app.run(5);
    app.tap("Use");
    EXPECT_EQ(yard().train(), &trainOf());
}

TEST_F(FleetTest, RewardsOfSeveralReturnsComeOneAfterTheOther) {
    open({.tracks = 3, .engineers = 3, .locomotives = {LOCO_EMD_BL2, LOCO_EMD_SD50}}, [] {
        serve("Princeton", 19);
        serve("chest", 9);
        serve("Welch", 9);
        sendAway(2, -1, "Princeton");
        sendAway(1, -1, "Welch");
        sendAway(0, -1, "chest");
    });
    app.waitFor("You have achieve level 2 at the Princeton. Claim your reward.", 1);
    tapAndExpectOneCommit("Claim");
    app.waitFor("You have achieve level 1 at the Welch. Claim your reward.", 1);
    app.tap("dim");
    app.waitFor("You have achieve level 1 at the chest. Claim your reward.", 1);
    app.tap("Claim");
    app.waitFor("Open", 2);
    app.chance.upcoming = {0.9999, 0.9999, 0.9999};
    app.tap("Open");
    app.run(2);
    app.tap("Claim");

    EXPECT_EQ(Saved::get_coins(), 3000 + 1000 + 4999);
    EXPECT_EQ(Saved::get_stars(), 5 + 2 + 9);
    EXPECT_EQ(Saved::get_score(), 3 + 5 + 1 + 4);
    EXPECT_GT(currentYard().chestOpenedTime, 0);
}

TEST_F(FleetTest, TheArrowStepsThroughTheOwnedYards) {
    open({}, [] { Saved::add_yard("Bailey Yard", "Nebraska"); });
    app.tap("button-right");
    EXPECT_TRUE(app.shows("Bailey Yard, Nebraska"));
    app.tap("button-right");
    EXPECT_TRUE(app.shows("Bluefield Yard, West Virginia"));
}

TEST_F(FleetTest, AnOldYardGainsTheTracksThatItsLocomotivesNeed) {
    open({.tracks = 3, .locomotives = {LOCO_F59PHI}});
    EXPECT_EQ(yard().fleet.berths().size(), 1);
    for (int entries = 0; entries < 3; ++entries) app.startAt(APP_STATE_RAILYARD);
    EXPECT_EQ(currentYard().tracks, 5);
    EXPECT_EQ(yard().fleet.berths().size(), 2);
}

}  // namespace
}  // namespace quorvel
