#pragma once

#include "driver/player/engineer.h"

namespace quorvel {

enum class Moment { start, task, exit };

/// What the player has done in a stage that its rules pay for. Begins anew with each stage.
struct Deeds {
    int perfectStops = 0;
    int plainStops = 0;
    int coinsTapped = 0;
    /// Into the cars before a good stop.
    int crashes = 0;
};

/// Plays the game as a person does, and sets none of its state. Whatever it cannot do throws a DriverError.
class Player : public Engineer {
public:
    using Engineer::Engineer;

    /// How it stops at red lines. After a missed stop it makes a perfect one.
    Stop stops = Stop::perfect;
    /// Called at the start, the task and the exit of every stage and journey. Some have several tasks.
    std::function<void(AppState, Moment)> onMoment;
    /// Called when a stage or journey has handed over, before the next one is played.
    std::function<void(AppState)> afterStage;
    /// Doubles the coins of each chain with the booster that the yard offers for stars.
    bool buysCoinBooster = false;
    /// The stage in which it once runs into the cars instead of stopping, and then replays.
    std::optional<AppState> crashesIn;
    Deeds deeds;

    /// From the yard and back to it. Returns the stages and journeys in between.
    std::vector<AppState> playChain(const std::string& locomotiveId);
    /// The same from the stage on show.
    std::vector<AppState> playToYard();
    /// The stage or journey on show, to its end.
    void playStage();

    // In the yard.
    const ATrain& parkedTrain(const std::string& locomotiveId);
    void closePopups();
    /// Scrolls the yard until the object is well on screen.
    void bringIntoView(const DisplayObject& object);
    /// Taps the stars that wait in the yard, once they have risen.
    void collectStars();
    /// Scrolls to it, and on until it is out from under the buttons, and taps it unless it has gone
    /// meanwhile.
    void tapInYard(const DisplayObject& target);
    /// Takes its waiting earnings, and refuels it if it is empty.
    void service(const std::string& locomotiveId);
    /// Services it, starts it and drives it out.
    void depart(const std::string& locomotiveId);

    // The steps of which the routines are made.
    void reach(Moment moment);
    /// Stops in its own manner; the task begins.
    void makeStop(const Sighting& sighting = {});
    void unloadCar();
    /// Unloads cars until an arrow shows.
    void unloadCars();
    /// Waits for an arrow and sets off the way it points.
    void followArrow();
    /// The same, until the stage ends.
    void driveOut();

private:
    void crashAndReplay();
    DisplayObject* iconOf(const std::string& locomotiveId, std::string_view icon);
};

}  // namespace quorvel
