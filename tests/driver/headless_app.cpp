/*
 * Runs the whole game inside a test: each launch builds a Run that owns the runtime, the fake
 * services, the platform and Main, while the screen, storage, network and sounds stay in
 * HeadlessApp and outlast it. Time passes in tick(), which moves the clock, delivers the mailbox
 * and then ticks the game; run, runUntil and waitFor are loops over it. tick() and the accessors
 * reach the Run through running(), which throws when there is none, so launch() or start() comes
 * first.
 */
#include "driver/headless_app.h"

#include <fmt/format.h>

#include "app/shell.h"
#include "engine/assets/resource_directory.h"
#include "engine/runtime.h"
#include "model/shared_object_model.h"
#include "platform/desktop/opener_browser.h"
#include "platform/desktop/static_backend.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

constexpr double START_LIMIT_SECONDS = 2;

Settings testSettings() {
    Settings settings = Settings::load(resourceDirectory() / "data/settings.json");
    const auto fill = [](std::string& address, std::string_view key) {
        if (address.empty()) address = fmt::format("https://example.com/{}", key);
    };
    fill(settings.addresses.storePage, "store_page");
    fill(settings.addresses.socialPage, "social_page");
    fill(settings.addresses.privacyPolicy, "privacy_policy");
    fill(settings.addresses.hornSupplier, "horn_supplier");
    return settings;
}

void markHintsSeen() {
    for (const Flag hint :
         {FIRST_HTP, FOURTH_HTP, NINTH_HTP, IS_HTP_REDLINE_SHOWED, IS_HTP_STOPCARMEN_BACKWARD_SHOWED}) {
        SharedObjectModel::set_flag(hint);
    }
    for (std::size_t hint = 0; hint < ENUM_NAMES<OneShotFlag>.size(); ++hint) {
        SharedObjectModel::test_and_set(static_cast<OneShotFlag>(hint));
    }
}

}  // namespace

/// Everything that lives and dies with one launch of the game.
struct HeadlessApp::Run {
    explicit Run(HeadlessApp& headlessApp) : app(headlessApp) {}

    // Members are built in this order and destroyed in reverse, so each may use only those above
    // it. Main comes last: it starts once the overlays and the platform exist, and goes before
    // them.
    HeadlessApp& app;
    Runtime runtime{app.screen, resourceDirectory() / "fonts", app.window};
    Overlays overlays{app.settings};
    FakeHost host{app.traits};
    FakeBrowser browser{overlays.dialogs(), app.resourceFolder};
    std::unique_ptr<OpenerBrowser> opener =
        app.opener.empty() ? nullptr
                           : std::make_unique<OpenerBrowser>(overlays.dialogs(), app._mailbox,
                                                             app.resourceFolder, app.opener);
    StaticBackend backend{app.settings.backend.base, app.network, app._mailbox};
    FakeGameServices gameServices{app.settings, overlays.dialogs()};
    GameServices noGameServices;
    // The choice of browser, notifications and game services is made here, once per launch, so a
    // change to the opener or to either isEnabled counts from the next launch.
    Platform platform{{
        .settings = app.settings,
        .host = host,
        .browser = opener ? static_cast<Browser&>(*opener) : browser,
        .dialogs = overlays.dialogs(),
        .reachability = app.network,
        .backend = backend,
        .notifications = app.settings.notifications.isEnabled ? app.notifications : app._noNotifications,
        .gameServices = app.settings.gameServices.isEnabled ? gameServices : noGameServices,
        .rewardedVideo = overlays.rewardedVideo(),
    }};
    Main main{overlays, app.storage};
};

HeadlessApp::HeadlessApp(Size screenPixels, std::uint64_t seed)
    : screen(screenPixels), settings(testSettings()), chance(seed), resourceFolder(resourceDirectory()) {}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::arrange(const std::function<void()>& changes) {
    std::optional<ProgressStore> store;
    if (!_run) store.emplace(storage);
    // Declared after the store so that it ends first, while a store opened just for this call
    // still exists.
    const SaveTransaction asOne;
    changes();
}

void HeadlessApp::arrangeReturningPlayer(bool hasSeenHints) {
    arrange([hasSeenHints] {
        SharedObjectModel::set_flag(IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED);
        SharedObjectModel::set_flag(IS_GDPR_PROCEED);
        SharedObjectModel::set_daily_reward_reveal_time(nowMs() + MS_PER_DAY);
        giveFirstLocomotive();
        if (hasSeenHints) markHintsSeen();
    });
}

void HeadlessApp::launch() {
    // The old Run must be gone before the next is built; the assignment alone would build the new
    // one first and have two alive at once.
    kill();
    _run = std::make_unique<Run>(*this);
}

void HeadlessApp::start() {
    launch();
    runUntil([this] { return isReady(); }, START_LIMIT_SECONDS);
    // The start does not wait for the single yards.
    tick();
}

void HeadlessApp::startAt(AppState state) {
    start();
    game().setState(state);
}

void HeadlessApp::kill() {
    // Read before the reset, since the running game's list goes with its runtime.
    _missingAssets = missingAssets();
    _run.reset();
    network.dropStalledAnswers();
    sounds.stopAll();
}

void HeadlessApp::tick() {
    // Fetched first, so that a call with no game throws before the clock moves. A game that needs
    // no ticks still has its time pass and its mail delivered.
    Main& main = running().main;
    clock.advanceMs(TICK_SECONDS * MS_PER_SECOND);
    _mailbox.deliver();
    if (main.needsTicks()) main.tick();
}

void HeadlessApp::run(double seconds) {
    // Rounds to the nearest tick, so a quotient just under a whole number loses none; less than
    // half a tick runs nothing.
    for (auto left = std::llround(seconds / TICK_SECONDS); left > 0; --left) tick();
}

void HeadlessApp::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first tick and again after the last: a limit worth 2
    // ticks gives up to 3 tests, and a condition that already holds costs no time.
    for (auto left = std::llround(limitSeconds / TICK_SECONDS); !condition(); --left) {
        if (left <= 0) fail(fmt::format("what was awaited has not happened in {} s", limitSeconds));
        tick();
    }
}

DisplayObject& HeadlessApp::waitFor(std::string_view nameOrText, double limitSeconds) {
    // Running out of time is no failure in itself; the loop just ends, and get() has the last word
    // on whether the object is there.
    for (auto left = std::llround(limitSeconds / TICK_SECONDS); left > 0 && !shows(nameOrText); --left)
        tick();
    return get(nameOrText);
}

void HeadlessApp::loseNetwork() {
    network.setReachable(false);
    tick();
}

void HeadlessApp::tapNotification(const std::string& payload) {
    deactivate();
    notifications.onTapped(payload);
    activate();
}

bool HeadlessApp::isReady() const {
    return _run && _run->main.isReady();
}

AppState HeadlessApp::state() const {
    if (!isReady()) throw DriverError("the game has not opened its first screen");
    return game().state();
}

std::string HeadlessApp::dialogTitle() const {
    const auto& queue = running().overlays.dialogs().queue();
    return queue.empty() ? "" : queue.front().title;
}

std::set<std::string> HeadlessApp::missingAssets() const {
    std::set<std::string> all = _missingAssets;
    if (_run) all.insert(_run->runtime.missingAssets().begin(), _run->runtime.missingAssets().end());
    return all;
}

void HeadlessApp::savePng(const std::filesystem::path& file, std::optional<Size> picture) {
    // Made absolute first, since a bare name such as a.png has an empty parent path and so no
    // folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!running().runtime.drawStageToBitmap(picture).savePng(file))
        throw DriverError("cannot write " + file.string());
}

FakeHost& HeadlessApp::host() {
    return running().host;
}

FakeBrowser& HeadlessApp::browser() {
    return running().browser;
}

FakeGameServices& HeadlessApp::gameServices() {
    return running().gameServices;
}

HeadlessApp::Run& HeadlessApp::running() const {
    if (!_run) throw DriverError("the game is not running");
    return *_run;
}

}  // namespace quorvel
