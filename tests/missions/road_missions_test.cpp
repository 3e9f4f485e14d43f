/*
 * Plays the road stages through a simulated player and compares the coins, stars, captions and
 * positions that result. A test enters a stage with fresh progress and a chosen locomotive, drives
 * or taps, and reads the outcome from the saved progress, the shared model or the screen. Time
 * passes just as far as the test runs the app, so the waits and the clock settings are part of
 * what is checked. Going forward lowers the train's x and going backward raises it, which the
 * position checks rely on.
 */
#include "driver/player/routines.h"
#include "missions/pattern/mission_stage.h"
#include "missions/road_switcher/crane.h"
#include "missions/stage_fixture.h"

namespace quorvel {
namespace {

// How much farther right the train's x lies for each cut it has already fetched, in the same units
// as the train's position.
constexpr double CUT_LENGTH = 992;

class RoadMission : public StageTest {
protected:
    /// Starts the game anew in a stage, with a locomotive of this model.
    void enter(AppState stage, std::string_view locomotiveModel = LOCO_F59PHI) {
        // The old game is ended before its storage is emptied, and the locomotive is added and
        // selected before the new one starts, so that the game finds it in its saved progress.
        app.kill();
        app.storage = {};
        app.arrangeReturningPlayer();
        app.arrange([&] {
            const LocomotiveRecord locomotive = LocomotiveRecord::bought(locomotiveModel);
            Saved::add_locomotive(locomotive, Saved::get_current_yard().name);
            Saved::set_current_locomotive_id(locomotive.id);
        });
        app.start();
        // This stage is entered directly, without the journey out before it, so the second unit it
        // is expected to have has to be announced by hand before the state changes.
        model().cache_additional = stage == APP_STATE_LEVEL_ONY_3;
        game().setState(stage);
        player.level();
    }

    bool isTaskDone() const { return app.get<MissionStage>().isTaskDone(); }

    /// The coins that come of an action.
    template <class Action>
    static auto gainOf(const Action& action) {
        // The balance is read on both sides of the action, so a charge comes out negative: a crash
        // gives -500.
        const auto before = Saved::get_coins();
        action();
        return Saved::get_coins() - before;
    }

    /// Sets the wall clock forward to a time of the next day.
    void setClock(int hours, int minutes, int seconds) {
        // Rounding up gives the coming midnight, or the present moment if it is exactly midnight.
        // The advance is therefore not negative for any time of day, and the clock does not run
        // backwards.
        const double midnight = std::ceil(nowMs() / MS_PER_DAY) * MS_PER_DAY;
        app.clock.advanceMs(midnight + hours * MS_PER_HOUR + minutes * MS_PER_MINUTE +
                            seconds * MS_PER_SECOND - nowMs());
    }

    /// Stops at the platform of New York at this time of day.
    void arriveAt(int hours, int minutes, int seconds) {
        enter(APP_STATE_LEVEL_RS_2);
        // The train first overshoots the line by 40 and then backs up until its x is greater than
        // the line's. The clock is set while it still glides, so that it comes to a stand within
        // two seconds of the time asked for.
        player.stopPastLine(-40);
        player.drive(Direction::backward, 10);
        const double line = app.get(RedLineStop::NAME).x;
        player.waitUntil([&] { return player.train().x > line; });
        player.setLever(0);
        // The glide takes less than two seconds.
        setClock(hours, minutes, seconds);
        player.halt();
    }

    void restartEngine() {
        app.tap("turn-on");
        player.startEngine();
    }
};

TEST_F(RoadMission, EachJourneyHasItsLengthDestinationAndTrain) {
    struct Case {
        AppState stage;
        int seconds;
        /// Empty for the way home.
        std::string_view destination;
        int cars;
        bool isDoubleHeaded = false;
    };
    for (const Case& leg :
         {Case{APP_STATE_LEVEL_RS_2, 100, "New Jersey, Newark Penn Station", 5},
          Case{APP_STATE_LEVEL_RS_3, 150, "", 0}, Case{APP_STATE_LEVEL_TCE_1, 50, "", 0},
          Case{APP_STATE_LEVEL_ONY_2, 200, "New York", 18, true},
          Case{APP_STATE_LEVEL_ONY_3, 200, "", 0, true}, Case{APP_STATE_LEVEL_MI_1, 40, "", 0},
          Case{APP_STATE_LEVEL_BS_1, 150, "Georgia, Port of Atlanta", 30},
          Case{APP_STATE_LEVEL_BS_2, 150, "", 0}}) {
        SCOPED_TRACE(toText(leg.stage));
        enter(leg.stage);
        player.playStage();

        EXPECT_EQ(model().tripTime, leg.seconds);
        // A journey home is announced with the state of the yard that the locomotive belongs to,
        // not with a text of its own.
        EXPECT_EQ(model().tripDestinationName,
                  leg.destination.empty() ? Saved::get_current_yard().state : leg.destination);
        EXPECT_EQ(cars(), leg.cars);
        EXPECT_EQ(player.train().additional() != nullptr, leg.isDoubleHeaded);
    }
}

// The seconds are dropped and two minutes added: 10:15:05 and 10:15:45 both give 10:17:00. The
// other cases carry the sum over noon, over midnight and into the twelve-hour form of 13:05.
TEST_F(RoadMission, TheDepartureIsTheNextWholeMinuteButOne) {
    struct Case {
        int hours, minutes, seconds;
        std::string_view announced;
    };
    for (const Case& stop :
         {Case{10, 15, 45, "10:17:00 AM"}, Case{10, 15, 5, "10:17:00 AM"}, Case{11, 58, 30, "12:00:00 PM"},
          Case{23, 59, 30, "12:01:00 AM"}, Case{13, 3, 0, "1:05:00 PM"}}) {
        arriveAt(stop.hours, stop.minutes, stop.seconds);
        EXPECT_EQ(announcedDeparture(), stop.announced);
    }
}

TEST_F(RoadMission, OnlyADepartureWithinFiveSecondsIsPaid) {
    struct Case {
        // The time on the board when the lever is set; the departure is at 10:17:00. A start at
        // 10:16:55 is noticed at 10:16:56, four seconds early, and is paid, while one at 10:16:53
        // is noticed six seconds early and is not. Likewise 10:17:03 counts as four seconds late
        // and 10:17:05 as six.
        std::string_view boardShows;
        Direction way;
        bool isPunctual;
    };
    // A move is noticed at the board's next tick, a second later.
    for (const Case& start :
         {Case{"10:16:00 AM", Direction::forward, false}, Case{"10:16:53 AM", Direction::forward, false},
          Case{"10:16:55 AM", Direction::forward, true}, Case{"10:17:03 AM", Direction::forward, true},
          Case{"10:17:05 AM", Direction::forward, false}, Case{"10:19:00 AM", Direction::forward, false},
          Case{"10:16:30 AM", Direction::backward, false}}) {
        SCOPED_TRACE(start.boardShows);
        arriveAt(10, 15, 45);
        player.waitUntil([&] { return app.shows(start.boardShows); });
        const auto gain = gainOf([&] {
            player.drive(start.way);
            // A little more than one tick of the board, so that the move has been noticed before
            // the coins are counted.
            app.run(1.1);
        });

        EXPECT_EQ(isTaskDone(), start.isPunctual);
        EXPECT_EQ(app.shows("You lost (1000) golden coins"), !start.isPunctual);
        // The reward varies, so its sign is enough, but the charge is exactly 1000.
        EXPECT_TRUE(start.isPunctual ? gain > 0 : gain == -1000) << gain;
    }
}

TEST_F(RoadMission, TheTurboStagePaysFixedAmounts) {
    struct Case {
        std::string_view model;
        Stop stop;
        int coins;
        int stars;
    };
    for (const Case& visit : {Case{LOCO_GTEL_BIG_BLOWS, Stop::perfect, 200, 1},
                              Case{LOCO_BALDWIN_SHARKNOSE_RF_16, Stop::plain, 80, 0}}) {
        SCOPED_TRACE(visit.model);
        enter(APP_STATE_LEVEL_TCE_1, visit.model);
        // Switched on to show that it leaves this stage's amounts alone: 200 and 80 for the stop
        // and 500 for the fitting are not doubled.
        model().isCoinBooster = true;
        const auto stars = Saved::get_stars();
        EXPECT_EQ(gainOf([&] { player.stopAtLine(visit.stop); }), visit.coins);
        EXPECT_EQ(Saved::get_stars() - stars, visit.stars);

        bringCharger(player);
        // The extra 3.1 seconds let a payment that follows the last tap with a delay still count
        // towards that series.
        const auto gainOfTaps = [&](int taps) {
            return gainOf([&] {
                player.tapRepeatedly(player.train().view, taps);
                app.run(3.1);
            });
        };
        // The count carries over from one series to the next: 39 taps pay nothing, the fortieth
        // pays 500, and forty more add nothing.
        EXPECT_EQ(gainOfTaps(39), 0);
        EXPECT_FALSE(isTaskDone());
        EXPECT_EQ(gainOfTaps(1), 500);
        EXPECT_EQ(gainOfTaps(40), 0);

        app.tap("turn-off");
        EXPECT_TRUE(player.train().isStartup()) << "the start after the fitting is a cold one";
    }
}

TEST_F(RoadMission, TheCraneAndTheTurboCaptionsKeepClearOfEachOtherAndOfTheHeadsUp) {
    // Eleven looks a quarter of a second apart cover the first 2.5 seconds of a caption, so it has
    // to stay alive that long for the reference to it to remain usable.
    constexpr int CAPTION_MOMENTS = 11;
    constexpr double MOMENT_SECONDS = 0.25;
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        app.screen = screen;
        enter(APP_STATE_LEVEL_TCE_1, LOCO_GTEL_BIG_BLOWS);
        const Crane& crane = app.get<Crane>();
        // Checked before the train has stopped, with the crane where the stage first puts it.
        for (const Rect& item : headsUp(player.level())) EXPECT_FALSE(crane.screenBounds().intersects(item));

        // Each caption, all the way up or down while it fades.
        const auto watch = [&](std::string_view caption) {
            SCOPED_TRACE(caption);
            const DisplayObject& text = app.waitFor(caption);
            for (int moment = 0; moment < CAPTION_MOMENTS; ++moment) {
                // Measured anew at each moment, because the caption moves while it is up.
                const Rect box = text.screenBounds();
                EXPECT_TRUE(isInSight(box));
                EXPECT_FALSE(box.intersects(crane.screenBounds()));
                for (const Rect& item : headsUp(player.level())) EXPECT_FALSE(box.intersects(item));
                app.run(MOMENT_SECONDS);
            }
        };
        player.makeStop();
        // The later captions are checked with the crane over the train, so this first one has to
        // be seen while the crane still stands to the right and out of reach.
        const Rect locomotive = player.train().view.screenBounds();
        EXPECT_TRUE(crane.screenBounds().right() > locomotive.center().x && !crane.reaches(locomotive))
            << "the crane still has a way to come";
        watch("Install TURBO CHARGER");
        bringCharger(player);
        watch("TAP TO INSTALL");
        // Forty taps complete the fitting, which brings up the last caption.
        player.tapRepeatedly(player.train().view, 40);
        watch("+3000 Horsepower");
    }
}

TEST_F(RoadMission, TheCraneRunsAndSoundsOnlyWhileAnArrowIsHeld) {
    constexpr std::string_view NOISE = "gear turn wooden 01";
    enter(APP_STATE_LEVEL_TCE_1);
    player.makeStop();
    const Point right = app.pointOn(app.waitFor("crane right"));
    const DisplayObject& crane = app.get("zuraw");
    const double parkedAt = crane.screenBounds().x;

    app.press(right);
    app.run(2);
    EXPECT_TRUE(app.sounds.isPlaying(NOISE));
    // Two more seconds pass after the release. A crane that ran on would end up well beyond the 65
    // that two seconds of holding give.
    app.release(right);
    app.run(2);
    EXPECT_NEAR(crane.screenBounds().x - parkedAt, 65, 1);
    EXPECT_FALSE(app.sounds.isPlaying(NOISE));

    // Both arrows are held and neither is let go when the stage is left, so the noise has to end
    // with the stage and not with a release.
    app.press(right);
    app.press(app.pointOn(app.get("crane left")), 1);
    game().setState(APP_STATE_MAIN_MENU);
    EXPECT_FALSE(app.sounds.isPlaying(NOISE));
}

TEST_F(RoadMission, TheInspectionPaysEachOfItsFiveChecksOnce) {
    enter(APP_STATE_LEVEL_MI_1);
    player.makeStop();
    const auto gainOfTaps = [&](int taps) {
        return gainOf([&] { player.tapRepeatedly(player.train().view, taps); });
    };
    // Each check takes ten taps: nine pay nothing and leave its caption up, and the tenth pays.
    // The lever stays hidden through the first nine taps of every check and is back after all
    // fifty, when ten further taps earn nothing.
    for (const std::string_view check : {"REFUEL", "OIL CHECK", "LIGHTS", "WINDOWS", "WHEELS"}) {
        EXPECT_EQ(gainOfTaps(9), 0);
        EXPECT_TRUE(app.shows(check)) << check;
        EXPECT_FALSE(showsLever());
        EXPECT_GT(gainOfTaps(1), 0);
    }
    EXPECT_TRUE(showsLever());
    EXPECT_EQ(gainOfTaps(10), 0);
}

// In each of these stages the stop is followed by a task. The engine is restarted with that task
// undone, and driving a full screen width past the left edge must still leave the player in the
// same stage.
TEST_F(RoadMission, RestartingTheEngineOpensNoWayOutBeforeTheTaskIsDone) {
    for (const AppState stage : {APP_STATE_LEVEL_MI_1, APP_STATE_LEVEL_RS_3, APP_STATE_LEVEL_BS_2}) {
        SCOPED_TRACE(toText(stage));
        enter(stage);
        player.makeStop();
        restartEngine();
        EXPECT_EQ(player.arrow(), std::nullopt);
        player.drive(Direction::forward);
        player.waitUntil([&] { return player.train().x < -screenWidth(); });
        EXPECT_EQ(app.state(), stage);
    }
}

TEST_F(RoadMission, RunningIntoAnyOfTheThreeCutsIsACrash) {
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        enter(APP_STATE_LEVEL_BS_1);
        // The cuts of the rows before are fetched as intended, so that the crash happens on the
        // row under test.
        for (int cut = 0; cut < row; ++cut) {
            fetchCut(player, cut);
            awaitNextTrack(player);
        }
        // Forgets the sounds of entering and of fetching, so that the count of one belongs to this
        // crash.
        app.sounds.forgetPlayed();

        // For the first row nothing is driven after entering, so the train rolls into the cut by
        // itself if the player does nothing.
        EXPECT_EQ(gainOf([&] { app.waitFor("Mission failed"); }), -500);
        EXPECT_EQ(app.sounds.timesPlayed("big crash impact 02"), 1);
        constexpr double REAR_OF_CUTS = 495;
        // Taking the fetched cuts off gives one expected place for all rows: the x is about 495 on
        // the first, 1487 on the second and 2479 on the third.
        EXPECT_NEAR(player.train().x - CUT_LENGTH * row, REAR_OF_CUTS, 20);
    }
}

TEST_F(RoadMission, ATrainThatGlidesOutOfSightStillChangesTracks) {
    enter(APP_STATE_LEVEL_BS_1);
    fetchCut(player, 0);
    // Halting begins when the train is within 10 of clearing the right edge with its one cut, so
    // the glide carries it out of sight.
    player.waitUntil([&] { return player.train().x > screenWidth() + CUT_LENGTH - 10; });
    player.halt();
    awaitNextTrack(player);

    const Point onSecondTrack = player.level().world.tracks.standingPoint(Piece::middle_track, 1);
    const Point away = player.train().position() - onSecondTrack;
    // Any distance along the track will do, as long as the train lies on the track's diagonal. A
    // train 100 to the right of the standing point has to be 57.2 above it, give or take 3.
    EXPECT_NEAR(away.y, away.x * -0.572, 3);
}

TEST_F(RoadMission, TheCarToUnloadInNewYorkIsInSightBehindTheLongestPair) {
    app.screen = {2400, 1080};
    enter(APP_STATE_LEVEL_ONY_3, LOCO_GTEL_BIG_BLOWS);
    player.stopPastLine(55, {.reference = Reference::secondUnit});

    // Without this prompt the train would not be in the place for unloading, and the measurements
    // below would say nothing.
    ASSERT_TRUE(app.shows("Tap to unload the cargo"));
    const Rect car = player.train().container.firstCarriage()->screenBounds();
    // Cars trail up and to the right of the locomotive, so the top and right edges are the ones
    // the first car could cross.
    EXPECT_GT(car.y, 0);
    EXPECT_LT(car.right(), screenWidth());
}

}  // namespace
}  // namespace quorvel
