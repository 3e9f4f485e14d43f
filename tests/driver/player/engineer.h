#pragma once

#include "driver/headless_app.h"
#include "missions/pattern/red_line_stop.h"

namespace quorvel {

enum class Stop { perfect, plain, missed };

/// What a practised player knows about a stage's red line. Lengths are points.
struct Sighting {
    Reference reference = Reference::front;
    /// How far ahead of that the point lies that has to meet the line.
    double pushed = 0;
    bool isPerfectAtEdge = false;
};

/// Drives the train of whichever level is on show, by looking at it and touching its controls.
class Engineer {
public:
    explicit Engineer(HeadlessApp& headlessApp) : app(headlessApp) {}

    HeadlessApp& app;

    /// The level on show, once it has built itself.
    ALevel& level();
    ATrain& train();
    /// Like `runUntil`, but it gives up when the level fails or ends.
    void waitUntil(const std::function<bool()>& condition, double limitSeconds = 300);
    void waitForLevelEnd(double limitSeconds = 600);

    void setLever(int percent);
    /// Brakes and waits for the train to stand.
    void halt();
    /// Starts the engine if it is off, and waits out a cold start.
    void startEngine();
    /// Waits for the lever, turns the train round if need be, and opens the throttle.
    void drive(Direction direction, int percent = 100);
    /// Brings the sighted point to rest this many points to the right of the red line's left edge.
    void stopPastLine(double points, const Sighting& sighting = {});
    /// A missed stop falls short of the line and leaves it there.
    void stopAtLine(Stop stop, const Sighting& sighting = {});

    /// Which way the green arrow on show points.
    std::optional<Direction> arrow();

    /// Taps at a person's pace.
    void tapRepeatedly(const DisplayObject& target, int times);
    /// Drags a card until its middle lies on the target, which may be on the move, and lets go.
    void dropCard(const DisplayObject& card, const std::function<Point()>& target);

private:
    double sightedX(const Sighting& sighting);
    void rollTo(double targetX, const Sighting& sighting);

    Ref<ALevel> _level;
};

}  // namespace quorvel
