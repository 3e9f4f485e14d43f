#pragma once

#include "driver/monkey/watched_app.h"

namespace quorvel {

/// Does to the game whatever a person or a device could, in no sensible order. It draws on the game's own
/// seeded chance, so a run can be repeated.
class Monkey {
public:
    struct Event {
        std::string_view name;
        /// How often it comes, against the others.
        double weight;
        void (Monkey::*happen)();
    };

    explicit Monkey(WatchedApp& app) : _app(app) {}

    const Event& chooseEvent();
    /// Makes it happen, and lets anything from no time at all to a few seconds pass.
    void cause(const Event& event);

private:
    static const Event NEW_INSTALLATION;
    static const Event FRESH_TURN;
    static const std::vector<Event> EVENTS;

    /// Loading and painting a map takes as long as hundreds of events, so most installations leave theirs
    /// before its first tick.
    bool lingersOnMaps() const;
    void hurryThroughMap();

    // monkey_touches.cpp
    void tapTarget();
    void tapTargetRepeatedly();
    void tapAnywhere();
    void drag();
    void useTwoFingers();
    void moveRestingFinger();
    void turnWheel();
    void pullLever();

    // monkey_device.cpp
    void pressBack() { _app.pressBack(); }
    void wait();
    void leaveAndReturn();
    void loseNetwork() { _app.loseNetwork(); }
    void tapNotification();
    void watchVideo();
    void jumpClock();
    void fillDisk() { _app.storage.failsWrites = true; }
    void restart();
    void install();
    void letTroublesPass();

    // monkey_player.cpp
    void letPlayerBegin();
    void letPlayerTakeOver();

    WatchedApp& _app;
    int _installations = 0;
    int _eventsUntilInstallation = 0;
    /// The screen that was on show at the last event.
    Ref<DisplayObject> _knownScreen;
    /// The chance that the automatic player gets each new screen first, and all the time it needs. The last
    /// stages of a chain are only reached while this is high.
    double _diligence = 0;
    /// Whole stages take long to play, so each installation has only so many.
    int _freshTurnsLeft = 0;
    std::optional<Point> _restingFinger;
};

}  // namespace quorvel
