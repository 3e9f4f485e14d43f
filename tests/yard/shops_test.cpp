/*
 * Buys tracks, engineers, locomotives and horns through the yard's own buttons and sells a
 * locomotive, checking the purse after each deal. The price tests hand their taps to one shared
 * helper, which runs them once a coin short and once with the exact sum, so a price that is off by
 * one either way fails. The other tests set the starting holdings and look at refusals, the NO
 * answer and what the yard shows afterwards. The saved purse carries over between steps, so the
 * outcome of one depends on the coins left by the one before.
 */
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

class Shops : public YardTest {
protected:
    /// Asks for it with one coin too few, which is refused and costs nothing, then with its price, which it
    /// takes to the last coin.
    void expectPrice(int price, std::string_view refusal, const std::function<void()>& ask) {
        // The callback runs twice, so it has to bring up the whole purchase question by itself
        // each time. For a price of 1000 the first run has 999 coins and must end in the refusal;
        // the second has 1000 and must end at 0. The trace names the price when a check fails
        // inside a caller's loop.
        SCOPED_TRACE(price);
        setPurse(price - 1);
        ask();
        EXPECT_TRUE(app.shows(refusal)) << refusal;
        EXPECT_FALSE(app.shows("YES"));
        player.closePopups();
        EXPECT_EQ(Saved::get_coins(), price - 1);

        setPurse(price);
        ask();
        tapAndExpectOneCommit("YES");
        EXPECT_EQ(Saved::get_coins(), 0);
        player.closePopups();
    }

    // update_coins takes a change and not a total, so the target becomes a difference: going from
    // 0 to 1199 coins passes 1199, and from 1199 to 1200 passes 1.
    static void setPurse(int coins) { Saved::update_coins(coins - Saved::get_coins()); }
};

// An amount beside its printed form with the thousands separator, since the refusal is matched as
// text.
struct Price {
    int coins;
    std::string_view shown;
};

std::string notEnoughFor(const Price& price) {
    return fmt::format("You don’t have enough\ngolden coins ({})", price.shown);
}

TEST_F(Shops, TracksAreBoughtUpToTheJunction) {
    open({.coins = 999});
    app.tap("+ Tracks 1lvl");
    EXPECT_TRUE(app.shows("You don’t have enough\ngolden coins (1,000)"));
    app.tap("GOT IT");

    // The eight prices, 1000, 2000, 3000, 10000, 15000, 20000, 30000 and 50000, add up to 131000.
    // The 999 coins already held are taken off, so the zero at the end confirms the whole sum.
    Saved::update_coins(131000 - 999);
    // The caption follows the level of the next track: three more complete the first level of
    // four, four fill the second, and the last purchase is the junction, the ninth track. Tapping
    // by caption therefore checks the order too.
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
    // The seventh engineer costs 15000, which leaves 19999 of these coins, one short of the 20000
    // for the eighth. The single coin added later closes that gap.
    open({.coins = 34999, .engineers = 6});
    app.tap("+ Engineer");
    // An engineer hired by this NO would take 15000 coins and leave too few for the YES that
    // follows.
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

// In a bought yard, which starts without an engineer, and in a state whose multiplier raises what the yard
// earns but not what it pays.
TEST_F(Shops, EachTrackAndEachEngineerCostsItsPriceToTheCoin) {
    open({.engineers = 0, .yard = "Bailey Yard", .state = "Nebraska"});
    // Each round hires one engineer, so the list is in hiring order: the third costs 2000.
    // Starting from none, eight rounds reach eight.
    for (const Price& price :
         {Price{1000, "1,000"}, Price{1200, "1,200"}, Price{2000, "2,000"}, Price{3000, "3,000"},
          Price{5000, "5,000"}, Price{10000, "10,000"}, Price{15000, "15,000"}, Price{20000, "20,000"}})
        expectPrice(price.coins, notEnoughFor(price), [&] { app.tap("+ Engineer"); });
    EXPECT_EQ(currentYard().engineers, 8);

    // The button is tapped by its name because its caption changes with the track level. The
    // prices run from the second track to the ninth.
    for (const Price& price :
         {Price{1000, "1,000"}, Price{2000, "2,000"}, Price{3000, "3,000"}, Price{10000, "10,000"},
          Price{15000, "15,000"}, Price{20000, "20,000"}, Price{30000, "30,000"}, Price{50000, "50,000"}})
        expectPrice(price.coins, notEnoughFor(price), [&] { app.tap("button_add_track"); });
    EXPECT_EQ(currentYard().tracks, 9);
}

TEST_F(Shops, EachLocomotiveCostsItsPriceToTheCoin) {
    struct Case {
        std::string_view model;
        std::string_view portrait;
        int price;
    };
    for (const Case& c :
         {Case{LOCO_BIG_BOY, "icon-big-boy", 200000}, Case{LOCO_EMD_GP38, "icon-emd-gp38-2", 15000},
          Case{LOCO_ALCO_C415, "icon-alco-c415", 16000}, Case{LOCO_EMD_MP15_DC, "icon-emd-mp15dc", 17900},
          Case{LOCO_ALCO_DH643, "icon-alco-dh643", 19700}, Case{LOCO_EMD_BL2, "icon-emd-bl2l", 20300},
          Case{LOCO_BALDWIN_AS_16, "icon-baldwin-as-16", 21000},
          Case{LOCO_RSD_15_ALLIGATOR, "icon-rsd15", 21700}, Case{LOCO_EMD_SD40_2, "icon-emd-sd40-2", 23000},
          Case{LOCO_EMD_SD50, "icon-emd-sd50", 29400},
          Case{LOCO_BALDWIN_SHARKNOSE_RF_16, "icon-baldwin-sharknose", 49000},
          Case{LOCO_CENTENNIAL_DD40X, "icon-centennial", 65000},
          Case{LOCO_GE_P42_GENESIS, "icon-ge-p42-genesis", 79800}, Case{LOCO_F59PHI, "icon-f59phi", 80000},
          Case{LOCO_EMD_F40PHM_2, "icon-f40phm-2", 82000}, Case{LOCO_GTEL_BIG_BLOWS, "icon-gtel", 84000},
          Case{LOCO_GE_ES44C4, "icon-es44c4", 91000}}) {
        SCOPED_TRACE(c.model);
        // A new yard for each model keeps one purchase from taking the room of the next, and nine
        // tracks leave coins as the only thing that is short. The flag puts the Big Boy among the
        // portraits.
        open({.tracks = 9}, [] { Saved::set_flag(IS_BIG_BOY_UNLOCKED); });
        expectPrice(c.price, "You don’t have\nenough golden coins",
                    [&] { player.chooseLocomotive(c.portrait); });
        // The starting locomotive has index 0 and the bought one index 1. The assertion ends the
        // test before index 1 is read if nothing was bought.
        ASSERT_EQ(currentYard().locomotives.size(), 2);
        EXPECT_EQ(locomotive(1).model, c.model);
    }
}

TEST_F(Shops, EachHornCostsItsPriceToTheCoin) {
    struct Case {
        std::string_view horn;
        int price;
    };
    // Kept in the order of the rows in the horn list, because chooseHorn is given the index.
    const std::array cases{Case{"Leslie S5T", 3100}, Case{"Leslie RS5T", 4000}, Case{"Nathan P3", 4200},
                           Case{"Nathan K3LA", 5000}, Case{"Nathan K5LA", 6500}};
    open({});
    for (std::size_t row = 0; row < cases.size(); ++row) {
        // The details are opened inside the callback because the popups are closed between its two
        // runs. All five horns go to the same locomotive, each replacing the one before.
        expectPrice(cases.at(row).price, "You don’t have\nenough golden coins", [&] {
            openDetails();
            player.chooseHorn(row);
        });
        EXPECT_EQ(locomotive().horn, cases.at(row).horn);
    }
}

TEST_F(Shops, ALocomotiveNeedsRoomAndCoins) {
    struct Case {
        Holdings holdings;
        std::string_view portrait;
        std::string_view answer;
    };
    // The starting locomotive and three more fill the four tracks of the first level, so another
    // one for that level is refused even with nine tracks laid. The fifth track is the first of
    // the second level, enough for one F59PHI but not for two. 14999 is one coin below the GP38's
    // price, while 91000 is exactly the price in the last row.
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
        // Choosing alone spends nothing: even the row that ends in YES stops at the question.
        EXPECT_EQ(Saved::get_coins(), c.holdings.coins);
    }
}

TEST_F(Shops, ABoughtLocomotiveArrivesWithAnEmptyTank) {
    open({.coins = 29400, .tracks = 2});
    player.chooseLocomotive("icon-emd-sd50");
    EXPECT_FALSE(app.shows("icon-big-boy"));
    // The shop stays open after NO, so the portrait can be tapped again directly.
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
    // Listening needs no purchase: index 2 is the third horn, which at 4200 coins is beyond this
    // purse.
    app.tap(*app.findAll("Listen").at(2));
    EXPECT_EQ(app.sounds.timesPlayed("Nathan P3"), 1);
    app.tap("Buy and install");
    app.tap("GOT IT");
    // 3100 coins pay for the first row only, so that row's button is picked explicitly.
    app.tap(*app.findAll("Buy and install").front());
    tapAndExpectOneCommit("YES");

    // Starting the yard again makes the installed horn come from what was saved.
    app.startAt(APP_STATE_RAILYARD);
    openDetails();
    app.tap("Configure horn");
    EXPECT_TRUE(app.shows("Installed"));
    app.tap("dim");
    openDetails();
    app.tap("Use");
    app.tap("whistle");
    // The horn listened to earlier was a different one, so this single sounding comes from the
    // whistle.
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
    // The sum of one sale, since the first Sell ended in NO.
    EXPECT_EQ(Saved::get_coins(), 8800);
    EXPECT_EQ(Saved::get_current_locomotive_id(), "");
    EXPECT_TRUE(app.findAll<ATrain>().empty());
}

}  // namespace
}  // namespace quorvel
