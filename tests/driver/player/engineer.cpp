/*
 * Drives a train by touch and by what the screen shows. Actions work the level's own controls and
 * run the app until a condition holds; waitUntil() throws when the level fails or ends. Stops are
 * built in layers: stopAtLine() picks a distance, stopPastLine() turns it into a screen position,
 * and rollTo() drives there and brakes in time. Forward is to the left, so x falls as the train
 * advances.
 */
#include "driver/player/engineer.h"

namespace quorvel {
namespace {

constexpr double TAP_SECONDS = 0.1;
constexpr int CARD_CARRYING_TICKS = 20;
/// For the card to catch up with the finger.
constexpr double CARD_SETTLING_SECONDS = 0.25;
/// No train brakes in less than one step, so a nearer target needs a run-up.
constexpr double SHORTEST_MOVE = 25;
constexpr double RUN_UP = 70;
constexpr double LONGEST_GLIDE = 40;
constexpr int CREEPING_THROTTLE = 10;

// A distance in x times this sign is positive while the target lies ahead.
double sign(Direction direction) {
    return direction == Direction::forward ? -1 : 1;
}

}  // namespace

ALevel& Engineer::level() {
    // The reference empties when its level goes, so the next call looks for the level that
    // follows.
    if (!_level) {
        app.runUntil([] { return !HeadlessApp::findAll<ALevel>().empty(); }, 2);
        _level = HeadlessApp::get<ALevel>();
    }
    return *_level;
}

ATrain& Engineer::train() {
    if (!level().train()) throw DriverError("there is no train to drive");
    return *level().train();
}

void Engineer::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    level();
    app.runUntil(
        [&] {
            // _level is read directly, since level() would look for the next level instead of
            // noticing the end. The call before the wait makes sure that it is filled.
            if (!_level) throw DriverError("the level has ended too early");
            if (_level->isFailed()) throw DriverError("the mission has failed");
            return condition();
        },
        limitSeconds);
}

void Engineer::waitForLevelEnd(double limitSeconds) {
    level();
    app.runUntil([this] { return !_level || _level->isFailed(); }, limitSeconds);
    // The wait ends on success and failure alike; a level that is still there has failed.
    if (_level) throw DriverError("the mission has failed");
}

void Engineer::setLever(int percent) {
    const ThrottlePanel& panel = level().controls.panel;
    const Point grip = HeadlessApp::pointOn(panel.lever());
    const Point wanted{grip.x, panel.fingerYFor(percent)};
    HeadlessApp::press(grip);
    HeadlessApp::moveTo(wanted);
    HeadlessApp::release(wanted);
}

void Engineer::halt() {
    if (train().motion.trainDirection != TRAIN_DIRECTION_STOP) setLever(0);
    waitUntil([this] { return train().motion.isAtRest(); });
}

void Engineer::startEngine() {
    DrivingControls& controls = level().controls;
    waitUntil([&] { return controls.panel.isOnShow() || controls.turnOFFbutton.isOnShow(); });
    if (controls.turnOFFbutton.isOnShow()) HeadlessApp::tap(controls.turnOFFbutton);
    waitUntil([&] { return controls.panel.isOnShow(); });
}

void Engineer::drive(Direction direction, int percent) {
    startEngine();
    const ThrottlePanel& panel = level().controls.panel;
    if (panel.direction() != direction) {
        // The selector is tapped only once the train is at rest, and the direction is then read
        // back to see that the tap worked.
        halt();
        HeadlessApp::tapAt(panel.selector().screenBounds().center());
        if (panel.direction() != direction) throw DriverError("the direction selector does not turn");
    }
    setLever(percent);
}

void Engineer::stopPastLine(double points, const Sighting& sighting) {
    waitUntil([] { return HeadlessApp::shows(RedLineStop::NAME); });
    const double target = HeadlessApp::get(RedLineStop::NAME).screenBounds().x + scaleValue(points);
    // Without scaling, a forward train at 510 with its target at 500 has 10 points left, under the
    // 25 it needs. It first backs to 500 + 70 = 570 and then has 70 points for its approach.
    if (std::abs(target - sightedX(sighting)) < scaleValue(SHORTEST_MOVE))
        rollTo(target - sign(level().controls.panel.direction()) * scaleValue(RUN_UP), sighting);
    rollTo(target, sighting);
}

void Engineer::stopAtLine(Stop stop, const Sighting& sighting) {
    if (stop == Stop::missed)
        return stopPastLine(level().controls.panel.direction() == Direction::forward ? 110 : -40, sighting);

    const double perfect = sighting.isPerfectAtEdge ? 10 : 29;
    stopPastLine(stop == Stop::perfect ? perfect : 48, sighting);
    if (HeadlessApp::shows(RedLineStop::NAME)) throw DriverError("the stop at the red line did not count");
}

std::optional<Direction> Engineer::arrow() {
    if (level().controls.greenArrow.isOnShow()) return Direction::forward;
    if (level().controls.greenArrowReflect.isOnShow()) return Direction::backward;
    return std::nullopt;
}

void Engineer::tapRepeatedly(const DisplayObject& target, int times) {
    // A tap may remove the target, so the reference is tested before each further tap.
    for (const Ref<const DisplayObject> alive = target; times > 0 && alive; --times) {
        HeadlessApp::tap(target);
        app.run(TAP_SECONDS);
    }
}

void Engineer::dropCard(const DisplayObject& card, const std::function<Point()>& target) {
    const Point hanging{card.width() / 2, card.height() / 2};
    HeadlessApp::press(HeadlessApp::pointOn(card));
    for (int step = 0; step < CARD_CARRYING_TICKS; ++step) {
        HeadlessApp::moveTo(target() + hanging);
        app.tick();
    }
    const Point end = target() + hanging;
    app.run(CARD_SETTLING_SECONDS);
    HeadlessApp::release(end);
}

double Engineer::sightedX(const Sighting& sighting) {
    const Rect locomotive = train().view.screenBounds();
    double x = locomotive.x;
    if (sighting.reference == Reference::rear) x = locomotive.right();
    // The left edge is the front; for a pair, the front is taken one locomotive width further
    // left.
    if (sighting.reference == Reference::frontOfPair) x -= locomotive.width;
    if (sighting.reference == Reference::secondUnit) x = train().additional()->screenBounds().x;
    return x - scaleValue(sighting.pushed);
}

void Engineer::rollTo(double targetX, const Sighting& sighting) {
    const Direction way = targetX < sightedX(sighting) ? Direction::forward : Direction::backward;
    drive(way);
    // This turns negative once the target is passed, so an overshoot ends the waits below too.
    const auto wayLeft = [&] { return (targetX - sightedX(sighting)) * sign(way); };
    const auto glide = [&] { return std::abs(train().motion.glide().x); };

    // A train that is still gathering speed could double its glide at the last moment.
    waitUntil([&] { return wayLeft() < scaleValue(LONGEST_GLIDE + 5); });
    if (glide() < scaleValue(SHORTEST_MOVE)) setLever(CREEPING_THROTTLE);
    // Braking starts when the way left is no more than the glide: with a glide of 30, that is 30
    // before the target.
    waitUntil([&] { return wayLeft() <= glide(); });
    halt();
}

}  // namespace quorvel
