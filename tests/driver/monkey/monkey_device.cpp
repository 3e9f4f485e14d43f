/*
 * Plays the part of the device: time, network, disk, notifications, and the app being left, killed
 * or installed anew. Network and disk troubles can outlast the event that caused them, until
 * letTroublesPass() clears them. install() also resets the counters that chooseEvent() and
 * lingersOnMaps() read.
 */
#include "app/overlays/house_clip.h"
#include "driver/monkey/monkey.h"
#include "driver/monkey/starting_progress.h"
#include "model/shared_object_model.h"

namespace quorvel {
namespace {

constexpr int EVENTS_PER_INSTALLATION = 600;
constexpr int FRESH_TURNS_PER_INSTALLATION = 30;
/// One installation in so many is a new player's.
constexpr int NEW_PLAYER_EVERY = 5;
constexpr std::array DILIGENCES{0.5, 0.8, 0.9, 1.0};
constexpr std::array CLOCK_JUMPS{MS_PER_MINUTE, MS_PER_HOUR, 4 * MS_PER_HOUR, 3 * MS_PER_DAY,
                                 400 * MS_PER_DAY};
constexpr std::array VIDEO_OFFERS{"rv-coins", "rv-stars", "Speed Up for free"};
constexpr double VIDEO_SECONDS = 5.1;
constexpr double LONGEST_WAIT_SECONDS = 40;
/// At each event.
constexpr double RECOVERY_CHANCE = 0.15;

}  // namespace

void Monkey::wait() {
    _app.run(rng().real(0, LONGEST_WAIT_SECONDS));
}

void Monkey::leaveAndReturn() {
    _app.deactivate();
    if (rng().chance()) jumpClock();
    if (rng().chance(0.05)) loseNetwork();
    _app.tick();
    // The tick before this gives the app a frame in which to fall silent.
    if (_app.isReady() && !_app.sounds.playing().empty())
        throw DriverError(_app.sounds.playing().front().name + " plays in the background");
    _app.activate();
}

void Monkey::tapNotification() {
    const std::string yard = rng().pick(SharedObjectModel::get_yards_collection()).name;
    _app.tapNotification(rng().chance(0.9) ? yard : "No such yard");
}

void Monkey::watchVideo() {
    for (const char* name : VIDEO_OFFERS) {
        const DisplayObject* offer = HeadlessApp::find(name);
        if (offer && HeadlessApp::reach(*offer)) HeadlessApp::tap(*offer);
    }
    // Otherwise the next events fall into the video.
    if (!HeadlessApp::findAll<HouseClip>().empty() && rng().chance(0.7)) _app.run(VIDEO_SECONDS);
}

void Monkey::jumpClock() {
    const double longest = rng().pick(CLOCK_JUMPS);
    // Jumps lean forward: for an hour, the range is from 30 minutes back to 60 minutes ahead.
    _app.clock.advanceMs(rng().real(-longest / 2, longest));
}

void Monkey::restart() {
    if (rng().chance()) _app.deactivate();
    _app.kill();
    if (rng().chance()) jumpClock();
    if (rng().chance(0.2)) _app.network.stall();
    // The next events may come before the first screen.
    _app.launch();
}

void Monkey::install() {
    _app.kill();
    _app.storage = {};
    _app.clock.advanceMs(HeadlessApp::START_TIME_MS - _app.clock.nowMs());
    // The count is still that of the earlier installations, so numbers 0, 5, 10 and 15 begin with
    // an empty store. They meet the diligences 0.5, 0.8, 0.9 and 1.0 in turn, because 5 and 4
    // share no factor.
    if (_installations % NEW_PLAYER_EVERY != 0) arrangeRandomProgress(_app);
    _diligence = DILIGENCES[_installations % DILIGENCES.size()];
    _freshTurnsLeft = FRESH_TURNS_PER_INSTALLATION;
    ++_installations;
    _eventsUntilInstallation = EVENTS_PER_INSTALLATION;
    _app.launch();
}

void Monkey::letTroublesPass() {
    // One success lifts the network and disk troubles together; at 0.15 an event, that takes about
    // seven events on average.
    if (!rng().chance(RECOVERY_CHANCE)) return;
    _app.network.setReachable(true);
    _app.network.release();
    _app.storage.failsWrites = false;
}

}  // namespace quorvel
