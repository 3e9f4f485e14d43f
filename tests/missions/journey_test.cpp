/*
 * Tests the timed journeys between stages: when they arrive, what they pay and charge, and how the
 * alerter can end them. Each test calls setOut() to give the player a fresh locomotive, an exact
 * balance and a trip length, and then lets simulated time run. Holding app.chance.always at one
 * value decides whether coins and alerters turn up. Throughout, a journey that isn't sped up
 * arrives four seconds after its trip time, and one that is sped up arrives 5.3 seconds after the
 * offer is taken.
 */
#include "driver/app_test.h"
#include "item/coin.h"
#include "level/level.h"
#include "missions/journey/alerter.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

constexpr AppState JOURNEY = APP_STATE_LEVEL_TRIP_SWITCHER;
constexpr std::string_view SWITCHER = LOCO_ALCO_C415;
constexpr std::string_view ROAD_SWITCHER = LOCO_GE_ES44C4;
/// Every draw brings the alerter when it is due, and the upper coin.
constexpr double EVENTFUL = 0.4;

class Journeys : public AppTest {
protected:
    Journeys() {
        app.arrangeReturningPlayer(false);
        app.start();
    }

    void setOut(std::string_view locomotiveModel, int seconds, int coins) {
        auto locomotive = LocomotiveRecord::bought(locomotiveModel);
        // Ids are drawn by chance, which some of these tests hold still.
        locomotive.id += std::to_string(++_departures);
        Saved::add_locomotive(locomotive, Saved::get_current_yard().name);
        Saved::set_current_locomotive_id(locomotive.id);
        // update_coins() takes a change, not a balance. To get from 7 coins to 500 it is passed
        // 493.
        Saved::update_coins(coins - Saved::get_coins());
        // The trip's length, name and destination have to be in the model before the state
        // changes, since the journey begins with that change.
        model().tripTime = seconds;
        model().tripDestinationName = "Altoona";
        model().cache_trip_destination = APP_STATE_CREDITS;
        game().setState(JOURNEY);
    }

    /// A journey is left once, and is one work for its locomotive.
    void expectArrivalIn(double seconds) {
        // Brackets the arrival within a tenth of a second on either side: for 34 the journey must
        // still be running at 33.9 and be over at 34.1. The single work holds because setOut()
        // gives each journey a new locomotive.
        app.run(seconds - 0.1);
        EXPECT_EQ(app.state(), JOURNEY);
        app.run(0.2);
        EXPECT_EQ(app.state(), APP_STATE_CREDITS);
        EXPECT_EQ(Saved::get_locomotive_by_id(Saved::get_current_locomotive_id())->worksDone, 1);
    }

private:
    int _departures = 0;
};

TEST_F(Journeys, CarryTheWholeTrainToItsDestination) {
    model().currentCarriages = {CARGO, CARGO, WOOD_CARRIAGE};
    model().cache_additional = true;
    model().cache_loco_throttle = 90;
    setOut(SWITCHER, 30, 0);

    EXPECT_TRUE(app.shows("Destination: Altoona"));
    EXPECT_NE(app.get<ATrain>().additional(), nullptr);
    EXPECT_EQ(app.get<ATrain>().container.loadCount(), 3);
    expectArrivalIn(34);
    // The throttle was set to 90 before the journey, so 50 shows that the journey itself resets
    // it.
    EXPECT_EQ(model().cache_loco_throttle, 50);
}

TEST_F(Journeys, PayForACoinThatIsCaught) {
    setOut(SWITCHER, 30, 0);
    app.chance.always = EVENTFUL;
    app.run(1.9);
    app.tap(app.get<Coin>());
    EXPECT_EQ(Saved::get_coins(), 20);
    EXPECT_FALSE(app.shows("coin"));
}

TEST_F(Journeys, SellASpeedUpToThoseWhoCanAffordIt) {
    struct Case {
        std::string_view locomotive;
        std::string_view caption;
        int price;
    };
    for (const Case& fare : {Case{SWITCHER, "Speed Up", 500}, Case{ROAD_SWITCHER, "Speed up", 5000},
                             Case{LOCO_F59PHI, "Speed up", 5000}}) {
        SCOPED_TRACE(fare.locomotive);
        // One coin short of the price, the offer must be missing altogether. The second setOut()
        // starts the journey again with exactly enough, so the purchase leaves nothing.
        setOut(fare.locomotive, 100, fare.price - 1);
        EXPECT_FALSE(app.shows(fare.caption));

        setOut(fare.locomotive, 100, fare.price);
        app.tap(fare.caption);
        EXPECT_EQ(Saved::get_coins(), 0);
        EXPECT_FALSE(app.showsTextWith("Speed"));
        expectArrivalIn(5.3);
    }
}

TEST_F(Journeys, SpeedUpForAVideoThatIsWatchedToItsEnd) {
    setOut(SWITCHER, 100, 7);
    app.tap("Speed Up for free");
    app.run(2);
    app.tap("Close");
    // A journey that had been sped up would arrive within these ten seconds, so still being under
    // way proves that closing the video early earns nothing.
    app.run(10);
    ASSERT_EQ(app.state(), JOURNEY);

    app.tap("Speed Up for free");
    app.runUntil([this] { return !app.shows("Speed Up for free"); }, 5.1);
    expectArrivalIn(5.3);
    EXPECT_EQ(Saved::get_coins(), 7);
}

TEST_F(Journeys, OfferNothingOnceTheLineIsFull) {
    setOut(SWITCHER, 30, 500);
    // Both places are noted while the buttons exist, because later taps go to where they used to
    // be.
    const Point paid = app.pointOn(app.get("Speed Up"));
    const Point video = app.pointOn(app.get("Speed Up for free"));
    app.run(29.9);
    // The press begins at 29.9 seconds and is let go at 30.1, so it straddles the end of the
    // 30-second trip and must not buy anything. The 3.9 seconds left then complete the usual 34.
    app.press(paid, 1);
    app.run(0.2);
    app.release(paid, 1);
    app.tapAt(paid);
    app.tapAt(video);

    EXPECT_EQ(Saved::get_coins(), 500);
    expectArrivalIn(3.9);
}

TEST_F(Journeys, WakeOnlyTheEngineersOfRoadLocomotives) {
    app.chance.always = EVENTFUL;
    setOut(SWITCHER, 100, 0);
    expectArrivalIn(104);
    EXPECT_EQ(app.sounds.timesPlayed("sub alert"), 0);

    setOut(ROAD_SWITCHER, 70, 0);
    // Each alerter is answered, and only the first brings its explanation. The arrival 34 seconds
    // after the second answer places that answer at 40 seconds of the 74.
    for (const bool isFirst : {true, false}) {
        app.waitFor("ALERTER", 20.1);
        EXPECT_TRUE(app.sounds.isPlaying("sub alert"));
        EXPECT_EQ(app.showsTextWith("This is ALERTER"), isFirst);
        app.tap("ALERTER");
        EXPECT_FALSE(app.showsTextWith("ALERTER"));
        EXPECT_FALSE(app.sounds.isPlaying("sub alert"));
    }
    expectArrivalIn(34);
    EXPECT_EQ(app.sounds.timesPlayed("sub alert"), 2) << "none is due in the last ten seconds";
}

TEST_F(Journeys, LetACoinBeCaughtOverTheAlerter) {
    app.chance.always = EVENTFUL;
    setOut(ROAD_SWITCHER, 100, 0);
    app.tap(app.waitFor("ALERTER", 20.1));
    app.waitFor("ALERTER", 20.1);
    const Rect alerter = app.get<Alerter>().screenBounds();
    const auto coinOverAlerter = [&]() -> const Coin* {
        for (const Coin* coin : app.findAll<Coin>())
            if (alerter.contains(coin->screenBounds().center())) return coin;
        return nullptr;
    };
    app.runUntil([&] { return coinOverAlerter() != nullptr; }, 5);
    app.tapAt(coinOverAlerter()->screenBounds().center());
    EXPECT_GT(Saved::get_coins(), 0);
    // The alarm still sounding shows that the tap went to the coin and did not answer the alerter
    // beneath it.
    EXPECT_TRUE(app.sounds.isPlaying("sub alert"));
}

TEST_F(Journeys, FailOverAnIgnoredAlerterAndOfferReplayOrTheYard) {
    app.chance.always = EVENTFUL;
    setOut(ROAD_SWITCHER, 50, 1000);
    app.run(39.9);
    EXPECT_FALSE(app.shows("Mission failed"));
    app.run(30);
    EXPECT_TRUE(app.shows("You lost (5000) golden coins"));
    // The fine is taken in full even if the player can't cover it: 1000 - 5000 leaves -4000.
    EXPECT_EQ(Saved::get_coins(), -4000);

    // Has to change before Replay is tapped. A draw this high keeps the alerter away, so the
    // replay can arrive unattended after 50 + 4 seconds.
    app.chance.always = 0.9;
    app.tap("Replay");
    EXPECT_TRUE(app.shows("Destination: Altoona"));
    expectArrivalIn(54);

    app.chance.always = EVENTFUL;
    setOut(ROAD_SWITCHER, 50, 0);
    app.tap(app.waitFor("Railyard"));
    EXPECT_EQ(app.state(), APP_STATE_RAILYARD);
    EXPECT_FALSE(app.sounds.isPlaying("sub alert"));
}

TEST_F(Journeys, CannotFailOnceTheirEndIsAtHand) {
    app.chance.always = EVENTFUL;
    setOut(ROAD_SWITCHER, 40, 0);
    // The alerter goes unanswered here as well, but the trip is too short for that to fail it.
    expectArrivalIn(44);

    setOut(ROAD_SWITCHER, 100, 5000);
    // Stops just short of the failure, with the alerter still unanswered. Buying the speed-up then
    // has to rule the failure out, and a balance of 0 shows the price was paid and no fine taken.
    app.run(39.5);
    app.tap("Speed up");
    EXPECT_TRUE(app.shows("ALERTER"));
    expectArrivalIn(5.3);
    EXPECT_EQ(Saved::get_coins(), 0);
}

TEST_F(Journeys, OnTheMainLineTakeAThousandUndisturbedSeconds) {
    app.chance.always = EVENTFUL;
    setOut(ROAD_SWITCHER, 30, 5000);
    // This stage ignores the trip time of 30 and arrives after 1000 + 4 seconds. The 5000 coins
    // would pay for a speed-up, so its absence isn't a matter of price.
    game().setState(APP_STATE_LEVEL_TRIP_ROADSWITCHER);
    app.run(1003.9);
    EXPECT_TRUE(app.shows("Destination: Altoona"));
    EXPECT_FALSE(app.showsTextWith("Speed"));
    app.run(0.2);
    EXPECT_EQ(app.state(), APP_STATE_CREDITS);
}

}  // namespace
}  // namespace quorvel
