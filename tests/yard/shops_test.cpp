#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

using Shops = YardTest;

TEST_F(Shops, TracksAreBoughtUpToTheJunction) {
    open({.coins = 999});
    app.tap("+ Tracks 1lvl");
    EXPECT_TRUE(app.shows("You don’t have enough\ngolden coins (1,000)"));
    app.tap("GOT IT");

    Saved::update_coins(131000 - 999);
    for (const std::string_view caption : {"+ Tracks 1lvl", "+ Tracks 1lvl", "+ Tracks 1lvl", "+ Tracks 2lvl",
                                           "+ Tracks 2lvl", "+ Tracks 2lvl", "+ Tracks 2lvl", "Short Line"}) {
        app.tap(caption);
        tapAndExpectOneCommit("YES");
        app.run(1);
    }
    EXPECT_EQ(currentYard().tracks, 9);
    EXPECT_EQ(Saved::get_coins(), 0);
    EXPECT_TRUE(yard().world.tracks.isLaid(7));
    EXPECT_FALSE(app.shows("button_add_track"));
    EXPECT_TRUE(app.gameServices().isUnlocked(Achievement::junction));
}

TEST_F(Shops, EngineersAreHiredUpToEight) {
    open({.coins = 34999, .engineers = 6});
    app.tap("+ Engineer");
    app.tap("NO");
    app.tap("+ Engineer");
    tapAndExpectOneCommit("YES");
    EXPECT_EQ(freeEngineersShown(), "7");

    app.tap("+ Engineer");
    EXPECT_TRUE(app.shows("You don’t have enough\ngolden coins (20,000)"));
    app.tap("GOT IT");
    Saved::update_coins(1);
    app.tap("+ Engineer");
    app.tap("YES");
    EXPECT_EQ(Saved::get_coins(), 0);
    EXPECT_FALSE(app.shows("+ Engineer"));
}

TEST_F(Shops, ALocomotiveNeedsRoomAndCoins) {
    struct Case {
        Holdings holdings;
        std::string_view portrait;
        std::string_view answer;
    };
    const std::vector<Case> cases{
        {{.coins = 99999}, "icon-emd-gp38-2", "Too few tracks"},
        {{.coins = 99999, .tracks = 4}, "icon-f59phi", "Too few 2lvl tracks"},
        {{.coins = 99999, .tracks = 5, .locomotives = {LOCO_F59PHI}}, "icon-f59phi", "Too few 2lvl tracks"},
        {{.coins = 99999, .tracks = 9, .locomotives = {LOCO_EMD_BL2, LOCO_EMD_BL2, LOCO_EMD_BL2}},
         "icon-emd-gp38-2",
         "Your Rail Yard cannot\naccommodate more engines"},
        {{.coins = 14999, .tracks = 2}, "icon-emd-gp38-2", "You don’t have\nenough golden coins"},
        {{.coins = 91000, .tracks = 5}, "icon-es44c4", "YES"},
    };
    for (const Case& c : cases) {
        open(c.holdings);
        player.chooseLocomotive(c.portrait);
        EXPECT_TRUE(app.shows(c.answer)) << c.answer;
        EXPECT_EQ(Saved::get_coins(), c.holdings.coins);
    }
}

TEST_F(Shops, ABoughtLocomotiveArrivesWithAnEmptyTank) {
    open({.coins = 29400, .tracks = 2});
    player.chooseLocomotive("icon-emd-sd50");
    EXPECT_FALSE(app.shows("icon-big-boy"));
    app.tap("NO");
    app.tap("icon-emd-sd50");
    tapAndExpectOneCommit("YES");

    EXPECT_EQ(Saved::get_coins(), 0);
    EXPECT_TRUE(app.shows("3.5"));
    EXPECT_TRUE(app.shows("fuel-icon"));
    app.tap(trainOf(1).view);
    EXPECT_TRUE(app.shows("Refueling required"));
}

TEST_F(Shops, ABoughtHornIsTheOneThatSounds) {
    open({.coins = 3100});
    openDetails();
    app.tap("Configure horn");
    app.tap(*app.findAll("Listen").at(2));
    EXPECT_EQ(app.sounds.timesPlayed("Nathan P3"), 1);
    app.tap("Buy and install");
    app.tap("GOT IT");
    app.tap(*app.findAll("Buy and install").front());
    tapAndExpectOneCommit("YES");

    app.startAt(APP_STATE_RAILYARD);
    openDetails();
    app.tap("Configure horn");
    EXPECT_TRUE(app.shows("Installed"));
    app.tap("dim");
    openDetails();
    app.tap("Use");
    app.tap("whistle");
    EXPECT_EQ(app.sounds.timesPlayed("Leslie S5T"), 1);
}

TEST_F(Shops, SellingTheCurrentLocomotiveForgetsIt) {
    open({});
    openDetails();
    app.tap("Sell");
    app.tap("NO");
    openDetails();
    app.tap("Sell");
    tapAndExpectOneCommit("YES");
    EXPECT_EQ(Saved::get_coins(), 8800);
    EXPECT_EQ(Saved::get_current_locomotive_id(), "");
    EXPECT_TRUE(app.findAll<ATrain>().empty());
}

}  // namespace
}  // namespace quorvel
