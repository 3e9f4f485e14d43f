/*
 * Runs the visit of a guest locomotive, from its request at the terminal to its departure. A timer
 * tick may start a request; once the player allows it, rollIn, stopAndShowPin, the tap on the pin,
 * reward and leave follow each other through delays, and leave ends in finish(). `_kind` picks the
 * row of GUESTS throughout and cannot change meanwhile, because the base class turns requests away
 * until finish() is called. A step that did not lead on to finish() would block further guests.
 */
#include "yard/visitors/guest_trains.h"

#include "engine/core/random.h"
#include "platform/platform.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

struct Guest {
    const LocomotiveModel* locomotive;
    double promptWidth;
    double pinDelay;
    double leavingThrottle;
    std::string_view leavingSound;
};

/// Each level of the tower adds one.
constexpr std::array GUESTS{
    Guest{&Burlington, 80, 1.5, 50, Burlington.horn},
    Guest{&Baldwin_VO_1000, 115, 1.5, 50, Baldwin_VO_1000.horn},
    Guest{&Centennial_DD40X_guest, 120, 2.5, 80, "tolvik-short"},
};

// One row for each tower level from 0 to 2. They are read with at(), so a level past the last row
// throws instead of reading beyond the table.
struct TowerTerms {
    int windowSeconds;
    double requestChance;
    int fewestStars;
    int mostStars;
    int coinMultiple;
};

constexpr std::array BY_TOWER_LEVEL{TowerTerms{20, 0.5, 1, 1, 3}, TowerTerms{15, 0.6, 2, 3, 4},
                                    TowerTerms{15, 0.6, 3, 5, 6}};

constexpr double ENTRY_THROTTLE = 50;
constexpr double CAMERA_LEAD = 200;
constexpr double STARS_CHANCE = 0.25;
constexpr double PIN_RISE = 90;
constexpr double REWARD_RISE = 40;
constexpr double DEPARTURE_DELAY = 2;
constexpr double LEAVING_SECONDS = 20;
/// A guest's run begins and ends in view.
constexpr double FADE_SECONDS = 0.7;

const TowerTerms& terms() {
    return BY_TOWER_LEVEL.at(currentYard().tower.level);
}

void announceBaldwin(PopupLayer& popups) {
    Saved::set_flag(IS_BALDWIN_VO_1000_UNLOCKED);
    platform().gameServices.unlock(Achievement::first_baldwin);
    playSound("success_sound_exploding_glass_01");
    popups.show({.title = "Baldwin VO-1000",
                 .body = "You've discovered legendary locomotive The Baldwin VO-1000",
                 .bodyPoints = 18,
                 .buttons = {popups.dismissButton()}});
}

}  // namespace

GuestTrains::GuestTrains(RailYard& yard) : TrainRequests(yard, "terminal-control", "tower-request") {}

void GuestTrains::onTimerTick() {
    // A new player meets no guest before the first mission is done.
    const bool isWelcome = currentYard().tower.level > 0 || Saved::get_successful_missions_count() > 0;
    // The window is asked first, so a failed chance or an unwelcome guest still uses it up: at
    // level 0 the next try comes 20 seconds later, not at the next tick.
    if (isWindowDue(terms().windowSeconds) && isWelcome && rng().chance(terms().requestChance)) request();
}

int GuestTrains::pickKind() const {
    // The upper bound is exclusive: level 0 yields only row 0, and level 2 yields 0, 1 or 2.
    return rng().integer(0, currentYard().tower.level + 1);
}

TrainRequests::Prompt GuestTrains::prompt() const {
    const Guest& guest = GUESTS.at(_kind);
    return {"A train is requesting permission to enter in your rail yard", *guest.locomotive,
            guest.promptWidth};
}

void GuestTrains::allow() {
    const std::optional<GuestEntry> entry = chooseGuestEntry(_yard.fleet, currentYard().tracks);
    if (!entry) {
        _yard.popups.show(
            {.title = "Not enough free space",
             .body = "You don’t have enough free tracks (1lvl). Try to send one of your switchers to work.",
             .bodyPoints = 16,
             .buttons = {_yard.popups.dismissButton()}});
        // The terminal stays out and the request stays open, so the player can free a track and
        // tap again.
        return;
    }
    const bool isBaldwin = GUESTS.at(_kind).locomotive == &Baldwin_VO_1000;
    if (isBaldwin && !Saved::is_set(IS_BALDWIN_VO_1000_UNLOCKED)) announceBaldwin(_yard.popups);
    withdrawTerminal();
    rollIn(*entry);
}

void GuestTrains::rollIn(const GuestEntry& entry) {
    World& world = _yard.world;
    const bool comesForward = entry.direction == Direction::forward;
    _guest = world.trainRequestedContainer.add<ATrain>(*GUESTS.at(_kind).locomotive);
    _guest->touchable = false;
    _guest->alpha = 0;
    _guest->setPosition(
        world.tracks.standingPoint(comesForward ? Piece::right_track_2 : Piece::left_track_3, entry.row));
    _guest->engineIdle();
    _guest->forceStart(ENTRY_THROTTLE, entry.direction);
    _guest->showSmoke();
    // Centres the view on the guest, then shifts it by 200 towards greater y for a forward entry
    // and towards smaller y for a backward one.
    world.moveTo(_guest->y - screenHeight() / 2 + scaleValue(comesForward ? CAMERA_LEAD : -CAMERA_LEAD));
    MAIN_JUGGLER().tween(*_guest, FADE_SECONDS).fadeTo(1);
    MAIN_JUGGLER().delayCall(*_guest, entry.seconds, [this] { stopAndShowPin(); });
}

void GuestTrains::stopAndShowPin() {
    _guest->toBrake();
    MAIN_JUGGLER().delayCall(*_guest, GUESTS.at(_kind).pinDelay, [this] {
        // A pin is placed by its top left corner. At a scale of 1, a guest 200 wide gets its pin
        // (200 - 70) / 2 = 65 to the right and 90 above, which centres it.
        const Point offset{(_guest->view.width() - scaleValue(Pin::WIDTH)) / 2, -scaleValue(PIN_RISE)};
        _yard.world.objectsAboveContainer.add<Pin>("guest pin", "pin-!", _guest->position() + offset,
                                                   [this](const Pin&) { reward(); });
    });
}

void GuestTrains::reward() {
    const RewardLayer::Rise rise{_guest->position() +
                                 Point{_guest->view.width() / 2, -scaleValue(REWARD_RISE)}};
    if (rng().chance(STARS_CHANCE)) {
        _yard.rewards.dropStars(rng().integer(terms().fewestStars, terms().mostStars + 1), rise);
    } else {
        // The amount is a function, so it uses the earnings and the tower level at the moment it
        // is called, not those at the tap.
        _yard.rewards.dropCoin(
            rise, [this] { return _yard.earnings().getSingleActionValue() * terms().coinMultiple; });
    }
    MAIN_JUGGLER().delayCall(*_guest, DEPARTURE_DELAY, [this] { leave(); });
}

void GuestTrains::leave() {
    const Guest& guest = GUESTS.at(_kind);
    _guest->forceStart(guest.leavingThrottle, opposite(_guest->motion.directionSelectorPosition));
    _guest->showSmoke();
    playSound(guest.leavingSound);
    // The fade waits 20 - 0.7 = 19.3 seconds, so the guest is gone 20 seconds after it sets off,
    // and only then may the next one ask.
    MAIN_JUGGLER()
        .tween(*_guest, FADE_SECONDS)
        .fadeTo(0)
        .delay(LEAVING_SECONDS - FADE_SECONDS)
        .onComplete([this] {
            _guest.dispose();
            finish();
        });
}

}  // namespace quorvel
