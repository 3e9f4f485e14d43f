/*
 * Plays stages built on drag cards, barriers, berths, trees and a locomotive to be scrapped.
 * Cards, trees and car positions are looked up again between actions, since they can go or move
 * meanwhile. Where the number of actions is not fixed, the direction arrow ends the loop, and
 * driveOut then follows it.
 */
#include "driver/player/routines.h"
#include "item/chop_tree.h"
#include "missions/pattern/drag_card.h"

namespace quorvel {
namespace {

constexpr int TAPS_PER_TREE = 6;
constexpr int SCRAPPING_TAPS = 40;
constexpr double DEAD_LOCOMOTIVE_LENGTH = 195;

/// The nearest to the eye that is still standing and can be reached.
const ChopTree& nextTree() {
    // findAll runs from the bottom up, so the reversed walk meets the tree drawn on top first. One
    // that is covered by something else is passed over for the next.
    const std::vector<ChopTree*> trees = HeadlessApp::findAll<ChopTree>();
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
        if (!(*tree)->isChopped() && HeadlessApp::reach(**tree)) return **tree;
    }
    throw DriverError("no tree is left within reach");
}

}  // namespace

void loadCars(Player& player) {
    player.makeStop();
    const Point track = player.level().world.tracks.piece(Piece::middle_track).center();
    // The card is fetched anew in each round, since the one just dropped may be gone.
    for (int loaded = 0; loaded < ATrain::slots; ++loaded)
        player.dropCard(HeadlessApp::get<DragCard>(), [&] { return track; });
    player.driveOut();
}

void closeBarriers(Player& player) {
    player.app.run(1);
    for (const DisplayObject* barrier : HeadlessApp::findAll("barrier")) HeadlessApp::tap(*barrier);
    player.reach(Moment::task);
    player.driveOut();
}

void unloadAtThreeBerths(Player& player) {
    // The arrow ends this, not a count of berths, and makeStop reports a task at each one.
    while (!player.arrow()) {
        player.makeStop();
        player.unloadCar();
    }
    player.driveOut();
}

void fitDispatchingCards(Player& player) {
    // A copy, so the iterators stay valid if the train's own list changes while cards are dropped.
    const Sprite::Children cars = player.train().container.children();
    for (auto next = cars.rbegin(); next != cars.rend(); ++next) {
        const DisplayObject& car = **next;
        // A card goes to the farther of two cars that it touches, so it is held against the car's nearer end.
        const auto nearerEnd = [&] {
            return Point{car.screenBounds().x + scaleValue(30), car.screenBounds().center().y};
        };
        // Holds the card back until the car's end is below the top third, past 300 on a screen 900
        // high. The end is read afresh each time, as the car may be moving.
        player.waitUntil([&] { return nearerEnd().y > screenHeight() / 3; });
        player.dropCard(HeadlessApp::get<DragCard>(), nearerEnd);
        // Counted from the last child, this is the third card.
        if (next == cars.rbegin() + 2) player.reach(Moment::task);
    }
    player.reach(Moment::exit);
}

void fellTrees(Player& player) {
    // Trees are picked one at a time, since reach depends on those still standing. Running out of
    // them before the arrow shows throws.
    player.makeStop();
    while (!player.arrow()) player.tapRepeatedly(nextTree(), TAPS_PER_TREE);
    player.driveOut();
}

void scrapLocomotive(Player& player) {
    player.makeStop({.pushed = DEAD_LOCOMOTIVE_LENGTH});
    player.tapRepeatedly(HeadlessApp::get("additional"), SCRAPPING_TAPS);
    player.driveOut();
}

}  // namespace quorvel
