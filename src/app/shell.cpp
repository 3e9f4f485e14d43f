/*
 * Brings the application up in a chain of callbacks and then drives it tick by tick. The
 * constructor puts up the splash screen and checks the connection; a good answer leads to the
 * remote data, then to the yards, the main assets and the first screen, while a failure offers a
 * way back to the connection check. From then on each tick settles whether the game is suspended,
 * advances the overlays and either runs the game or holds it still.
 */
#include "app/shell.h"

#include <algorithm>
#include <charconv>

#include "app/network_problem.h"
#include "engine/assets/resource_directory.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

/// The version of the backend's data that the game asks for; it does not follow the game's own.
constexpr const char* BACKEND_GAME_VERSION = "3.8.8";
constexpr const char* YARD_TYPE = "RailYardConfiguration";
constexpr int MAX_YARDS = 50;
constexpr int FIRST_OS_WITH_IMMERSIVE_MODE = 5;

// Parsing stops at the first character that is not a digit, so "5.1.1" gives 5. Text that does not
// start with a number leaves 0, which keeps immersive mode off.
int majorNumber(std::string_view version) {
    int major = 0;
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major;
}

void tellPlayer(const ProgressNotice& notice) {
    platform().dialogs.confirm(std::string(notice.title), std::string(notice.text), "Okay");
}

}  // namespace

Main::Main(Overlays& overlays, ProgressStorage& storage)
    : _overlays(overlays),
      _model(Runtime::getInstance().stage().size()),
      _assets(resourceDirectory()),
      _progress(storage, tellPlayer) {
    for (const char* font : {"OldSansBlack", "Arial", "LCD"}) Runtime::getInstance().fonts().load(font);
    Host& host = platform().host;
    if (majorNumber(host.osVersion()) >= FIRST_OS_WITH_IMMERSIVE_MODE) host.enterImmersiveMode();
    host.setKeepAwake(true);
    platform().rewardedVideo.load();
    listenToDevice();
    // The splash screen comes before the connection check, because the steps that follow the check
    // write to its loading text.
    showSplashScreen();
    checkInternetConnectionBeforeStart();
}

Main::~Main() {
    // The stage is emptied while the pools, assets and model still exist, since members are
    // destroyed only after this body.
    Runtime::getInstance().stage().clear();
    Runtime::getInstance().freeDisposed();
}

void Main::tick() {
    updateSuspension();
    Runtime& runtime = Runtime::getInstance();
    if (_isActive) _overlays.tick();
    // A dialog takes the controls away, so the train must not run on behind it.
    const bool isHeld = _isSuspended || (level() && _overlays.dialogs().isShowing());
    if (isHeld) {
        // Even while the game is held, overlays come and go, and what they disposed still has to
        // be freed.
        runtime.freeDisposed();
    } else {
        runtime.tick();
    }
}

void Main::showSplashScreen() {
    Stage& stage = Runtime::getInstance().stage();
    _splash = stage.add<Sprite>();
    // Behind everything else on the stage, so that a dialog stays visible over it.
    stage.sendToBack(*_splash);
    _splash->add<SplashBackground>();
    _loading = _splash->add<TextField>("", TextStyle{.size = scaleValue(22), .outline = true});
    _loading->setPosition(scaleValue({70, 50}));
}

void Main::checkInternetConnectionBeforeStart() {
    platform().reachability.check(guard([this](bool isReachable) {
        if (isReachable) return loadRemoteData();
        // The retry runs this same method, so the player may try any number of times.
        tellOfNetworkProblem("Try again", guard([this] { checkInternetConnectionBeforeStart(); }));
    }));
}

void Main::loadRemoteData() {
    _loading->setText("Loading data...");
    Backend& backend = platform().backend;
    const auto& settings = platform().settings.backend;
    backend.initialize({settings.gameId, settings.gameKey, BACKEND_GAME_VERSION});

    backend.load("Configuration", "qvl-config", guard([this](const std::optional<std::string>& json) {
                     // The configuration is optional: without it the model keeps what it had and
                     // the start goes on. The list of yards below is not, and its absence stops
                     // the start.
                     if (!json) return;
                     _model.config = parseConfiguration(*json);
                     // Any difference counts, in either direction; a configuration that could not
                     // be parsed does not.
                     _model.isNewVersion =
                         _model.config && _model.config->version != platform().host.appVersion();
                 }));
    backend.query(YARD_TYPE, 0, MAX_YARDS, guard([this](const std::optional<std::vector<std::string>>& ids) {
                      if (!ids) return tellOfBackendProblem();
                      loadYards(*ids);
                      startGame();
                  }));
}

void Main::tellOfBackendProblem() {
    const auto startOver = guard([this] {
        platform().backend.clearCache();
        checkInternetConnectionBeforeStart();
    });
    platform().dialogs.confirm("Something went wrong", "Try to reload application. Error code: DA01", "Okay",
                               startOver);
}

void Main::loadYards(const std::vector<std::string>& ids) {
    const auto keep = guard([this](const std::optional<std::string>& json) {
        auto yard = json ? parseRailYardConfiguration(*json) : std::nullopt;
        if (yard) _model.rail_yards_collection.push_back(std::move(*yard));
    });
    // Requested from last to first: ids A, B, C are asked for as C, B, A. A yard that is absent or
    // cannot be parsed is skipped without stopping the others.
    std::for_each(ids.rbegin(), ids.rend(),
                  [&](const std::string& id) { platform().backend.load(YARD_TYPE, id, keep); });
}

void Main::startGame() {
    _loading->setText("Loading game assets...");
    _assets.loadMainAssets(guard([this] {
        Stage& stage = Runtime::getInstance().stage();
        _pools.emplace();
        _splash.dispose();
        // From here on isReady() is true and level() can answer, so the game is stored before it
        // starts.
        _game = stage.add<Game>();
        stage.sendToBack(*_game);
        _game->start();
    }));
}

}  // namespace quorvel
