/*
 * Tests the rules that the stopping stages share: what a stop earns, what a failure costs, and
 * what the player sees meanwhile. A test usually opens a stage with the fixture's open(), lets the
 * player stop at or past the red line, and then reads the balance, the display and the state.
 * Tables of stages run the same steps many times, each row under its own trace, and the layout
 * tests repeat them on several screens. The last tests follow a stage to its end, to see what is
 * saved and handed on to the journey.
 */
#include "missions/pattern/stage_hints.h"
#include "missions/stage_fixture.h"

namespace quorvel {
namespace {

using Pattern = StageTest;

// What a stop is measured by belongs to the stage, so a row has to pair the two correctly:
// wherever a sighting is given, WD_1 goes with REAR, CL_4 with NOSE and SB_2 with BABYFACE.
constexpr Sighting REAR{.reference = Reference::rear};
constexpr Sighting NOSE{.reference = Reference::secondUnit};
constexpr Sighting BABYFACE{.pushed = 195};

TEST_F(Pattern, AStopPaysByWhereItEnds) {
    struct Case {
        AppState stage;
        Sighting sighting;
        double pastLine;
        Stop outcome;
    };
    // The rows close in on each limit from both sides. For WD_1 the window opens between -2 and 2
    // and shuts between 58 and 62, and the perfect stretch lies inside it, from between 20 and 24
    // to between 34 and 38. SP_1 still pays at 68, and RB_1 is already perfect at 18, where WD_1
    // would only be plain.
    for (const auto& [stage, sighting, pastLine, outcome] : std::initializer_list<Case>{
             {APP_STATE_LEVEL_WD_1, REAR, -2, Stop::missed},
             {APP_STATE_LEVEL_WD_1, REAR, 2, Stop::plain},
             {APP_STATE_LEVEL_WD_1, REAR, 20, Stop::plain},
             {APP_STATE_LEVEL_WD_1, REAR, 24, Stop::perfect},
             {APP_STATE_LEVEL_WD_1, REAR, 34, Stop::perfect},
             {APP_STATE_LEVEL_WD_1, REAR, 38, Stop::plain},
             {APP_STATE_LEVEL_WD_1, REAR, 58, Stop::plain},
             {APP_STATE_LEVEL_WD_1, REAR, 62, Stop::missed},
             {APP_STATE_LEVEL_SP_1, {}, 68, Stop::plain},
             {APP_STATE_LEVEL_SP_1, {}, 72, Stop::missed},
             {APP_STATE_LEVEL_RB_1, {}, 18, Stop::perfect},
             {APP_STATE_LEVEL_RB_1, {}, 29, Stop::plain},
             {APP_STATE_LEVEL_RB_3, {.reference = Reference::frontOfPair}, 24, Stop::perfect},
             {APP_STATE_LEVEL_SB_2, BABYFACE, 34, Stop::perfect},
             {APP_STATE_LEVEL_CL_4, NOSE, 24, Stop::perfect},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", toText(stage), pastLine));
        open(stage);
        // The least of what a plain stop may draw.
        app.chance.always = 0;
        player.stopPastLine(pastLine, sighting);
        // Lets chance run free again, so that the next row doesn't open its stage with every draw
        // at zero.
        app.chance.always.reset();

        // These are whole balances and not gains, so every row depends on open() starting without
        // coins or stars.
        EXPECT_EQ(Saved::get_coins(), outcome == Stop::perfect ? 400 : outcome == Stop::plain ? 40 : 0);
        EXPECT_EQ(Saved::get_stars(), outcome == Stop::perfect ? 1 : 0);
        // A missed stop must leave the line and the lever in place, so that the player can try
        // again; a stop that counts takes both away.
        EXPECT_EQ(app.shows("red-line"), outcome == Stop::missed);
        EXPECT_EQ(showsLever(), outcome == Stop::missed);
    }
}

/// The first two pieces of writing on show, the award's star among them, that lie one on the other.
std::string firstOverlap(ALevel& level) {
    std::vector<std::pair<std::string, Rect>> seen;
    for (const TextField* text : HeadlessApp::findAll<TextField>()) {
        // Writing that has all but faded out can't be seen to collide, so it is left out.
        if (text->alpha > 0.05)
            seen.emplace_back(text->text(), text->screenTransform().apply(text->textBounds()));
    }
    // The star isn't a text field, so the search above can't find it and it is added by name.
    level.cash.forEachDescendant([&](DisplayObject& object) {
        if (object.name == "star") seen.emplace_back(object.name, object.screenBounds());
    });
    for (const auto& [name, box] : seen) {
        const bool isReward = name == "PERFECT" || name == "star" || name.starts_with('+');
        for (const auto& [other, otherBox] : seen) {
            // PERFECT and the star may touch each other, and writing is never compared with its
            // own like. The sum is still held against both, because pairs are tried in either
            // order: "+400" as the first skips PERFECT as the second, but PERFECT as the first
            // does test "+400". Two captions that overlap without a reward are not reported.
            const bool isOwn = other == name || other == "PERFECT" || other == "star";
            if (isReward && !isOwn && box.intersects(otherBox)) return name + " on " + other;
        }
    }
    return "";
}

TEST_F(Pattern, TheRewardsOfAStopKeepClearOfEachOtherAndOfCaptions) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}}) {
        for (const auto& [stage, sighting] : std::initializer_list<std::pair<AppState, Sighting>>{
                 {APP_STATE_LEVEL_SGR_1, REAR},
                 {APP_STATE_LEVEL_RB_1, {.isPerfectAtEdge = true}},
                 {APP_STATE_LEVEL_SB_2, BABYFACE},
                 {APP_STATE_LEVEL_CL_4, NOSE},
                 {APP_STATE_LEVEL_RS_2, {}},
                 {APP_STATE_LEVEL_TCE_1, {}},
                 {APP_STATE_LEVEL_MI_1, {}},
                 {APP_STATE_LEVEL_BS_2, {}}}) {
            SCOPED_TRACE(fmt::format("{} at {}", toText(stage), screen.width));
            app.screen = screen;
            open(stage);
            player.stopAtLine(Stop::perfect, sighting);
            // Makes sure that there is a reward to look at, since the check below would pass at
            // once without it. TCE_1 pays half of what the other stages pay.
            ASSERT_TRUE(app.shows("PERFECT") && app.shows(stage == APP_STATE_LEVEL_TCE_1 ? "+200" : "+400"));
            std::string overlap;
            app.runUntil(
                [&] { return !(overlap = firstOverlap(player.level())).empty() || !app.shows("PERFECT"); },
                4.1);
            EXPECT_EQ(overlap, "");
        }
    }
}

TEST_F(Pattern, TheCarToUnloadAndItsHintLieInSightAndClearOfTheHeadsUp) {
    struct Case {
        AppState stage;
        std::string_view longest;
        Sighting sighting;
    };
    const std::vector cars(3, CARRIAGE_CARGO_1);
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        for (const auto& [stage, longest, sighting] :
             std::initializer_list<Case>{{APP_STATE_LEVEL_SP_3, LOCO_EMD_SD50, {}},
                                         {APP_STATE_LEVEL_CL_4, LOCO_EMD_SD50, NOSE},
                                         {APP_STATE_LEVEL_CL_5, LOCO_EMD_SD50, NOSE},
                                         {APP_STATE_LEVEL_RS_3, LOCO_GTEL_BIG_BLOWS, {}},
                                         {APP_STATE_LEVEL_ONY_3, LOCO_GTEL_BIG_BLOWS, NOSE},
                                         {APP_STATE_LEVEL_BS_2, LOCO_GTEL_BIG_BLOWS, {}}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", toText(stage), screen.width, screen.height));
            app.screen = screen;
            // Has to be set before open(), which puts the player in charge of this locomotive.
            driven = longest;
            open(stage, cars);
            // The additional unit is asked for only once the stage is open, and entering the stage
            // a second time makes the train with it. The result is the longest train that the row
            // can have.
            model().cache_additional = true;
            game().setState(stage);
            // The car stands highest when the train stops at the far end of the window.
            player.stopPastLine(StopLine::WINDOW - 5, sighting);

            ASSERT_TRUE(app.shows("Tap to unload the cargo"));
            const Rect car = player.train().container.firstCarriage()->screenBounds();
            for (const Rect& box : {car, app.get<TapHint>().screenBounds()}) {
                EXPECT_TRUE(isInSight(box));
                for (const Rect& item : headsUp(player.level())) EXPECT_FALSE(box.intersects(item));
            }
        }
    }
}

TEST_F(Pattern, TheShipInPortIsWhollyInSight) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        for (const AppState stage : {APP_STATE_LEVEL_SP_3, APP_STATE_LEVEL_BS_2}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", toText(stage), screen.width, screen.height));
            app.screen = screen;
            open(stage, {CARGO});
            // The cast to a reference throws if the ship is no picture, which fails the test
            // instead of going on with a null pointer.
            const auto& ship = dynamic_cast<const Picture&>(app.get("ship"));
            // All of it that is drawn, which reaches well beyond its box.
            const Rect drawn = ship.screenTransform().apply(ship.texture().full.place);
            EXPECT_TRUE(isInSight(drawn));
        }
    }
}

TEST_F(Pattern, AnOvershootCanBeMadeGoodAndTheApproachTurnsTheSelectorBack) {
    open(APP_STATE_LEVEL_DS_1);
    // A stop at 110 is far beyond the windows tried above and counts as missed. The stage has to
    // stay open after it, so that the next call can bring the train back and still earn a perfect
    // stop.
    player.stopPastLine(110, REAR);
    player.stopAtLine(Stop::perfect, REAR);
    // The train had to back up to the line, so the selector can only stand at forward if the stage
    // has turned it.
    EXPECT_EQ(player.level().controls.panel.direction(), Direction::forward);

    player.waitUntil([&] { return showsLever(); });
    EXPECT_EQ(app.sounds.timesPlayed("metal clunk 09"), 1);
    EXPECT_TRUE(player.level().tapClicker.isOn());
    EXPECT_GT(player.train().width(), 30 * 98);
    // Leaving is possible only now that the lever has come back; the wait above is for that.
    player.driveOut();
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_DS_2);
    EXPECT_EQ(model().cache_loco_throttle, 100);
}

TEST_F(Pattern, AFailureCostsCoinsAndOffersReplayOrTheYard) {
    struct Case {
        AppState stage;
        int loss;
        /// When the player taps one barrier, if at all.
        std::optional<double> barrierAt;
    };
    for (const auto& [stage, loss, barrierAt] : std::initializer_list<Case>{{APP_STATE_LEVEL_DS_1, 500},
                                                                            {APP_STATE_LEVEL_WD_1, 500},
                                                                            {APP_STATE_LEVEL_RB_2, 500},
                                                                            {APP_STATE_LEVEL_RB_3, 500},
                                                                            {APP_STATE_LEVEL_SB_1, 500},
                                                                            {APP_STATE_LEVEL_CL_2, 500},
                                                                            {APP_STATE_LEVEL_CL_3, 500},
                                                                            {APP_STATE_LEVEL_SGR_1, 500},
                                                                            {APP_STATE_LEVEL_RS_1, 500},
                                                                            {APP_STATE_LEVEL_ONY_1, 500},
                                                                            {APP_STATE_LEVEL_ONY_2, 500},
                                                                            {APP_STATE_LEVEL_SP_2, 500},
                                                                            {APP_STATE_LEVEL_SP_2, 500, 1},
                                                                            {APP_STATE_LEVEL_SP_2, 100, 6}}) {
        SCOPED_TRACE(fmt::format("{} losing {}", toText(stage), loss));
        open(stage);
        const LocomotiveRecord before = locomotive();
        // Two failures in a row: Replay after the first brings the same stage back for the second,
        // which the assertion on the state confirms, and Railyard then leaves it. The balance is
        // read anew each time, since the first loss carries over into the replay.
        for (const std::string_view choice : {"Replay", "Railyard"}) {
            ASSERT_EQ(app.state(), stage);
            const int coins = Saved::get_coins();
            if (barrierAt) {
                app.run(*barrierAt);
                app.tap("barrier");
            }
            app.waitFor(fmt::format("You lost ({}) golden coins", loss));
            // Waiting on after the failure shows that the loss is taken once and doesn't grow
            // while the choice is on offer.
            app.run(30);
            // A barrier tapped after one second still earns 400 for the car before the failure
            // costs 500, so each round ends 100 down. Tapped after six seconds it earns nothing,
            // and the loss is 100. An empty optional never equals 1, so rows without a barrier add
            // nothing.
            const int forTheCar = barrierAt == 1 ? 400 : 0;
            EXPECT_EQ(Saved::get_coins(), coins + forTheCar - loss);
            app.tap(choice);
            EXPECT_FALSE(app.shows("Mission failed"));
        }
        EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
        // One crash for each of the two failures, except in SP_2, which fails without this sound.
        EXPECT_EQ(app.sounds.timesPlayed("big crash impact 02"), stage == APP_STATE_LEVEL_SP_2 ? 0 : 2);
        // Compares the whole record, so a failed mission may not alter anything about the
        // locomotive, its count of works included.
        EXPECT_EQ(locomotive(), before);
        EXPECT_EQ(Saved::get_successful_missions_count(), 0);
    }
}

TEST_F(Pattern, RestartingTheEngineIsNoWayRoundTheTask) {
    struct Case {
        AppState stage;
        Sighting sighting;
        // Lets a row leave this out; only SB_1 goes out backward.
        Direction wayOut = Direction::forward;
    };
    for (const auto& [stage, sighting, wayOut] :
         std::initializer_list<Case>{{APP_STATE_LEVEL_SP_1},
                                     {APP_STATE_LEVEL_WD_1, REAR},
                                     {APP_STATE_LEVEL_WD_2},
                                     {APP_STATE_LEVEL_SB_1, {}, Direction::backward},
                                     {APP_STATE_LEVEL_SB_2, BABYFACE},
                                     {APP_STATE_LEVEL_CL_4, NOSE},
                                     {APP_STATE_LEVEL_CL_5, NOSE}}) {
        SCOPED_TRACE(toText(stage));
        open(stage);
        player.stopAtLine(Stop::plain, sighting);
        app.run(1);
        app.tap("turn-on");
        player.drive(wayOut);
        // The stop was good, but the task that follows it hasn't been done. Driving off must
        // therefore bring no arrow, and even a minute later, with the train wholly out of sight,
        // the stage must not have ended.
        EXPECT_EQ(player.arrow(), std::nullopt);
        app.run(60);
        ASSERT_EQ(app.state(), stage);
        EXPECT_FALSE(Rect::at({}, screenSize()).intersects(player.train().view.screenBounds()));
    }
}

TEST_F(Pattern, AStopMadeWithTheEngineSwitchLeavesTheSwitchToGoOnWith) {
    open(APP_STATE_LEVEL_RB_2);
    // Noted as a number, since the line itself goes off show once the stop has counted.
    const double line = app.get("red-line").x;
    // The train's x falls as it nears the line, so this waits until it is less than 50 short of it
    // or already past. The engine switch then has to bring it to rest inside the window, without
    // the brake.
    player.waitUntil([&] { return player.train().x < line + 50; });
    app.tap("turn-on");
    app.run(10);
    ASSERT_FALSE(app.shows("red-line"));

    player.drive(Direction::forward, 10);
    // Waits until the additional unit has been coupled on, which is the task that earns the way
    // out.
    player.waitUntil([&] { return player.train().additional() != nullptr; });
    // A restart brings back the stage's own arrow, not the usual one.
    app.tap("turn-on");
    app.tap("turn-off");
    EXPECT_EQ(player.arrow(), Direction::backward);
    player.driveOut();
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_RB_3);
}

TEST_F(Pattern, AChainsEndIsSavedAsOne) {
    open(APP_STATE_LEVEL_CL_5);
    int commits = 0;
    // Each moment overwrites the count, so after the stage it holds the commits as of the last
    // moment the player reported. Whatever is saved at the end comes after that, and has to be one
    // commit for the mission count and the locomotive's work together.
    player.onMoment = [&](AppState, Moment) { commits = app.storage.commits; };
    player.playStage();
    EXPECT_EQ(app.storage.commits, commits + 1);
    EXPECT_EQ(Saved::get_successful_missions_count(), 1);
    EXPECT_EQ(locomotive().worksDone, 1);
}

TEST_F(Pattern, JourneysGetTheirLengthNameAndTrainFromTheStageBefore) {
    struct Case {
        AppState stage;
        int seconds;
        std::string_view destination;
        int cars;
    };
    for (const auto& [stage, seconds, destination, carCount] :
         std::initializer_list<Case>{{APP_STATE_LEVEL_SP_2, 30, "Baltimore, Seaport", 3},
                                     {APP_STATE_LEVEL_SP_3, 30, "West Virginia", 0},
                                     {APP_STATE_LEVEL_SGR_1, 30, "Pennsylvania", 9},
                                     {APP_STATE_LEVEL_SGR_3, 30, "West Virginia", 9},
                                     {APP_STATE_LEVEL_SB_2, 30, "West Virginia", 0},
                                     {APP_STATE_LEVEL_CL_3, 40, "Huntersville, North Carolina", 20},
                                     {APP_STATE_LEVEL_CL_4, 20, "Apex, North Carolina", 9},
                                     {APP_STATE_LEVEL_CL_5, 30, "West Virginia", 0}}) {
        SCOPED_TRACE(toText(stage));
        const bool isSeaport = stage == APP_STATE_LEVEL_SP_2 || stage == APP_STATE_LEVEL_SP_3;
        // Only the two seaport stages begin with cars, three of them. The table then shows what
        // becomes of them: SP_2 takes all three along, and SP_3 sets out with none.
        open(stage, std::vector(isSeaport ? 3 : 0, CARRIAGE_CARGO_1));
        player.playStage();
        EXPECT_EQ(model().tripTime, seconds);
        EXPECT_TRUE(app.shows(fmt::format("Destination: {}", destination)));
        // Read during the journey, so it is the train that was handed over, not the one the stage
        // began with.
        EXPECT_EQ(cars(), carCount);
        // Only CL_3 passes an additional unit on to its journey; after the other stages it must be
        // gone.
        EXPECT_EQ(app.shows("additional"), stage == APP_STATE_LEVEL_CL_3);
    }
}

}  // namespace
}  // namespace quorvel
