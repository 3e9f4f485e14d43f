/*
 * Works the yard by dragging, tapping and waiting. depart ties the steps together: it services the
 * locomotive, opens its details by a tap on the train, starts it and drives off. Popups can cover
 * the yard at several points, so they are cleared before steps that they would block. Drags and
 * retries have fixed limits.
 */
#include "driver/player/player.h"

namespace quorvel {
namespace {

constexpr int MOST_POPUPS = 20;
constexpr int MOST_DRAGS = 8;
constexpr int MOST_TRIES = 5;
constexpr double CAMERA_SECONDS = 0.6;
constexpr double STAR_RISING_SECONDS = 5;
constexpr std::string_view COIN_BOOSTER = "Use Coin Booster";

}  // namespace

void Player::closePopups() {
    // At most one popup goes in a round, and a round without one returns, so nineteen can be
    // closed before this throws.
    for (int closed = 0; closed < MOST_POPUPS; ++closed) {
        // One that waits its turn opens with the next tick.
        app.tick();
        if (!app.dialogTitle().empty()) {
            app.pressBack();
        } else if (level().popups.isDimmed()) {
            HeadlessApp::tap("dim");
        } else {
            return;
        }
    }
    throw DriverError("the popups do not end");
}

void Player::bringIntoView(const DisplayObject& object) {
    // App time passes in the loop and the object may go meanwhile. The Ref turns empty then and
    // ends the loop before `object` is read again.
    const Ref<const DisplayObject> alive = object;
    for (int drags = 0; drags < MOST_DRAGS && alive; ++drags) {
        // Positive when the object lies above the middle. On a screen 900 high, an object at 1000
        // gives -550, which is cut to a drag of -300; within 300 of the middle nothing moves.
        const double way = screenHeight() / 2 - object.screenBounds().center().y;
        const double stroke = screenHeight() / 3;
        if (std::abs(way) < stroke) return;
        app.drag(HeadlessApp::get("cameraQuad"), {0, std::clamp(way, -stroke, stroke)});
        app.run(CAMERA_SECONDS);
    }
}

void Player::collectStars() {
    app.run(STAR_RISING_SECONDS);
    closePopups();
    for (const DisplayObject* star : HeadlessApp::findAll("reward star")) {
        if (const std::optional<Point> point = HeadlessApp::reach(*star)) HeadlessApp::tapAt(*point);
    }
}

void Player::tapInYard(const DisplayObject& target) {
    const Ref<const DisplayObject> alive = target;
    bringIntoView(target);
    // An object near the middle may still lie under a button, so nudges of an eighth of the screen
    // height try to move it clear.
    for (int tries = 0; tries < MOST_TRIES && alive && !HeadlessApp::reach(target); ++tries) {
        app.drag(HeadlessApp::get("cameraQuad"), {0, screenHeight() / MOST_DRAGS});
        app.run(CAMERA_SECONDS);
    }
    if (alive) HeadlessApp::tap(target);
}

void Player::service(const std::string& locomotiveId) {
    // The fuel icon is looked up after the coin has been dealt with, so a change in the icons is
    // seen.
    for (const std::string_view name : {"coin", "fuel-icon"}) {
        closePopups();
        if (const DisplayObject* icon = iconOf(locomotiveId, name)) tapInYard(*icon);
    }
}

void Player::depart(const std::string& locomotiveId) {
    // A popup may come between the tap and the locomotive's details.
    for (int tries = 0; tries < MOST_TRIES && !HeadlessApp::shows("Use"); ++tries) {
        service(locomotiveId);
        tapInYard(parkedTrain(locomotiveId).view);
        app.run(CAMERA_SECONDS);
    }
    HeadlessApp::tap("Use");
    if (buysCoinBooster) HeadlessApp::tap(COIN_BOOSTER);
    HeadlessApp::tap(level().controls.turnOFFbutton);
    waitUntil([this] { return level().controls.panel.isOnShow(); });
    closePopups();
    drive(Direction::forward);
    waitForLevelEnd();
}

const ATrain& Player::parkedTrain(const std::string& locomotiveId) {
    for (const ATrain* parked : HeadlessApp::findAll<ATrain>()) {
        if (parked->id == locomotiveId) return *parked;
    }
    throw DriverError("the locomotive is not in the yard");
}

DisplayObject* Player::iconOf(const std::string& locomotiveId, std::string_view icon) {
    // The cast passes null through, so a locomotive without a set of icons gives the same null as
    // a set that lacks this one.
    const auto* icons = dynamic_cast<Sprite*>(level().world.trainIconsContainer.getChildByName(locomotiveId));
    return icons ? icons->getChildByName(icon) : nullptr;
}

}  // namespace quorvel
