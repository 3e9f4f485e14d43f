/*
 * Walks the app through its consent screens, main menu, history, credits and reveal by tapping
 * what a player sees, and checks the state, dialogs, pages opened and positions that result. A
 * test first arranges stored data, settings or network answers and then calls start, which also
 * serves as a restart: storage outlives it, while the browser's record of opened pages begins
 * anew. Screens that download something are given time with run or waitFor.
 */
#include <fmt/format.h>

#include "driver/app_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Screens = AppTest;

constexpr const char* SOCIAL_ICON = "FB-fLogo-Blue-broadcast-2";

TEST_F(Screens, ANewPlayerGetsFromTheConsentsToTheFirstLocomotiveAndKeepsIt) {
    app.start();
    app.tap("PROCEED");
    EXPECT_TRUE(app.showsTextWith("Hello Player!"));
    app.tap("PROCEED");

    EXPECT_TRUE(app.showsTextWith("your grandfather"));
    // The welcome covers the menu's buttons until "Got it" is tapped, but the social link already
    // works on it.
    EXPECT_FALSE(app.shows("Play"));
    app.tap(SOCIAL_ICON);
    EXPECT_THAT(app.browser().opened, ElementsAre(app.settings.addresses.socialPage));
    app.tap("Got it");
    EXPECT_NEAR(app.get(SOCIAL_ICON).screenBounds().center().x, app.get("Ranking").screenBounds().center().x,
                1);
    app.tap("History");
    EXPECT_TRUE(app.showsTextWith("Baltimore and Ohio"));
    app.tap("Back");
    app.tap("Credits");
    // The credits load a photo before they appear, so "Back" is not there at once.
    app.tap(app.waitFor("Back"));

    app.tap("Play");
    app.tap(app.waitFor("Claim"));
    app.waitFor("You've discovered ALCO C415");

    // A restart on the same storage: the coins and the locomotive must have been saved, and the
    // welcome must not return.
    app.start();
    EXPECT_FALSE(app.shows("WELCOME"));
    EXPECT_EQ(SharedObjectModel::get_coins(), 1000);
    EXPECT_THAT(SharedObjectModel::get_current_yard().locomotives,
                ElementsAre(testing::Field(&LocomotiveRecord::model, LOCO_ALCO_C415)));
    app.tap("Play");
    // Time enough for a reward or a reveal to appear, if either were wrongly offered a second time
    // on the same day.
    app.run(1);
    EXPECT_FALSE(app.showsTextWith("Daily Reward"));
    EXPECT_FALSE(app.showsTextWith("You've discovered"));
}

TEST_F(Screens, ConsentLinksOpenTheirPagesAndGiveNoConsent) {
    const auto& addresses = app.settings.addresses;
    app.start();
    for (const char* link : {"Privacy Policy", "Terms of service", "Legal notices"}) app.tap(link);
    EXPECT_THAT(app.browser().opened, ElementsAre(addresses.mapPrivacyPolicy, addresses.mapTermsOfService,
                                                  addresses.mapLegalNotices));

    // The links gave no consent, so the first screen is back and needs its own PROCEED. That one
    // is remembered, which is why the last start opens on the second consent, the one where only a
    // link was tapped.
    app.start();
    app.tap("PROCEED");
    app.tap("Privacy Policy");
    EXPECT_THAT(app.browser().opened, ElementsAre(addresses.privacyPolicy));
    app.start();
    EXPECT_EQ(app.state(), APP_STATE_GDPR);
}

TEST_F(Screens, AConsentGivenEarlierIsNotAskedAgain) {
    // Only the second consent is stored, so the map's still has to be given, and its PROCEED then
    // leads straight to the menu.
    app.arrange([] { SharedObjectModel::set_flag(IS_GDPR_PROCEED); });
    app.start();
    app.tap("PROCEED");
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
}

TEST_F(Screens, TheMapConsentNamesTheProviderOfTheSettings) {
    constexpr std::string_view AGREEMENT = "By proceeding you agree to the following:";
    const std::string shipped = app.settings.addresses.mapProvider;
    EXPECT_THAT(shipped, testing::HasSubstr("GeoNames"));
    // Long enough to need wrapping, to test that the notice neither leaves the screen nor runs
    // into the links below it.
    const std::string longest =
        "the cartographers of every state, county, river and lake on this map, and "
        "the keepers of its towns";
    // Without a provider the first sentence is dropped as a whole, rather than left with a gap in
    // it.
    for (const auto& [provider, notice] :
         {std::pair{shipped, fmt::format("This app includes content from {}.\n{}", shipped, AGREEMENT)},
          {longest, fmt::format("This app includes content from {}.\n{}", longest, AGREEMENT)},
          {std::string(), std::string(AGREEMENT)}}) {
        app.settings.addresses.mapProvider = provider;
        for (const Size screen : {Size{1024, 768}, Size{2400, 1080}}) {
            app.screen = screen;
            app.start();
            const Rect text = app.get(notice).screenBounds();
            EXPECT_GE(text.x, 0) << provider;
            EXPECT_LE(text.right(), screen.width) << provider;
            EXPECT_LT(text.bottom(), app.get("Terms of service").screenBounds().y) << provider;
        }
    }
}

TEST_F(Screens, EveryButtonIsWhollyOnScreensOfAnyShape) {
    // The lowest button of each screen is enough: if its bottom edge fits, those above it do too.
    const std::pair<AppState, const char*> lowestButtons[]{{APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY, "PROCEED"},
                                                           {APP_STATE_GDPR, "PROCEED"},
                                                           {APP_STATE_MAIN_MENU, "Credits"},
                                                           {APP_STATE_HISTORY, "Back"},
                                                           {APP_STATE_DAILY_REWARD, "Claim"}};
    app.arrangeReturningPlayer();
    for (const Size screen : {Size{1024, 768}, Size{2400, 1080}, Size{2560, 1080}}) {
        app.screen = screen;
        app.start();
        for (const auto& [state, caption] : lowestButtons) {
            game().setState(state);
            // The caption is a text inside the button, so its parent gives the button's own
            // bounds. The 0.01 allows for rounding.
            const Rect button = app.waitFor(caption).parent()->screenBounds();
            EXPECT_LE(button.bottom(), screen.height + 0.01) << toText(state) << " at " << screen.width;
        }
    }
}

TEST_F(Screens, TheMenuOpensTheSocialPageAndTheLeaderboard) {
    app.arrangeReturningPlayer();
    app.start();
    app.tap(SOCIAL_ICON);
    EXPECT_THAT(app.browser().opened, ElementsAre(app.settings.addresses.socialPage));
    app.tap("Ranking");
    app.tick();
    EXPECT_THAT(app.dialogTitle(), testing::Not(IsEmpty()));
}

TEST_F(Screens, WithoutASocialPageTheMenuOffersNoneAndKeepsItsPlaces) {
    app.arrangeReturningPlayer();
    // Bounds are compared exactly, so a button that moves by a fraction to fill the icon's gap
    // fails the test.
    const auto placesOfTheButtons = [this] {
        std::vector<Rect> places;
        for (const char* button : {"Play", "Ranking", "ranking", "History", "Credits"})
            places.push_back(app.get(button).screenBounds());
        return places;
    };
    app.start();
    const std::vector<Rect> withPage = placesOfTheButtons();

    app.settings.addresses.socialPage.clear();
    app.start();
    EXPECT_FALSE(app.shows(SOCIAL_ICON));
    EXPECT_EQ(placesOfTheButtons(), withPage);

    app.kill();
    // Empty storage makes the player new again. The welcome has an icon of its own to leave out,
    // and the menu behind it must end up with the same places.
    app.storage = {};
    app.start();
    app.tap("PROCEED");
    app.tap("PROCEED");
    EXPECT_TRUE(app.shows("WELCOME"));
    EXPECT_FALSE(app.shows(SOCIAL_ICON));
    app.tap("Got it");
    EXPECT_EQ(placesOfTheButtons(), withPage);
}

TEST_F(Screens, WithoutAConfigurationTheMenuHasNoCredits) {
    app.network.answers["qvl-config.json"] = std::nullopt;
    app.arrangeReturningPlayer();
    app.start();
    EXPECT_FALSE(app.shows("Credits"));
    // With no credits the icon moves to the middle of the screen.
    EXPECT_NEAR(app.get(SOCIAL_ICON).screenBounds().center().x, app.screen.width / 2, 0.01);
}

TEST_F(Screens, PlayWithoutANetworkStaysInTheMenu) {
    app.arrangeReturningPlayer();
    app.start();
    // Cut only after the start, so the menu itself has loaded and just "Play" meets the missing
    // network.
    app.network.setReachable(false);
    app.tap("Play");
    EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    EXPECT_EQ(app.dialogTitle(), "Internet connection problem");
}

TEST_F(Screens, TheCreditsPassAgainAndAgain) {
    app.arrangeReturningPlayer();
    app.start();
    app.tap("Credits");
    app.waitFor("pexels-1");
    const DisplayObject& text = app.get(model().config->credits);
    // Ten seconds for each screen width of text: one that is three screens wide takes 30 seconds a
    // pass. Half a second before the end it has left on the left side, and half a second after it
    // is back in the right half.
    const double secondsPerPass = text.width() / app.screen.width * 10;
    app.run(secondsPerPass - 0.5);
    EXPECT_LT(text.bounds().right(), 0);
    app.run(1);
    EXPECT_GT(text.x, app.screen.width / 2);
}

TEST_F(Screens, CreditsWithoutTheirPhotoReturnToTheMenu) {
    app.arrangeReturningPlayer();
    app.start();
    // Two ways to have no photo: the download fails, or it succeeds with bytes that are not a
    // picture. Both must lead back to the menu.
    for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("no picture")}) {
        app.network.answers["pexels-1.jpg"] = answer;
        app.tap("Credits");
        EXPECT_TRUE(app.shows("Loading, please wait."));
        app.run(0.5);
        EXPECT_EQ(app.state(), APP_STATE_MAIN_MENU);
    }
}

TEST_F(Screens, ADownloadThatEndsAfterItsScreenChangesNothing) {
    app.arrangeReturningPlayer();
    app.start();
    app.network.answers["pexels-1.jpg"] = std::nullopt;
    // Holds the failing download open until release, by which time the player is in the history. A
    // failed photo sends the credits back to the menu, so a late result that was still obeyed
    // would pull the player out of the history.
    app.network.stall();
    app.tap("Credits");
    app.pressBack();
    app.tap("History");
    app.network.release();
    app.run(0.5);
    EXPECT_EQ(app.state(), APP_STATE_HISTORY);
}

TEST_F(Screens, TheRevealTakesNextAtOnceButOtherTapsOnlyAfterTwoSeconds) {
    app.arrangeReturningPlayer();
    app.start();
    model().cache_reveal = LOCO_ALCO_C415;
    // The state that the reveal goes on to when it is left.
    model().cache_level = APP_STATE_HISTORY;
    game().setState(APP_STATE_REVEAL);
    const Point train = app.get("alco-c415").screenBounds().center();
    // The first tap comes at 1.9 seconds and is ignored, the second at 2.1 and counts. The train's
    // place is taken beforehand so that both hit the same point.
    app.run(1.9);
    app.tapAt(train);
    EXPECT_EQ(app.state(), APP_STATE_REVEAL);
    app.run(0.2);
    app.tapAt(train);
    EXPECT_EQ(app.state(), APP_STATE_HISTORY);

    // A fresh reveal, so its two seconds start over, and the next button still works without any
    // wait.
    game().setState(APP_STATE_REVEAL);
    app.tap("nextButton");
    EXPECT_EQ(app.state(), APP_STATE_HISTORY);
}

}  // namespace
}  // namespace quorvel
