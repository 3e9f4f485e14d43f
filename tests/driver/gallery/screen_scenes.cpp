/*
 * Stages the screens and dialogs around the yard, from the first loading to the notices about
 * damaged progress. Faults are planted in the studio's app before the launch, for the game to run
 * into on its own, except where the network is lost with the yard already open. The steps after
 * that tap through to the screen wanted.
 */
#include "driver/gallery/scene.h"
#include "model/shared_object_model.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

constexpr int RUNS_BEFORE_RATING = 7;

// Scenes with a stalled, lost or failing network at the start pair this with a fixed half second,
// in place of START.
const Step LAUNCH = [](Studio& studio) { studio.app.launch(); };
const Step LOSE_NETWORK = [](Studio& studio) { studio.app.network.setReachable(false); };
const Step STALL_NETWORK = [](Studio& studio) { studio.app.network.stall(); };
const Step FILL_DISK = [](Studio& studio) { studio.app.storage.failsWrites = true; };
const Step DAMAGE_SAVE = [](Studio& studio) { studio.app.storage.rows["COINS"] = "many"; };
// Clears the whole set, the store's name included.
const Step DROP_ADDRESSES = [](Studio& studio) { studio.app.settings.addresses = {}; };
const Step OUTDATE = [](Studio& studio) { studio.app.traits.appVersion = "0.1"; };
const Step ON_A_STORE = [](Studio& studio) { studio.app.settings.addresses.storeName = "Example Store"; };

Step withoutFile(const char* ending) {
    // The entry has to exist with nothing in it: without an entry the fake network reads the local
    // file instead.
    return [ending](Studio& studio) { studio.app.network.answers[ending] = std::nullopt; };
}

Step withStorage(ProgressStorage::Condition condition) {
    return [condition](Studio& studio) { studio.app.storage.condition = condition; };
}

void haveAStreak() {
    // Runs four times, for days 1 to 4, to match the last day claimed below.
    for (int day = 1; day < 5; ++day) Saved::update_daily_reward_day();
    Saved::set_last_daily_reward_day_claimed(4);
    // The time is taken when the step is played, as the scene is handed this function and does not
    // call it while being listed.
    Saved::set_daily_reward_reveal_time(nowMs());
}

void playOften() {
    for (int runs = 0; runs < RUNS_BEFORE_RATING; ++runs) Saved::update_run_count();
}

}  // namespace

Scenes screenScenes() {
    using enum ProgressStorage::Condition;
    // Empty holdings still mean a returning player, who is past the consent and intro screens that
    // scenes without this step go through.
    const Step returning = owning({});
    return {
        {"screen-loading", {STALL_NETWORK, LAUNCH, 0.5}},
        {"screen-map-consent", {START}},
        {"screen-data-consent", {START, "PROCEED"}},
        {"screen-intro", {NEW_PLAYER, START}},
        {"screen-main-menu", {returning, START}},
        {"screen-main-menu-without-credits", {returning, withoutFile("qvl-config.json"), START}},
        {"screen-history", {returning, START, "History", 1}},
        {"screen-credits", {returning, START, "Credits", 4}},
        {"screen-daily-reward", {START, "PROCEED", "PROCEED", "Got it", "Play", 1.5}},
        {"screen-daily-reward-streak", {returning, saving(haveAStreak), START, "Play", "Claim", 1.5}},
        {"screen-reveal", {START, "PROCEED", "PROCEED", "Got it", "Play", "Claim", 7}},

        {"dialog-quit", {returning, START, BACK_KEY}},
        {"dialog-ranking", {returning, IN_YARD, BACK_KEY, "Back to menu", "Ranking"}},
        {"dialog-rating", {returning, ON_A_STORE, saving(playOften), START}},
        {"dialog-new-version", {returning, OUTDATE, START}},
        {"dialog-no-network-at-start", {LOSE_NETWORK, LAUNCH, 0.5}},
        {"dialog-network-lost", {returning, IN_YARD, LOSE_NETWORK, 0.5}},
        {"dialog-backend-failed", {withoutFile("index.json"), LAUNCH, 0.5}},
        {"dialog-no-address", {DROP_ADDRESSES, START, "Privacy Policy"}},
        {"dialog-progress-not-saved", {returning, FILL_DISK, START}},
        {"dialog-progress-repaired", {returning, DAMAGE_SAVE, START}},
        {"dialog-progress-restored", {returning, withStorage(damaged), START}},
        {"dialog-progress-started-anew", {withStorage(damaged), START}},
        {"dialog-progress-inaccessible", {withStorage(inaccessible), START}},
    };
}

}  // namespace quorvel
