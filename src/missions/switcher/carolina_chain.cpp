/*
 * Sets up the later stages of a freight chain: two units fetch a string of cars, then call at two
 * towns to unload. The two town stages share deliver(), which does everything after the tracks are
 * laid; they differ in the number of tracks, the cars and the hand-over. Each hand-over names the
 * state that follows, and the last one closes the chain.
 */
#include "missions/switcher/carolina_chain.h"

#include "missions/pattern/scenery.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

constexpr CarriageKind FREIGHT = CARRIAGE_CARGO_2;
constexpr int CARS = 20;
constexpr std::string_view HUNTERSVILLE = "Huntersville, North Carolina";
constexpr std::string_view APEX = "Apex, North Carolina";

}  // namespace

void CL_3::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCountryside(world, Farm::atTop);
    auto& cars = standCars({.look = lookOf(FREIGHT), .count = CARS});
    enterOn(Piece::left_track_3, Direction::backward, {.isDoubleHeaded = true});
    stopAndCouple({.reference = Reference::rear}, cars, {.contactOffset = 5});
    // Half the string's width, so the stage is left when about ten of the 20 cars have passed. The
    // hand-over still carries all 20.
    leaveBy({.beyond = cars.width() / 2}, JourneyHandOver{.seconds = 40,
                                                          .destination = HUNTERSVILLE,
                                                          .next = APP_STATE_LEVEL_CL_4,
                                                          .cars = Carriages(CARS, FREIGHT),
                                                          .isDoubleHeaded = true});
    start();
    expectPassingTrain();
}

// The caller runs MissionStage::init() and lays the tracks first, because the scenery and the
// train are placed on them. This function calls start() itself, so whatever has to be set up
// before the start belongs ahead of the call.
void DeliveryStage::deliver(std::string_view town, int carsBrought, int carsUnloaded, HandOver handOver) {
    layCountryside(world, Farm::atTop);
    enterOn(Piece::right_track_1, Direction::forward,
            {.isDoubleHeaded = true, .cars = Carriages(carsBrought, FREIGHT)});
    unloadAt({.line = Piece::left_track_1, .reference = Reference::secondUnit}, carsUnloaded, [this] {
        playSound("reveal_bright_01");
        finishTask();
    });
    // `handOver` is taken by value and moved on, so it must not be read after this line.
    leaveBy({}, std::move(handOver));

    start();
    popups.showLevelName(town);
    expectPassingTrain();
}

void CL_4::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    deliver(HUNTERSVILLE, CARS, 11,
            JourneyHandOver{.seconds = 20, .destination = APEX, .next = APP_STATE_LEVEL_CL_5});
}

void CL_5::init() {
    MissionStage::init();
    layTracks({0, 1});
    // The train brings ten cars and unloads ten, so none stay loaded for the way home.
    deliver(APEX, 10, 10,
            ChainEnd{.chain = APP_STATE_LEVEL_CL_1, .achievement = Achievement::chain_cl, .secondsHome = 30});
}

}  // namespace quorvel
