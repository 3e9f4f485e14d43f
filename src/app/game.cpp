/*
 * Switches the game between its screens and levels. Every change goes through setState(), which
 * disposes of the old holder, records the state and builds the new content into a fresh holder;
 * level() and isScreenOnShow() then look at that holder's first child. start() must run once the
 * platform and model are there, since it reads both.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "app/network_problem.h"
#include "app/state_table.h"
#include "model/model_locator.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "widgets/counters.h"

namespace quorvel {
namespace {

constexpr int RUN_COUNT_OF_RATE_PROMPT = 7;

// Both consents come before the menu, the maps policy first. With only that one given, the next
// start opens on the GDPR screen.
AppState firstScreen() {
    if (!SharedObjectModel::is_set(IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED)) {
        return APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY;
    }
    return SharedObjectModel::is_set(IS_GDPR_PROCEED) ? APP_STATE_MAIN_MENU : APP_STATE_GDPR;
}

void offerStorePage(std::string question, std::string yes, std::string no) {
    // Only the yes answer has an action; the empty text leaves the question to stand alone.
    platform().dialogs.ask(std::move(question), "", std::move(yes), std::move(no),
                           [] { platform().browser.open(platform().settings.addresses.storePage); });
}

/// Only a deployment that is on a store can ask to be rated there.
void askForRating() {
    const auto& addresses = platform().settings.addresses;
    if (addresses.storePage.empty() || addresses.storeName.empty()) return;
    offerStorePage(fmt::format("If you like Quorvel, rate us on {}", addresses.storeName), "SURE", "NO");
}

}  // namespace

void giveFirstLocomotive() {
    // The flag set at the end makes later calls do nothing.
    if (SharedObjectModel::is_set(IS_LOCOMOTIVE_SELECTED)) return;
    // Lives until the function returns, so the locomotive, its selection and the flag belong to
    // one transaction.
    const SaveTransaction asOne;
    const LocomotiveRecord locomotive = LocomotiveRecord::freeFirst();
    SharedObjectModel::add_locomotive(locomotive, SharedObjectModel::get_current_yard().name);
    SharedObjectModel::set_current_locomotive_id(locomotive.id);
    SharedObjectModel::set_flag(IS_LOCOMOTIVE_SELECTED);
}

void Game::start() {
    // Counted first, because the rating prompt below compares the new count.
    SharedObjectModel::update_run_count();
    // Has to exist before setState(), which hides the counters.
    add<Counters>();
    setState(firstScreen());
    platform().gameServices.signIn();
    // Equality and not "at least", so later starts do not ask again.
    if (SharedObjectModel::get_run_count() == RUN_COUNT_OF_RATE_PROMPT) askForRating();
    // Only a deployment on a store has somewhere to upgrade from.
    if (model().isNewVersion && !platform().settings.addresses.storePage.empty()) {
        offerStorePage("There is a new version available! Would you like to upgrade now?", "Yes",
                       "No, thanks");
    }
}

void Game::setState(AppState state) {
    // Starting to play is no screen of its own: startPlaying() picks one and comes back here with
    // another state.
    if (state == APP_STATE_LEVEL_START) return startPlaying();
    _holder.dispose();
    counters().show(false);
    // Recorded first, so that a screen which asks for another state while it is built has the last word.
    _state = state;
    _holder = _screenLayer.add<Sprite>("screen");
    buildState(state, *_holder);
}

void Game::startPlaying() {
    // Read before giveFirstLocomotive(), which sets this very flag.
    const bool isFirstPlay = !SharedObjectModel::is_set(IS_LOCOMOTIVE_SELECTED);
    if (isFirstPlay) {
        giveFirstLocomotive();
        // Both are filled in before setState(), so they are in place while the reveal screen is
        // built.
        model().cache_level = APP_STATE_RAILYARD;
        model().cache_reveal = LOCO_ALCO_C415;
    }
    const AppState next = isFirstPlay ? APP_STATE_REVEAL : APP_STATE_RAILYARD;
    setState(next);
    // The reveal or rail yard is on show, but the state reads as the level start. If building that
    // screen moved on to another state, that one is kept.
    if (_state == next) _state = APP_STATE_LEVEL_START;
}

RunningLevel* Game::level() const {
    // Between disposal and building, the holder can be missing or empty.
    if (!_holder || _holder->children().empty()) return nullptr;
    return dynamic_cast<RunningLevel*>(_holder->children().front().get());
}

bool Game::isAskingForConsent() const {
    return _state == APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY || _state == APP_STATE_GDPR;
}

bool Game::isScreenOnShow() const {
    return _holder && !_holder->children().empty() && _holder->children().front()->isOnShow();
}

void Game::networkInterrupted() {
    // Further interruptions are ignored until the dialog is dismissed, so dialogs do not pile up.
    if (std::exchange(_isNetworkProblemDialogShowed, true)) return;
    // A consent screen stays up, as going to the menu would skip the question.
    if (!isAskingForConsent()) setState(APP_STATE_MAIN_MENU);
    tellOfNetworkProblem("Got it", guard([this] { _isNetworkProblemDialogShowed = false; }));
}

void Game::exit() {
    platform().host.quit();
}

void Game::onBackKey() {
    if (_state == APP_STATE_MAIN_MENU) {
        platform().dialogs.ask("Are you sure you want to quit?", "Yes or no?", "YES", "NO",
                               guard([this] { exit(); }));
    } else if (_state == APP_STATE_HISTORY || _state == APP_STATE_CREDITS) {
        setState(APP_STATE_MAIN_MENU);
    } else if (RunningLevel* running = level()) {
        running->onBackKey();
    }
}

}  // namespace quorvel
