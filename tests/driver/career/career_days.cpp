/*
 * Earns the coins the career spends. saveUp() goes to the first yard and works shifts until the
 * price is covered, then returns to the yard that is buying. A shift sends out the best earners
 * while engineers are free, closes the game, moves the clock to the last return and opens the game
 * again. lookAfterTheYard() then collects what has come in, which is what makes the coins grow
 * from shift to shift.
 */
#include "driver/career/career.h"
#include "driver/map_steps.h"
#include "model/model_locator.h"
#include "yard/current_yard.h"
#include "yard/fleet/return_rewards.h"
#include "yard/maps/timed_work.h"

namespace quorvel {
namespace {

// `_shifts` counts over the whole career and not per purchase, so this limits all saving together
// and ends a loop that would earn nothing.
constexpr int MOST_SHIFTS = 100;
/// Works, upgrades and contracts end with the yard's first second.
constexpr double FIRST_GLANCE_SECONDS = 1.1;

/// The ids of the current yard's locomotives, the best earner first.
std::vector<std::string> fleetByEarnings() {
    // A copy is sorted, which leaves the yard's own order alone. Equal earners keep that order, so
    // runs stay repeatable.
    std::vector<LocomotiveRecord> fleet = currentYard().locomotives;
    std::ranges::stable_sort(fleet, std::greater{}, [](const LocomotiveRecord& locomotive) {
        return findLocomotiveModel(locomotive.model)->earningsMultiplier;
    });
    std::vector<std::string> ids;
    for (const LocomotiveRecord& locomotive : fleet) ids.push_back(locomotive.id);
    return ids;
}

/// The open destination that pays most, leaving aside the one that the chest has taken.
std::string bestDestination(LocomotiveType type, std::string_view taken) {
    // The current yard's name has to match the location of one of the loaded configurations.
    const auto place = std::ranges::find(model().rail_yards_collection, currentYard().name,
                                         &RailYardConfiguration::location);
    TimedWork best;
    for (const DestinationEntry& entry : place->destinationsFor(type)) {
        const TimedWork work = TimedWork::to(entry, {});
        // The comparison is strict, so the first of several equally paid destinations wins. If
        // none qualifies, the name of a default TimedWork is returned.
        if (entry.name != taken && work.isUnlocked() && work.coins > best.coins) best = work;
    }
    return best.destination;
}

}  // namespace

// The first yard earns for both.
void Career::saveUp(int price) {
    _player.closePopups();
    if (Saved::get_coins() >= price) return;
    // Remembered before leaving, because the current yard changes on the way. Where the first yard
    // is itself the buyer, both goTo() calls do nothing.
    const std::string buyingIn = currentYard().state;
    goTo(YardRecord::first().state);
    while (Saved::get_coins() < price) workAShift();
    goTo(buyingIn);
}

void Career::workAShift() {
    if (++_shifts > MOST_SHIFTS) throw DriverError("the yard does not earn enough");
    double lastReturn = 0;
    for (const std::string& id : fleetByEarnings()) {
        if (freeEngineers() == 0) break;
        sendToBestWork(id);
        // The latest end decides when to come back: with works ending after 2 and after 5 hours,
        // the player returns after 5 and finds both done.
        lastReturn = std::max(lastReturn, Saved::get_locomotive_by_id(id)->workEndTime);
    }
    // Counted before the return, so that the growth checked below comes from this shift's works.
    const std::size_t served = currentYard().successfulDestinations.size();
    comeBackAt(lastReturn);
    expect("timed work", currentYard().successfulDestinations.size() > served);
    if (currentYard().chestOpenedTime > 0) _checklist.tick("chest");
}

void Career::sendToBestWork(const std::string& locomotiveId) {
    _player.openDetails(locomotiveId);
    HeadlessApp::tap(isSwitcher(*Saved::get_locomotive_by_id(locomotiveId)) ? "Go switching"
                                                                            : "Set transport");
    // The markers are there at once, and painting the land under them each time would take most of the run.
    if (_shifts == 1) waitForMap(_app);
    const std::string chest = chestMarkerName(_app);
    // The chest is sought only until it has been met once. Later its marker is passed to
    // bestDestination() as taken and left out of the choice.
    const bool wantsChest = !chest.empty() && !_checklist.hasMet("chest");
    departTo(_app,
             wantsChest ? chest : bestDestination(Saved::get_locomotive_by_id(locomotiveId)->type, chest));
}

void Career::comeBackAt(double time) {
    // The game schedules its notifications when it goes to the background, so this has to come
    // before kill() for the check below to find any.
    _app.deactivate();
    _app.kill();
    if (!_app.notifications.scheduled.empty()) _checklist.tick("notification");
    // The time passes while the game is closed, so the next start meets works and contracts that
    // are already over.
    _app.clock.advanceMs(time - nowMs());
    _app.start();
    playFromMainMenu();
    lookAfterTheYard();
}

void Career::playFromMainMenu() {
    // The plea for a rating.
    while (!_app.dialogTitle().empty()) _app.pressBack();
    HeadlessApp::tap("Play");
    // The reward screen does not come with every return, so it is claimed only when the game has
    // stopped there.
    if (_app.state() == APP_STATE_DAILY_REWARD) HeadlessApp::tap(_app.waitFor("Claim"));
    _app.runUntil([this] { return _app.state() == APP_STATE_LEVEL_START; });
}

void Career::lookAfterTheYard() {
    _app.run(FIRST_GLANCE_SECONDS);
    // This has to be looked for before the popups are claimed, as claiming takes the message away.
    if (HeadlessApp::shows("Congratulations")) _checklist.tick("milestone");
    _player.claimPopups();
    _player.gatherRewards();
    // The loop runs over copied ids, so servicing a locomotive may change its record without
    // disturbing the loop.
    for (const std::string& id : fleetByEarnings()) _player.service(id);
}

void Career::goTo(std::string_view state) {
    if (currentYard().state == state) return;
    // A single tap is enough while the career has no more than two yards, as the other one is then
    // next.
    HeadlessApp::tap("button-right");
    lookAfterTheYard();
}

}  // namespace quorvel
