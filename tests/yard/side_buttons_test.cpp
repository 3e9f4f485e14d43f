/*
 * Checks what the buttons at the yard's side pay, when they go away, and that they stay clear of
 * other things on the screen. The first group runs simulated seconds until a button appears, taps
 * it and reads the purse; where a video is wanted, a fixed random draw decides which one is
 * offered. The last two tests compare drawn rectangles on four screen sizes and build their own
 * app for each, instead of sharing the fixture's.
 */
#include "model/tables/prices.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

using SideOffers = YardTest;

TEST_F(SideOffers, AVideoPaysItsOfferOnceAndOnlyWhenWatchedToItsEnd) {
    struct Case {
        double draw;
        std::string_view offer;
        bool isWatched;
        int coins;
        int stars;
    };
    // A draw of 0.65 brings the coin video and 0.75 the star video. The purse starts at 1, so a
    // full view for coins ends at 1001 and a closed one still at 1.
    for (const Case& c : {Case{0.65, "rv-coins", true, 1001, 0}, Case{0.75, "rv-stars", true, 1, 1},
                          Case{0.65, "rv-coins", false, 1, 0}}) {
        app.chance.always = c.draw;
        open({.coins = 1});
        app.run(2);
        app.tap(c.offer);
        app.run(2);
        // Closing after 2 seconds cuts the video short; left alone it gets 10 seconds in all,
        // enough to reach its end.
        if (!c.isWatched) app.tap("Close");
        app.run(8);
        EXPECT_EQ(Saved::get_coins(), c.coins);
        EXPECT_EQ(Saved::get_stars(), c.stars);
        EXPECT_FALSE(app.shows(c.offer));
        EXPECT_EQ(app.shows("like-us-button"), c.isWatched);
    }
}

TEST_F(SideOffers, TheSocialPagePaysOnceAndAnIgnoredOfferGoesAway) {
    open({});
    // Nobody taps for 52 seconds, and the offer is gone. Being ignored does not use it up: it is
    // back after the restart below.
    app.run(52);
    EXPECT_FALSE(app.shows("like-us-button"));

    app.startAt(APP_STATE_RAILYARD);
    app.run(2);
    tapAndExpectOneCommit("like-us-button");
    EXPECT_EQ(Saved::get_coins(), 3000);
    EXPECT_EQ(app.browser().opened.size(), 1);

    // With adverts off no video fills the side, so an empty column after the restart means that
    // the like offer, once paid, has not returned.
    app.settings.adverts.isEnabled = false;
    app.startAt(APP_STATE_RAILYARD);
    app.run(40);
    EXPECT_EQ(yard().sideButtons.numChildren(), 0);
}

TEST_F(SideOffers, WithoutASocialPageNoLikeIsOfferedNorPaid) {
    app.settings.addresses.socialPage.clear();
    open({});
    app.run(2);
    EXPECT_FALSE(app.shows("like-us-button"));

    // The same draw and purse as in the video test: the 1000 coins are still paid, but the like
    // button that follows a full view there stays away.
    app.chance.always = 0.65;
    open({.coins = 1});
    app.run(2);
    app.tap("rv-coins");
    app.run(10);
    EXPECT_EQ(Saved::get_coins(), 1001);
    EXPECT_FALSE(app.shows("like-us-button"));
}

TEST(SideOffersBesideDetails, NeitherOverlapsTheOtherNorTheLocomotiveOnAnyScreen) {
    // The screen size is given when the app is built, so each size gets a new app, which is killed
    // before the next one is made.
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        HeadlessApp app(screen);
        Yardmaster player{app};
        app.arrangeReturningPlayer();
        app.arrange([] {
            grant({.tracks = MAX_TRACKS,
                   .engineers = MAX_ENGINEERS,
                   .locomotives = {LOCO_EMD_SD50, LOCO_EMD_BL2, LOCO_EMD_SD40_2, LOCO_GTEL_BIG_BLOWS,
                                   LOCO_BIG_BOY, LOCO_GE_P42_GENESIS, LOCO_GE_ES44C4}});
        });
        app.startAt(APP_STATE_RAILYARD);
        app.run(2);
        const Rect offer = drawnArea(app.get("like-us-button"));
        for (const LocomotiveRecord& locomotive : currentYard().locomotives) {
            player.openDetails(locomotive.id);
            // Measured after the details have opened, so that the train is compared where it
            // stands beside them.
            const Rect train = player.parkedTrain(locomotive.id).view.screenBounds();
            for (const std::string_view part : {"train-details-popup", "title-bar"}) {
                const Rect drawn = drawnArea(app.get(part));
                EXPECT_FALSE(drawn.intersects(offer) || drawn.intersects(train))
                    << part << " of " << locomotive.model << " at " << screen.width << "x" << screen.height;
            }
            app.tap("dim");
        }
        app.kill();
    }
}

// The yard scrolls up and down under the offers, so a control beside them must keep out of their column.
TEST(SideOffersBesideControls, NoUpgradeNorTheWoodErrandLiesInTheOffersColumnOnAnyScreen) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{2400, 1080}}) {
        HeadlessApp app(screen);
        app.arrangeReturningPlayer();
        app.arrange([] { grant({.coins = 50000, .tracks = MAX_TRACKS, .engineers = MAX_ENGINEERS}); });
        app.startAt(APP_STATE_RAILYARD);
        app.run(2);
        // The offer is read as the first child, whichever kind it is, so exactly one has to be
        // there.
        ASSERT_EQ(HeadlessApp::get<RailYard>().sideButtons.numChildren(), 1);
        const Rect offer = drawnArea(*HeadlessApp::get<RailYard>().sideButtons.children().front());
        app.tap("contarcts-add");
        app.tap("SIGN");
        for (const std::string_view control :
             {"upgrade-main-building-button", "upgrade-tower-building-button",
              "upgrade-north-tower-building-button", "add-button"}) {
            // The comparison is strict, so a control that merely touches the offer's left edge
            // fails as well.
            EXPECT_LT(drawnArea(app.get(control)).right(), offer.x)
                << control << " at " << screen.width << "x" << screen.height;
        }
        app.kill();
    }
}

}  // namespace
}  // namespace quorvel
