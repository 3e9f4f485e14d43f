/*
 * Plays a headless game through what the device does to it: the back key, moves to the background
 * and back, tapped notifications and a lost network. A test arranges saved progress, brings the
 * game to a screen, raises the event on `app` and then compares the state, the dialog title, the
 * sounds and the scheduled notifications. Where it matters what a level is told, SpyLevel takes
 * the place of the rail yard and its event list and tick count are compared instead. All tests
 * share the fixture's second yard, which is saved before any test body runs.
 */
#include "app/spy_level.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Saved = SharedObjectModel;

constexpr const char* NO_NETWORK = "Internet connection problem";
constexpr const char* FIRST_YARD = "Bluefield Yard";
constexpr const char* SECOND_YARD = "Second Yard";

class DeviceEvents : public AppTest {
protected:
    DeviceEvents() {
        app.arrange([] { Saved::add_yard(SECOND_YARD, "Ohio"); });
    }

    // Each call adds a new locomotive, so two calls for one yard give two works that run side by
    // side. The work ends `ms` after the present time of the game's clock.
    void sendToWork(const char* yard, double ms) {
        app.arrange([&] {
            const LocomotiveRecord locomotive = LocomotiveRecord::bought(LOCO_EMD_GP38);
            Saved::add_locomotive(locomotive, yard);
            Saved::add_locomotive_to_work_list(locomotive.id, nowMs() + ms, "Somewhere");
        });
    }

    std::map<std::string, std::int64_t> delayByYard() const {
        std::map<std::string, std::int64_t> delays;
        // The delays are summed, not assigned, so a second notification for the same yard shows up
        // as a wrong total. With works of 7200 and 600 seconds, two notifications would give 7800
        // where 7200 is expected.
        for (const Notification& due : app.notifications.scheduled) delays[due.payload] += due.delaySeconds;
        return delays;
    }
};

TEST_F(DeviceEvents, TheBackKeyLeavesOnlyHistoryAndCredits) {
    app.arrangeReturningPlayer();
    // Each pair holds the screen to start on and the screen expected after the key. The consent
    // and the daily reward must stay, as leaving them would skip a step the player has to take.
    for (const auto& [from, to] : {std::pair{APP_STATE_HISTORY, APP_STATE_MAIN_MENU},
                                   {APP_STATE_CREDITS, APP_STATE_MAIN_MENU},
                                   {APP_STATE_GDPR, APP_STATE_GDPR},
                                   {APP_STATE_DAILY_REWARD, APP_STATE_DAILY_REWARD}}) {
        app.startAt(from);
        app.pressBack();
        EXPECT_EQ(app.state(), to) << toText(from);
        EXPECT_EQ(app.dialogTitle(), "");
    }
}

TEST_F(DeviceEvents, TheBackKeyOnTheMainMenuAsksBeforeQuitting) {
    app.arrangeReturningPlayer();
    app.start();
    // This work is what the notification at the end of the test tells of: an hour from now gives
    // its delay of 3600 seconds.
    sendToWork(FIRST_YARD, MS_PER_HOUR);
    app.pressBack();
    EXPECT_EQ(app.dialogTitle(), "Are you sure you want to quit?");
    app.tap("NO");
    // After "NO" the first press asks again and the second takes the question away, so no dialog
    // is left and the game still runs.
    app.pressBack();
    app.pressBack();
    EXPECT_EQ(app.dialogTitle(), "");
    EXPECT_FALSE(app.hasQuit());

    // A sound has to be playing at the moment of quitting, or the empty list below would prove
    // nothing.
    playClick();
    app.pressBack();
    app.tap("YES");
    EXPECT_TRUE(app.hasQuit());
    EXPECT_THAT(app.sounds.playing(), IsEmpty());
    EXPECT_THAT(app.notifications.scheduled,
                ElementsAre(Notification{.delaySeconds = 3600,
                                         .title = "Quorvel",
                                         .alert = "Work complete",
                                         .body = "Bluefield Yard: Your engines are ready for new works.",
                                         .picture = "assets/notifications-bg.jpg",
                                         .payload = FIRST_YARD}));
}

TEST_F(DeviceEvents, InTheBackgroundALevelIsSilentAndStandsStill) {
    const SpyLevel& level = startSpyLevel(app);
    app.pressBack();
    playClick();
    // The finger goes down before the game leaves and comes up after it returns. The event list at
    // the end has no "tap", so a touch cut in two by the background must not count.
    app.press({10, 10});
    app.deactivate();
    app.run(1);
    EXPECT_EQ(level.ticks, 0);
    EXPECT_THAT(app.sounds.playing(), IsEmpty());
    EXPECT_FALSE(app.host().isKeptAwake);

    app.activate();
    app.release({10, 10});
    app.run(1);
    // One second is 60 ticks, and none of the second spent in the background is made up for.
    EXPECT_EQ(level.ticks, 60);
    EXPECT_TRUE(app.host().isKeptAwake);
    EXPECT_THAT(level.events, ElementsAre("back", "deactivate", "resume"));
}

TEST_F(DeviceEvents, LoadingGoesOnInTheBackground) {
    app.launch();
    // The game is sent away straight after the launch, before any time has passed in which it
    // could load.
    app.deactivate();
    app.run(1);
    EXPECT_TRUE(app.isReady());
}

TEST_F(DeviceEvents, EachYardIsNotifiedOnceWhenItsLastWorkEnds) {
    app.start();
    // Only the later of the two works in the first yard counts, 7200 seconds and not 600. The 1500
    // ms of the second yard round to 2 seconds.
    sendToWork(FIRST_YARD, 7'200'000);
    sendToWork(FIRST_YARD, 600'000);
    sendToWork(SECOND_YARD, 1500);
    app.notifications.scheduleReminder(1, {});
    using Delays = decltype(delayByYard());
    // The clock runs on from case to case, and delays are expected to the nearest second. After
    // 1000 ms the second yard has 500 ms left, which gives 1; one millisecond later 499 ms round
    // to 0 and its notification is gone. The first yard then has 7198.999 seconds left, which
    // still gives 7199.
    for (const auto& [ms, delays] : {std::pair{0, Delays{{FIRST_YARD, 7200}, {SECOND_YARD, 2}}},
                                     {1000, Delays{{FIRST_YARD, 7199}, {SECOND_YARD, 1}}},
                                     {1, Delays{{FIRST_YARD, 7199}}}}) {
        app.clock.advanceMs(ms);
        app.deactivate();
        app.activate();
        EXPECT_EQ(delayByYard(), delays);
    }
    // The reminder must outlast the three rounds of rescheduling, which replace only the
    // notifications about work.
    EXPECT_EQ(app.notifications.reminders.size(), 1);

    // Once notifications are switched off, going to the background adds nothing for the new work,
    // while the entry scheduled earlier stays as it was.
    Saved::set_enabled_notifications(false);
    sendToWork(SECOND_YARD, MS_PER_HOUR);
    app.deactivate();
    EXPECT_EQ(delayByYard(), (Delays{{FIRST_YARD, 7199}}));
}

TEST_F(DeviceEvents, ATappedNotificationOpensItsYardIfThePlayerOwnsIt) {
    app.arrangeReturningPlayer();
    app.start();
    app.tapNotification("Somebody Else's Yard");
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    EXPECT_EQ(Saved::get_current_yard().name, FIRST_YARD);

    app.tapNotification(SECOND_YARD);
    EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
    EXPECT_EQ(Saved::get_current_yard().name, SECOND_YARD);
}

TEST_F(DeviceEvents, ATappedNotificationIsLeftToARunningLevel) {
    const SpyLevel& level = startSpyLevel(app);
    app.tapNotification("Somebody Else's Yard");
    app.tapNotification(SECOND_YARD);
    // Each tap reaches the level as a pair of leaving and resuming. Only the owned yard is passed
    // on by name, and the current yard stays the same because the choice is left to the level.
    EXPECT_THAT(level.events, ElementsAre("deactivate", "resume", "deactivate", "resume for Second Yard"));
    EXPECT_EQ(Saved::get_current_yard().name, FIRST_YARD);
}

TEST_F(DeviceEvents, ANotificationThatStartsTheGameOnlyChoosesTheYard) {
    app.arrangeReturningPlayer();
    app.launch();
    // The tap comes after launch() but before any time has run, so the game is still loading. The
    // yard is chosen, yet the player arrives at the main menu and not in the rail yard as with a
    // running game.
    app.tapNotification(SECOND_YARD);
    app.run(1);
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    EXPECT_EQ(Saved::get_current_yard().name, SECOND_YARD);
}

TEST_F(DeviceEvents, LosingTheNetworkEndsALevelWithOneDialogAtATime) {
    // A Ref is held instead of a plain reference because the level is destroyed during the test;
    // the Ref then tests false.
    const Ref<SpyLevel> level = startSpyLevel(app);
    const auto loseAgain = [this] {
        app.network.setReachable(true);
        // This tick lets the game notice that the network is back, so that the next loss is a new
        // one.
        app.tick();
        app.loseNetwork();
    };
    app.loseNetwork();
    EXPECT_FALSE(level);
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    // The first dialog is still open here. A single "Got it" must leave none behind, while a loss
    // after that brings the dialog up again.
    loseAgain();
    app.tap("Got it");
    EXPECT_EQ(app.dialogTitle(), "");
    loseAgain();
    EXPECT_EQ(app.dialogTitle(), NO_NETWORK);
}

TEST_F(DeviceEvents, AYardThatFindsNoNetworkWhileItIsBuiltLeavesAWorkingMainMenu) {
    app.arrangeReturningPlayer();
    app.start();
    // No tick runs between this line and the change of state, so the level meets the lost network
    // while it is being built.
    app.network.setReachable(false);
    game().setState(APP_STATE_LEVEL_START);
    app.run(2);
    app.tap("Got it");
    EXPECT_THAT(app.findAll<RunningLevel>(), IsEmpty());
    // The button must be reachable, not merely present: a leftover of the level or a dialog lying
    // over it would fail here.
    EXPECT_TRUE(app.reach(app.get("Play")));
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
}

TEST_F(DeviceEvents, NeitherALostNetworkNorANotificationSkipsAConsent) {
    // The order of the two consents matters. The flag set at the end of the first round is what
    // makes the second start stop at the GDPR screen.
    for (const AppState consent : {APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY, APP_STATE_GDPR}) {
        // The round before left the network lost, and without one the game would not get as far as
        // the consent.
        app.network.setReachable(true);
        app.start();
        app.tapNotification(SECOND_YARD);
        app.loseNetwork();
        EXPECT_EQ(app.dialogTitle(), NO_NETWORK);
        EXPECT_EQ(app.state(), consent);
        Saved::set_flag(IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED);
    }
}

}  // namespace
}  // namespace quorvel
