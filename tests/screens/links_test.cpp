#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "driver/app_test.h"
#include "engine/assets/resource_directory.h"
#include "platform/platform.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* CANNOT_OPEN = "The page cannot be opened";
constexpr const char* NO_BROWSER = "No browser could be started";
constexpr const char* FAILING = "https://example.com/fail";
/// An opener still runs for it as xdg-open does for a browser that it started in the foreground.
constexpr const char* LINGERING = "https://example.com/linger";

/// Stands in for the desktop's opener: it notes each address it is given and its own process id. It fails at
/// once for an address that asks it to, as a desktop without a browser does, and for one that asks it to
/// linger it runs on until the test lets it go, or is over, and fails then.
constexpr std::string_view STAND_IN_OPENER = R"sh(#!/bin/sh
here="$(dirname "$0")"
printf '%s\n' "$1" >> "$here/opened"
echo $$ >> "$here/openers"
case "$1" in
*/fail) exit 3 ;;
*/linger) while [ ! -e "$here/let-go" ] && [ -e "$0" ]; do sleep 0.05; done; exit 3 ;;
esac
)sh";

class Links : public AppTest {
protected:
    void useStandInOpener() {
        app.opener = folder.write("xdg-open", STAND_IN_OPENER);
        chmod(app.opener.c_str(), S_IRWXU);
    }

    /// With the stand-in opener, on the first screen.
    void startAndTapLegalNotices(const char* address) {
        useStandInOpener();
        app.settings.addresses.mapLegalNotices = address;
        app.start();
        app.tap("Legal notices");
    }

    std::vector<std::string> linesOf(const std::filesystem::path& file) const {
        std::vector<std::string> lines;
        std::istringstream all(folder.read(file));
        for (std::string line; std::getline(all, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> opened() const { return linesOf("opened"); }

    void letOpenersGo() const { folder.write("let-go", ""); }

    /// The game reaps an opener only once its verdict is posted.
    bool haveOpenersEnded() const {
        return std::ranges::all_of(linesOf("openers"), [](const std::string& id) {
            return kill(std::stoi(id), 0) != 0 && errno == ESRCH;
        });
    }

    static bool hasVerdict() { return !platform().browser.isAwaitingVerdict(); }

    /// Until the game has heard from every opener, and has been told all that they said.
    void awaitEveryVerdict() {
        ASSERT_TRUE(eventually([&] { return hasVerdict() && haveOpenersEnded(); }));
        app.tick();
    }

    /// The opener runs in real time, beside the game's ticks.
    bool eventually(const std::function<bool()>& condition) {
        return quorvel::eventually([&] {
            app.tick();
            return condition();
        });
    }

    TempFolder folder;
};

TEST_F(Links, APageThatTheOpenerCannotShowIsToldOfAndOneItCanIsNot) {
    useStandInOpener();
    auto& addresses = app.settings.addresses;
    addresses.mapLegalNotices = FAILING;
    app.start();

    app.tap("Privacy Policy");
    ASSERT_TRUE(eventually([&] { return opened().size() == 1; }));
    app.tap("Legal notices");
    ASSERT_TRUE(eventually([&] { return app.dialogTitle() == CANNOT_OPEN; }));
    awaitEveryVerdict();
    EXPECT_TRUE(
        app.showsTextWith(fmt::format("{}. The address is {}", NO_BROWSER, addresses.mapLegalNotices)));
    EXPECT_THAT(opened(), ElementsAre(addresses.mapPrivacyPolicy, addresses.mapLegalNotices));

    app.tap("Okay");
    app.run(0.5);
    EXPECT_EQ(app.dialogTitle(), "");
    EXPECT_EQ(app.state(), APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY);
}

TEST_F(Links, QuickTapsOnALinkStartOneOpenerAndBringOneDialog) {
    startAndTapLegalNotices(FAILING);
    app.tap("Legal notices");
    app.tap("Legal notices");
    awaitEveryVerdict();
    EXPECT_THAT(opened(), ElementsAre(FAILING));
    EXPECT_EQ(app.dialogTitle(), CANNOT_OPEN);
    app.tap("Okay");
    app.tick();
    EXPECT_EQ(app.dialogTitle(), "");
}

TEST_F(Links, AnOpenerStillRunningAfterTheGraceHasHandedThePageOnWhateverItDoesLater) {
    startAndTapLegalNotices(LINGERING);
    app.tap("PROCEED");
    ASSERT_TRUE(eventually(hasVerdict));
    EXPECT_EQ(app.dialogTitle(), "");
    const pid_t opener = std::stoi(linesOf("openers").at(0));
    EXPECT_EQ(getsid(opener), opener) << "the opener is in the game's session, where a Ctrl+C reaches it";

    letOpenersGo();
    awaitEveryVerdict();
    EXPECT_EQ(app.dialogTitle(), "");
    EXPECT_EQ(app.state(), APP_STATE_GDPR);
}

TEST_F(Links, AVerdictThatComesAfterTheGameHasEndedGoesUnheard) {
    startAndTapLegalNotices(LINGERING);
    ASSERT_TRUE(eventually([&] { return linesOf("openers").size() == 1; }));
    app.kill();
    letOpenersGo();
    ASSERT_TRUE(quorvel::eventually([&] { return haveOpenersEnded(); }));

    app.start();
    EXPECT_EQ(app.dialogTitle(), "");
}

TEST_F(Links, AnOpenerThatIsNotThereIsToldOfToo) {
    app.opener = (folder / "no-such-opener").string();
    app.start();
    app.tap("Terms of service");
    EXPECT_TRUE(eventually([&] { return app.dialogTitle() == CANNOT_OPEN; }));
    EXPECT_TRUE(app.showsTextWith(NO_BROWSER));
}

TEST_F(Links, AnAddressThatIsNotOnTheWebIsNamedInItsRefusal) {
    app.settings.addresses.mapTermsOfService = "javascript:alert(1)";
    app.start();
    app.tap("Terms of service");
    EXPECT_EQ(app.dialogTitle(), CANNOT_OPEN);
    EXPECT_TRUE(app.showsTextWith("It is not a web address. The address is javascript:alert(1)"));
    EXPECT_THAT(app.browser().opened, testing::IsEmpty());
}

TEST_F(Links, WithoutAnAddressOfItsOwnTheGameShowsThePrivacyPolicyThatComesWithIt) {
    // Resources in a folder whose name an address must escape: "res ü".
    const std::filesystem::path resources = folder / "res \xC3\xBC";
    std::filesystem::create_directory_symlink(std::filesystem::absolute(resourceDirectory()), resources);
    app.resourceFolder = resources;
    app.settings.addresses.privacyPolicy.clear();
    useStandInOpener();
    app.start();
    app.tap("PROCEED");
    app.tap("Privacy Policy");
    awaitEveryVerdict();

    EXPECT_THAT(opened(),
                ElementsAre("file://" + folder.path().string() + "/res%20%C3%BC/data/privacy-policy.html"));
    EXPECT_THAT(folder.read("res \xC3\xBC/data/privacy-policy.html"), HasSubstr("GAME.sqlite"));
    EXPECT_EQ(app.dialogTitle(), "");
}

}  // namespace
}  // namespace quorvel
