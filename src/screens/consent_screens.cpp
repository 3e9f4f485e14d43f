/*
 * Lays out two consent screens and leads the player from one to the next. Each shows a notice, one
 * or more links to the full terms, and a Proceed button placed below a link. Proceed records that
 * screen's flag in SharedObjectModel and then picks the next state from the data-protection flag.
 * Provider names and page addresses come from the platform's settings, so the platform must exist
 * before either screen is built.
 */
#include "screens/consent_screens.h"

#include <fmt/format.h>

#include "engine/display/quad.h"
#include "model/navigator.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "screens/screen_parts.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double GAP_ABOVE_PROCEED = 100;
// Takes over from the wider gap when the screen is too low for it.
constexpr double LEAST_GAP_ABOVE_PROCEED = 6;

constexpr double MAP_NOTICE_TOP = 40;
constexpr double MAP_NOTICE_SIZE = 22;
/// A long provider's name wraps before it comes this close to the screen's sides.
constexpr double MAP_NOTICE_MARGIN = 60;
constexpr double MAP_LINK_GAP = 50;
/// A dark band keeps the notice readable on the busy splash picture.
constexpr double BAND_MARGIN = 14;
constexpr double BAND_OPACITY = 0.65;
constexpr std::string_view MAP_AGREEMENT = "By proceeding you agree to the following:";

constexpr double DATA_NOTICE_TOP = 50;
constexpr double DATA_NOTICE_WIDTH = 700;
constexpr double DATA_LINK_GAP = 40;
// Adjacent literals join with nothing between them, so each piece has to end in its own space or
// line break.
constexpr std::string_view DATA_NOTICE =
    "Hello Player!\n\n"
    "To make it easier for you to understand what information we collect and for what purpose, Quorvel is "
    "updating its Privacy Policy according to the General Data Protection Regulation (GDPR).\n"
    "GDPR was designed to harmonize privacy laws and brings transparency to data processing. For more "
    "details how to use your data, tap on the button Privacy Policy.\n\n"
    "By tapping 'Proceed', you accept the updated Privacy Policy, and that you were informed about your "
    "rights in accordance with GDPR.";

/// Where a copy of the game names no policy of its own, the one that comes with it says what it does.
constexpr const char* SHIPPED_PRIVACY_POLICY = "data/privacy-policy.html";

// The address is looked up at the moment of the click, and an empty one selects the shipped page.
void openPrivacyPolicy() {
    const std::string& page = platform().settings.addresses.privacyPolicy;
    if (page.empty()) return platform().browser.openShipped(SHIPPED_PRIVACY_POLICY);
    platform().browser.open(page);
}

/// The map's content comes from whoever the settings name, so a deployment names its own sources.
std::string mapNotice() {
    const std::string& provider = platform().settings.addresses.mapProvider;
    if (provider.empty()) return std::string(MAP_AGREEMENT);
    return fmt::format("This app includes content from {}.\n{}", provider, MAP_AGREEMENT);
}

TextField& addMapNotice(Sprite& screen) {
    const std::string text = mapNotice();
    const TextStyle style{.size = scaleValue(MAP_NOTICE_SIZE)};
    // The margin counts on both sides: at a scale of 1, a screen 1000 wide leaves the notice at
    // most 880.
    const double widest = screenWidth() - 2 * scaleValue(MAP_NOTICE_MARGIN);
    // A throwaway field without a box measures the natural width first. A short notice thus gets a
    // box no wider than its text, which also keeps its bounds tight for centering.
    return screen.add<TextField>(text, style, Size{std::min(TextField(text, style).width(), widest), 0});
}

void addProceed(Sprite& screen, const Button& linkAbove, Flag consent) {
    const double top = linkAbove.bounds().bottom() + scaleValue(GAP_ABOVE_PROCEED);
    auto& proceed = addCenteredButton(screen, "PROCEED", top, Button::LARGE_GREEN);
    keepOnScreen(proceed);
    // On the widest screens that would lift it over the link.
    proceed.y = std::max(proceed.y, linkAbove.bounds().bottom() + scaleValue(LEAST_GAP_ABOVE_PROCEED));
    proceed.onClick([consent] {
        // The flag has to be set before the test below. On the data-protection screen it is the
        // very flag tested, so Proceed leads to the main menu; on the map screen a player who has
        // not yet given the other consent goes there next.
        SharedObjectModel::set_flag(consent);
        game().setState(SharedObjectModel::is_set(IS_GDPR_PROCEED) ? APP_STATE_MAIN_MENU : APP_STATE_GDPR);
    });
}

}  // namespace

GoogleMapsPrivacyPolicy::GoogleMapsPrivacyPolicy() {
    add<SplashBackground>();
    auto& notice = addMapNotice(*this);
    notice.alignCenterX(screenCenter().x);
    notice.y = scaleValue(MAP_NOTICE_TOP);
    // The band takes its height from the notice, so the notice must already have its text and
    // place.
    const Rect band = notice.bounds().grown(scaleValue(BAND_MARGIN));
    add<Quad>(Size{screenWidth(), band.height}, BLACK, BAND_OPACITY).y = band.y;
    // The band was added after the notice and would cover it; adding the notice again puts it on
    // top.
    addChild(notice);

    const auto addLink = [&](std::string_view caption, int column, const std::string& address) -> Button& {
        auto& link = addCenteredButton(*this, caption, notice.bounds().bottom() + scaleValue(MAP_LINK_GAP));
        // Each link starts out centered, and the column moves it by its own width plus a gap: -1
        // to the left, 0 not at all, 1 to the right.
        link.x += column * (link.width() + scaleValue(MAP_LINK_GAP));
        return link.onClick(openPage(address));
    };
    const auto& addresses = platform().settings.addresses;
    addLink("Privacy Policy", -1, addresses.mapPrivacyPolicy);
    const auto& terms = addLink("Terms of service", 0, addresses.mapTermsOfService);
    addLink("Legal notices", 1, addresses.mapLegalNotices);
    // The three links share one top, so the middle one can stand for the row when Proceed is
    // placed.
    addProceed(*this, terms, IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED);
}

GDPR::GDPR() {
    const TextStyle style{.size = scaleValue(20), .horizontal = Align::start};
    auto& notice = add<TextField>(DATA_NOTICE, style, scaledSize(DATA_NOTICE_WIDTH, 0));
    notice.alignCenterX(screenCenter().x);
    notice.y = scaleValue(DATA_NOTICE_TOP);

    auto& policy =
        addCenteredButton(*this, "Privacy Policy", notice.bounds().bottom() + scaleValue(DATA_LINK_GAP));
    policy.onClick(openPrivacyPolicy);
    addProceed(*this, policy, IS_GDPR_PROCEED);
}

}  // namespace quorvel
