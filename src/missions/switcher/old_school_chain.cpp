/*
 * Runs a stage in which the train backs onto a rake and hands over to a journey, and a stage in
 * which taps bring that rake onto the track first. In the second, each tap pays and adds to one
 * shared count, and every tenth tap hides a siding car and shows one on the track. The locomotive
 * waits with its controls hidden until the last car is across; only then is its stop set up and
 * the train sent in.
 */
#include "missions/switcher/old_school_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/pattern/stage_hints.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

constexpr int RAKE_LENGTH = 7;
// Longer than the rake of seven that stands in the stages; the two counts are used independently.
constexpr int CARS_ON_JOURNEYS = 9;

// Seven cars at ten taps each make seventy taps before the locomotive comes.
constexpr int TAPS_TO_RELEASE = 10;
constexpr double PAYMENT_LIFT = 120;
constexpr double HAND_INDENT = 10;

CarRow rakeFrom(Piece piece, int row = 0) {
    return {.look = lookOf(CARRIAGE_CARGO_1), .count = RAKE_LENGTH, .from = piece, .row = row};
}

Carriages journeyConsist() {
    return Carriages(CARS_ON_JOURNEYS, CARRIAGE_CARGO_1);
}

}  // namespace

void SGR_1::init() {
    MissionStage::init();
    layTracks({0, 1, 2});
    layCountryside(world, Farm::atTop);
    StandingCars& cars = standCars(rakeFrom(Piece::right_track_1));
    enterOn(Piece::left_track_3, Direction::backward);
    stopAndCouple({.line = Piece::middle_track, .reference = Reference::rear, .paidAt = PaidAt::reference},
                  cars, {.contactOffset = 5, .switchHidden = SwitchHidden::atApproach, .resetsLever = true});
    leaveBy({}, JourneyHandOver{.seconds = 30,
                                .destination = "Pennsylvania",
                                .next = APP_STATE_LEVEL_SGR_2,
                                .cars = journeyConsist()});

    start();
    playAmbient("ambient", {.loops = 100, .startMs = 1500});
    popups.showLevelName("Oldschool switching");
    explainRedLineOnce(IS_HTP_STOPCARMEN_BACKWARD_SHOWED, "stop-car-men-backward");
    expectPassingTrain();
}

void SGR_3::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCountryside(world);

    StandingCars& siding = standCars(rakeFrom(Piece::left_track_2, 1));
    siding.name = "siding";
    keepInSight(siding);
    siding.touchable = true;
    for (const auto& car : siding.children()) car->onTap([this, &tapped = *car] { onCarriageTap(tapped); });
    _trackRake = standCars(rakeFrom(Piece::middle_track));
    // The rake stands complete but unseen from the beginning, so that release only has to switch
    // on one car at a time.
    for (const auto& car : _trackRake->children()) car->visible = false;

    // The train enters without cars and waits; fetchCars ends the wait through rollIn.
    enterOn(Piece::left_track_3, Direction::backward, {.cars = Carriages{}, .waits = true});
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_SGR_1,
                         .achievement = Achievement::chain_sgr,
                         .secondsHome = 30,
                         .cars = journeyConsist()});

    start();
    controls.hide();
    _hint = world.objectsAboveContainer.add<TapHint>(
        siding.car(0).screenBounds().center() - Point{scaleValue(HAND_INDENT), 0}, "Tap to unload the cargo");
}

void SGR_3::onCarriageTap(DisplayObject& car) {
    _hint.dispose();
    _hopper.hop(car);
    playSound("pop_02e");
    cash.giveCash(earnings().getTapValue(), car.localToGlobal({}) - Point{0, scaleValue(PAYMENT_LIFT)});
    // The car under the tenth tap is the one that goes, whichever cars took the other nine.
    if (++_carriageTapCount % TAPS_TO_RELEASE == 0) release(car);
}

void SGR_3::release(DisplayObject& car) {
    car.visible = false;
    playSound("reveal_bright_01");
    // Before the increment the count is the index of the next hidden car: the first release shows
    // car 0, the seventh shows car 6 and then calls fetchCars.
    _trackRake->car(_released).visible = true;
    if (++_released == RAKE_LENGTH) fetchCars();
}

void SGR_3::fetchCars() {
    stopAndCouple({.line = Piece::middle_track,
                   .offset = {-90, 70},
                   .reference = Reference::rear,
                   .paidAt = PaidAt::reference},
                  *_trackRake, {.contactOffset = 5});
    rollIn();
    returnControls();
}

}  // namespace quorvel
