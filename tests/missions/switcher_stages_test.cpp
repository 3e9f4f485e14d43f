/*
 * Plays the switching stages from start to end and checks what they load, pay and show. Most tests
 * open a stage with fresh progress, let the player stop the train, drop cards or tap, and then
 * compare the saved coins and stars with exact sums. Those sums hold because the first locomotive
 * earns 400 for a perfect stop and because chance can be pinned to a single draw. The layout tests
 * repeat a scene at several screen sizes and compare boxes at short intervals while the train
 * moves.
 */
#include "item/chop_tree.h"
#include "missions/pattern/drag_card.h"
#include "missions/pattern/stage_hints.h"
#include "missions/stage_fixture.h"
#include "widgets/counters.h"

namespace quorvel {
namespace {

using SwitcherStages = StageTest;
using testing::ElementsAre;

TEST_F(SwitcherStages, CardsLoadTheirCarsOnlyWhenDroppedOnTheTrack) {
    open(APP_STATE_LEVEL_SP_1);
    player.makeStop();
    // The next card to be let go hides the lever that a restart brings back.
    app.tap("turn-on");
    player.startEngine();
    // Remembered before the drag, since a card dropped away from the track has to return to
    // exactly this place. The 1.1 seconds after the drop leave it time to do so.
    const Point home = app.get("cargo-4").position();
    player.dropCard(app.get("cargo-4"), [] { return Point{300, 60}; });
    app.run(1.1);
    EXPECT_EQ(app.get("cargo-4").position(), home);
    // The 400 come from the stop; the failed drop has neither paid nor cost anything.
    EXPECT_EQ(Saved::get_coins(), 400);

    // The order is deliberately not that of the numbers, so that the cars can be seen to follow
    // the order in which the cards were dropped.
    for (const std::string_view card : {"cargo-4", "cargo-1", "cargo-3"}) {
        EXPECT_FALSE(showsLever());
        player.dropCard(app.get(card), [] { return Point{750, 280}; });
    }
    EXPECT_THAT(app.findAll<DragCard>(), testing::IsEmpty());
    player.driveOut();
    EXPECT_THAT(model().currentCarriages, ElementsAre(CARRIAGE_CARGO_4, CARRIAGE_CARGO_1, CARRIAGE_CARGO_3));
    EXPECT_EQ(cars(), 3);
}

TEST_F(SwitcherStages, TheSeaportsHintsShowOnce) {
    open(APP_STATE_LEVEL_SP_1, {}, /*hasSeenHints=*/false);
    // The stage is opened once, before the loop, so the second pass runs on the progress saved by
    // the first. Opening it again inside the loop would empty the storage and bring the hints
    // back.
    for (const bool isFirstTime : {true, false}) {
        SCOPED_TRACE(isFirstTime);
        game().setState(APP_STATE_LEVEL_SP_1);
        app.run(4.1);
        EXPECT_EQ(app.shows("Stop before the red line"), isFirstTime);
        player.makeStop();
        EXPECT_FALSE(app.shows("Stop before the red line"));
        EXPECT_EQ(app.findAll<DragHint>().size(), isFirstTime ? 1 : 0);

        game().setState(APP_STATE_LEVEL_SP_2);
        EXPECT_EQ(app.shows("hand"), isFirstTime);
        for (const DisplayObject* barrier : app.findAll("barrier")) app.tap(*barrier);
        EXPECT_FALSE(app.shows("hand"));
        // Tapping for money starts at once for a player who knows the hints. On the first visit it
        // waits until the hint about the light has come up, which the check after 2.1 seconds
        // confirms.
        EXPECT_EQ(player.level().tapClicker.isOn(), !isFirstTime);
        app.run(2.1);
        EXPECT_EQ(app.showsTextWith("If you see this light"), isFirstTime);
        EXPECT_TRUE(player.level().tapClicker.isOn());
    }
}

/// Whether a vehicle on the track covers any of the area. Its picture is a band along the track's diagonal,
/// from its box's bottom left corner up to its top right one.
bool coversAny(const Rect& vehicle, const Rect& area) {
    // The rise of the track for each unit to the right. For a box 200 wide and 150 high, the band
    // runs from 114.4 to 150 below the box's top at its left edge, and from 0 to 35.6 at its right
    // edge.
    constexpr double SLOPE = 11.44 / 20;
    // Walks over the columns that both boxes share, one unit at a time. Boxes with no column in
    // common skip the loop and count as clear, and so does an area that merely touches the band.
    for (double x = std::max(vehicle.x, area.x); x <= std::min(vehicle.right(), area.right()); ++x) {
        const double top = vehicle.y + (vehicle.right() - x) * SLOPE;
        const double bottom = vehicle.bottom() - (x - vehicle.x) * SLOPE;
        if (top < area.bottom() && bottom > area.y) return true;
    }
    return false;
}

TEST_F(SwitcherStages, TheCaptionAboutTheLightStandsBesideItsArrowClearOfTheTrainAndTheBarriers) {
    constexpr double FROM_ARROW = 20;
    // An upper limit for the loop below, which ends earlier once the stage changes. If the limit
    // were reached first, the check of the state after the loop would fail.
    constexpr double RUN_PAST_SECONDS = 40;
    // Where the crossing lies up in the arrow's corner, the caption stands under the arrow.
    struct Case {
        Size screen;
        bool isUnder;
    };
    for (const auto [screen, isUnder] :
         {Case{{1024, 768}, false}, Case{{1136, 640}, false}, Case{{1920, 1080}, false},
          Case{{2160, 1080}, true}, Case{{2400, 1080}, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        app.screen = screen;
        open(APP_STATE_LEVEL_SP_2, {CARRIAGE_CARGO_1, CARRIAGE_CARGO_2, CARRIAGE_CARGO_3},
             /*hasSeenHints=*/false);
        for (const DisplayObject* barrier : app.findAll("barrier")) app.tap(*barrier);
        app.run(2.1);
        const Rect caption =
            app.get("If you see this light, it means that you can\ntap the screen to make money.")
                .screenBounds();
        // The arrow has begun to bob up.
        const Rect arrow = app.get("hand").screenBounds().moved({0, scaleValue(0.5)});
        if (isUnder) {
            // Under the arrow, the caption has to reach at least as far right as the arrow does.
            // Beside it, the two tops are level and the caption ends 20 scaled units to the
            // arrow's left, with a pixel allowed for rounding.
            EXPECT_GE(caption.y, arrow.bottom());
            EXPECT_GE(caption.right(), arrow.right());
        } else {
            EXPECT_NEAR(caption.y, arrow.y, scaleValue(1));
            EXPECT_LE(caption.right(), arrow.x - scaleValue(FROM_ARROW) + 1);
        }
        EXPECT_TRUE(isInSight(caption));
        for (const std::string_view barrier : {"barrier-bottom-close", "barrier-top-close"})
            EXPECT_FALSE(caption.intersects(app.get(barrier).screenBounds())) << barrier;

        // Whenever the train comes down the track, past where the caption is while it is up.
        for (double shown = 0; shown < RUN_PAST_SECONDS && app.state() == APP_STATE_LEVEL_SP_2;
             shown += 0.25) {
            // The cars are collected again at each step, while the caption's box was measured once
            // before the loop. The track therefore has to pass clear of that place even after the
            // caption has gone.
            const ATrain& train = player.train();
            std::vector<const DisplayObject*> parts{&train.view};
            for (const auto& car : train.container.children()) parts.push_back(car.get());
            for (const DisplayObject* part : parts)
                ASSERT_FALSE(coversAny(part->screenBounds(), caption)) << part->name << " after " << shown;
            app.run(0.25);
        }
        EXPECT_EQ(app.state(), APP_STATE_LEVEL_TRIP_SWITCHER) << "the train has left by the exit";
    }
}

TEST_F(SwitcherStages, ARoadCarThatHasPassedPaysOnceAndNoStar) {
    open(APP_STATE_LEVEL_SP_2);
    player.halt();
    app.run(10);
    // Pinned after the ten seconds, so that the draw affects what the barriers set off and not the
    // traffic before.
    app.chance.always = 0;
    for (const DisplayObject* barrier : app.findAll("barrier")) app.tap(*barrier);
    EXPECT_EQ(Saved::get_coins(), 40);
    EXPECT_EQ(Saved::get_stars(), 0);
}

TEST_F(SwitcherStages, AtThePortOnlyTheLineOnShowCounts) {
    // The next berth lies 183 farther along the way forward, where x is smaller.
    constexpr double NEXT_BERTH = -183;
    open(APP_STATE_LEVEL_SP_3, {CARRIAGE_CARGO_1, CARRIAGE_CARGO_2, CARRIAGE_CARGO_3});
    // Comes to a stand near the second berth, 154 past the first line. That line is not on show
    // yet, so the stop earns nothing.
    player.stopPastLine(29 + NEXT_BERTH);
    EXPECT_EQ(Saved::get_coins(), 0);
    player.makeStop();
    const double secondBerth = player.train().x + NEXT_BERTH;

    // The second line waits for the first car to be unloaded.
    player.drive(Direction::forward);
    // The lever goes back 30 before the second berth, which leaves room to glide. The coins must
    // remain at the 400 of the first stop, because the first car has not been unloaded.
    player.waitUntil([&] { return player.train().x < secondBerth + 30; });
    player.halt();
    EXPECT_EQ(Saved::get_coins(), 400);
    player.unloadCar();
    EXPECT_TRUE(app.shows("red-line"));

    player.playStage();
    // One star for each of the three berths, so the early stop near the second has not used up its
    // star.
    EXPECT_EQ(Saved::get_stars(), 3);
    EXPECT_THAT(model().currentCarriages, testing::IsEmpty());
}

TEST_F(SwitcherStages, ASecondCardOnACarCostsAndTheTwentiethEndsTheChain) {
    open(APP_STATE_LEVEL_DS_2);
    EXPECT_FALSE(showsLever());
    app.chance.always = 0;
    app.run(5);
    const DisplayObject& car = *player.train().container.children().back();
    for (int card = 0; card < 20; ++card) {
        // The target is passed as a function because the car keeps moving, and a point computed
        // once would be out of date by the time of the drop.
        player.dropCard(app.get<DragCard>(), [&] { return car.screenBounds().center() - Point{30, 0}; });
        EXPECT_FALSE(app.showsTextWith("magnetic plates"));
    }
    // With the draw at 0 the first card pays 1, and each of the 19 that follow on the same car
    // costs 8, which leaves -151. The balance is thus allowed to fall below zero.
    EXPECT_EQ(Saved::get_coins(), 1 - 19 * 8);
    // 1.9 seconds and then 0.2 more enclose the two-second pause between the last card and the
    // return to the yard.
    app.run(1.9);
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_DS_2);
    app.run(0.2);
    EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
}

TEST_F(SwitcherStages, TheDispatchingInfoAndHandKeepClearOfTheTrainAndTheCounters) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        app.screen = screen;
        open(APP_STATE_LEVEL_DS_2);
        const std::vector texts = app.findAll<TextField>();
        const auto info = std::ranges::find_if(
            texts, [](const TextField* text) { return text->text().starts_with("Install magnetic plates"); });
        // Has to hold before the iterator is dereferenced on the next line.
        ASSERT_NE(info, texts.end());
        const Rect infoBox = (*info)->screenBounds();
        EXPECT_TRUE(isInSight(infoBox));
        // Over both runs of the hand, while the train rolls in.
        for (int moment = 0; moment < 16; ++moment) {
            const ATrain& train = player.train();
            // This stage's train is expected to have a second unit, and the null check in the loop
            // enforces that before its bounds are read.
            std::vector<const DisplayObject*> parts{&train.view, train.additional()};
            for (const auto& car : train.container.children()) parts.push_back(car.get());
            for (const DisplayObject* part : parts) {
                ASSERT_NE(part, nullptr);
                EXPECT_FALSE(part->screenBounds().intersects(infoBox));
            }
            // The hand comes and goes, so it is measured just at the moments when it is there.
            if (!app.findAll<DragHint>().empty()) {
                const Rect hand = app.get<DragHint>().screenBounds();
                for (const Rect& item : headsUp(player.level())) EXPECT_FALSE(hand.intersects(item));
            }
            app.run(0.2);
        }
    }
}

TEST_F(SwitcherStages, DispatchingAlsoEndsWhenItsTrainHasPassed) {
    open(APP_STATE_LEVEL_DS_2);
    // No card is dropped at all: the train rolls by until hardly anything of it is left at the
    // left edge, and that still counts as a successful mission.
    player.waitUntil([&] { return player.train().screenBounds().right() < 5; });
    player.waitForLevelEnd(1);
    EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
    EXPECT_EQ(Saved::get_successful_missions_count(), 1);
}

TEST_F(SwitcherStages, SixteenTreesCanBeFelledOnAnyScreenWhateverChanceGives) {
    // A draw that never changes puts every tree in one place: off screen, or on the tracks.
    for (const std::optional<double> draw : {std::optional<double>(), {0.0}, {0.55}}) {
        for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}, Size{5120, 1440}}) {
            SCOPED_TRACE(fmt::format("{}x{} drawing {}", screen.width, screen.height, draw.value_or(-1)));
            app.screen = screen;
            open(APP_STATE_RAILYARD);
            // Pinned after the yard has opened and released once the level stands, so the fixed
            // draw governs the placing of the trees but not the play that follows.
            app.chance.always = draw;
            game().setState(APP_STATE_LEVEL_WD_2);
            player.level();
            app.chance.always.reset();
            player.playStage();
            // Opening the yard forgets the sounds played so far, so the count starts from zero for
            // each screen and draw.
            EXPECT_EQ(app.sounds.timesPlayed("tree dead tree limb debris 01"), 16);
        }
    }
}

TEST_F(SwitcherStages, AChoppableTreePaysItsFirstFiveTapsAndNothingForTheSixth) {
    open(APP_STATE_LEVEL_WD_2);
    player.makeStop();
    const auto trees = app.findAll<ChopTree>();
    // Some trees may offer no point that a tap can land on, so the first one that does is taken.
    const auto tree = std::ranges::find_if(
        trees, [](const ChopTree* each) { return HeadlessApp::reach(*each).has_value(); });
    ASSERT_NE(tree, trees.end());
    // The highest tap value of the first locomotive in the first yard: 10 x 1 x 1 x 0.8.
    app.chance.always = 0.999;
    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE(fmt::format("tap {}", tap));
        const int before = Saved::get_coins();
        app.tap(**tree);
        app.run(0.1);
        EXPECT_EQ(Saved::get_coins() - before, tap < 6 ? 8 : 0);
        // The counter on screen has to keep step with the saved coins after every tap, the unpaid
        // sixth included.
        EXPECT_EQ(GOLD_COUNTER().text(), fmt::format("{}", Saved::get_coins()));
    }
    EXPECT_TRUE((*tree)->isChopped());
}

TEST_F(SwitcherStages, TheWoodErrandBringsWoodAndAStarButIsNoMission) {
    open(APP_STATE_RAILYARD);
    Saved::update_coins(50000);
    app.tap("contarcts-add");
    app.tap("SIGN");
    const LocomotiveRecord before = locomotive();
    app.tap("add-button");
    app.waitFor("Collect wood", 1);
    player.onMoment = [](AppState, Moment moment) {
        // The four cars count as empty at every moment reported except the exit, by which time the
        // wood must be aboard.
        const CarriageKind kind = moment == Moment::exit ? WOOD_CARRIAGE : WOOD_CARRIAGE_EMPTY;
        EXPECT_EQ(model().currentCarriages, std::vector(4, kind));
    };
    EXPECT_THAT(player.playToYard(), ElementsAre(APP_STATE_LEVEL_WD_2));

    EXPECT_EQ(Saved::get_current_yard().wood, 4);
    EXPECT_TRUE(app.shows("reward star"));
    // The trip must leave the locomotive's record exactly as it was, and the mission count and the
    // last mission played must not move either.
    EXPECT_EQ(locomotive(), before);
    EXPECT_EQ(Saved::get_successful_missions_count(), 0);
    EXPECT_EQ(Saved::get_last_played_mission_on_switcher(), APP_STATE_LEVEL_DS_1);
}

TEST_F(SwitcherStages, TapsPayUntilTheSignalTurnsGreen) {
    open(APP_STATE_LEVEL_RB_1);
    player.makeStop({.isPerfectAtEdge = true});
    // The three looks fall at about 9.9, 10.9 and 11.1 seconds after the stop, close around the
    // changes to yellow and to green.
    app.run(9.9);
    EXPECT_TRUE(app.shows("semaphore-close-up-red"));
    app.run(1);
    EXPECT_TRUE(app.shows("semaphore-close-up-yellow"));
    EXPECT_FALSE(showsLever() || app.shows("turn-on"));
    app.tapAt({400, 200});
    const int coins = Saved::get_coins();
    // More than the 400 of the stop, so the tap under the yellow light was paid. The same tap
    // under the green one must leave the sum unchanged.
    EXPECT_GT(coins, 400);

    app.run(0.2);
    EXPECT_TRUE(app.shows("semaphore-close-up-green") && showsLever() && app.shows("turn-on"));
    app.tapAt({400, 200});
    EXPECT_EQ(Saved::get_coins(), coins);
}

TEST_F(SwitcherStages, ScrappingTakesFortyTapsAndPaysEveryTenth) {
    open(APP_STATE_LEVEL_SB_2);
    player.makeStop({.pushed = 195});
    app.chance.always = 0.999;
    player.tapRepeatedly(app.get("additional"), 39);
    // Of 39 taps the tenth, twentieth and thirtieth pay 8 each, which makes 424. Eleven more reach
    // fifty, but just the fortieth adds its 8, for 432, because the scrapping is over by then.
    EXPECT_EQ(Saved::get_coins(), 400 + 3 * 8);
    EXPECT_FALSE(showsLever());
    player.tapRepeatedly(app.get("additional"), 11);
    EXPECT_EQ(Saved::get_coins(), 400 + 4 * 8);
    EXPECT_TRUE(showsLever());
}

}  // namespace
}  // namespace quorvel
