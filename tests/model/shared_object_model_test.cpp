/*
 * Checks the rules of saved progress: how it is laid out in storage, which limits its numbers
 * keep, and when changes are written and told. Tests change it through Saved and look at the rows
 * in memory, or call restart() to load them into a new store. References taken from Saved show the
 * live records, so they follow later changes but must not be used across a restart.
 */
#include <climits>

#include "model/saved_game_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = ProgressStorage::Rows;
using SavedProgress = SavedGameTest;

TEST_F(SavedProgress, BeginsWithTheFirstYardAndTheDefaultSettings) {
    EXPECT_EQ(Saved::get_coins(), 0);
    EXPECT_EQ(Saved::get_daily_reward_day(), 1);
    EXPECT_FALSE(Saved::is_set(FIRST_HTP));
    // Values are stored as JSON text, so strings carry their own quotes. Coins have no row yet
    // although they read as 0: a missing row stands for the default.
    EXPECT_EQ(storage.rows, (Rows{
                                {"CURRENT_LOCOMOTIVE", R"("")"},
                                {"CURRENT_YARD", R"("Bluefield Yard")"},
                                {"IS_ENABLE_COLD_STARTS", "true"},
                                {"IS_ENABLE_NOTIFICATIONS", "true"},
                                {"IS_MUTE", "false"},
                                {"LAST_PLAYED_MISSION_ON_ROAD_SWITCHER", R"("APP_STATE_LEVEL_BS_1")"},
                                {"LAST_PLAYED_MISSION_ON_SWITCHER", R"("APP_STATE_LEVEL_DS_1")"},
                                {"YARDS_COLLECTION", R"([["Bluefield Yard","West Virginia",[],1,1,0.0]])"},
                            }));
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SavedProgress, RecordsKeepTheirPositionsInTheFileAndSurviveARestart) {
    Saved::add_yard("Bangor", "Maine");
    Saved::add_yard("Enola Yard", "Pennsylvania");
    Saved::update_chest_opened_time("Enola Yard", 90);
    Saved::add_locomotive({.model = "F59PHI", .type = LOCO_TYPE_PASSENGER, .id = "17"}, "Bangor");
    Saved::update_locomotive_work("17");
    Saved::update_locomotive_waiting_earnings("17", 250);
    Saved::add_locomotive_to_work_list("17", 10, "chest");
    Saved::install_locomotive_horn("17", "Nathan P3");
    Saved::add_track("Bangor");
    Saved::hire_engineer("Bangor");
    Saved::sign_yard_contracts("Bangor", {"18", 20, 30, 40, 5});
    Saved::update_wood_count("Bangor", 4);
    Saved::upgrade_building("Bangor", Building::main, 1);
    Saved::set_main_building_awaiting_reward("Bangor", 3, 1000);
    Saved::start_spawn_time_for_main_building_reward("Bangor", 50);
    Saved::start_upgrading_building("Bangor", Building::tower, 60);
    Saved::upgrade_building("Bangor", Building::northTower, 2);
    Saved::update_successful_destination("Bangor", "Orono");

    // Each record is an array in which the place tells the field. Unset fields at the end are left
    // out, but those before a set one are filled with null: Enola Yard has seven of them so that
    // its 90.0 stays in the thirteenth place. Changing the order of fields would make existing
    // saves unreadable or wrong.
    EXPECT_EQ(storage.rows["YARDS_COLLECTION"],
              R"([["Bluefield Yard","West Virginia",[],1,1,0.0],)"
              R"(["Bangor","Maine",)"
              R"([["F59PHI","LOCO_TYPE_PASSENGER","17",false,10.0,250,[1,10],[-1,3],"chest","Nathan P3"]],)"
              R"(2,1,null,[[0,"18",20.0,30.0,40.0,5]],4,[1,0.0,50.0,3,1000],[0,60.0,0],[2,0.0],["Orono"]],)"
              R"(["Enola Yard","Pennsylvania",[],1,0,null,null,null,null,null,null,null,90.0]])");

    Saved::set_current_yard("Bangor");
    Saved::set_last_played_mission_on_switcher(APP_STATE_LEVEL_CL_1);
    // A copy of its own, since the restart destroys the store that holds the originals.
    const Yards before = Saved::get_yards_collection();
    restart();
    EXPECT_EQ(Saved::get_yards_collection(), before);
    EXPECT_EQ(Saved::get_current_yard().name, "Bangor");
    EXPECT_EQ(Saved::get_last_played_mission_on_switcher(), APP_STATE_LEVEL_CL_1);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SavedProgress, BalancesGoBelowZeroButNeverWrap) {
    const struct {
        // Sums beyond the range of int stop at its ends: INT_MAX plus 1 stays INT_MAX, and -5 plus
        // INT_MIN stays INT_MIN.
        int first, second, sum;
    } cases[]{{500, -700, -200}, {INT_MAX, 1, INT_MAX}, {-5, INT_MIN, INT_MIN}};
    for (const auto& [first, second, sum] : cases) {
        storage = {};
        restart();
        for (auto* update : {Saved::update_coins, Saved::update_stars, Saved::update_score}) {
            update(first);
            update(second);
        }
        // Loading again makes the check cover the stored sums and not only those in memory.
        restart();
        EXPECT_THAT((std::array{Saved::get_coins(), Saved::get_stars(), Saved::get_score()}),
                    testing::Each(sum));
    }
}

TEST_F(SavedProgress, CountsRunsFromZeroAndRemembersFlags) {
    Saved::update_run_count();
    // The first run is number 0, so the count is told apart from a missing one and reaches 1 only
    // on the second run.
    EXPECT_EQ(Saved::get_run_count(), 0);
    EXPECT_FALSE(Saved::test_and_set(IS_HTP_SGR2_SHOWED));
    Saved::set_flag(NINTH_HTP);

    restart();
    Saved::update_run_count();
    EXPECT_EQ(Saved::get_run_count(), 1);
    EXPECT_TRUE(Saved::test_and_set(IS_HTP_SGR2_SHOWED));
    EXPECT_FALSE(Saved::test_and_set(EIGHTH_HTP));
    EXPECT_TRUE(Saved::is_set(NINTH_HTP));
    EXPECT_EQ(storage.rows["NINTH_HTP"], "true");
}

TEST_F(SavedProgress, ALocomotiveWorksRefuelsAndIsSold) {
    const std::string other = addLocomotive(LOCO_EMD_BL2);
    Saved::add_locomotive(LocomotiveRecord::freeFirst(), BLUEFIELD);
    const std::string last = addLocomotive(LOCO_EMD_SD50);
    const auto& locomotives = Saved::get_current_yard().locomotives;
    // The middle one of three, so that its removal shows that both neighbours stay in order. The
    // reference follows each change below, but is not read after the removal.
    const LocomotiveRecord& loco = locomotives[1];
    // Ids have 21 digits, more than a 64-bit integer can hold, so they have to stay strings.
    EXPECT_THAT(loco.id, testing::MatchesRegex("1[0-9]{20}"));

    Saved::add_locomotive_to_work_list(loco.id, 100, "Welch");
    // A locomotive already at work keeps its first job, so the end time stays 100 and the
    // destination Welch.
    Saved::add_locomotive_to_work_list(loco.id, 200, "Tazewell");
    EXPECT_EQ(std::tuple(loco.isInYard, loco.workEndTime, loco.destination), std::tuple(false, 100, "Welch"));
    Saved::remove_locomotive_from_work_list(loco.id);
    EXPECT_EQ(std::tuple(loco.isInYard, loco.workEndTime, loco.destination), std::tuple(true, 0, ""));

    for (int i = 0; i < 4; ++i) Saved::update_locomotive_work(loco.id);
    EXPECT_EQ(loco.fuel, -1);
    Saved::fuel_locomotive(loco.id);
    // Refuelling sets the fuel to 3 and does not add to what is there, which would give 2 from -1.
    EXPECT_EQ(loco.fuel, 3);

    Saved::remove_locomotive(loco.id);
    EXPECT_THAT(locomotives, ElementsAre(testing::Field(&LocomotiveRecord::id, other),
                                         testing::Field(&LocomotiveRecord::id, last)));
}

TEST_F(SavedProgress, AYardsTalliesKeepTheirLimits) {
    const YardRecord& yard = Saved::get_current_yard();
    for (int i = 0; i < 40; ++i) {
        Saved::update_successful_destination(BLUEFIELD, "Welch");
        if (i % 2) Saved::update_successful_destination(BLUEFIELD, "chest");
    }
    // Welch is served 40 times but counted up to 33. The chest is served in every odd round, 20
    // times, and all of these count.
    EXPECT_EQ(yard.timesServed("Welch"), 33);
    EXPECT_EQ(yard.timesServed("chest"), 20);

    for (const double percentage : {50, 40}) Saved::update_yard_advanced_percentage(BLUEFIELD, percentage);
    EXPECT_EQ(yard.advancedPercentage, 50);

    Saved::sign_yard_contracts(BLUEFIELD, {.id = "1", .deadline = 9});
    for (const int amount : {4, 0, 4, 4}) Saved::update_wood_count(BLUEFIELD, amount);
    Saved::terminate_contract(BLUEFIELD);
    // Ending a contract leaves the woods as they are; signing the next one is what sets them back
    // to 0.
    EXPECT_EQ(Saved::get_woods(BLUEFIELD), 8);
    Saved::sign_yard_contracts(BLUEFIELD, {.id = "2", .deadline = 9});
    EXPECT_EQ(Saved::get_woods(BLUEFIELD), 0);
}

TEST_F(SavedProgress, AnUpgradeKeepsWaitingRewardsUntilItIsComplete) {
    const MainBuildingRecord& building = Saved::get_current_yard().mainBuilding;
    Saved::set_main_building_awaiting_reward(BLUEFIELD, 1, 150);
    Saved::start_spawn_time_for_main_building_reward(BLUEFIELD, 5);
    Saved::start_upgrading_building(BLUEFIELD, Building::main, 70);
    // Starting the upgrade stores its end time 70 and clears the spawn time 5, but keeps the
    // waiting star and the 150 coins. Completing it below raises the level to 1 and clears all the
    // rest.
    EXPECT_EQ(building, (MainBuildingRecord{{0, 70}, 0, 1, 150}));
    for (int i = 0; i < 2; ++i) Saved::reset_reward_star_from_main_building(BLUEFIELD);
    EXPECT_EQ(building.waitingStars, 0);
    Saved::upgrade_building(BLUEFIELD, Building::main, 1);
    EXPECT_EQ(building, (MainBuildingRecord{{1, 0}}));
}

TEST_F(SavedProgress, NamesThatMatchNothingChangeNothing) {
    const Rows before = storage.rows;
    Saved::set_current_yard("Nowhere");
    Saved::add_track("Nowhere");
    Saved::add_yard(BLUEFIELD, "Ohio");
    Saved::fuel_locomotive("0");
    Saved::remove_locomotive("0");
    EXPECT_EQ(storage.rows, before);
}

TEST_F(SavedProgress, NestedTransactionsCommitOnceAndThenTellOfTheBalance) {
    Scope counter;
    std::vector<int> shown;
    store->onBalanceChange(counter, [&] { shown.push_back(Saved::get_coins()); });
    const int commitsBefore = storage.commits;
    {
        const SaveTransaction purchase;
        Saved::update_coins(-1000);
        {
            const SaveTransaction inner;
            Saved::add_track(BLUEFIELD);
        }
        // A change is visible in memory at once, while the commit waits for the outermost
        // transaction: the end of the inner one wrote nothing.
        EXPECT_EQ(Saved::get_current_yard().tracks, 2);
        EXPECT_EQ(storage.commits, commitsBefore);
    }
    EXPECT_EQ(storage.commits, commitsBefore + 1);

    // The mute setting and the stars together add just one call, which shows the unchanged -1000
    // again. After cancelAll() the last change adds none.
    Saved::set_mute(true);
    Saved::update_stars(1);
    counter.cancelAll();
    Saved::update_coins(1);
    EXPECT_THAT(shown, ElementsAre(-1000, -1000));
}

TEST_F(SavedProgress, AFailedWriteIsToldOnceAndTriedAgainWithTheNextChange) {
    storage.failsWrites = true;
    Saved::update_coins(5);
    Saved::update_stars(6);
    EXPECT_EQ(Saved::get_coins(), 5);
    EXPECT_THAT(notices, ElementsAre(PROGRESS_NOT_SAVED));

    storage.failsWrites = false;
    // Mute has nothing to do with the balances, yet this write also brings the coins and stars
    // that failed earlier.
    Saved::set_mute(true);
    EXPECT_EQ(storage.rows["COINS"], "5");
    EXPECT_EQ(storage.rows["STARS"], "6");
}

}  // namespace
}  // namespace quorvel
