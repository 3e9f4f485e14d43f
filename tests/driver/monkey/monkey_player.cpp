/*
 * Hands the app to the automatic player for a limited time. Both entry points go through
 * lendFor(), which ends the turn when the time is up or the screen goes, and play() decides what
 * to do from what is on show: a dialog, the main menu, a reward, a yard or a stage.
 */
#include "driver/map_steps.h"
#include "driver/monkey/monkey.h"
#include "driver/player/player.h"
#include "model/navigator.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double WHOLE_TURN_SECONDS = 400;
constexpr double SHORT_TURN_SECONDS = 40;
constexpr std::array STOPS{Stop::perfect, Stop::plain, Stop::missed};

void sendToAnyWork(Player& player, const std::string& locomotiveId) {
    player.service(locomotiveId);
    const MapView& map = openDestinationMap(player.app, locomotiveId);
    if (!map.markers().empty()) departTo(player.app, rng().pick(map.markers())->name);
}

void useAnyLocomotive(Player& player, bool isForMission) {
    std::vector<std::string> parked;
    for (const LocomotiveRecord& locomotive : currentYard().locomotives) {
        if (locomotive.isInYard) parked.push_back(locomotive.id);
    }
    if (parked.empty()) return;
    isForMission ? player.depart(rng().pick(parked)) : sendToAnyWork(player, rng().pick(parked));
}

void play(HeadlessApp& app, bool isFromTheStart, bool opensMap = false) {
    if (!app.dialogTitle().empty()) app.pressBack();
    if (app.state() == APP_STATE_MAIN_MENU) return HeadlessApp::tap("Play");
    if (HeadlessApp::shows("Claim")) HeadlessApp::tap("Claim");

    Player player(app);
    player.stops = rng().pick(STOPS);
    if (player.level().menu.isOpen()) app.pressBack();
    // From letPlayerBegin() opensMap stays false, so a yard leads to a mission; only a takeover in
    // a lingering installation may open a map.
    if (dynamic_cast<RailYard*>(&player.level())) return useAnyLocomotive(player, !opensMap);
    // A takeover that finds an arrow on show drives out instead of starting the stage's routine.
    if (!isFromTheStart && player.arrow()) return player.driveOut();
    player.playStage();
}

}  // namespace

void Monkey::letPlayerBegin() {
    --_freshTurnsLeft;
    // No stage leads to the road switchers' own journey, so it is entered in place of the other.
    if (_app.state() == APP_STATE_LEVEL_TRIP_SWITCHER && rng().chance(0.2))
        game().setState(APP_STATE_LEVEL_TRIP_ROADSWITCHER);
    // chooseEvent() has already drawn on the diligence once, so at 0.8 a new screen gets the whole
    // 400 seconds in 0.8 * 0.8 = 64% of cases, while fresh turns are left.
    const double seconds = rng().chance(_diligence) ? WHOLE_TURN_SECONDS : rng().real(0, SHORT_TURN_SECONDS);
    _app.lendFor(seconds, [this] { play(_app, true); });
}

void Monkey::letPlayerTakeOver() {
    _app.lendFor(rng().real(0, SHORT_TURN_SECONDS),
                 [this] { play(_app, false, lingersOnMaps() && rng().chance()); });
}

}  // namespace quorvel
