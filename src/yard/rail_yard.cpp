/*
 * Runs the yard from entry to departure: it prepares the saved yard, builds the scenery, passes
 * timer ticks on to the components and moves the game to the next mission once a train has left.
 * Most overrides call the ALevel version first and then add the yard's part. What shows of the
 * title, the icons and the building buttons is settled in refreshHud, from train() and
 * iconsContainer.visible, so methods here that change that visibility call it afterwards.
 */
#include "yard/rail_yard.h"

#include "model/navigator.h"
#include "model/tables/prices.h"
#include "platform/platform.h"
#include "widgets/asset_model.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/fleet/next_mission.h"
#include "yard/scenery/yard_layout.h"

namespace quorvel {
namespace {

constexpr double FULLY_DEVELOPED = 100;
constexpr double FIRST_PASSER_DELAY = 2;
constexpr int SIDE_BUTTON_CHECK_SECONDS = 30;
/// The drag surface has to lie under the screen wherever the camera goes.
constexpr double DRAG_SURFACE_SCREENS = 9;

// Early versions let any locomotive stand on the first four tracks. Such a yard gains the tracks it now
// needs.
void versionUpdateFix() {
    // A yard with more than TRACKS_PER_LEVEL tracks is left alone. Otherwise at most that many are
    // added, all in one transaction.
    if (currentYard().tracks > TRACKS_PER_LEVEL) return;
    const SaveTransaction fix;
    for (int more = std::min(countOfKind(false), TRACKS_PER_LEVEL); more > 0; --more) {
        Saved::add_track(currentYard().name);
    }
}

}  // namespace

void RailYard::preinitialize() {
    if (!platform().reachability.isReachable()) game().networkInterrupted();
    // A level that is dead by now must not reset the model or go on with its own setup.
    if (isDead()) return;
    model().isCoinBooster = false;
    model().cache_additional = false;
    model().isWoodCollect = false;
    model().currentCarriages.clear();
    ALevel::preinitialize();
}

void RailYard::init() {
    ALevel::init();
    // Has to come before updateRailyard, which builds the scenery for the saved number of tracks.
    versionUpdateFix();
    controls.hide();
    makeGroundDraggable();
    guests.terminal().sharePlaceWith(mainLine.terminal());
    title.titleBar.onTap([this] { maps.showStateMap(); });
    updateRailyard();
    fleet.layoutTrainsInRailYard();
    buildings.showRewards();
    sideButtons.offerAtStart();
    start();
}

void RailYard::start() {
    ALevel::start();
    if (Saved::is_set(FIRST_HTP)) return;
    // Set before the berths are checked, so the first visit counts as made even if no train is
    // there to point at.
    Saved::set_flag(FIRST_HTP);
    // Comes before refreshHud, which is what asks the buildings to show their buttons.
    buildings.withholdButtons();
    refreshHud();
    if (fleet.berths().empty()) return;
    const Point middle = fleet.berths().front().train->view.boundsIn(world).center();
    world.objectsAboveContainer.add<HintHand>(middle + scaleValue(Point{-15, 10}));
}

void RailYard::onTimerTick() {
    ALevel::onTimerTick();
    if (seconds() % SIDE_BUTTON_CHECK_SECONDS == 0) sideButtons.layoutRewardedVideoButton();
    guests.onTimerTick();
    mainLine.onTimerTick();
    signalPins.onTimerTick();
    fleet.onTimerTick();
    contract.onTimerTick();
    buildings.onTimerTick();
}

void RailYard::advanceTime(double /*seconds*/) {
    popupQueue.showNext();
    // Polled on every call, so the second condition keeps a finished level from being completed
    // again.
    if (useTrainMode.hasLeftTheYard() && !isLevelComplete()) initializeLevelComplete();
}

void RailYard::initializeLevelComplete() {
    ALevel::initializeLevelComplete();
    levelComplete();
}

void RailYard::levelComplete() {
    ALevel::levelComplete();
    // Needs a train in use: the type of its locomotive decides the next mission.
    game().setState(nextMissionFor(findLocomotiveModel(train()->locomotive.id)->type));
}

void RailYard::refreshHud() {
    const bool isTrainInUse = train() != nullptr;
    // The title needs both no train in use and visible icons; the building buttons follow the
    // title.
    title.visible = !isTrainInUse && iconsContainer.visible;
    hud.refresh(isTrainInUse);
    contract.refresh();
    buildings.showButtons(title.visible);
}

void RailYard::hideHud() {
    iconsContainer.visible = false;
    refreshHud();
}

void RailYard::updateRailyard() {
    const int tracks = currentYard().tracks;
    scenery.rebuild(tracks, buildings.screenBounds());
    outskirts.grow(tracks);
    buildings.grow(tracks);
    calculateScore();
    refreshHud();
    // A yard without a saved percentage counts as 0. Once yardFullyDeveloped has saved 100, this
    // no longer holds, so later rebuilds do not celebrate again.
    if (tracks == MAX_TRACKS && currentYard().advancedPercentage.value_or(0) < FULLY_DEVELOPED)
        yardFullyDeveloped();
}

void RailYard::yardFullyDeveloped() {
    popups.showLevelName("Rail Yard has been fully developed");
    playSound("success_sound_exploding_glass_01");
    platform().gameServices.unlock(Achievement::fully_developed_yard);
    // Covers the two calls below, so the payment and the mark that prevents a repeat are committed
    // together.
    const SaveTransaction once;
    cash.perfect();
    Saved::update_yard_advanced_percentage(currentYard().name, FULLY_DEVELOPED);
}

void RailYard::onJunctionOpened() {
    platform().gameServices.unlock(Achievement::junction);
    world.moveTo(YardLayout::junctionView());
    MAIN_JUGGLER().delayCall(*this, FIRST_PASSER_DELAY, [this] { mainLine.request(); });
}

void RailYard::closePopup() {
    ALevel::closePopup();
    refreshHud();
}

void RailYard::showMainMenu() {
    ALevel::showMainMenu();
    hideHud();
}

void RailYard::hideMainMenu() {
    ALevel::hideMainMenu();
    // Must be set before refreshHud, which reads it to decide on the title and the buttons.
    iconsContainer.visible = true;
    refreshHud();
}

void RailYard::prepareToUseTrain_when_into_yard() {
    ALevel::prepareToUseTrain_when_into_yard();
    useTrainMode.waitForEngine();
}

void RailYard::onEngineSwitchedOn() {
    ALevel::onEngineSwitchedOn();
    useTrainMode.removeOffers();
}

void RailYard::makeGroundDraggable() {
    auto& surface =
        world.dragContainer.add<Quad>(Size{screenWidth(), DRAG_SURFACE_SCREENS * screenHeight()}, WHITE, 0);
    surface.name = "cameraQuad";
    // Centred, nine screens of height reach four screens beyond the view both above and below.
    surface.centerOn(screenCenter());
    world.followDragsOn(surface, [this] { outskirts.checkAFXafterCameraMove(); });
}

}  // namespace quorvel
