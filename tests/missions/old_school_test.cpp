/*
 * Tests the switchback, where cars run down past point levers, and the siding that follows it,
 * where cars are tapped away before the train may come. The switchback tests enter the stage
 * through reenter(), which clears the balance and the record of sounds, so that coins and lost
 * cars can be counted for one run alone. They then throw the levers in time, not at all, at random
 * or with a pointsman's delay, and compare the balance with the cars lost. The siding tests check
 * the order of the work and that the cars can be seen and reached on each screen.
 */
#include <random>

#include "driver/player/player.h"
#include "missions/pattern/stage_hints.h"
#include "missions/pattern/standing_cars.h"
#include "missions/stage_fixture.h"
#include "missions/switcher/switchback/freight_car.h"
#include "missions/switcher/switchback/point_lever.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

class Switchback : public AppTest {
protected:
    /// Of a car that reaches the bottom, while every draw is one half.
    static constexpr int PAY = 120;

    void enter(bool hasSeenHelp = true) {
        app.arrangeReturningPlayer(hasSeenHelp);
        app.start();
        app.chance.always = 0.5;
        reenter();
    }

    void reenter() {
        // Brings the balance to exactly zero, also from a debt: at -500 it adds 500. The tests
        // compare whole balances and rely on this.
        Saved::update_coins(-Saved::get_coins());
        // carsLost() counts a sound, so losses of an earlier run would otherwise be added to this
        // one.
        app.sounds.forgetPlayed();
        game().setState(APP_STATE_LEVEL_SGR_2);
        // The levers don't have to exist as soon as the state changes, and callers fetch them
        // straight after this returns.
        app.runUntil([this] { return !app.findAll<PointLever>().empty(); });
    }

    bool hasEnded() const { return app.state() == APP_STATE_LEVEL_SGR_3; }
    int carsLost() const { return app.sounds.timesPlayed("pop sparkle 04"); }
};

TEST_F(Switchback, HoldsItsCarsBackUntilTheHelpHasBeenRead) {
    enter(false);
    app.run(20);
    EXPECT_TRUE(app.findAll<FreightCarBox2D>().empty());
    app.tap("Got it");
    EXPECT_EQ(app.findAll<FreightCarBox2D>().size(), 1);

    // On the second visit the help stays away, and the first car is there without any tap.
    reenter();
    EXPECT_FALSE(app.shows("Got it"));
    EXPECT_EQ(app.findAll<FreightCarBox2D>().size(), 1);
}

TEST_F(Switchback, PaysForEveryCarWhenThePointsAreThrownInTime) {
    enter();
    Player(app).playStage();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(Saved::get_coins(), 5 * PAY);
}

TEST_F(Switchback, LosesEveryCarAtAPointThatIsLeftAlone) {
    enter();
    for (const bool isOpen : {false, true}) {
        // Both passes begin afresh, with the levers back as the stage sets them. The second taps
        // the first lever once and then leaves it alone.
        reenter();
        if (isOpen) app.tap(*app.findAll<PointLever>().front());
        app.runUntil([this] { return hasEnded(); });
        // Five cars at 100 coins each, with nothing earned.
        EXPECT_EQ(Saved::get_coins(), -500);
        EXPECT_EQ(app.sounds.timesPlayed("impact metal 16"), isOpen ? 5 : 0);
    }
}

TEST_F(Switchback, EndsAndSettlesEachCarOnceHoweverTheLeversAreThrown) {
    // Two of these wedge a car.
    constexpr unsigned RUNS = 200;
    constexpr std::array MEAN_TICKS_BETWEEN_TAPS{5U, 15U, 30U, 60U};
    enter();
    for (unsigned seed = 0; seed < RUNS; ++seed) {
        SCOPED_TRACE(seed);
        reenter();
        // Seeding with the run's number makes every run repeatable, so a failing seed in the trace
        // can be played again alone.
        std::mt19937 whim(seed);
        // The seed also picks the pace in turn: seed 6 gives 6 % 4 = 2 and so 30, which means a
        // tap at about one check in thirty.
        const unsigned pace = MEAN_TICKS_BETWEEN_TAPS.at(seed % MEAN_TICKS_BETWEEN_TAPS.size());
        // Fetched anew for each run, since the levers of the run before went with their stage.
        const std::vector<PointLever*> levers = app.findAll<PointLever>();
        app.runUntil([&] {
            if (hasEnded()) return true;
            if (whim() % pace == 0) app.tap(*levers.at(whim() % levers.size()));
            return false;
        });
        // Each car must be settled exactly once, as paid or as lost. With two lost, 3 * 120 - 2 *
        // 100 gives 160; a car counted twice or not at all would break the sum.
        ASSERT_EQ(Saved::get_coins(), (5 - carsLost()) * PAY - carsLost() * 100);
    }
}

TEST_F(Switchback, NoLeverCoversACarOnAnyScreen) {
    // A pointsman's time to see that a car has turned round, as a player would.
    constexpr int REACTION_TICKS = 18;
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        app.kill();
        app.storage = {};
        app.screen = screen;
        enter();
        const std::vector<PointLever*> levers = app.findAll<PointLever>();
        std::vector<int> ticksSinceNoticing(levers.size());
        std::string covered;
        app.runUntil(
            [&] {
                // Once the stage has ended its levers are gone.
                if (hasEnded()) return true;
                // Held open, but for the time from a car's clang at its buffer until it has rolled clear.
                for (std::size_t index = 0; index < levers.size(); ++index) {
                    PointLever& lever = *levers.at(index);
                    // A lever is right while it is open over a free section or closed over a busy
                    // one. The count grows only while it is wrong, because the first test cuts the
                    // second short; the eighteenth such tick taps the lever and starts the count
                    // again.
                    if (lever.isOpen() != lever.isSectionBusy() ||
                        ++ticksSinceNoticing.at(index) < REACTION_TICKS)
                        continue;
                    ticksSinceNoticing.at(index) = 0;
                    app.tap(lever);
                }
                for (const FreightCarBox2D* car : app.findAll<FreightCarBox2D>()) {
                    for (std::size_t index = 0; index < levers.size(); ++index) {
                        // The lever's picture, not the wider patch that takes its taps.
                        const Rect handle = levers.at(index)->children().front()->screenBounds();
                        if (handle.intersects(car->screenBounds())) covered = fmt::format("lever {}", index);
                    }
                }
                // Stops at the first overlap, so the message names the lever that was covering a
                // car at that moment.
                return !covered.empty();
            },
            300);
        EXPECT_EQ(covered, "");
        // Rules out an empty result that comes merely from running out of time, or from cars that
        // were lost on the way.
        EXPECT_TRUE(hasEnded());
        EXPECT_EQ(carsLost(), 0);
    }
}

using Siding = AppTest;

TEST_F(Siding, GivesUpTheCarThatTakesTheTenthTapAndHoldsTheTrainUntilItIsClear) {
    app.arrangeReturningPlayer();
    app.startAt(APP_STATE_LEVEL_SGR_3);
    app.chance.always = 0.5;
    Player player(app);
    const auto& siding = dynamic_cast<const StandingCars&>(app.get("siding"));

    player.tapRepeatedly(siding.car(0), 9);
    // Nine taps on one car and one on another take away the second, so taps are counted across the
    // cars and the tenth decides which one goes.
    player.tapRepeatedly(siding.car(6), 1);
    EXPECT_TRUE(siding.car(0).visible);
    EXPECT_FALSE(siding.car(6).visible);

    for (std::size_t index = 0; index < 6; ++index) {
        // Checked before each further car: as long as one is left, neither the stop line nor the
        // driving controls may appear.
        EXPECT_FALSE(app.shows(RedLineStop::NAME));
        EXPECT_FALSE(player.level().controls.panel.isOnShow());
        player.tapRepeatedly(siding.car(index), 10);
    }
    // Seventy taps have been made by now, 9 + 1 + 6 * 10, and they come to 4 coins each while
    // every draw is one half.
    EXPECT_EQ(Saved::get_coins(), 70 * 4);
    EXPECT_TRUE(app.shows(RedLineStop::NAME));

    // Nobody brakes.
    app.waitFor("You lost (500) golden coins");
    app.tap("Replay");
    player.playStage();
    EXPECT_EQ(app.get<ATrain>().container.loadCount(), 9);
}

TEST_F(Siding, ItsCarsLieInSightAndClearOfTheHeadsUpOnEveryScreen) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        app.kill();
        app.storage = {};
        app.screen = screen;
        app.arrangeReturningPlayer();
        app.startAt(APP_STATE_LEVEL_SGR_3);
        Player player(app);
        const auto& siding = dynamic_cast<const StandingCars&>(app.get("siding"));
        for (std::size_t index = 0; index < siding.numChildren(); ++index) {
            const Rect car = siding.car(index).screenBounds();
            EXPECT_TRUE(isInSight(car)) << index;
            for (const Rect& item : headsUp(player.level())) EXPECT_FALSE(car.intersects(item)) << index;
        }
        // The hand points at the first car to be tapped.
        const std::vector<TapHint*> hints = app.findAll<TapHint>();
        // Has to be an assertion that ends the test, because the next line reads the first hint
        // and would be undefined for an empty list.
        ASSERT_EQ(hints.size(), 1);
        EXPECT_TRUE(hints.front()->screenBounds().contains(siding.car(0).screenBounds().center()));
    }
}

}  // namespace
}  // namespace quorvel
