/*
 * Drives a train through taps, lever pulls and measured stretches of time, then checks where it is
 * and what is shown, heard and paid. A test that drives calls begin first, starts the engine cold
 * with "turn-off" or warm with startWarm, and only then pulls the lever. Forward is towards
 * smaller x, which is why distances are taken as the earlier x less the later one.
 */
#include "level/level_fixture.h"
#include "train/locomotive_models.h"
#include "widgets/emitters.h"

namespace quorvel {
namespace {

using Driving = LevelTest;

TEST_F(Driving, FromAColdStartToAStandstill) {
    // Set before begin, which starts the app anew.
    app.screen = {2400, 1080};
    begin();
    const Point start = train().position();
    app.tap("turn-off");
    // This run and the next close in on the end of the start: still cold at 42.9 seconds, ready by
    // 43.1.
    app.run(42.9);
    EXPECT_TRUE(app.shows("COLD STARTUP"));
    EXPECT_FALSE(app.shows("lever"));
    EXPECT_TRUE(app.sounds.isPlaying("ALCO C415 (Start-Up)"));

    app.run(0.2);
    EXPECT_TRUE(app.shows("READY"));
    EXPECT_TRUE(app.shows("green-arrow"));
    EXPECT_TRUE(app.sounds.isPlaying("ALCO C415 (Work)"));

    // Past the end of the scale, yet the panel must read 100%.
    pullLeverTo(120);
    app.run(3);
    EXPECT_TRUE(app.shows("100%"));
    EXPECT_EQ(app.sounds.timesPlayed("more-power-swoosh"), 1);
    // The train is moving, so the tap must bring up the stop sign and leave the direction as it
    // was.
    app.tapAt(level->controls.panel.selector().screenBounds().center());
    EXPECT_TRUE(app.shows("stop-sign"));
    EXPECT_TRUE(app.shows("FORWARD"));

    pullLeverTo(-20);
    app.run(4);
    EXPECT_EQ(level->stops, 1);
    EXPECT_FALSE(app.shows("stop-sign"));
    const Point run = train().position() - start;
    EXPECT_LT(run.x, -scaleValue(60));
    // For 100 points to the left the train goes 57.2 down, the slope of the track.
    EXPECT_NEAR(run.y / run.x, -0.572, 0.001);

    // The same tap on a standing train does reverse it, so it ends to the right of where it began.
    app.tapAt(level->controls.panel.selector().screenBounds().center());
    pullLeverTo(100);
    app.run(10);
    EXPECT_GT(train().x, start.x);
}

TEST_F(Driving, RunsAndGlidesKeepTheirFigures) {
    struct Case {
        std::string_view model;
        double setting;
        double secondsToSettle;
        double secondsPerLongRun;
        double glidePoints;
        double glideSeconds;
    };
    for (const Case& c :
         {Case{LOCO_EMD_GP38, 50, 5, 85, 20, 1.65}, Case{LOCO_EMD_GP38, 100, 10, 50, 40, 2.8},
          Case{LOCO_EMD_GP38, 1, 0.1, 119.3, 20, 1.17}, Case{LOCO_GE_ES44C4, 100, 1, 30, 40, 11.33},
          Case{LOCO_GE_ES44C4, 1, 0.02, 198.3, 20, 1.71}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.model, c.setting));
        begin(c.model);
        startWarm();
        pullLeverTo(c.setting);
        // The extra tick makes sure that the speed has settled before the measured second begins.
        app.run(c.secondsToSettle + TICK_SECONDS);
        const double before = train().x;
        app.run(1);
        // At 85 seconds for a long run this is 2272 / 85, or about 26.7 points in the second.
        EXPECT_NEAR(before - train().x, 2 * 1136 / c.secondsPerLongRun, 1e-6);

        const double brakingPoint = train().x;
        pullLeverTo(0);
        // The stop must fall within 0.03 seconds of its figure: for 1.65 there is none at 1.62 and
        // one at 1.68.
        app.run(c.glideSeconds - 0.03);
        EXPECT_EQ(level->stops, 0);
        app.run(0.06);
        EXPECT_EQ(level->stops, 1);
        EXPECT_NEAR(brakingPoint - train().x, c.glidePoints, 1e-6);
    }
}

TEST_F(Driving, AGlideThatIsInterruptedReportsNoStop) {
    begin();
    startWarm();
    // The order matters: the first leaves the engine running for the next round, while the second
    // switches it off, as the checks after the loop expect.
    for (const auto& interrupt :
         std::vector<std::function<void()>>{[&] { pullLeverTo(30); }, [&] { app.tap("turn-on"); }}) {
        pullLeverTo(60);
        app.run(2);
        pullLeverTo(0);
        app.run(0.5);
        interrupt();
        app.run(5);
        EXPECT_EQ(level->stops, 0);
    }
    EXPECT_TRUE(train().motion.isAtRest());
    EXPECT_FALSE(app.sounds.isPlaying("ALCO C415 (Work)"));
}

TEST_F(Driving, ALongRunLeftAloneEndsAtFullThrottle) {
    begin(LOCO_F59PHI);
    startWarm();
    pullLeverTo(50);
    app.run(75 + 3);
    EXPECT_EQ(train().motion.throttle(), 100);
    // The panel keeps the lever's setting although the throttle itself has risen to 100.
    EXPECT_TRUE(app.shows("50%"));
}

TEST_F(Driving, ComingBackFromTheBackgroundStartsAColdStartAgain) {
    begin(LOCO_GE_ES44C4);
    app.tap("turn-off");
    app.run(10);
    app.deactivate();
    app.activate();
    // The start takes between 14 and 16 seconds. By now 24 have passed in all, so it can only
    // still be going on if it began again.
    app.run(14);
    EXPECT_TRUE(train().isStartup());
    app.run(2);
    app.deactivate();
    app.activate();
    EXPECT_TRUE(app.sounds.isPlaying("GE ES44C4 (Work)"));
}

TEST_F(Driving, EveryModelStartsSoundsItsHornAndCouplesOnTheRails) {
    for (const LocomotiveTableRow& row : LOCOMOTIVES) {
        SCOPED_TRACE(row.model);
        begin(row.model);
        app.tap("turn-off");
        // Long enough for the slowest of the models, since the lever must be on show afterwards.
        app.run(54);
        app.tap("whistle");
        EXPECT_TRUE(app.shows("lever"));

        train().addLocomotive(train().locomotive);
        train().container.addCarriage(CARRIAGE_CARGO_1);
        for (const Rect box : {train().additional()->bounds(), train().container.firstCarriage()->bounds()}) {
            // The line of the rails: at x = 0 the bottom is at 96.5, and at x = 100 it is at 39.1.
            EXPECT_NEAR(box.bottom(), 96.5 - 0.574 * box.x, 6);
        }
    }
    EXPECT_EQ(sellPrice(LOCO_EMD_GP38), 8250);
    EXPECT_EQ(sellPrice(LOCO_BALDWIN_VO_1000), 30000);
    EXPECT_EQ(sellPrice(LOCO_BIG_BOY), 110000);
}

TEST_F(Driving, TheBigBoySteamsFromItsStackAtTheFrontOfItsBoiler) {
    begin(LOCO_BIG_BOY);
    app.tap("turn-off");
    app.run(1);
    const Emitter* steam = nullptr;
    train().forEachDescendant([&](DisplayObject& object) {
        if (auto* emitter = dynamic_cast<Emitter*>(&object); emitter && emitter->isEmitting())
            steam = emitter;
    });
    ASSERT_NE(steam, nullptr);
    const Rect picture = train().view.screenBounds();
    // The emitter's own origin as a point on the screen, to compare with the picture's bounds
    // there.
    const Point stack = steam->localToGlobal({});
    // The picture runs from the smokebox at its left to the end of the tender.
    EXPECT_LT((stack.x - picture.x) / picture.width, 0.2);
}

TEST_F(Driving, TheInstalledHornSoundsUnlessTheSaveNamesAnUnknownOne) {
    begin();
    for (const auto& [saved, heard] :
         {std::pair{"Nathan P3", "Nathan P3"}, std::pair{"Kazoo", "steam train whistle 02"}}) {
        // Changed while the level is running, so the horn has to be looked up when it is blown.
        SharedObjectModel::install_locomotive_horn(train().id, saved);
        app.tap("whistle");
        EXPECT_EQ(app.sounds.timesPlayed(heard), 1);
    }
}

TEST_F(Driving, TenTapsUnloadTheFirstCar) {
    begin();
    // Set after begin, which wipes the save, and before enterLevel, which builds the train anew.
    model().currentCarriages = {CARRIAGE_CARGO_1, WOOD_CARRIAGE, CARGO};
    enterLevel();
    train().initUnloadCarriage(level->cash);
    app.chance.always = 0.999;
    const double restY = app.get("carriage-0").y;
    // Two taps more than the car needs: they must add nothing to the 10 x 8 = 80 coins.
    for (int taps = 0; taps < 12; ++taps) {
        if (taps < 10) {
            EXPECT_NEAR(app.get("carriage-0").y, restY, 5.01);
        }
        app.tap("carriage-0");
        app.run(0.04);
    }
    app.run(1);
    EXPECT_EQ(coins(), 10 * 8);
    EXPECT_EQ(level->unloadedCars, 1);
    EXPECT_THAT(model().currentCarriages, testing::ElementsAre(WOOD_CARRIAGE, CARGO));
    EXPECT_EQ(train().container.loadCount(), 2);
}

TEST_F(Driving, TheFirstStartBringsThePhotographerWhoPaysOnceForTheHorn) {
    // The hints must still be unseen, or the photographer would not come.
    begin(LOCO_ALCO_C415, /*hasSeenHints=*/false);
    app.tap("turn-off");
    app.run(1.1);
    EXPECT_TRUE(app.showsTextWith("blow your horn"));

    app.chance.always = 0;
    app.tap("whistle");
    // A second blow at once, which must not bring a second 40 coins.
    app.tap("whistle");
    app.run(2.4);
    EXPECT_EQ(coins(), 0);
    app.run(5);
    EXPECT_EQ(coins(), 40);
    EXPECT_FALSE(app.shows("photographer"));

    app.tap("turn-on");
    app.tap("turn-off");
    EXPECT_TRUE(app.showsTextWith("Cold Startup option"));
}

}  // namespace
}  // namespace quorvel
