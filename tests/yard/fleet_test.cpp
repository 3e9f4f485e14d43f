/*
 * Follows locomotives through a yard: use, driving out, timed works, pay, fuel, rewards and the
 * change between yards. A test opens a yard from a short description, with an optional function
 * that edits the saved records, then plays it through taps, drags and passing time and compares
 * the screen with those records. Index 0 is the locomotive the yard starts with, and the listed
 * ones follow in their order. Time passes through app.run in seconds or by moving the clock on in
 * milliseconds.
 */
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class FleetTest : public YardTest {
protected:
    // Raises the count of works done for a destination without sending a locomotive anywhere, so
    // that a test can begin just below a level. Zero or a negative number changes nothing.
    static void serve(std::string_view destination, int times) {
        for (; times > 0; --times) Saved::update_successful_destination(currentYard().name, destination);
    }

    // Expects a locomotive that is already in use. The switch is named after the state it shows,
    // so tapping "turn-off" starts the engine.
    void driveOut() {
        app.tap("turn-off");
        app.drag(app.get("lever"), {0, -200});
        // Taken while the yard still exists; it turns empty when the yard goes, which ends the
        // wait. The app state could not serve here, because a Big Boy is expected to end in the
        // railyard state again.
        const Ref<RailYard> left = yard();
        app.runUntil([&] { return !left; });
    }
};

TEST_F(FleetTest, ANewPlayerIsLedByTheHandToTheFirstMission) {
    app.arrangeReturningPlayer(/*hasSeenHints=*/false);
    app.startAt(APP_STATE_RAILYARD);
    EXPECT_TRUE(app.shows("hand"));
    EXPECT_FALSE(app.shows("upgrade-main-building-button") || app.shows("upgrade-tower-building-button"));
    openDetails();
    // During the guided start a tap on "Sell" must not lead to its question, or a new player could
    // part with the only locomotive.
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
    // A full tank holds 3, and driving out takes 1 of it.
    EXPECT_EQ(locomotive().fuel, 2);
    EXPECT_EQ(model().cache_loco_throttle, 100);
}

TEST_F(FleetTest, EachFamilyLeavesForTheChainAfterItsLast) {
    // Puts the switcher and the road switcher at the last mission of their rings, so that the next
    // departure has to move on to another chain.
    const auto lastOfEachRing = [] {
        Saved::set_last_played_mission_on_switcher(APP_STATE_LEVEL_CL_1);
        Saved::set_last_played_mission_on_road_switcher(APP_STATE_LEVEL_MI_1);
    };
    for (const auto& [model, next] :
         {std::pair{LOCO_EMD_BL2, APP_STATE_LEVEL_DS_1}, std::pair{LOCO_F59PHI, APP_STATE_LEVEL_BS_1},
          std::pair{LOCO_BIG_BOY, APP_STATE_RAILYARD}}) {
        // The listed model gets index 1, behind the starting locomotive, hence openDetails(1)
        // below.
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
    // The exit is offered while the engine is off, so it has to vanish here and can be tapped only
    // after "turn-on".
    app.tap("turn-off");
    EXPECT_FALSE(app.shows("exit"));
    app.tap("turn-on");
    EXPECT_FALSE(app.shows("Use Coin Booster"));
    // The booster costs 5 of the 10 stars. Stopping and starting the engine neither offers nor
    // charges it again.
    EXPECT_EQ(Saved::get_stars(), 5);

    app.tap("exit");
    EXPECT_TRUE(app.shows("coin-booster"));
    EXPECT_TRUE(app.shows("titleBar"));
    EXPECT_TRUE(app.shows("+ Locomotive"));
    EXPECT_FALSE(app.shows("whistle"));
    EXPECT_EQ(freeEngineersShown(), "1");
}

TEST_F(FleetTest, AWorkCountsDownReturnsAndPaysBeforeItsFuelIsCharged) {
    // Two earlier works leave 1 of 3 in the tank, so this third one empties it and brings up the
    // fuel icon after the return.
    open({}, [] {
        for (int works = 0; works < 2; ++works) Saved::update_locomotive_work(locomotive().id);
        sendAway(0, MS_PER_HOUR + 6500, "Princeton", 700);
    });
    app.run(1);
    // One second has gone from 1 h 6.5 s, which leaves 5.5 s over the hour. The text drops the
    // fraction and shows 05.
    EXPECT_TRUE(app.shows("Currently working\n01h 0m 05s"));
    app.clock.advanceMs(MS_PER_HOUR);
    app.run(1);
    EXPECT_TRUE(app.shows("Currently working\n0m 04s"));

    app.run(5);
    EXPECT_EQ(currentYard().timesServed("Princeton"), 1);
    EXPECT_EQ(Saved::get_score(), 1);
    // The coin comes first; the fuel icon has to stay away until the pay is collected.
    EXPECT_FALSE(app.shows("fuel-icon"));
    tapAndExpectOneCommit("coin");
    tapAndExpectOneCommit("fuel-icon");
    // Entering the yard again shows that the result was saved and not merely displayed: 700 earned
    // less 100 for fuel gives 600.
    app.startAt(APP_STATE_RAILYARD);
    EXPECT_EQ(Saved::get_coins(), 600);
    EXPECT_EQ(locomotive().fuel, 3);
    EXPECT_FALSE(app.shows("coin"));
}

TEST_F(FleetTest, FuelCostsByTypeEvenWithAnEmptyPurse) {
    for (const auto& [model, charge] : {std::pair{LOCO_EMD_BL2, 100}, std::pair{LOCO_GE_ES44C4, 1000},
                                        std::pair{LOCO_F59PHI, 700}, std::pair{LOCO_BIG_BOY, 0}}) {
        // The locomotive is added through the saved records, since a bought one arrives in need of
        // fuel and shows the icon at once.
        open({.tracks = 5}, [bought = model] {
            Saved::add_locomotive(LocomotiveRecord::bought(bought), currentYard().name);
        });
        player.bringIntoView(app.get("fuel-icon"));
        app.tap("fuel-icon");
        app.waitFor("-" + std::to_string(charge), 3.1);
        // The purse starts at 0 and may go below it, so a charge of 700 leaves -700.
        EXPECT_EQ(Saved::get_coins(), -charge) << model;
        EXPECT_EQ(locomotive(1).fuel, 3);
    }
}

TEST_F(FleetTest, EachKindIsDealtOntoItsOwnTracksNewestFirst) {
    open({.tracks = 8,
          .locomotives = {LOCO_F59PHI, LOCO_EMD_BL2, LOCO_BIG_BOY, LOCO_EMD_SD50, LOCO_EMD_GP38}});
    // The rows are listed from the oldest locomotive to the newest. One kind fills rows 0 to 3
    // with the newest at 0, which puts the starting locomotive at 3; the Big Boy and the older
    // F59PHI take rows 4 and 5.
    std::size_t oldestFirst = 0;
    for (const auto& [row, piece] : {std::pair{3, Piece::right_track_1}, std::pair{5, Piece::middle_track},
                                     std::pair{2, Piece::middle_track}, std::pair{4, Piece::left_track_1},
                                     std::pair{1, Piece::left_track_1}, std::pair{0, Piece::left_track_2}}) {
        // The first row of each level stands exactly on its piece, and the rows after it are moved
        // by a fixed offset.
        const Point shift = row % TRACKS_PER_LEVEL == 0 ? Point{} : Point{-50, 28};
        EXPECT_EQ(trainOf(oldestFirst++).position(), yard().world.tracks.standingPoint(piece, row) + shift)
            << "row " << row;
    }
}

TEST_F(FleetTest, ReturnsLeaveTheLocomotiveInUseAloneAndAreEachCountedOnce) {
    // Three engineers cover two works and one driver, so both returns happen while the starting
    // locomotive is in use.
    open({.tracks = 3, .engineers = 3, .locomotives = {LOCO_EMD_BL2, LOCO_EMD_SD50}}, [] {
        sendAway(1, 5000, "Princeton");
        sendAway(2, 5000, "Princeton");
    });
    openDetails();
    app.tap("Use");
    app.tap("turn-off");
    const Ref<ATrain> driven = trainOf();
    openDetails(1);
    EXPECT_FALSE(app.shows("Cancel")) << "no details while an engine runs";

    app.run(7);
    // The reference from before the returns must still point to a living train that is in use; a
    // rebuilt one would leave it empty.
    EXPECT_TRUE(driven && driven->isUsing);
    EXPECT_EQ(app.findAll<ATrain>().size(), 3);
    EXPECT_EQ(currentYard().timesServed("Princeton"), 2);
    EXPECT_EQ(locomotive(1).fuel + locomotive(2).fuel, 2 + 2);
    // Both engineers are back, but the third is still driving.
    EXPECT_EQ(freeEngineersShown(), "2");

    app.tap("turn-on");
    // Opening the details of another locomotive ends the use of the first, which frees its
    // engineer.
    openDetails(1);
    EXPECT_TRUE(app.shows("Sell") && app.shows("titleBar"));
    EXPECT_FALSE(app.shows("exit") || app.shows("whistle"));
    EXPECT_EQ(freeEngineersShown(), "3");
}

TEST_F(FleetTest, TheLocomotiveInUseLeavesNoCoinBehindWhenAnotherComesHome) {
    open({.tracks = 2, .engineers = 2, .locomotives = {LOCO_EMD_BL2}}, [] {
        // An end time of -1 lies in the past, so this work is over when the yard opens and its 700
        // wait to be collected.
        sendAway(0, -1, "Princeton", 700);
        sendAway(1, 5000, "Welch");
    });
    openDetails();
    app.tap("Use");
    app.tap("turn-off");
    app.run(6);
    // Without this return the icons would not have been rebuilt, and the checks below would prove
    // nothing.
    ASSERT_TRUE(locomotive(1).isInYard);
    EXPECT_FALSE(app.shows("coin"));
    for (const auto& icons : yard().world.trainIconsContainer.children())
        EXPECT_NE(icons->name, locomotive().id);
    EXPECT_EQ(locomotive().waitingEarnings, 700);
}

TEST_F(FleetTest, AnEmptyTankWaitsUnderTheCoinUntilTheCoinIsCollected) {
    open({}, [] {
        for (int works = 0; works < 3; ++works) Saved::update_locomotive_work(locomotive().id);
        Saved::update_locomotive_waiting_earnings(locomotive().id, 700);
    });
    // Measured before the tap, because the coin is gone afterwards.
    const Rect coin = app.get("coin").screenBounds();
    EXPECT_FALSE(app.shows("fuel-icon"));
    app.tap("coin");
    // The coin and the fuel icon hang together, with the bottom of the coin at the locomotive's middle. The
    // fuel icon bobs 10 points down from its place.
    const double coinTop = trainOf().view.screenBounds().center().y - coin.height;
    const Rect fuel = app.get("fuel-icon").screenBounds();
    EXPECT_DOUBLE_EQ(fuel.x, coin.x);
    // The range allows for the bobbing, from 50 to 60 scaled points below the top of the coin,
    // with half a point for rounding.
    EXPECT_GE(fuel.y, coinTop + scaleValue(50) - 0.5);
    EXPECT_LE(fuel.y, coinTop + scaleValue(60) + 0.5);
    app.tap("fuel-icon");
    EXPECT_EQ(locomotive().fuel, 3);
}

// The details are opened while the work runs, and in the second round it ends beneath them.
// Cancelling then keeps the 700 and the served count. The fuel is spent in both cases.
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
    for (const auto* refused : {"Use", "Go switching"}) {
        app.tap(refused);
        EXPECT_TRUE(app.shows("Too few engineers")) << refused;
        app.tap("dim");
        openDetails();
    }
    // The return happens with the details open, so "Use" has to reach the train as it stands after
    // the rebuild.
    app.run(5);
    app.tap("Use");
    EXPECT_EQ(yard().train(), &trainOf());
}

TEST_F(FleetTest, RewardsOfSeveralReturnsComeOneAfterTheOther) {
    open({.tracks = 3, .engineers = 3, .locomotives = {LOCO_EMD_BL2, LOCO_EMD_SD50}}, [] {
        // Each count sits one below a level: the return makes 20 for Princeton, and 10 each for
        // Welch and the chest.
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
    // Dismissing this reward instead of claiming it must not lose it; the totals below include it.
    app.tap("dim");
    app.waitFor("You have achieve level 1 at the chest. Claim your reward.", 1);
    app.tap("Claim");
    app.waitFor("Open", 2);
    // Three draws just under 1 fix what the chest holds, so the totals can be exact. They are set
    // right before opening so that nothing earlier uses them up.
    app.chance.upcoming = {0.9999, 0.9999, 0.9999};
    app.tap("Open");
    app.run(2);
    app.tap("Claim");

    EXPECT_EQ(Saved::get_coins(), 3000 + 1000 + 4999);
    EXPECT_EQ(Saved::get_stars(), 5 + 2 + 9);
    EXPECT_EQ(Saved::get_score(), 3 + 5 + 1 + 4);
    EXPECT_GT(currentYard().chestOpenedTime, 0);
}

TEST_F(FleetTest, ABannerDoesNotTakeARewardAwayWithIt) {
    // The chest run ends after 1.5 seconds, while the banner of the purchase is up, and its reward
    // has to appear once that has passed.
    open({.coins = 50000, .tracks = 8}, [] { sendAway(0, 1500, "chest"); });
    app.tap("Short Line");
    app.tap("YES");
    app.run(5);
    EXPECT_TRUE(app.shows("claim-chest-closed"));
}

TEST_F(FleetTest, TheArrowStepsThroughTheOwnedYards) {
    open({}, [] { Saved::add_yard("Bailey Yard", "Nebraska"); });
    app.tap("button-right");
    EXPECT_TRUE(app.shows("Bailey Yard, Nebraska"));
    // With two yards owned, the second step wraps around to the first.
    app.tap("button-right");
    EXPECT_TRUE(app.shows("Bluefield Yard, West Virginia"));
}

TEST_F(FleetTest, NoYardOpensWithoutANetwork) {
    open({}, [] { Saved::add_yard("Bailey Yard", "Nebraska"); });
    app.network.setReachable(false);
    app.tap("button-right");
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    EXPECT_EQ(app.dialogTitle(), "Internet connection problem");
    EXPECT_TRUE(app.findAll<RailYard>().empty());
}

TEST_F(FleetTest, AnOldYardGainsTheTracksThatItsLocomotivesNeed) {
    open({.tracks = 3, .locomotives = {LOCO_F59PHI}});
    // Three tracks give the F59PHI no place, so only the starting locomotive has a berth.
    EXPECT_EQ(yard().fleet.berths().size(), 1);
    // Repeated entries have to bring the yard to 5 tracks and stop there.
    for (int entries = 0; entries < 3; ++entries) app.startAt(APP_STATE_RAILYARD);
    EXPECT_EQ(currentYard().tracks, 5);
    EXPECT_EQ(yard().fleet.berths().size(), 2);
}

}  // namespace
}  // namespace quorvel
