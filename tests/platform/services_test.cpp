/*
 * Tests the desktop services against files in a temporary folder, a clock moved by hand and
 * dialogs that are recorded instead of shown. Settings are parsed from JSON that each test writes,
 * and the game services and the browser then report through the recorded dialogs, which is where
 * the tests read leaderboards and refusals. The last test stands apart and checks how TickPacer
 * turns frame times into game ticks.
 */
#include <gmock/gmock.h>

#include "driver/fake_services.h"
#include "engine/core/wall_clock.h"
#include "platform/desktop/tick_pacer.h"
#include "platform/web_address.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct RecordedDialogs final : Dialogs {
    void show(Dialog dialog) override { shown.push_back(std::move(dialog)); }

    std::vector<Dialog> shown;
};

class ServicesTest : public testing::Test {
protected:
    // Each call overwrites the same settings.json, whose folder is what a relative backend path is
    // resolved against.
    Settings load(std::string_view json) const { return Settings::load(folder.write("settings.json", json)); }

    // The services must have been given this fixture's dialogs: the rows are taken from the first
    // table of the dialog shown last.
    std::vector<std::string> leaderboardOf(GameServices& services) {
        services.showLeaderboard();
        std::vector<std::string> lines;
        for (const auto& row : dialogs.shown.back().tables.at(0).rows)
            lines.push_back(row.label + " " + row.value);
        return lines;
    }

    TempFolder folder;
    // Time 0 makes the first day 1970-01-01.
    ManualClock clock{0};
    RecordedDialogs dialogs;
    // Has to come after the folder, because load writes into it while the fixture is being built.
    Settings settings = load(R"({"backend": {"base": "files"}})");
};

TEST_F(ServicesTest, ABackendFolderLiesBesideItsSettingsFile) {
    EXPECT_EQ(settings.backend.base, folder / "files");
    EXPECT_EQ(load(R"({"backend": {"base": "https://example.com/q"}})").backend.base,
              "https://example.com/q");
}

TEST_F(ServicesTest, BadSettingsAreRefusedWithTheReason) {
    // The case with alert(1) needs the longer raw string delimiter, since its text itself contains
    // a bracket followed by a quote.
    for (const auto& [json, reason] : std::map<std::string, std::string>{
             {"{", "not a JSON object"},
             {"{}", "/backend/base is not set"},
             {R"({"backend": {"base": 1}})", "/backend/base must be a string"},
             {R"({"adverts": {"enabled": "no"}})", "/adverts/enabled must be a boolean"},
             {R"({"addresses": {"map_legal_notices": "ftp://x"}})",
              R"(/addresses/map_legal_notices must be an http or https address, not "ftp://x")"},
             {R"-({"addresses": {"social_page": "javascript:alert(1)"}})-",
              R"-(/addresses/social_page must be an http or https address, not "javascript:alert(1)")-"}}) {
        const auto attempt = [this, text = json] { load(text); };
        EXPECT_THAT(attempt, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

// Spaces, tabs and line breaks alone count as no address. The store's name is not an address and
// keeps its blank.
TEST_F(ServicesTest, ABlankPageAddressIsNotSet) {
    const Settings loaded = load(R"({"backend": {"base": "files"}, "addresses": {
        "store_page": " ", "social_page": "\t\n", "privacy_policy": "", "map_privacy_policy": "  ",
        "map_terms_of_service": "\r", "map_legal_notices": " \t", "store_name": " "}})");
    const auto& addresses = loaded.addresses;
    for (const std::string& page :
         {addresses.storePage, addresses.socialPage, addresses.privacyPolicy, addresses.mapPrivacyPolicy,
          addresses.mapTermsOfService, addresses.mapLegalNotices})
        EXPECT_EQ(page, "");
    EXPECT_EQ(addresses.storeName, " ");
}

TEST_F(ServicesTest, TheBrowserOpensOnlyWebAddressesAndExplainsTheRest) {
    FakeBrowser browser(dialogs, folder.path());
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://", "https://example.com/a b",
          "HTTPS://example.com", "http://example.com/?a=1"}) {
        browser.open(address);
    }
    EXPECT_THAT(browser.opened, ElementsAre("HTTPS://example.com", "http://example.com/?a=1"));
    // Two of the eight addresses open, so the other six each bring a dialog. The first of those
    // belongs to the empty address. A scheme in capitals is still a web address.
    ASSERT_EQ(dialogs.shown.size(), 6);
    EXPECT_THAT(dialogs.shown.front().text, HasSubstr("No address is set"));
}

TEST(FileAddress, EscapesAllButThePlainLettersOfAPath) {
    EXPECT_EQ(fileAddress("/usr/share/games/quorvel/data/privacy-policy.html"),
              "file:///usr/share/games/quorvel/data/privacy-policy.html");
    // The two bytes of ü in UTF-8 are escaped one by one as %C3%BC, while the slashes and the
    // tilde stay.
    EXPECT_EQ(fileAddress("/a b/\xC3\xBC#?%~.html"), "file:///a%20b/%C3%BC%23%3F%25~.html");
}

TEST_F(ServicesTest, AchievementsAndEachDaysBestScoreOutlastTheRun) {
    LocalGameServices first(folder / "services.json", settings, dialogs);
    // What comes before signIn is not kept: neither this achievement nor the 99,999 points turn up
    // in the second run.
    first.unlock(Achievement::chain_sp);
    first.submitScore(99'999);
    first.signIn();
    first.unlock(Achievement::chain_ds);
    first.submitScore(40);
    // Lower than the 40 of the same day, so it must not replace it.
    first.submitScore(30);
    clock.advanceMs(MS_PER_DAY);
    first.submitScore(1200);

    LocalGameServices second(folder / "services.json", settings, dialogs);
    second.signIn();
    EXPECT_TRUE(second.isUnlocked(Achievement::chain_ds));
    EXPECT_FALSE(second.isUnlocked(Achievement::chain_sp));
    // The best score is first, whatever its day.
    EXPECT_THAT(leaderboardOf(second), ElementsAre("1.  1970-01-02 1,200", "2.  1970-01-01 40"));

    // With these twelve, 14 days have a score. The list stops at ten rows, and the best one must
    // survive although it is among the oldest.
    for (int day = 0; day < 12; ++day) {
        clock.advanceMs(MS_PER_DAY);
        second.submitScore(100);
    }
    EXPECT_THAT(leaderboardOf(second), AllOf(testing::SizeIs(10), Contains(HasSubstr("1,200"))));
}

TEST_F(ServicesTest, ADamagedFileOfAchievementsIsSetAside) {
    // The closing brace is missing, so the file cannot be parsed. Its text must be kept under
    // another name before the next save takes its place.
    LocalGameServices services(folder.write("services.json", R"({"achievements": 3)"), settings, dialogs);
    services.signIn();
    services.unlock(Achievement::junction);
    EXPECT_EQ(folder.read("services.json.damaged"), R"({"achievements": 3)");
    EXPECT_THAT(folder.read("services.json"), HasSubstr("junction"));
}

TEST(TickPacer, GivesSixtyTicksASecondAtAnyRefreshRateAndFourAfterAStall) {
    for (const int hertz : {30, 60, 75, 144}) {
        TickPacer pacer;
        TickPacer::Clock::time_point now;
        int ticks = 0;
        // Ten seconds of frames should give 600 ticks: at 30 Hz two per frame, at 144 Hz none in
        // many frames. The frame time is cut to whole nanoseconds, hence the small tolerance.
        for (int frame = 0; frame < 10 * hertz; ++frame)
            ticks += pacer.takeDueTicks(now += 1'000'000'000ns / hertz);
        EXPECT_NEAR(ticks, 600, 2) << hertz;

        // Five seconds would be 300 ticks. Only 4 are given and the rest is dropped, not owed, as
        // the 0 for the same moment shows.
        EXPECT_EQ(pacer.takeDueTicks(now += 5s), 4);
        EXPECT_EQ(pacer.takeDueTicks(now), 0);
        EXPECT_EQ(pacer.takeDueTicks(now + pacer.untilNextTick(now)), 1);
    }
}

}  // namespace
}  // namespace quorvel
