#include "driver/monkey/watched_app.h"

#include "engine/runtime.h"
#include "screens/reveal.h"

namespace quorvel {

void WatchedApp::tick() {
    HeadlessApp::tick();
    noteState();
    if (!_loan) return;
    _loan->secondsLeft -= TICK_SECONDS;
    if (_loan->secondsLeft <= 0 || !_loan->screen) throw DriverError("the turn is over");
}

void WatchedApp::noteState() {
    if (!isReady()) return;
    _statesReached.insert(state());
    // The first play passes through the reveal screen's state within one call.
    if (state() == APP_STATE_LEVEL_START && dynamic_cast<const Reveal*>(screenOnShow().get()))
        _statesReached.insert(APP_STATE_REVEAL);
}

void WatchedApp::lendFor(double seconds, const std::function<void()>& play) {
    _loan = {screenOnShow(), seconds};
    try {
        play();
    } catch (const DriverError&) {
        // A player who takes over in the middle of a muddle may well get stuck, through no fault of the game.
        noteState();
    }
    _loan.reset();
}

Ref<DisplayObject> WatchedApp::screenOnShow() {
    if (_screen || !isReady()) return _screen;
    const auto& held = dynamic_cast<Sprite&>(get("screen")).children();
    if (!held.empty()) _screen = *held.front();
    return _screen;
}

}  // namespace quorvel
