/*
 * Sends a train across the junction once the player allows it, and pays at the north tower when it
 * has passed. allow() moves the view to the junction; passWhenClear() then polls until the
 * crossing is free, closes the barriers and starts two timers on the train, one to set it moving
 * and one to call endPass(). That last step disposes of the train, finishes the request, opens the
 * barriers and releases the traffic.
 */
#include "yard/visitors/main_line_trains.h"

#include "engine/core/random.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/scenery/yard_layout.h"
#include "yard/visitors/sibling_game.h"

namespace quorvel {
namespace {

struct Passer {
    const LocomotiveModel* locomotive;
    double promptWidth;
    std::string_view sound;
    /// Both from the moment the barriers close.
    double startsAfter;
    double endsAfter;
    int cars = 0;
    CarriageKind carKind = CARGO;
    bool isDoubleHeaded = false;
};

/// Each level of the north tower adds two.
constexpr int PASSERS_PER_LEVEL = 2;
// The order matters: rows 0 and 1 belong to level 0, 2 and 3 to level 1, 4 and 5 to level 2, and
// the stars are looked up by row / 2.
constexpr auto PASSERS = std::to_array<Passer>({
    {&ElectricTrain, 100, "short-line-pass", 0.3, 7},
    {&GeneralElectricE60, 115, "generalelectric-e60-pass", 3, 12, 6, CARRIAGE_CARGO_2},
    {&GE_P42_Genesis, 115, "diesel-pass-bingo", 3.7, 10, 6, SUPER_LINER},
    {&F59PHI, 110, "zub_train_electric_up_and_pass_with_hooter_48k", 4, 10, 7, SUPER_LINER},
    {&GTEL_Big_Blows, 125, "massive-train-pass", 4, 30, 48, CARGO},
    {&GE_ES44C4, 115, "massive-train-pass2", 9, 33, 39, CARGO, true},
});

struct StarRange {
    int fewest;
    int most;
};

/// By the level that brings the train.
constexpr std::array STARS{StarRange{1, 2}, StarRange{2, 5}, StarRange{3, 9}};
/// By the north tower's present level.
constexpr std::array COIN_MULTIPLES{4, 5, 7};

constexpr int WINDOW_SECONDS = 25;
constexpr double REQUEST_CHANCE = 0.6;
constexpr double CROSSING_CHECK_SECONDS = 0.5;

int level() {
    return currentYard().northTower.level;
}

}  // namespace

MainLineTrains::MainLineTrains(RailYard& yard)
    : TrainRequests(yard, "class-1-terminal", "class1tower-request") {}

void MainLineTrains::onTimerTick() {
    // A window is used up even when there is no junction yet. The junction is tested here because
    // the pass dereferences it.
    if (isWindowDue(WINDOW_SECONDS) && _yard.outskirts.junction() && rng().chance(REQUEST_CHANCE)) request();
}

void MainLineTrains::inviteNewest(int northTowerLevel) {
    request(northTowerLevel * PASSERS_PER_LEVEL);
}

int MainLineTrains::pickKind() const {
    // The upper bound is exclusive: level 1 gives (1 + 1) * 2 = 4, so rows 0 to 3.
    return rng().integer(0, (level() + 1) * PASSERS_PER_LEVEL);
}

TrainRequests::Prompt MainLineTrains::prompt() const {
    const Passer& passer = PASSERS.at(_kind);
    return {fmt::format("A train is requesting permission to pass through your {}",
                        NORTH_TOWER.levels.at(level()).title),
            *passer.locomotive, passer.promptWidth};
}

void MainLineTrains::allow() {
    withdrawTerminal();
    _yard.world.moveTo(YardLayout::junctionView());
    passWhenClear();
}

void MainLineTrains::passWhenClear() {
    Junction& junction = *_yard.outskirts.junction();
    if (!junction.traffic().holdAndCheckCrossing()) {
        // No train has been created and no barrier closed at this point, so the retry can simply
        // start over.
        MAIN_JUGGLER().delayCall(junction, CROSSING_CHECK_SECONDS, [this] { passWhenClear(); });
        return;
    }
    junction.setBarriersClosed(true);
    _yard.outskirts.setAmbience(true);

    const Passer& passer = PASSERS.at(_kind);
    _train = junction.trainLayer().add<ATrain>(*passer.locomotive);
    _train->setPosition(_yard.world.tracks.standingPoint(Piece::right_track_4) +
                        YardLayout::mainLineOffset());
    if (passer.isDoubleHeaded) _train->addLocomotive(*passer.locomotive);
    for (int car = 0; car < passer.cars; ++car) _train->container.addCarriage(passer.carKind);
    // The sound starts with the barriers, while the train waits for `startsAfter`: GTEL_Big_Blows
    // is heard for 4 seconds before it sets off, and is removed at 30, after a pass of 26.
    playSound(passer.sound);
    // A second unit would otherwise wait with its nose in view.
    _train->visible = false;
    MAIN_JUGGLER().delayCall(*_train, passer.startsAfter, [this] {
        _train->visible = true;
        _train->class1pass();
    });
    MAIN_JUGGLER().delayCall(*_train, passer.endsAfter, [this] { endPass(); });
}

void MainLineTrains::endPass() {
    const RewardLayer::Rise rise{
        .target = YardLayout::buildingPlace(_yard.world.tracks, Building::northTower), .isStaggered = true};
    // Integer division turns the row into the level that brought it: 3 / 2 = 1, hence 2 to 5
    // stars. The coin goes by the present level instead, so an early train pays more after an
    // upgrade.
    const StarRange stars = STARS.at(_kind / PASSERS_PER_LEVEL);
    _yard.rewards.dropStars(rng().integer(stars.fewest, stars.most + 1), rise);
    _yard.rewards.dropCoin(
        rise, [this] { return _yard.earnings().getSingleActionValue() * COIN_MULTIPLES.at(level()); });
    // Has to precede the disposal, since it reads the train's model.
    if (&_train->locomotive == &GeneralElectricE60) announceSiblingGameOnce(_yard);

    _train.dispose();
    finish();
    _yard.outskirts.junction()->setBarriersClosed(false);
    _yard.outskirts.junction()->traffic().release();
}

}  // namespace quorvel
