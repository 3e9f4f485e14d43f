/*
 * Plays a headless game through its heaviest scenes and hands chosen ticks to a watcher that the
 * caller supplies. Ticks pass through the overridden tick(), which goes straight to the base until
 * watch() raises a flag; from then on the watcher is called in its place and runs the base tick
 * itself. Screens are entered and the yard is warmed up with the flag down, which keeps loading
 * out of the samples. The yard has to be filled before launch, and each stage's model values set
 * before its state is entered.
 */
#include "busy_scenes.h"

#include "driver/player/player.h"
#include "engine/runtime.h"
#include "model/navigator.h"
#include "model/tables/prices.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr std::array FLEET{LOCO_EMD_SD50,  LOCO_EMD_BL2,        LOCO_RSD_15_ALLIGATOR, LOCO_F59PHI,
                           LOCO_GE_ES44C4, LOCO_GE_P42_GENESIS, LOCO_GTEL_BIG_BLOWS};
constexpr int LONG_JOURNEY_SECONDS = 150;

void fillYard() {
    const std::string& yard = currentYard().name;
    while (currentYard().tracks < MAX_TRACKS) Saved::add_track(yard);
    for (const std::string_view model : FLEET) Saved::add_locomotive(LocomotiveRecord::bought(model), yard);
    // The deadline lies a day ahead, as do those of the contract and the building below, so all
    // three are still running while the scenes play.
    Saved::add_locomotive_to_work_list(currentYard().locomotives.at(1).id, nowMs() + MS_PER_DAY, "Princeton");
    Saved::sign_yard_contracts(yard, {.id = "1", .deadline = nowMs() + MS_PER_DAY});
    Saved::upgrade_building(yard, Building::northTower, BuildingRecord::MAX_LEVEL);
    Saved::start_upgrading_building(yard, Building::tower, nowMs() + MS_PER_DAY);
    Saved::update_yard_advanced_percentage(yard, 100);
    Saved::update_coins(1'000'000);
}

bool aLevelWaitsForItsAtlas() {
    bool waits = false;
    // The walk visits the whole tree, so an earlier hit has to be kept; once there is one, the
    // cast is skipped too. A screen without an ALevel gives false, and enter() then returns
    // without a tick.
    HeadlessApp::stage().forEachDescendant(
        [&](DisplayObject& object) { waits = waits || (!object.visible && dynamic_cast<ALevel*>(&object)); });
    return waits;
}

}  // namespace

void BusyApp::startWithFullYard() {
    arrangeReturningPlayer();
    arrange(fillYard);
    launch();
    while (!isReady()) tick();
}

void BusyApp::enter(AppState state) {
    game().setState(state);
    while (aLevelWaitsForItsAtlas()) tick();
}

void BusyApp::playBusyScenes() {
    startWithFullYard();
    watchLongestPass();

    Player player(*this);
    const auto play = [&](AppState state) {
        enter(state);
        watch([&] { player.playStage(); });
    };
    play(APP_STATE_LEVEL_WD_2);

    Saved::set_current_locomotive_id(currentYard().locomotives.back().id);
    play(APP_STATE_LEVEL_ONY_2);

    model().tripTime = LONG_JOURNEY_SECONDS;
    model().cache_trip_destination = APP_STATE_RAILYARD;
    play(APP_STATE_LEVEL_TRIP_SWITCHER);
}

void BusyApp::tick() {
    if (!_isWatching) return HeadlessApp::tick();
    // The inner call names the base class: a plain tick() would come back here and call the
    // watcher without end. An empty watcher is fine as long as watch() is never reached.
    _watcher([this] { HeadlessApp::tick(); });
}

void BusyApp::watch(const std::function<void()>& play) {
    _isWatching = true;
    play();
    _isWatching = false;
}

void BusyApp::watchLongestPass() {
    enter(APP_STATE_RAILYARD);
    // The backend's yards arrive, and both draw lists grow to their size.
    for (int frame = 0; frame < TICKS_PER_SECOND; ++frame) {
        tick();
        Runtime::getInstance().composeFrame();
    }
    get<RailYard>().mainLine.inviteNewest(BuildingRecord::MAX_LEVEL);
    watch([this] {
        run(3);
        tap("class-1-terminal");
        tap("Allow");
        run(40);
    });
}

}  // namespace quorvel
