/*
 * Tests what lies over a level or the menu: dialogs, the leaderboard and the rewarded video. The
 * overlays are opened through platform(), as the game itself does, and are then worked by touches,
 * the back key and time. SpyLevel underneath records any tap, key or tick that gets through, so an
 * empty list and a count of 0 show that the overlay held them back.
 */
#include "app/spy_level.h"
#include "level/level.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using OverlayTest = AppTest;

TEST_F(OverlayTest, ADialogKeepsTouchesKeysAndTimeFromTheLevel) {
    const SpyLevel& level = startSpyLevel(app);
    // The press begins on the level and its release comes after the dialogs have opened, so it
    // must not end as a tap on the level.
    app.press({10, 10});
    platform().dialogs.confirm("First", "", "Okay");
    platform().dialogs.confirm("Second", "", "Okay");
    app.release({10, 10});
    app.tapAt({10, 10});
    app.run(1);
    // The driver refuses a tap that would land on something else, and its message tells that the
    // dialog would get it.
    EXPECT_THAT([&] { app.tap(level); }, testing::ThrowsMessage<DriverError>(HasSubstr("reaches dialog")));

    // A touch that starts on the button but ends 200 units below it must not press it.
    app.drag(app.get("Okay"), {0, 200});
    EXPECT_EQ(app.dialogTitle(), "First");
    app.tap("Okay");
    EXPECT_EQ(app.dialogTitle(), "Second");
    app.pressBack();
    EXPECT_THAT(level.events, IsEmpty());
    EXPECT_EQ(level.ticks, 0);

    app.tap(level);
    app.tick();
    EXPECT_THAT(level.events, ElementsAre("tap"));
    EXPECT_EQ(level.ticks, 1);
}

TEST_F(OverlayTest, TheLeaderboardFitsTheWidestScreen) {
    app.screen = {2400, 1080};
    app.start();
    platform().gameServices.showLeaderboard();
    const Rect screen = Rect::at({}, app.screen);
    // The union with the screen equals the screen only if no edge of the dialog lies outside it.
    EXPECT_EQ(screen.united(app.get("dialog").screenBounds()), screen);
    app.tap("Close");
    EXPECT_EQ(app.dialogTitle(), "");
}

TEST_F(OverlayTest, TheVideoPaysOnlyWhenWatchedToItsEnd) {
    const SpyLevel& level = startSpyLevel(app);
    int rewards = 0;
    const auto watch = [&](double seconds) {
        platform().rewardedVideo.show([&] { ++rewards; });
        app.run(seconds);
    };
    // At 4.9 seconds the countdown still shows 1 and nothing has been paid. Closing now, or with
    // the back key after one second, must forfeit the reward for good, which is why 10 more
    // seconds are run.
    watch(4.9);
    EXPECT_TRUE(app.shows("Reward in 1"));
    app.tap("Close");
    watch(1);
    app.pressBack();
    EXPECT_EQ(level.ticks, 0);
    app.run(10);
    EXPECT_EQ(rewards, 0);

    // Time in the background does not count as watching: 3 seconds, then 10 away, still pay
    // nothing. The next 2.1 bring the watched time to 5.1, and the reward comes exactly once.
    watch(3);
    app.deactivate();
    app.run(10);
    app.activate();
    EXPECT_EQ(rewards, 0);
    app.run(2.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(app.shows("video"));
    EXPECT_THAT(level.events, ElementsAre("deactivate", "resume", "deactivate", "resume"));
}

TEST_F(OverlayTest, LeavingInTheTickInWhichAVideoEndsSilencesTheGame) {
    app.arrangeReturningPlayer();
    app.startAt(APP_STATE_RAILYARD);
    platform().rewardedVideo.show([] {});
    app.run(1);
    app.tap("Close");
    // No tick runs between closing the video, leaving for the main menu and going to the
    // background, so the game must fall silent without waiting for one.
    app.tap(app.get<ALevel>().menu.mainMenuButton());
    // Without a sound playing here, the silence checked below would prove nothing.
    ASSERT_FALSE(app.sounds.playing().empty());
    app.deactivate();
    EXPECT_TRUE(app.sounds.playing().empty());
}

TEST_F(OverlayTest, ThereIsNoVideoWhenAdvertsAreSwitchedOff) {
    app.settings.adverts.isEnabled = false;
    app.start();
    EXPECT_FALSE(platform().rewardedVideo.isReady());
}

}  // namespace
}  // namespace quorvel
