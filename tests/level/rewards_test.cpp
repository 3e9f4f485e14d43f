/*
 * Follows the star, the word and the small coins of a reward through their flight, and checks what
 * they are drawn over and what they touch. The helpers turn the stage into things that can be
 * compared: a place in the drawing order, the box around a text's letters, and the caption that a
 * coin covers. Objects that vanish during a flight are held by Ref and tested before use. A test
 * looks again at each step, since a meeting could be over by the end.
 */
#include "driver/holdings.h"
#include "driver/player/player.h"
#include "item/small_coin.h"
#include "level/level.h"
#include "level/level_fixture.h"
#include "missions/stage_fixture.h"
#include "model/tables/prices.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

using Rewards = StageTest;

/// Longer than any coin's flight.
constexpr int FLIGHT_TICKS = 100;
// From 4:3 up to 20:9, as rewards and captions lie differently on narrow and wide screens.
constexpr std::array SCREENS{Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}};

/// Where it comes in the order of drawing, the last being on top.
std::size_t drawingPlace(const DisplayObject& object) {
    // Counts the objects walked so far. An object that is not on the stage gives 0, the same as
    // the first one.
    std::size_t place = 0;
    std::size_t found = 0;
    Touchscreen::stage().forEachDescendant([&](DisplayObject& each) {
        if (&each == &object) found = place;
        ++place;
    });
    return found;
}

Rect lettersOf(const TextField& text) {
    // The box of the letters rather than of the field, whose empty part would count as covered.
    return text.screenTransform().apply(text.textBounds());
}

/// The level's writing on show that is not a reward itself. The counters, where the coins go, are not the
/// level's.
std::vector<const TextField*> captionsOf(const ALevel& level) {
    std::vector<const TextField*> found;
    for (const TextField* text : HeadlessApp::findAll<TextField>()) {
        const bool isReward = text->text() == "PERFECT" || text->text().starts_with('+');
        // A caption that has all but faded out does not count, as there is nothing left to cover.
        if (!isReward && text->alpha > 0.05 && text->isInside(level)) found.push_back(text);
    }
    return found;
}

/// What a coin on show lies over, if anything.
std::string coveredCaption(const ALevel& level) {
    const std::vector<const TextField*> captions = captionsOf(level);
    for (const SmallCoin* coin : HeadlessApp::findAll<SmallCoin>()) {
        for (const TextField* caption : captions) {
            if (coin->screenBounds().intersects(lettersOf(*caption))) return caption->text();
        }
    }
    // Empty when no coin touches a caption.
    return "";
}

TEST_F(Rewards, TheFullyDevelopedYardsStarRisesOverItsBannerAndClearOfItsText) {
    for (const Size screen : SCREENS) {
        SCOPED_TRACE(screen.width);
        app.kill();
        app.screen = screen;
        app.storage = {};
        app.arrangeReturningPlayer();
        // One track short of the full yard, so that the purchase below completes it.
        app.arrange([] { grant({.coins = 50'000, .tracks = MAX_TRACKS - 1}); });
        app.startAt(APP_STATE_RAILYARD);
        app.tap("Short Line");
        app.tap("YES");
        // The banner goes before the reward does, so both are held by references that see them go.
        const Ref<TextField> banner =
            &dynamic_cast<TextField&>(app.get("Rail Yard has been fully developed"));
        const DisplayObject& bannerPicture = app.get("level-name-bg");
        const Ref<DisplayObject> word = &app.get("PERFECT");
        // The star has no variable of its own to go by, so it is found by name beside the word.
        const Ref<DisplayObject> star = word->parent()->getChildByName("star");
        EXPECT_GT(drawingPlace(*star), drawingPlace(bannerPicture));
        EXPECT_GT(drawingPlace(*word), drawingPlace(*banner));

        bool hasMet = false;
        app.runUntil(
            [&] {
                // The reward has gone without touching the banner, so hasMet stays false and the
                // wait ends.
                if (!word || !star || !app.shows("PERFECT")) return true;
                // The banner may be gone before the reward, and then there is nothing left to
                // meet.
                hasMet = banner && banner->isOnShow() &&
                         (star->screenBounds().intersects(lettersOf(*banner)) ||
                          word->screenBounds().intersects(lettersOf(*banner)));
                return hasMet;
            },
            4.1);
        EXPECT_FALSE(hasMet);
    }
}

TEST_F(Rewards, TheWordOfAPerfectStopStaysWholeForMostOfItsRise) {
    open(APP_STATE_LEVEL_MI_1);
    player.stopAtLine(Stop::perfect);
    const DisplayObject& word = app.get("PERFECT");
    // Taken before any time runs, as the word moves later on.
    const double start = word.screenBounds().y;
    // It waits a second, then rises for three.
    app.run(2.5);
    EXPECT_LT(word.screenBounds().y, start - scaleValue(150));
    EXPECT_GT(word.alpha, 0.8);
    // Brings the time to 4.1 seconds, just past the end of the rise.
    app.run(1.6);
    EXPECT_FALSE(app.shows("PERFECT"));
}

// A caption that a stage shows later in a step than the coins move is only seen on the next one.
TEST_F(Rewards, CoinsFlyBeneathCaptions) {
    for (const Size screen : SCREENS) {
        for (const AppState stage : {APP_STATE_LEVEL_MI_1, APP_STATE_LEVEL_BS_2, APP_STATE_LEVEL_TCE_1}) {
            SCOPED_TRACE(fmt::format("{} at {}", toText(stage), screen.width));
            app.screen = screen;
            open(stage);
            player.stopAtLine(Stop::perfect);
            // Without coins in flight the loop below would pass without having tested anything.
            EXPECT_FALSE(app.findAll<SmallCoin>().empty());
            std::string covered;
            std::string coveredBefore;
            // Stops early only when two ticks in a row find a caption covered.
            for (int ticks = 0; ticks < FLIGHT_TICKS && (covered.empty() || coveredBefore.empty()); ++ticks) {
                app.tick();
                // Moves the last finding into coveredBefore and the new one into covered. A
                // caption covered on one tick and free on the next lets the flight go on, while
                // two covered ticks end it with covered filled in, which fails the check.
                coveredBefore = std::exchange(covered, coveredCaption(player.level()));
            }
            EXPECT_EQ(covered, "");
        }
    }
}

TEST_F(Rewards, TheRewardOfTheSeaportStopLeavesTheOfferedCarsFree) {
    for (const Size screen : SCREENS) {
        SCOPED_TRACE(screen.width);
        app.screen = screen;
        open(APP_STATE_LEVEL_SP_1);
        player.stopAtLine(Stop::perfect);
        const Ref<DisplayObject> cards = &app.get("cargo bar");
        const Ref<DisplayObject> word = &app.get("PERFECT");
        const Ref<DisplayObject> star = word->parent()->getChildByName("star");
        bool hasMet = false;
        app.runUntil(
            [&] {
                // Any of the three may go first, so all are tested before their bounds are read.
                if (!cards || !word || !star || !app.shows("PERFECT")) return true;
                hasMet = word->screenBounds().intersects(cards->screenBounds()) ||
                         star->screenBounds().intersects(cards->screenBounds());
                return hasMet;
            },
            4.1);
        EXPECT_FALSE(hasMet);
    }
}

using FrozenRewards = LevelTest;

TEST_F(FrozenRewards, TheRewardsUnderWayStayBeneathTheFailurePopupWithTheLevel) {
    begin();
    level->cash.giveCash(100, screenCenter());
    level->cash.perfect();
    // Long enough for the rewards to be under way and short enough for none of them to have ended.
    app.run(0.3);
    level->failed(500);
    // The popup's background, so that whatever is drawn before it lies beneath the whole popup.
    const std::size_t popup = drawingPlace(app.get("popup-bg"));
    const DisplayObject& word = app.get("PERFECT");
    for (const DisplayObject* reward : std::initializer_list<const DisplayObject*>{
             &word, word.parent()->getChildByName("star"), &app.get("+100")})
        EXPECT_LT(drawingPlace(*reward), popup);
    for (const SmallCoin* coin : app.findAll<SmallCoin>()) EXPECT_LT(drawingPlace(*coin), popup);
}

}  // namespace
}  // namespace quorvel
