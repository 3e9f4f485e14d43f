/*
 * Plays the stages that turn on a timetable, a crane, repeated taps or several couplings. Three of
 * them stop with makeStop and leave with driveOut. gatherCuts repeats a stop and a reversal
 * instead, reports the exit and returns while the level may still be running.
 */
#include "driver/player/routines.h"

namespace quorvel {
namespace {

constexpr std::string_view ANNOUNCEMENT = "The ZID-738 train departs at ";
constexpr int FITTING_TAPS = 40;
constexpr int INSPECTION_TAPS = 50;
constexpr int CUTS = 3;
constexpr double CUT_LENGTH = 992;

}  // namespace

std::string announcedDeparture() {
    for (const std::string& text : HeadlessApp::texts()) {
        if (text.starts_with(ANNOUNCEMENT)) return text.substr(ANNOUNCEMENT.size());
    }
    throw DriverError("no departure is announced");
}

void departOnTime(Player& player) {
    player.makeStop();
    const std::string due = announcedDeparture();
    // shows() compares whole texts, so the announcement, with its words before the time, does not
    // end this wait. Something must show the bare time.
    player.waitUntil([&] { return HeadlessApp::shows(due); });
    player.driveOut();
}

void bringCharger(Player& player) {
    const Point arrow = HeadlessApp::pointOn(player.app.waitFor("crane left"));
    // The point is kept, so the finger lifts where it went down even if the arrow has moved.
    HeadlessApp::press(arrow);
    player.app.waitFor("TAP TO INSTALL");
    HeadlessApp::release(arrow);
}

void fitTurboCharger(Player& player) {
    player.makeStop();
    bringCharger(player);
    player.reach(Moment::task);
    player.tapRepeatedly(player.train().view, FITTING_TAPS);
    player.driveOut();
}

void inspectLocomotive(Player& player) {
    player.makeStop();
    player.tapRepeatedly(player.train().view, INSPECTION_TAPS);
    player.driveOut();
}

void fetchCut(Player& player, int cutsCoupled) {
    // The cuts already coupled shift the stop: by 0, 992 and 1984 in the three rounds.
    player.makeStop({.pushed = CUT_LENGTH * cutsCoupled});
    // followArrow would take whichever arrow shows first, hence the wait for the backward one.
    player.waitUntil([&] { return player.arrow() == Direction::backward; });
    player.followArrow();
}

void awaitNextTrack(Player& player) {
    player.waitUntil([&] { return player.train().motion.trainDirection == TRAIN_DIRECTION_FORWARD; });
}

void gatherCuts(Player& player) {
    for (int cut = 0; cut < CUTS; ++cut) {
        // fetchCut returns once the train has set off backwards, so the next stop has to wait
        // until it runs forward again.
        if (cut > 0) awaitNextTrack(player);
        fetchCut(player, cut);
    }
    player.reach(Moment::exit);
}

}  // namespace quorvel
