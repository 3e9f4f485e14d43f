/*
 * Starts the game on saved progress that is broken in many ways and checks what is rescued, what
 * is written back and what the player is told. A test fills the rows of the storage, restarts, and
 * then reads both the progress in memory and the rows as they are now stored. Restarting a second
 * time, or decoding the stored rows again, shows that the mended form is itself readable. The last
 * test does this for thousands of random manglings instead of chosen ones.
 */
#include "model/saved/progress_decoder.h"
#include "model/saved_game_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DamagedProgress = SavedGameTest;

TEST_F(DamagedProgress, KeepsWhatIsReadableOfEachValueAndSetsTheOriginalAside) {
    // A wrong type is converted where it can be: "1200" in quotes becomes 1200, and 1e30 is capped
    // at 2147483647. Unreadable stars come from the good copy, which holds 7, and other values
    // fall back to a default. In the yards, 99 is limited to 9 and -1 to 0, and the second
    // locomotive with the id "5" gets the new id "21".
    const struct {
        const char* key;
        std::string saved;
        const char* mended;
    } cases[]{
        {"COINS", R"("1200")", "1200"},
        {"COINS", "1e30", "2147483647"},
        {"STARS", "[1]", "7"},
        {"STARS", "{broken", "7"},
        {"STARS", std::string(100'000, '[') + std::string(100'000, ']'), "7"},
        {"IS_MUTE", "1", "true"},
        {"CURRENT_YARD", "12", R"("Bluefield Yard")"},
        {"LAST_PLAYED_MISSION_ON_SWITCHER", R"("APP_STATE_NONE")", R"("APP_STATE_LEVEL_DS_1")"},
        {"YARDS_COLLECTION", R"([7, ["Bangor", 3, "x", 99, -1, null, [5], "4", [9, 5]]])",
         R"([["Bangor","Maine",[],9,0,null,[],4,[2,0.0,0.0,0,0]]])"},
        {"YARDS_COLLECTION",
         R"([[null, "Maine", [0, ["EMD BL2", 0, "5", "?", 0, 80], ["EMD BL2", 0, "5"]], 2, 1]])",
         R"([["Bangor","Maine",[["EMD BL2","LOCO_TYPE_SWITCHER","5",true,0.0,80,[0,10],[3,3]],)"
         R"(["EMD BL2","LOCO_TYPE_SWITCHER","21",true,0.0,0,[0,10],[3,3]]],2,1]])"},
    };
    for (const auto& [key, saved, mended] : cases) {
        // One of the values is 200,000 characters long, so the trace shows no more than its
        // beginning.
        SCOPED_TRACE(saved.substr(0, 80));
        storage = {};
        storage.copy = {{"STARS", "7"}};
        storage.rows = {{"SCORE", "33"}, {key, saved}};
        // Copied before the restart, because mending overwrites the rows and the store set aside
        // has to equal the damaged original.
        const auto damaged = storage.rows;
        restart();
        EXPECT_EQ(storage.rows[key], mended);
        EXPECT_EQ(Saved::get_score(), 33);
        EXPECT_THAT(storage.setAsideStores, ElementsAre(damaged));
        EXPECT_EQ(storage.copy.size(), 1U) << "a damaged start must not replace the good copy";
        EXPECT_THAT(notices, ElementsAre(PROGRESS_REPAIRED));

        // The mended rows are now what is loaded, so a second start has nothing to report.
        restart();
        EXPECT_THAT(notices, IsEmpty());
    }
}

TEST_F(DamagedProgress, AnUnknownModelStaysInTheFileButOutOfTheGame) {
    storage.rows["YARDS_COLLECTION"] =
        R"([["Bangor","Maine",[["MAGLEV","LOCO_TYPE_STEAM","5",true,0,80,[0,10],[3,3]]],1,1]])";
    restart();
    EXPECT_EQ(Saved::get_current_yard().name, "Bangor") << "the saved current yard names no yard";
    EXPECT_THAT(Saved::get_current_yard().locomotives, IsEmpty());
    // Changes the yard so that it is saved again. The entry with the unknown model has to be
    // written back with it, although the game does not list that locomotive.
    Saved::add_track("Bangor");
    EXPECT_THAT(storage.rows["YARDS_COLLECTION"],
                testing::HasSubstr(R"(["MAGLEV","LOCO_TYPE_STEAM","5",true,0.0,80,)"));
}

TEST_F(DamagedProgress, APlayerWhoseYardsAreLostGetsAFirstLocomotiveAgain) {
    storage = {};
    storage.rows = {{"YARDS_COLLECTION", "true"}, {"IS_LOCOMOTIVE_SELECTED", "true"}};
    restart();
    // The second start reads what the first one saved, so the result has to last beyond the repair
    // itself.
    restart();
    EXPECT_EQ(Saved::get_current_yard(), YardRecord::first());
    EXPECT_FALSE(Saved::is_set(IS_LOCOMOTIVE_SELECTED));
}

TEST_F(DamagedProgress, WhateverIsMadeOfMangledYardsIsSoundWhenSavedAgain) {
    const std::string sound =
        R"([["Bangor","Maine",[["F59PHI","LOCO_TYPE_PASSENGER","17",false,10,250,[1,10],[-1,3],"chest",""]],)"
        R"(2,1,null,[[0,"18",20,30,40,5]],4,[1,0,50,3,1000],[0,60,0],[2,0],["Orono"],8],["Bangor","Maine",[],1,0]])";
    constexpr std::array SCRAPS{"", "-", "9e99", "0.5", ",", "[]", "{}", "null,", R"("",)", "],[", "true,"};
    for (int round = 0; round < 3000; ++round) {
        std::string mangled = sound;
        // A standard string accepts a position equal to its size, which appends, and shortens a
        // count that runs past the end, so draws near the end need no special care.
        mangled.replace(chance.integer(0, static_cast<int>(sound.size())), chance.integer(0, 4),
                        chance.pick(SCRAPS));
        storage.rows["YARDS_COLLECTION"] = mangled;
        restart();
        // Decodes the rows as they stand after the restart: they must count as undamaged and give
        // the same yards as the game has in memory.
        const DecodedProgress again = decodeProgress(storage.rows);
        ASSERT_FALSE(again.isDamaged) << mangled;
        ASSERT_EQ(again.progress.yards, Saved::get_yards_collection()) << mangled;
    }
}

}  // namespace
}  // namespace quorvel
