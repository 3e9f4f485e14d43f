#include "missions/road_switcher/new_york_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/road_switcher/towns.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr int STRING_CARS = 100;
/// The stage ends once this share of the string has left the screen.
constexpr double STRING_SHARE = 0.25;
constexpr int DELIVERED_CARS = 18;
/// Above this the coin and star counters cover the scene.
constexpr double COUNTERS_BOTTOM = 70;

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
    auto& coupling = awaitCoupling(
        parkSecondUnit(Piece::left_track_2),
        {.direction = Direction::forward, .crashOffset = 10, .switchHidden = SwitchHidden::atStop},
        [this] { finishTask(); });
    const bool isLong = std::ranges::count(LONG_MODELS, first.locomotive.id) > 0;
    stopAt({.line = Piece::left_track_1, .offset = isLong ? LONG_MODELS_LINE : USUAL_LINE, .isWide = true},
           [&coupling] { coupling.begin(); });
    leaveBy({.way = Direction::backward, .beyond = -first.view.width(), .arrow = ArrowPlace::top},
            APP_STATE_LEVEL_ONY_2);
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
    stopAt(unloadingLine(), [this] { unloadCars(DELIVERED_CARS, [this] { finishTask(); }); });
    leaveBy({.arrowLift = 130}, ChainEnd{.chain = APP_STATE_LEVEL_ONY_1, .secondsHome = 200});
    start();
}

// Behind two long units, or on a low screen, the car to be tapped could stand out of sight. The line then
// lies just so much further on that it does not, wherever in the window the train stops.
StopLine ONY_3::unloadingLine() const {
    StopLine line{.offset = {-135, 94}, .reference = Reference::secondUnit};
    const Picture* leader = train()->additional();
    const double rearmostStop = world.tracks.piece(line.line).center().x +
                                scaleValue(line.offset.x + StopLine::WINDOW) - (leader ? leader->x : 0);
    const Point step = TrackDiagonal::step(Direction::forward);
    const Point wayThere = step * ((rearmostStop - train()->x) / step.x);
    const Rect car = train()->container.firstCarriage()->screenBounds().moved(wayThere);
    const double stepsOn = std::max({0.0, (scaleValue(COUNTERS_BOTTOM) - car.center().y) / step.y,
                                     (screenWidth() - car.right()) / step.x});
    line.offset = line.offset + step * (stepsOn / scaleValue(1));
    return line;
}

}  // namespace quorvel
