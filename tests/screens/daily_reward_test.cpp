/*
 * Plays the daily reward screen through the whole app, with the clock moved by hand between
 * visits. Every visit goes from the main menu through "Play", and the tests judge it by the coins
 * gained, the ticks shown and the screen that follows.
 */
#include "driver/app_test.h"

namespace quorvel {
namespace {

class DailyRewards : public AppTest {
protected:
    DailyRewards() {
        app.arrangeReturningPlayer();
        app.start();
    }

    void openAfter(double hours) {
        app.clock.advanceMs(hours * MS_PER_HOUR);
        game().setState(APP_STATE_MAIN_MENU);
        app.tap("Play");
        app.run(0.2);
    }

    /// Gives what the claim paid, or 0 when nothing was offered.
    int claimAfter(double hours) {
        openAfter(hours);
        const int before = SharedObjectModel::get_coins();
        if (app.shows("Claim")) app.tap("Claim");
        return SharedObjectModel::get_coins() - before;
    }
};

TEST_F(DailyRewards, GrowForAWeekAndBeginAgainAfterItOrAfterAMissedDay) {
    // Hours count from the visit before. After the first claim 23.9 hours are too few, and 0.2
    // more make 24.1. A gap of 47.9 hours still continues the row, but 48 hours break it and pay
    // 1000 again, as does the day after the seventh.
    const struct {
        double hoursLater;
        int coins;
    } visits[]{{100, 1000}, {23.9, 0},  {0.2, 2000}, {47.9, 3000}, {24, 4000}, {24, 5000},
               {24, 6000},  {24, 7000}, {24, 1000},  {24, 2000},   {48, 1000}};
    for (const auto& [hoursLater, coins] : visits) {
        ASSERT_EQ(claimAfter(hoursLater), coins) << hoursLater << " hours later";
        // One check for each day of the row claimed so far: 3000 coins mean three, and a visit
        // without an offer shows none.
        EXPECT_EQ(app.findAll("check").size(), coins / 1000U);
        app.runUntil([&] { return app.state() == APP_STATE_LEVEL_START; });
    }
}

TEST_F(DailyRewards, ADayThatDoesNotFollowTheLastClaimBeginsAgain) {
    app.arrange([] {
        SharedObjectModel::set_daily_reward_reveal_time(nowMs());
        SharedObjectModel::update_daily_reward_day();
        // The last claimed day does not lead up to the current one, so the row restarts at 1000
        // instead of going on to 5000.
        SharedObjectModel::set_last_daily_reward_day_claimed(4);
    });
    EXPECT_EQ(claimAfter(1), 1000);
}

TEST_F(DailyRewards, AClaimIsPaidOnceInOneCommitEvenWithoutThePhoto) {
    app.network.answers["pexels-photo-258510.jpg"] = std::nullopt;
    openAfter(100);
    const int commitsBefore = app.storage.commits;
    const Point button = app.pointOn(app.get("Claim"));
    // Both fingers are down before either lifts, and a third tap follows. Three taps on the button
    // must still pay once and save once.
    for (const int finger : {0, 1}) app.press(button, finger);
    for (const int finger : {0, 1}) app.release(button, finger);
    app.tapAt(button);
    EXPECT_EQ(SharedObjectModel::get_coins(), 1000);
    EXPECT_EQ(app.storage.commits, commitsBefore + 1);

    // The screen stays for about two seconds after the claim: still there at 1.9, gone at 2.1.
    app.run(1.9);
    EXPECT_TRUE(app.shows("Your reward is ready to claim"));
    app.run(0.2);
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_START);
}

TEST_F(DailyRewards, TheVeryFirstVisitCountsDownToTomorrow) {
    app.arrange([] { SharedObjectModel::set_daily_reward_reveal_time(0); });
    openAfter(0);
    // Leaves 1 hour, 1 minute and 2.5 seconds, and the run takes one second more. The half second
    // keeps the display clear of a change of digit.
    app.clock.advanceMs(MS_PER_DAY - MS_PER_HOUR - MS_PER_MINUTE - 2500);
    app.run(1);
    EXPECT_TRUE(app.shows("Next reward in: 01h 01m 01s"));
}

}  // namespace
}  // namespace quorvel
