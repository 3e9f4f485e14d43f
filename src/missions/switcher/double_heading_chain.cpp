/*
 * Sets up two stages in which a train runs forward, couples what stands on the track and leaves
 * backward. Each init enters the stock and describes the stop and the exit before it calls start.
 * The first takes its title and next stage from its subclass, the second ends the chain.
 */
#include "missions/switcher/double_heading_chain.h"

#include "missions/pattern/scenery.h"

namespace quorvel {

void SecondUnitStage::init() {
    MissionStage::init();
    layTracks({0});
    layCountryside(world);
    // Entered before the exit is set, because leaveBy takes its distance from the width of this
    // train's view.
    const ATrain& driven = enterOn(Piece::right_track_1, Direction::forward);
    stopAndCouple({.line = Piece::left_track_2, .offset = {170, -78}, .isWide = true},
                  parkSecondUnit(Piece::left_track_2),
                  {.direction = Direction::forward, .switchHidden = SwitchHidden::atStop});
    leaveBy({.way = Direction::backward, .beyond = -driven.view.width()}, _next);

    start();
    popups.showLevelName(_title);
}

void RB_3::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCountryside(world);
    auto& cars = standCars({.look = lookOf(CARRIAGE_CARGO_3),
                            .count = 30,
                            .from = Piece::left_track_1,
                            .runs = Direction::forward});
    enterOn(Piece::right_track_3, Direction::forward, {.isDoubleHeaded = true});
    stopAndCouple({.reference = Reference::frontOfPair}, cars,
                  {.direction = Direction::forward,
                   .contactOffset = -10,
                   .isWholeTrain = true,
                   .switchHidden = SwitchHidden::atApproach,
                   .hidesHorn = true});
    // A quarter of the standing row, so it follows the count and look of the cars.
    leaveBy({.way = Direction::backward, .beyond = cars.width() / 4},
            ChainEnd{.chain = APP_STATE_LEVEL_RB_1, .achievement = Achievement::chain_rb});

    start();
    expectPassingTrain();
}

}  // namespace quorvel
