/*
 * Runs the switchback as a loop over ticks: the physics advances, its contacts are judged by the
 * state of the levers, and then the pictures follow their bodies. Cars are released one at a time
 * by a delayed call that sets up the next. A car ends in success(), which disposes it after a
 * delay, or in lose(), which does so at once.
 */
#include "missions/switcher/switchback/sgr_2.h"

#include <algorithm>

#include "engine/core/random.h"
#include "missions/switcher/switchback/switchback_help.h"
#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

using Part = SwitchbackPhysics::Part;

constexpr Color SKY_COLOR = 0x7DA2FF;
constexpr double SHORTEST_HEADWAY = 10;
constexpr double LONGEST_HEADWAY = 15;
constexpr double ROLL_OUT_SECONDS = 5;
constexpr int LOST_CAR_COST = 100;

}  // namespace

void SGR_2::init() {
    MissionStage::init();
    controls.hide();
    layScene();
    leaveBy({}, APP_STATE_LEVEL_SGR_3);
    if (SharedObjectModel::test_and_set(IS_HTP_SGR2_SHOWED)) return start();
    iconsContainer.add<SwitchbackHelp>([this] { start(); });
}

void SGR_2::layScene() {
    world.objectsContainer.add<Quad>(screenSize(), SKY_COLOR);
    _scene = world.objectsContainer.add<Sprite>();
    auto& picture = _scene->add<Picture>("switchback-gravity-railyard", ModelLocator::GAME_ORG_WIDTH);
    // A screen that is too low for it loses the sky rather than the bottom of the track.
    const double room = screenHeight() - picture.height();
    _scene->y = room < 0 ? 2 * room : room;

    // The tunnel and the levers lie in another container than the cars, so this layer takes the
    // scene's offset to make design points mean the same place in both.
    auto& foreground = world.objectsAboveContainer.add<Sprite>();
    foreground.y = _scene->y;
    foreground.add<Picture>("tunnel", ModelLocator::GAME_ORG_WIDTH);
    for (int point = 0; point < SwitchbackPhysics::POINTS; ++point)
        _points.at(point) = foreground.add<PointLever>(_physics, point, *_scene);
}

void SGR_2::start() {
    MissionStage::start();
    popups.showLevelName("Mauch Chunk Switchback Railway");
    pushNext();
}

void SGR_2::pushNext() {
    _cars.at(_carsCount) = _scene->add<FreightCarBox2D>(_physics, _carsCount);
    if (++_carsCount == SwitchbackPhysics::CARS) return;
    MAIN_JUGGLER().delayCall(*this, rng().real(SHORTEST_HEADWAY, LONGEST_HEADWAY), [this] { pushNext(); });
}

void SGR_2::advanceTime(double /*seconds*/) {
    for (const SwitchbackPhysics::Contact& contact : _physics.step()) onContact(contact);
    for (const Ref<FreightCarBox2D>& car : _cars) {
        if (!car) continue;
        car->followBody();
        // A car that has been paid for still falls off the end of the track, and must not cost
        // anything there.
        if (!car->isSuccess && car->hasComeToGrief()) lose(*car);
    }

    // The track can be empty between two releases, so the count of released cars has to be full as
    // well.
    const bool isAnyOnTheWay = std::ranges::any_of(_cars, &Ref<FreightCarBox2D>::get);
    if (_carsCount == SwitchbackPhysics::CARS && !isAnyOnTheWay) initializeLevelComplete();
}

void SGR_2::onContact(const SwitchbackPhysics::Contact& contact) {
    // An earlier contact of the same step may have been the car's last.
    FreightCarBox2D* car = _cars.at(contact.car).get();
    if (!car || car->isSuccess) return;

    PointLever& point = *_points.at(contact.point);
    if (contact.part == Part::bottom) return success(*car);
    // On its way down a car meets the switch piece before the buffer has made the section busy. A
    // touch while it is busy means that the piece was left in the way of a car rolling back.
    if (contact.part == Part::switchPiece && point.isSectionBusy()) return lose(*car);
    if (contact.part != Part::buffer) return;
    if (!point.isOpen()) return lose(*car);
    playSound("impact metal 16");
    point.occupySection();
}

void SGR_2::success(FreightCarBox2D& car) {
    car.isSuccess = true;
    cash.giveCash(earnings().getSingleActionValue(), car.localToGlobal({}));
    MAIN_JUGGLER().delayCall(car, ROLL_OUT_SECONDS, [&car] { car.dispose(); });
}

void SGR_2::lose(FreightCarBox2D& car) {
    cash.abjureCash(LOST_CAR_COST, car.localToGlobal({}));
    car.dispose();
}

}  // namespace quorvel
