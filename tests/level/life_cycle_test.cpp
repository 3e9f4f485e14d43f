/*
 * Pauses, fails, leaves and replaces a level while much is going on in it, and checks that motion,
 * money and sound stop and resume as they should. makeBusy sets everything going and a test then
 * interrupts it. The clock is run on after that, so that whatever should have stopped has time to
 * show itself.
 */
#include "item/pools.h"
#include "level/level_fixture.h"
#include "level/passing_train.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

class LifeCycle : public LevelTest {
protected:
    /// A running train, flying coins, a waiting payment, a banner and the tap clicker, all at once.
    void makeBusy() {
        startWarm();
        pullLeverTo(80);
        showOtherTrainInAction(level->world);
        level->tapClicker.turnOn();
        level->cash.giveCash(100, {500, 300});
        level->cash.perfect();
        // Due two seconds later, so that it is still waiting when a test interrupts the level.
        level->cash.giveCashWithDelay(1000, {500, 300}, 2);
        level->popups.showLevelName("Busy");
    }

    // The sound must be among those playing, even at volume 0, because the result of the search is
    // used without a check.
    double engineVolume() const {
        const auto playing = app.sounds.playing();
        return std::ranges::find(playing, "ALCO C415 (Work)", &SoundRecorder::Sound::name)->volume;
    }
};

TEST_F(LifeCycle, TheMenuPausesAndSilencesTheLevel) {
    begin();
    makeBusy();
    app.run(1);
    app.tap("menu-button");
    const Point paused = train().position();
    app.run(10);
    EXPECT_EQ(train().position(), paused);
    // Ten seconds in the menu add nothing to the level's clock, which stays at the one second
    // played.
    EXPECT_EQ(level->seconds(), 1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(engineVolume(), 0);

    // Gives the button a reminder to clear away.
    app.notifications.reminders[1] = {};
    app.tap("Turn off notification");
    EXPECT_TRUE(app.shows("Turn on notification"));
    EXPECT_TRUE(app.notifications.reminders.empty());

    app.tapAt({5, 600});
    // With the second before the menu this makes 2.1, so the delayed payment has just come in: 100
    // + 1000.
    app.run(1.1);
    EXPECT_EQ(coins(), 1100);
    EXPECT_EQ(engineVolume(), 0.5);

    app.tap("mute-on");
    // Opens and closes the menu, which must not undo the muting.
    app.pressBack();
    app.pressBack();
    EXPECT_EQ(engineVolume(), 0);
    EXPECT_TRUE(app.shows("mute-off"));
}

TEST_F(LifeCycle, AGuestIsAsQuietAfterTheMenuAsBefore) {
    begin();
    // The player's own engine is not started here, so the volume read is the guest's.
    level->world.trainRequestedContainer.add<ATrain>(Burlington).engineIdle();
    app.pressBack();
    EXPECT_EQ(engineVolume(), 0);
    app.pressBack();
    EXPECT_EQ(engineVolume(), 0.2);
}

TEST_F(LifeCycle, AFailedLevelStaysFrozenAndChargesOnce) {
    begin();
    makeBusy();
    app.run(0.5);
    // The finger is still on the lever when the level fails, and its release below must not move
    // the train.
    app.press(app.pointOn(level->controls.panel.lever()), 1);
    level->failed(500);
    const Point frozen = train().position();
    app.sounds.forgetPlayed();

    app.release({0, 0}, 1);
    app.tapAt({5, 600});
    app.pressBack();
    app.pressBack();
    app.deactivate();
    app.activate();
    // A second failure must not charge again: 100 - 500 = -400, with the delayed 1000 never paid.
    level->failed(500);
    app.run(10);
    EXPECT_EQ(train().position(), frozen);
    EXPECT_EQ(coins(), -400);
    EXPECT_TRUE(app.shows("You lost (500) golden coins"));
    EXPECT_FALSE(app.sounds.isPlaying("ALCO C415 (Work)"));

    app.tap("Railyard");
    EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
}

TEST_F(LifeCycle, PauseFailureAndTearDownAreSafeAtAnyMoment) {
    begin();
    // The first does nothing, so that a level still in full swing is torn down as well.
    const std::vector<std::function<void()>> interruptions{[] {}, [&] { app.pressBack(); },
                                                           [&] { level->failed(1); }};
    // Sixteen moments, from tick 0 to tick 195.
    for (int ticks = 0; ticks < 200; ticks += 13) {
        for (const auto& interrupt : interruptions) {
            enterLevel();
            makeBusy();
            MAIN_JUGGLER().delayCall(*level, ticks * TICK_SECONDS, interrupt);
            // Two ticks more than the delay, so that the interruption has happened before the
            // level is left.
            app.run((ticks + 2) * TICK_SECONDS);
            game().setState(APP_STATE_MAIN_MENU);
            const int balance = coins();
            // Longer than the two seconds of the delayed payment, which would change the balance
            // if it outlived its level.
            app.run(3);
            EXPECT_EQ(coins(), balance);
            EXPECT_EQ(MAIN_JUGGLER().size(), 0);
            EXPECT_FALSE(GOLD_COUNTER().showsTapClicker());
            EXPECT_FALSE(app.sounds.isPlaying("ALCO C415 (Work)"));
        }
    }
}

TEST_F(LifeCycle, ALevelThatWaitsForItsAtlasIgnoresTheBackKeyAndCanBeLeft) {
    begin();
    enterLevel(/*waitsForAtlas=*/true);
    app.pressBack();
    app.run(0.2);
    EXPECT_FALSE(level->menu.isOpen());
    EXPECT_TRUE(app.shows("turn-off"));

    enterLevel(/*waitsForAtlas=*/true);
    // Leaves while the atlas is still awaited. It must not turn up in memory afterwards.
    game().setState(APP_STATE_MAIN_MENU);
    app.run(1);
    EXPECT_TRUE(AssetModel::getInstance().aManager_SP.textureNames().empty());
}

TEST_F(LifeCycle, PooledObjectsComeBackClean) {
    begin();
    int staleTaps = 0;
    std::vector<Coin*> used;
    for (int count = 0; count < 50; ++count) {
        used.push_back(&pools().getCoin());
        used.back()->unfreeze(level->iconsContainer, {500, 300});
        // Each coin gets a tap handler that must be gone when the pool hands it out again.
        used.back()->showAtRailyard([&](Point) { ++staleTaps; });
    }
    enterLevel();
    // Replacing the level must give back the coins that it still had on show.
    EXPECT_TRUE(std::ranges::all_of(used, &Coin::isFreeze));

    Coin& coin = pools().getCoin();
    coin.unfreeze(level->iconsContainer, {500, 300});
    coin.showOnTrip(level->cash);
    app.tap(coin);
    EXPECT_EQ(staleTaps, 0);
    EXPECT_GT(coins(), 0);
}

TEST_F(LifeCycle, OverlappingTapClickerWindowsLastUntilTheLaterEnds) {
    begin();
    level->tapClicker.turnOn(10);
    app.run(5);
    level->tapClicker.turnOn(10);
    // At 14 seconds the first window, which ended at 10, is over, but the second lasts until 15.
    app.run(9);
    app.chance.always = 0;
    app.tapAt({600, 500});
    EXPECT_EQ(coins(), 1);
    EXPECT_TRUE(GOLD_COUNTER().showsTapClicker());

    app.run(1.1);
    app.tapAt({600, 500});
    // At 15.1 seconds the tap pays nothing, so the coin is the one from before.
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(GOLD_COUNTER().showsTapClicker());
}

TEST_F(LifeCycle, TreesKeepOffTheTracksAndEachOther) {
    begin();
    const std::vector<Tree*> trees = app.findAll<Tree>();
    EXPECT_GT(trees.size(), 10);
    for (const Tree* tree : trees) {
        for (const Rect& piece : level->world.tracks.obstacles())
            EXPECT_FALSE(tree->screenBounds().intersects(piece));
        const auto shares = [&](const Tree* other) {
            return coreOf(tree->bounds()).intersects(coreOf(other->bounds()));
        };
        // Each tree is in the list itself and meets its own core, so 1 means that it meets no
        // other.
        EXPECT_EQ(std::ranges::count_if(trees, shares), 1);
    }
}

}  // namespace
}  // namespace quorvel
