/*
 * Sets up the three stages of a heavy freight order: coupling a second unit, backing onto a long
 * string of cars, and unloading in the city. Each init() lays the tracks and scenery, brings in
 * the train, registers what happens at the stop and how the stage is left, and then starts. The
 * stages are linked by the state that each one passes to leaveBy(), and the last leads back to the
 * first.
 */
#include "missions/road_switcher/new_york_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/road_switcher/towns.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr int STRING_CARS = 100;
/// The stage ends once this share of the string has left the screen.
constexpr double STRING_SHARE = 0.25;
// The hand-over from ONY_2, the train that enters ONY_3 and the number unloaded there all use this
// count, so it has to stay common to them.
constexpr int DELIVERED_CARS = 18;

// A parked unit of the longest models would reach over the usual line.
constexpr std::array LONG_MODELS{LOCO_CENTENNIAL_DD40X, LOCO_GTEL_BIG_BLOWS};
constexpr Point USUAL_LINE{60, -16};
constexpr Point LONG_MODELS_LINE{180, -84};

}  // namespace

void ONY_1::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layCountryside(world);
    const ATrain& first = enterOn(Piece::right_track_3, Direction::forward);
    // The coupling is prepared before the stop is registered, because the stop's callback begins
    // it through this reference. It has to live until the train has stopped.
    auto& coupling = awaitCoupling(
        parkSecondUnit(Piece::left_track_2),
        {.direction = Direction::forward, .crashOffset = 10, .switchHidden = SwitchHidden::atStop},
        [this] { finishTask(); });
    // The locomotive that has just entered decides the line, so this can only be worked out after
    // enterOn().
    const bool isLong = std::ranges::count(LONG_MODELS, first.locomotive.id) > 0;
    stopAt({.line = Piece::left_track_1, .offset = isLong ? LONG_MODELS_LINE : USUAL_LINE, .isWide = true},
           [&coupling] { coupling.begin(); });
    leaveBy({.way = Direction::backward, .beyond = -first.view.width()}, APP_STATE_LEVEL_ONY_2);
    start();
    popups.showLevelName("An important order for New York");
}

void ONY_2::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layCountryside(world, Farm::atTop);
    auto& cars = standCars({.look = lookOf(CARGO), .count = STRING_CARS, .lift = 55});
    enterOn(Piece::left_track_3, Direction::backward, {.isDoubleHeaded = true});
    stopAndCouple({.reference = Reference::rear}, cars, {.contactOffset = -5});
    // With 100 cars the stage ends when about 25 have passed, and the next stage is handed a train
    // of only 18.
    leaveBy({.beyond = cars.width() * STRING_SHARE}, JourneyHandOver{.seconds = 200,
                                                                     .destination = "New York",
                                                                     .next = APP_STATE_LEVEL_ONY_3,
                                                                     .cars = Carriages(DELIVERED_CARS, CARGO),
                                                                     .isDoubleHeaded = true});
    start();
}

void ONY_3::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCity(world);
    enterOn(Piece::right_track_3, Direction::forward,
            {.isDoubleHeaded = model().cache_additional, .cars = Carriages(DELIVERED_CARS, CARGO)});
    unloadAt({.offset = {-135, 94}, .reference = Reference::secondUnit}, DELIVERED_CARS,
             [this] { finishTask(); });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_ONY_1, .secondsHome = 200});
    start();
}

}  // namespace quorvel
