/*
 * Two stages that follow each other: the first couples four empty cars to the locomotive, and the
 * second loads them as trees are felled. The second stage starts with its own set of empty cars,
 * stops the train, and only then makes the trees ready for chopping. A count of felled trees
 * drives the loading, the pay and the end of the task. The wood errand changes the titles and the
 * way the second stage ends.
 */
#include "missions/switcher/wood_chain.h"

#include "missions/pattern/scenery.h"
#include "missions/pattern/stage_hints.h"
#include "missions/switcher/forest.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr int WOOD_CARS = 4;
constexpr int TREES_PER_CAR = 4;
constexpr int TREES_NEEDED = WOOD_CARS * TREES_PER_CAR;

constexpr Point SAWMILL_PLACE{300, -200};
/// The hint's hand points at the tree nearest to this, from the middle of the screen.
constexpr Point HINT_AIM{250, 50};

constexpr std::string_view ERRAND_TITLE = "Collect wood";

// Loaded cars come first: 1 gives one full car and three empty ones. `loaded` must lie between 0
// and 4, since fill_n() does not check for the end of the list.
Carriages woodCars(int loaded) {
    Carriages cars(WOOD_CARS, WOOD_CARRIAGE_EMPTY);
    std::fill_n(cars.begin(), loaded, WOOD_CARRIAGE);
    return cars;
}

// Compares places in global coordinates, the same as the aim's. There must be at least one tree,
// because the minimum of an empty range is undefined.
Point crownNearest(Point aim, const std::vector<ChopTree*>& trees) {
    std::vector<Point> crowns;
    for (const ChopTree* tree : trees) crowns.push_back(tree->localToGlobal(tree->pictureBounds().center()));
    return std::ranges::min(crowns, {},
                            [aim](Point crown) { return std::hypot(crown.x - aim.x, crown.y - aim.y); });
}

}  // namespace

void WD_1::init() {
    MissionStage::init();
    layTracks({0, 1});
    layCountryside(world, Farm::atTop);
    auto& cars = standCars({.look = lookOf(WOOD_CARRIAGE_EMPTY), .count = WOOD_CARS});
    enterOn(Piece::left_track_3, Direction::backward);
    stopAndCouple({.reference = Reference::rear, .plainPaidAt = PaidAt::locomotiveCenter}, cars,
                  {.contactOffset = 5});
    leaveBy({}, APP_STATE_LEVEL_WD_2);

    start();
    popups.showLevelName(model().isWoodCollect ? ERRAND_TITLE : "Wood transport");
    expectPassingTrain();
}

void WD_2::init() {
    MissionStage::init();
    layTracks({0, 1});
    layGrass(world);
    auto& sawmill = world.objectsAboveContainer.add<Picture>("tartak", 350);
    sawmill.setPosition(scaleValue(SAWMILL_PLACE));
    sawmill.touchable = false;
    // The sawmill must have its place by now, as its bounds are passed on to the planting.
    _trees = plantForest(world, sawmill.bounds(), TREES_NEEDED);

    enterOn(Piece::right_track_1, Direction::forward, {.cars = woodCars(0)});
    stopAt({.line = Piece::left_track_1, .pulses = false}, [this] { beginChopping(); });
    if (model().isWoodCollect) {
        leaveBy({}, WoodErrandEnd{.wood = WOOD_CARS});
        popups.showLevelName(ERRAND_TITLE);
    } else {
        leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_WD_1, .countsAsWork = false});
    }
    start();
}

void WD_2::beginChopping() {
    addCaption<TapHint>(world.objectsAboveContainer,
                        crownNearest(screenCenter() + scaleValue(HINT_AIM), _trees), "Tap on the trees",
                        Bobbing{.seconds = 0.3, .runs = 7});
    for (ChopTree* tree : _trees) tree->readyForChop(cash, [this] { onTreeChoppedComplete(); });
}

void WD_2::onTreeChoppedComplete() {
    // Trees one to three change nothing but the count. The eighth gives 8 / 4 = 2 loaded cars and
    // a payment, and the sixteenth also goes on to the ending below.
    if (++_choppedCount % TREES_PER_CAR != 0) return;
    model().currentCarriages = woodCars(_choppedCount / TREES_PER_CAR);
    train()->container.reloadCarriages();
    payOverLocomotive(earnings().getSingleActionValue());
    if (_choppedCount < TREES_NEEDED) return;

    for (ChopTree* tree : _trees) tree->lockTree();
    playSound("reveal_bright_01");
    tapClicker.turnOn();
    finishTask();
}

}  // namespace quorvel
