/*
 * Tells the story of one player from the first start to a second, fully developed yard. play()
 * runs the chapters in order, and each builds on the progress, coins and locomotives that the ones
 * before have saved. The chapters tap through the screens, leave saving up and shifts to the other
 * methods of Career, and hand each effect to expect(). That either ticks the item off the
 * checklist or ends the whole career with an exception.
 */
#include "driver/career/career.h"

#include "driver/map_steps.h"
#include "engine/core/format.h"
#include "model/tables/prices.h"
#include "model/tables/states.h"
#include "widgets/hints.h"
#include "yard/contract/contract_terms.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

/// Where a yard costs least.
constexpr std::string_view SECOND_STATE = "Florida";
constexpr double REVEAL_SECONDS = 3;
// If each errand brings at least one wood, this many are enough. Should they bring none, the loop
// still ends and the check after it fails.
constexpr int MOST_ERRANDS = WOOD_CONTRACT_MIN_VALUE;

}  // namespace

void Career::play() {
    startForTheFirstTime();
    runTheSwitchingYard();
    record("four switchers");
    takeOnRoadService();
    record("four road locomotives");
    serveAContract();
    developFully();
    record("a fully developed yard");
    moveToASecondYard();
    record("a fully developed second yard");
    meetVisitors();
    _checklist.report();
    // This comes last, after the report has been printed, so an absent asset does not hide the
    // account of the career.
    if (!_app.missingAssets().empty()) throw DriverError("asset missing: " + *_app.missingAssets().begin());
}

void Career::startForTheFirstTime() {
    _app.start();
    HeadlessApp::tap("PROCEED");
    expect("map consent", _app.state() == APP_STATE_GDPR);
    HeadlessApp::tap("PROCEED");
    expect("data consent", _app.state() == APP_STATE_MAIN_MENU);
    HeadlessApp::tap("Got it");
    expect("intro", HeadlessApp::shows("Play"));
    HeadlessApp::tap("Play");
    HeadlessApp::tap(_app.waitFor("Claim"));
    expect("daily reward", Saved::get_coins() > 0);
    _app.waitFor("Next");
    // The reveal needs this time to play before "Next" is tapped.
    _app.run(REVEAL_SECONDS);
    HeadlessApp::tap("Next");
    expect("reveal", currentYard().locomotives.size() == 1);
    expect("hints", HeadlessApp::shows(HintHand::NAME));
}

void Career::runTheSwitchingYard() {
    const std::string inherited = currentYard().locomotives.front().id;
    // One chain is played with the cold start and the rest without it, so together they cover each
    // entry of SWITCHER_CHAINS once.
    playChains(1, inherited);
    // Having sat through one cold start, the player has had enough of them.
    _app.pressBack();
    HeadlessApp::tap("Turn off Cold Start");
    _app.pressBack();
    playChains(SWITCHER_CHAINS.size() - 1, inherited);

    // Counting starts at 2 because the inherited locomotive is the first. Track and engineer are
    // bought before the locomotive that needs them.
    for (int switchers = 2; switchers <= TRACKS_PER_LEVEL; ++switchers) {
        buyTracksUpTo(switchers);
        hireEngineersUpTo(switchers);
        buyLocomotive(LOCO_EMD_SD50);
    }
    upgradeFully(MAIN_BUILDING);
    buyHorn(inherited);
    // The sale frees a place that the next purchase fills, so the fleet keeps its size. The horn
    // comes before the sale because the locomotive is gone afterwards.
    sell(inherited);
    buyLocomotive(LOCO_EMD_SD40_2);
}

void Career::takeOnRoadService() {
    for (const std::string_view model :
         {LOCO_CENTENNIAL_DD40X, LOCO_F59PHI, LOCO_GE_ES44C4, LOCO_GE_ES44C4}) {
        // Each round adds one track and then brings the engineers up to the same number: with 4
        // tracks, the four rounds lead to 5, 6, 7 and 8.
        buyTracksUpTo(currentYard().tracks + 1);
        hireEngineersUpTo(currentYard().tracks);
        const std::string bought = buyLocomotive(model);
        // The chains are played only in the round where the count is 1; purchases that raise it
        // further skip them.
        if (countOfKind(false) == 1) playChains(ROAD_SWITCHER_CHAINS.size(), bought);
    }
}

void Career::serveAContract() {
    const int price = findState(currentYard().state)->contractPrice;
    saveUp(price);
    HeadlessApp::tap("contarcts-add");
    pay("SIGN", price);
    expect("signing", currentYard().contract.has_value());

    // The errands end when the yard no longer shows the button or when the limit is reached,
    // whichever comes first.
    for (int errands = 0; errands < MOST_ERRANDS && HeadlessApp::shows("add-button"); ++errands) {
        HeadlessApp::tap("add-button");
        _player.playToYard();
        lookAfterTheYard();
    }
    expect("wood errand", Saved::get_woods(currentYard().name) >= WOOD_CONTRACT_MIN_VALUE);
    // Read right before the delivery, so that a rise can come only from the transport.
    const int coins = Saved::get_coins();
    HeadlessApp::tap("Send transport");
    expect("delivery", currentYard().contract->deliveries == 1 && Saved::get_coins() > coins);

    // The deadline passes while the game is closed, so the contract has to be found expired on
    // return.
    comeBackAt(currentYard().contract->deadline);
    expect("expiry", !currentYard().contract);
}

void Career::moveToASecondYard() {
    const int price = findState(SECOND_STATE)->yardPrice;
    saveUp(price);
    // Read after saving up, which may earn more than the price. The purchase must then lower the
    // coins by exactly the price.
    const int coins = Saved::get_coins();
    buyYard(_app, SECOND_STATE);
    expect("yard", Saved::get_coins() == coins - price);
    developFully();
    buyLocomotive(LOCO_EMD_F40PHM_2);
    expect("fully developed second yard",
           currentYard().state == SECOND_STATE && currentYard().advancedPercentage == 100);
}

void Career::playChains(std::size_t count, const std::string& locomotiveId) {
    for (; count > 0; --count) {
        const AppState chain = _player.playChain(locomotiveId).front();
        // The earnings must be checked before the yard is looked after, because that gathers the
        // rewards.
        expect(toText(chain), Saved::get_locomotive_by_id(locomotiveId)->waitingEarnings > 0);
        lookAfterTheYard();
    }
}

void Career::record(std::string_view achieved) const {
    // Whole days since the start are counted from 1: after 36 hours the quotient 1.5 is cut to 1,
    // which gives day 2.
    const int day = 1 + static_cast<int>((nowMs() - HeadlessApp::START_TIME_MS) / MS_PER_DAY);
    fmt::print("Day {}, after {} shifts: {}, {} coins and {} stars\n", day, _shifts, achieved,
               formatGrouped(Saved::get_coins()), Saved::get_stars());
}

// An item is ticked only once its effect has been seen, so the checklist holds no step that merely
// ran.
void Career::expect(std::string_view item, bool hasHappened) {
    if (!hasHappened) throw DriverError(fmt::format("\"{}\" did not have its effect", item));
    _checklist.tick(item);
}

}  // namespace quorvel
