#include <fmt/format.h>
#include <sys/stat.h>

#include <cstring>

#include "driver/app_test.h"
#include "engine/assets/resource_directory.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* CANNOT_OPEN = "The page cannot be opened";
constexpr const char* NO_BROWSER = "No browser could be started";

/// Stands in for the desktop's opener: it notes each address it is given, and fails as a desktop without a
/// browser does for an address that asks it to.
constexpr std::string_view STAND_IN_OPENER = R"(#!/bin/sh
printf '%s\n' "$1" >> "$(dirname "$0")/opened"
case "$1" in *fail*) exit 3 ;; esac
)";

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        decoded += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
        at += 2;
    }
    return decoded;
}

class Links : public AppTest {
protected:
    void useStandInOpener() {
        app.opener = folder.write("xdg-open", STAND_IN_OPENER);
        chmod(app.opener.c_str(), S_IRWXU);
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> lines;
        std::istringstream all(folder.read("opened"));
        for (std::string line; std::getline(all, line);) lines.push_back(line);
        return lines;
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
    addresses.mapLegalNotices = "https://example.com/fail";
    app.start();

    app.tap("Privacy Policy");
    ASSERT_TRUE(eventually([&] { return opened().size() == 1; }));
    app.tap("Legal notices");
    ASSERT_TRUE(eventually([&] { return app.dialogTitle() == CANNOT_OPEN; }));
    EXPECT_TRUE(
        app.showsTextWith(fmt::format("{}. The address is {}", NO_BROWSER, addresses.mapLegalNotices)));
    EXPECT_THAT(opened(), ElementsAre(addresses.mapPrivacyPolicy, addresses.mapLegalNotices));

    app.tap("Okay");
    app.run(0.5);
    EXPECT_EQ(app.dialogTitle(), "");
    EXPECT_EQ(app.state(), APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY);
}

TEST_F(Links, AnOpenerThatIsNotThereIsToldOfToo) {
    app.opener = (folder / "no-such-opener").string();
    app.start();
    app.tap("Terms of service");
    EXPECT_TRUE(eventually([&] { return app.dialogTitle() == CANNOT_OPEN; }));
    EXPECT_TRUE(app.showsTextWith(NO_BROWSER));
}

TEST_F(Links, WithoutAnAddressOfItsOwnTheGameShowsThePrivacyPolicyThatComesWithIt) {
    app.settings.addresses.privacyPolicy.clear();
    useStandInOpener();
    app.start();
    app.tap("PROCEED");
    app.tap("Privacy Policy");
    ASSERT_TRUE(eventually([&] { return opened().size() == 1; }));

    const std::string page = opened().front();
    ASSERT_TRUE(page.starts_with("file://")) << page;
    const std::filesystem::path file = percentDecoded(page.substr(std::strlen("file://")));
    EXPECT_EQ(file, std::filesystem::absolute(resourceDirectory() / "data/privacy-policy.html"));
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("GAME.sqlite"));
    EXPECT_EQ(app.dialogTitle(), "");
}

}  // namespace
}  // namespace quorvel
