/*
 * Covers the way from launch to the first screen under different saved progress, settings, network
 * answers and system versions. launch() only sets the game going, so a test can look at it or
 * disturb it while it loads, whereas start() is used where the finished start is what counts.
 * Progress lives in `app.storage` and lasts from one start to the next within a test. Cases that
 * need a new player therefore kill the game and empty the storage first.
 */
#include "driver/app_test.h"
#include "engine/assets/resource_directory.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* NO_NETWORK = "Internet connection problem";
constexpr const char* STORE = "Example Store";
constexpr const char* RATE_PROMPT = "If you like Quorvel, rate us on Example Store";
constexpr const char* UPGRADE_PROMPT = "There is a new version available! Would you like to upgrade now?";

using StartUp = AppTest;

TEST_F(StartUp, TheFirstScreenDependsOnTheTwoConsents) {
    constexpr Flag MAPS = IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED;
    // The maps consent is asked first, so having given only the GDPR consent still leads to the
    // maps screen.
    const std::vector<std::pair<std::vector<Flag>, AppState>> cases{
        {{}, APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY},
        {{IS_GDPR_PROCEED}, APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY},
        {{MAPS}, APP_STATE_GDPR},
        {{MAPS, IS_GDPR_PROCEED}, APP_STATE_MAIN_MENU}};
    for (const auto& [consents, screen] : cases) {
        // The running game is ended before its storage is replaced, so each case begins as a new
        // installation with just the consents listed.
        app.kill();
        app.storage = {};
        app.arrange([&given = consents] { std::ranges::for_each(given, SharedObjectModel::set_flag); });
        app.start();
        EXPECT_EQ(app.state(), screen);
        EXPECT_EQ(app.dialogTitle(), "");
    }
}

TEST_F(StartUp, NothingStartsUntilThereIsANetwork) {
    app.network.setReachable(false);
    app.launch();
    // Two rounds show that "Try again" without a network brings the dialog back instead of letting
    // the start go on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.run(1);
        EXPECT_EQ(app.dialogTitle(), NO_NETWORK);
        app.tap("Try again");
    }
    // No request may go out while the network is unreachable, not even after "Try again".
    EXPECT_THAT(app.network.requests, IsEmpty());

    app.network.setReachable(true);
    // Holding the answers back keeps the loading screen up long enough to be seen; release() lets
    // them through.
    app.network.stall();
    app.run(1);
    EXPECT_TRUE(app.shows("Loading data..."));
    // The back key during loading must leave nothing behind, which the empty dialog title at the
    // end confirms.
    app.pressBack();
    app.network.release();
    app.run(1);
    EXPECT_TRUE(app.isReady());
    EXPECT_FALSE(app.showsTextWith("Loading"));
    EXPECT_EQ(app.dialogTitle(), "");
}

TEST_F(StartUp, AFailedYardQueryIsToldAndTriedAgain) {
    // An entry without a value makes the query fail. Clearing the answers further down lets it
    // succeed.
    app.network.answers["index.json"] = std::nullopt;
    app.launch();
    app.waitFor("Try to reload application. Error code: DA01");
    EXPECT_FALSE(app.isReady());

    app.network.answers.clear();
    app.tap("Okay");
    app.run(1);
    EXPECT_TRUE(app.isReady());
    // The count of 2 shows that trying again repeats the whole loading, including the
    // configuration that had been asked for before the failure.
    EXPECT_EQ(
        std::ranges::count_if(app.network.requests,
                              [](const std::string& asked) { return asked.ends_with("qvl-config.json"); }),
        2);
}

TEST_F(StartUp, AFailedConfigurationOrYardCostsOnlyItself) {
    // Of the four names in the index only "a" and "c" become yards. "lost" has no answer here, and
    // "../a" must not bring yard A in a second time.
    app.network.answers = {{"qvl-config.json", std::nullopt},
                           {"index.json", R"(["a", "lost", "../a", "c"])"},
                           {"/a.json", R"({"state": "Ohio", "location": "A"})"},
                           {"/c.json", R"({"state": "Texas", "location": "C"})"}};
    app.start();
    EXPECT_FALSE(model().config);
    EXPECT_EQ(app.dialogTitle(), "");
    using testing::Field;
    // ElementsAre compares the order as well: the yards stand in the reverse of their order in the
    // index.
    EXPECT_THAT(model().rail_yards_collection, ElementsAre(Field(&RailYardConfiguration::location, "C"),
                                                           Field(&RailYardConfiguration::location, "A")));
}

TEST_F(StartUp, OnlyTheEighthStartAsksForARatingAndBeforeAnUpgrade) {
    app.settings.addresses.storeName = STORE;
    for (int start = 1; start <= 7; ++start) {
        app.start();
        EXPECT_EQ(app.dialogTitle(), "");
    }
    // The newer-version answer is set only now, so the seven starts before had no reason to show
    // any dialog.
    app.network.answers["qvl-config.json"] = R"({"version": "0.1"})";
    app.start();
    EXPECT_EQ(app.dialogTitle(), RATE_PROMPT);
    app.tap("NO");
    EXPECT_THAT(app.browser().opened, IsEmpty());
    // The upgrade question waits behind the rating and appears once that is answered. On the ninth
    // start it comes alone, as the rating is not asked for again.
    EXPECT_EQ(app.dialogTitle(), UPGRADE_PROMPT);
    app.tap("Yes");
    EXPECT_THAT(app.browser().opened, ElementsAre(app.settings.addresses.storePage));

    app.start();
    EXPECT_EQ(app.dialogTitle(), UPGRADE_PROMPT);
}

TEST_F(StartUp, OnlyADeploymentWithAStorePageAsksForARating) {
    const Settings shipped = Settings::load(resourceDirectory() / "data/settings.json");
    EXPECT_THAT(shipped.addresses.storePage, IsEmpty());
    const std::string page = "https://example.com/store";
    // Only the last case has both a page and a name, and only there is the rating asked for. The
    // other three each lack at least one of them.
    for (const auto& [storePage, storeName, title] :
         {std::tuple{shipped.addresses.storePage, shipped.addresses.storeName, ""},
          {page, "", ""},
          {"", STORE, ""},
          {page, STORE, RATE_PROMPT}}) {
        app.kill();
        app.storage = {};
        app.arrange([] {
            // Seven counted runs and the start below make eight, the one that asks for a rating.
            for (int start = 1; start <= 7; ++start) SharedObjectModel::update_run_count();
        });
        app.settings.addresses.storePage = storePage;
        app.settings.addresses.storeName = storeName;
        app.start();
        EXPECT_EQ(app.dialogTitle(), title) << storePage << " " << storeName;
    }
    // This continues from the last case of the loop, whose prompt is still open and whose store
    // page is `page`.
    app.tap("SURE");
    EXPECT_THAT(app.browser().opened, ElementsAre(page));
}

TEST_F(StartUp, OnlyADeploymentWithAStorePageOffersANewVersion) {
    app.network.answers["qvl-config.json"] = R"({"version": "99.0.0"})";
    const Settings shipped = Settings::load(resourceDirectory() / "data/settings.json");
    // The list is built before the loop body runs, so the second case keeps the store page the
    // settings had at first, although the first case overwrites it.
    for (const auto& [storePage, title] :
         {std::pair{shipped.addresses.storePage, ""}, {app.settings.addresses.storePage, UPGRADE_PROMPT}}) {
        app.settings.addresses.storePage = storePage;
        app.start();
        EXPECT_EQ(app.dialogTitle(), title) << storePage;
    }
}

TEST_F(StartUp, ImmersiveModeFollowsTheMajorVersionOfTheSystem) {
    // The major version has to be compared as a number: as text, "10" would sort before "5". The
    // cases place the change between 4 and 5, and an empty version counts as not immersive.
    for (const auto& [version, isImmersive] :
         {std::pair{"4.4.2", false}, {"5.1", true}, {"10", true}, {"12.0.1", true}, {"", false}}) {
        app.traits.osVersion = version;
        app.launch();
        EXPECT_EQ(app.host().isImmersive, isImmersive) << version;
    }
}

TEST_F(StartUp, TroubleWithTheSavedGameIsToldBeforeTheAssetsHaveLoaded) {
    app.storage.condition = ProgressStorage::Condition::damaged;
    app.launch();
    // The dialog is already there although no time has run since the launch. It must also survive
    // the second in which the assets load.
    EXPECT_EQ(app.dialogTitle(), "Saved game damaged");
    app.run(1);
    app.tap("Okay");
    EXPECT_EQ(app.dialogTitle(), "");
}

TEST_F(StartUp, OnlyTheFirstPlayGivesALocomotiveAndInOneCommit) {
    app.start();
    const int commits = app.storage.commits;
    game().setState(APP_STATE_LEVEL_START);
    // A rise of exactly one means that the locomotive and whatever else the first play saves are
    // written together, so no half-finished gift can be stored.
    EXPECT_EQ(app.storage.commits, commits + 1);
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_START);

    // Entering the level again must not give a second locomotive, so the fleet still has one.
    app.startAt(APP_STATE_LEVEL_START);
    const auto& fleet = SharedObjectModel::get_current_yard().locomotives;
    // ASSERT ends the test here if the fleet is empty, before front() would read from it.
    ASSERT_EQ(fleet.size(), 1);
    EXPECT_EQ(fleet.front().model, LOCO_ALCO_C415);
    EXPECT_EQ(fleet.front().id, SharedObjectModel::get_current_locomotive_id());
}

}  // namespace
}  // namespace quorvel
