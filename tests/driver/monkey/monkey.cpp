/*
 * Picks random events and inflicts them on the app one at a time. chooseEvent() returns an entry,
 * and cause() calls its member function, then leaves an open map, restarts an app that has quit
 * and lets some ticks pass. Two entries stand outside the weighted draw: a new installation, due
 * when a countdown runs out, and a turn for the automatic player on a new screen. The countdown
 * starts at zero, so the first event chosen is an installation.
 */
#include "driver/monkey/monkey.h"

#include <numeric>

#include "driver/map_steps.h"
#include "engine/runtime.h"

namespace quorvel {
namespace {

constexpr std::array TICKS_AFTER_AN_EVENT{0, 0, 0, 1, 1, 2, 5, 12, 30, 70};
constexpr double DRAWING_CHANCE = 0.2;
/// The installations that linger on maps.
constexpr int FIRST_LINGERING = 3;
// The count is raised before it is tested, so the 3rd, 16th and 29th installations linger.
constexpr int LINGERING_EVERY = 13;
constexpr int HURRIED_TAPS = 4;

}  // namespace

const Monkey::Event Monkey::NEW_INSTALLATION{"another installation", 0, &Monkey::install};
const Monkey::Event Monkey::FRESH_TURN{"the automatic player on a new screen", 0, &Monkey::letPlayerBegin};

const std::vector<Monkey::Event> Monkey::EVENTS{
    {"a tap on a target", 560, &Monkey::tapTarget},
    {"taps on one target", 40, &Monkey::tapTargetRepeatedly},
    {"a tap anywhere", 70, &Monkey::tapAnywhere},
    {"a drag", 80, &Monkey::drag},
    {"two fingers", 60, &Monkey::useTwoFingers},
    {"a resting finger", 50, &Monkey::moveRestingFinger},
    {"the wheel", 15, &Monkey::turnWheel},
    {"the lever", 40, &Monkey::pullLever},
    {"the back key", 20, &Monkey::pressBack},
    {"a wait", 10, &Monkey::wait},
    {"deactivation", 15, &Monkey::leaveAndReturn},
    {"a clock jump", 12, &Monkey::jumpClock},
    {"a notification", 3, &Monkey::tapNotification},
    {"network loss", 2, &Monkey::loseNetwork},
    {"a full disk", 2, &Monkey::fillDisk},
    {"a restart", 2, &Monkey::restart},
    {"a video", 10, &Monkey::watchVideo},
    {"a turn of the automatic player", 10, &Monkey::letPlayerTakeOver},
};

const Monkey::Event& Monkey::chooseEvent() {
    if (_eventsUntilInstallation-- == 0) return NEW_INSTALLATION;
    // Nothing in this class clears the known screen; the reference has to empty itself when the
    // screen goes. A screen gets its one chance of a fresh turn when it is first noticed.
    if (!_knownScreen) {
        _knownScreen = _app.screenOnShow();
        if (_knownScreen && _freshTurnsLeft > 0 && rng().chance(_diligence)) return FRESH_TURN;
    }

    const auto addWeight = [](double sum, const Event& event) { return sum + event.weight; };
    double draw = rng().real(0, std::accumulate(EVENTS.begin(), EVENTS.end(), 0.0, addWeight));
    for (const Event& event : EVENTS) {
        // The weights add up to 1001. A draw of 620 leaves 60 after the first entry, 20 after the
        // second and -50 after the third, so it means a tap anywhere.
        draw -= event.weight;
        if (draw < 0) return event;
    }
    return EVENTS.back();
}

void Monkey::cause(const Event& event) {
    // Recovery comes first, so that a trouble caused by this event lasts through its own ticks.
    letTroublesPass();
    (this->*event.happen)();
    _app.noteState();
    if (!lingersOnMaps()) hurryThroughMap();
    if (_app.hasQuit()) restart();
    for (int ticks = rng().pick(TICKS_AFTER_AN_EVENT); ticks > 0; --ticks) _app.tick();
    if (rng().chance(DRAWING_CHANCE)) Runtime::getInstance().composeFrame();
}

bool Monkey::lingersOnMaps() const {
    return _installations % LINGERING_EVERY == FIRST_LINGERING;
}

void Monkey::hurryThroughMap() {
    const auto isMapOpen = [] { return !HeadlessApp::findAll<MapView>().empty(); };
    for (int taps = 0; isMapOpen(); ++taps) {
        if (taps == HURRIED_TAPS) return closeMap(_app);
        tapTarget();
    }
}

}  // namespace quorvel
