/*
 * Plays the yard's callers from request to reward: guests, main-line trains, the sibling game's
 * announcement and the pins over the signals. Chance is scripted in two ways, by one value that
 * answers every draw and by a queue of draws set just before the tap they are meant for. A request
 * is answered at its terminal, time runs on until a pin, barrier or reward appears, and the
 * rewards are collected before the purse is read. The last test plays a whole hour and watches the
 * number of objects and tweens.
 */
#include "widgets/level_clock.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class Visitors : public YardTest {
protected:
    /// No pin and no request comes by itself.
    static constexpr double QUIET = 0.99;
};

TEST_F(Visitors, NoGuestComesBeforeTheFirstMission) {
    app.chance.always = 0.4;
    open({});
    app.run(39);
    EXPECT_FALSE(app.shows("terminal-control"));
    Saved::set_successful_mission();
    player.answer("terminal-control", "Refuse");
    // The next request comes between 19 and 20.5 seconds after a refusal, so the two checks
    // bracket it from both sides.
    app.run(19);
    EXPECT_FALSE(app.shows("terminal-control"));
    app.run(1.5);
    EXPECT_TRUE(app.shows("terminal-control"));
}

TEST_F(Visitors, AGuestNeedsATrackThenPaysAndLeaves) {
    app.chance.always = QUIET;
    // 1000 coins pay for exactly one track, so the purse is at 0 when the guest arrives and what
    // it holds afterwards is the guest's pay.
    open({.coins = 1000}, [] { completeUpgrade(Building::tower, 1); });
    player.answer("terminal-control", "Allow");
    EXPECT_TRUE(app.shows("Not enough free space"));
    app.tap("GOT IT");
    app.tap("+ Tracks 1lvl");
    app.tap("YES");

    player.answer("terminal-control", "Allow");
    EXPECT_TRUE(Saved::is_set(IS_BALDWIN_VO_1000_UNLOCKED));
    app.tap("GOT IT");
    // The pin has to appear between 17.4 and 17.6 seconds from here, neither earlier nor later.
    app.run(17.4);
    EXPECT_FALSE(app.shows("guest pin"));
    app.tap(app.waitFor("guest pin", 0.2));
    app.run(4);
    player.collectRewards();
    // A single action is worth 198 coins at this draw and a level 1 tower pays four of them, 792
    // in all.
    EXPECT_EQ(Saved::get_coins(), 4 * 198);
    EXPECT_EQ(app.sounds.timesPlayed("steam train whistle 03"), 1);

    app.run(18.1);
    EXPECT_FALSE(app.shows("BALDWIN VO-1000"));
    EXPECT_FALSE(app.sounds.isPlaying("ALCO C415 (Work)"));
}

TEST_F(Visitors, ALuckyGuestLeavesStarsByTheTowersLevel) {
    for (const auto& [level, mostStars] : {std::pair{1, 3}, std::pair{2, 5}}) {
        app.chance.always = QUIET;
        open({.tracks = 2}, [toLevel = level] {
            completeUpgrade(Building::tower, toLevel);
            // Set beforehand, this keeps out the unlocking notice that the test above has to
            // close.
            Saved::set_flag(IS_BALDWIN_VO_1000_UNLOCKED);
        });
        player.answer("terminal-control", "Allow");
        const DisplayObject& pin = app.waitFor("guest pin", 20);
        player.bringIntoView(pin);
        // Queued only now, so that nothing before the tap uses up the draw. 0.24 turns the reward
        // into stars, and later draws fall back to 0.99, which gives the most: 3 at level 1 and 5
        // at level 2.
        app.chance.upcoming = {0.24};
        app.tap(pin);
        app.run(4);
        player.collectRewards();
        EXPECT_EQ(Saved::get_stars(), mostStars);
        EXPECT_EQ(Saved::get_coins(), 0);
    }
}

TEST_F(Visitors, AGuestTakesTheTrackOfEveryAbsentSwitcher) {
    // Ten yards, each with as many tracks as switchers, so the only free track is that of the one
    // sent away for a day. The starting locomotive counts as a switcher, hence one fewer is added.
    for (std::size_t switchers = 1; switchers <= 4; ++switchers) {
        for (std::size_t away = 0; away < switchers; ++away) {
            open({.tracks = static_cast<int>(switchers),
                  .locomotives = std::vector(switchers - 1, LOCO_EMD_BL2)},
                 [&] {
                     sendAway(away, MS_PER_DAY, "Princeton");
                     completeUpgrade(Building::tower, 2);
                 });
            player.answer("terminal-control", "Allow");
            app.waitFor("guest pin", 25);
            const Point apart = app.get("CENTENNIAL DDA40X").position() - trainOf(away).position();
            // Two trains on the same track differ only along its diagonal, where y changes by
            // -0.573 for each unit of x. A guest 100 to the right must stand 57.3 higher, give or
            // take 3.
            EXPECT_NEAR(apart.y, -0.573 * apart.x, 3) << away << " of " << switchers;
        }
    }
}

// With every draw at 0.375 each train calls, each reward is a coin and a single action is worth 125 coins
// before its multipliers. A yard in Nebraska earns 3.3 times as much: 412 coins, cut to whole coins, and 329
// after the game's 0.8.
TEST_F(Visitors, ARewardCoinPaysSingleActionsByItsTowersLevelAndTheYardsState) {
    // The fraction is cut before the multiplication, so three actions pay 987 coins and not the
    // 988 that 3 times 329.6 would give.
    constexpr int SINGLE_ACTION_IN_NEBRASKA = 329;
    struct Case {
        Building tower;
        int level;
        int singleActions;
    };
    for (const Case& c : {Case{Building::tower, 0, 3}, Case{Building::tower, 1, 4},
                          Case{Building::tower, 2, 6}, Case{Building::northTower, 0, 4},
                          Case{Building::northTower, 1, 5}, Case{Building::northTower, 2, 7}}) {
        const bool isGuest = c.tower == Building::tower;
        SCOPED_TRACE(fmt::format("{} at level {}", isGuest ? "a guest" : "a main-line train", c.level));
        app.chance.always = 0.375;
        open({.tracks = isGuest ? 1 : 9, .yard = "Bailey Yard", .state = "Nebraska"}, [&] {
            if (c.level > 0) completeUpgrade(c.tower, c.level);
            if (isGuest) Saved::set_successful_mission();
            Saved::set_flag(IS_BALDWIN_VO_1000_UNLOCKED);
        });
        player.answer(isGuest ? Yardmaster::GUEST_TERMINAL : Yardmaster::MAIN_LINE_TERMINAL, "Allow");
        // Only the guest has to be tapped at its pin; the main-line train yields its coin without
        // one.
        if (isGuest) player.tapPin("guest pin");
        player.watchFor("coin");
        player.gatherRewards();
        EXPECT_EQ(Saved::get_coins(), c.singleActions * SINGLE_ACTION_IN_NEBRASKA);
    }
}

TEST_F(Visitors, BothTerminalsShareTheCorner) {
    app.chance.always = QUIET;
    open({.tracks = 9}, [] {
        completeUpgrade(Building::tower, 1);
        completeUpgrade(Building::northTower, 1);
    });
    app.run(3.1);
    // The class 1 terminal holds the corner and the other stands 180 to its right. Once the first
    // is refused, the second moves into the corner within 1.1 seconds.
    EXPECT_EQ(app.get("class-1-terminal").x, 0);
    EXPECT_EQ(app.get("terminal-control").x, 180);
    player.answer("class-1-terminal", "Refuse");
    app.run(1.1);
    EXPECT_EQ(app.get("terminal-control").x, 0);
    EXPECT_FALSE(app.shows("class-1-terminal"));
}

TEST_F(Visitors, APassWaitsForTheCrossingSurvivesARebuildAndPaysOnce) {
    app.chance.always = QUIET;
    open({.tracks = 9}, [] { completeUpgrade(Building::northTower, 2); });
    player.bringIntoView(app.get("short-line-tower"));
    app.runUntil([&] { return app.findAll("up").front()->x < 1000; });
    app.tap("class-1-terminal");
    app.tap("Allow");
    completeUpgrade(Building::tower, 1);
    app.run(1);
    EXPECT_EQ(currentYard().tower.level, 1) << "the scenery is rebuilt while the train waits";
    EXPECT_FALSE(app.shows("barrier-top-close"));

    app.waitFor("barrier-top-close", 10);
    // The count at the closed barrier is the ceiling: a rebuild in the middle of the pass that
    // added the cars a second time would exceed it.
    const std::size_t cars = app.findAll("up").size();
    app.run(10);
    completeUpgrade(Building::main, 1);
    app.run(19);
    EXPECT_TRUE(app.shows("carriage-47"));
    EXPECT_LE(app.findAll("up").size(), cars);

    app.run(7);
    EXPECT_TRUE(app.shows("barrier-top-open"));
    // The ten rewards bring 1386 coins, the seven single actions of a level 2 north tower. Neither
    // of the two rebuilds may add to that.
    EXPECT_EQ(player.collectRewards(), 9 + 1);
    EXPECT_EQ(Saved::get_coins(), 7 * 198);
}

TEST_F(Visitors, TheSiblingGameIsAnnouncedOnce) {
    app.network.answers["qvl-config.json"] =
        R"({"version": "1.0.0", "kickstarter_osl": true, "kickstarter_osl_url": "https://example.com/osl"})";
    app.chance.always = 0.55;
    open({.tracks = 9});
    player.answer("class-1-terminal", "Allow");
    app.tap(app.waitFor("Go to kickstarter", 13));
    EXPECT_THAT(app.browser().opened, testing::ElementsAre("https://example.com/osl"));
    app.tap("Close");
    // The next train is allowed in just the same, and 40 seconds, about three times the longest
    // wait above, must pass without the announcement.
    player.answer("class-1-terminal", "Allow");
    app.run(40);
    EXPECT_FALSE(app.shows("Ostrella"));
}

TEST_F(Visitors, TheSiblingGameIsNotAnnouncedWithoutAWebAddress) {
    // A blank address and one with a script scheme are treated like an empty one. The 13 seconds
    // run here equal the longest wait in the test above.
    for (const char* address : {"", " ", "javascript:alert(1)"}) {
        app.network.answers["qvl-config.json"] = fmt::format(
            R"({{"version": "1.0.0", "kickstarter_osl": true, "kickstarter_osl_url": "{}"}})", address);
        app.chance.always = 0.55;
        open({.tracks = 9});
        player.answer("class-1-terminal", "Allow");
        app.run(13);
        EXPECT_FALSE(app.shows("Ostrella")) << address;
    }
}

TEST_F(Visitors, APinPaysByItsSignal) {
    struct Case {
        std::string_view pin;
        std::deque<double> draws;
        int coins;
        int stars;
    };
    // The first draw chooses between a star and coins: 0.16 against 0.18 at the dwarf signal, 0.39
    // against 0.41 at the big one. The second sets the scale: with 0.999 last, 0.89 gives 8 coins
    // and 0.91 gives 80.
    for (const Case& c : {Case{"dwarf_1", {0.16}, 0, 1}, Case{"dwarf_1", {0.18, 0.89, 0.999}, 8, 0},
                          Case{"dwarf_1", {0.18, 0.91, 0.999}, 80, 0}, Case{"big signal 1", {0.39}, 0, 1},
                          Case{"big signal 1", {0.41, 0.79, 0.999}, 16, 0}}) {
        // Low draws bring out both pins within 10 seconds. QUIET then stops more from coming, and
        // the queue is filled right before the tap so that the reward gets it.
        app.chance.always = 0.01;
        open({.tracks = 4});
        app.run(10);
        EXPECT_EQ(app.findAll<Pin>().size(), 2);
        app.chance.always = QUIET;
        app.chance.upcoming = c.draws;
        app.tap(c.pin);
        app.run(4);
        player.collectRewards();
        EXPECT_EQ(Saved::get_coins(), c.coins);
        EXPECT_EQ(Saved::get_stars(), c.stars);
    }
}

TEST_F(Visitors, EachPinStandsRightAboveTheLampsOfItsSignal) {
    open({.tracks = 7});
    app.runUntil([&] { return app.findAll<Pin>().size() == 7; }, 900);
    std::vector<DisplayObject*> lamps = app.findAll("dwarf-signal-");
    std::ranges::copy(app.findAll("big-signal-"), std::back_inserter(lamps));
    for (const Pin* pin : app.findAll<Pin>()) {
        const Rect place = pin->screenBounds();
        EXPECT_TRUE(std::ranges::any_of(lamps, [&](const DisplayObject* lamp) {
            const Rect drawn = drawnArea(*lamp);
            // Screen y grows downwards, so the lamp has to reach below the pin's lower edge, with
            // the pin's centre strictly between the lamp's sides.
            return drawn.x < place.center().x && place.center().x < drawn.right() &&
                   drawn.bottom() > place.bottom();
        })) << pin->name;
    }
}

TEST_F(Visitors, AnHourOfABusyYardDoesNotGrow) {
    open({.tracks = 9, .engineers = 2, .locomotives = {LOCO_F59PHI}}, [] {
        for (const Building building : {Building::main, Building::tower, Building::northTower})
            completeUpgrade(building, 2);
        Saved::set_flag(IS_BALDWIN_VO_1000_UNLOCKED);
    });
    // The least in each quarter of an hour: a leak lifts the floor, while trains and coins come and go.
    std::array<std::size_t, 4> fewestObjects{};
    std::array<std::size_t, 4> fewestTweens{};
    fewestObjects.fill(SIZE_MAX);
    fewestTweens.fill(SIZE_MAX);
    while (yard().seconds() < 3600) {
        const auto quarter = static_cast<std::size_t>(yard().seconds() / 900);
        std::size_t objects = 0;
        app.stage().forEachDescendant([&](DisplayObject&) { ++objects; });
        // The first 300 seconds count as SIZE_MAX. Otherwise the low numbers of a yard still
        // filling up would set the first floor, and later quarters would look like growth.
        fewestObjects.at(quarter) =
            std::min(fewestObjects.at(quarter), yard().seconds() < 300 ? SIZE_MAX : objects);
        fewestTweens.at(quarter) =
            std::min(fewestTweens.at(quarter), yard().seconds() < 300 ? SIZE_MAX : MAIN_JUGGLER().size());

        for (RequestTerminal* terminal : app.findAll<RequestTerminal>()) {
            if (!app.reach(*terminal)) continue;
            app.tap(*terminal);
            app.tap("Allow");
        }
        // The view changes sides every 20 seconds: at second 25 the quotient is 1 and it goes to
        // -1300, at 45 it is back at 0. Terminals and pins out of reach are skipped, so a view
        // that stood still would leave some unanswered.
        const double middle = yard().seconds() / 20 % 2 == 0 ? 0 : -1300;
        yard().world.moveTo(middle);
        app.run(1);
        for (Pin* pin : app.findAll<Pin>()) {
            if (app.reach(*pin)) app.tap(*pin);
        }
        player.collectRewards();
        app.run(4);
    }
    // Shows that the hour was busy; a yard where nothing happened would pass the growth checks
    // too.
    EXPECT_GT(Saved::get_stars(), 100);
    // The slack allows for chance: a floor of 500 objects in the first quarter permits 520 in the
    // last.
    EXPECT_LE(fewestObjects.back(), fewestObjects.front() + 20);
    EXPECT_LE(fewestTweens.back(), fewestTweens.front() + 15);
}

}  // namespace
}  // namespace quorvel
