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
    for (const Case& c : {Case{0.65, "rv-coins", true, 1001, 0}, Case{0.75, "rv-stars", true, 1, 1},
                          Case{0.65, "rv-coins", false, 1, 0}}) {
        app.chance.always = c.draw;
        open({.coins = 1});
        app.run(2);
        app.tap(c.offer);
        app.run(2);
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
    app.run(52);
    EXPECT_FALSE(app.shows("like-us-button"));

    app.startAt(APP_STATE_RAILYARD);
    app.run(2);
    tapAndExpectOneCommit("like-us-button");
    EXPECT_EQ(Saved::get_coins(), 3000);
    EXPECT_EQ(app.browser().opened.size(), 1);

    app.settings.adverts.isEnabled = false;
    app.startAt(APP_STATE_RAILYARD);
    app.run(40);
    EXPECT_EQ(yard().sideButtons.numChildren(), 0);
}

}  // namespace
}  // namespace quorvel
