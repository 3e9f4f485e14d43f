#pragma once

#include "missions/pattern/coupling_approach.h"
#include "missions/pattern/hand_over.h"
#include "missions/pattern/red_line_stop.h"
#include "model/saved/flags.h"

namespace quorvel {

/// What the player's train consists of, and how it rolls in.
struct Entrance {
    bool isDoubleHeaded = false;
    /// Without them it has the cars that the level before has left it.
    std::optional<Carriages> cars;
    /// Without one it keeps the throttle with which it left that level.
    std::optional<int> throttle;
    /// It stands silent until the stage calls `rollIn`.
    bool waits = false;
};

/// The way out of a stage.
struct Exit {
    Direction way = Direction::forward;
    /// How much further, in pixels, the train's front has to go than 100 points from the screen's left edge,
    /// or than its right edge.
    double beyond = 0;
    /// The arrow lies on the train's track, near where the track leaves the screen.
    bool isSignposted = true;
};

/// How far a box has to go down the track to lie wholly on screen, below or left of the counters.
Point downTrackIntoSight(const Rect& box);

/// One stage of a mission chain. Its `init` tells its story with the operations below and ends with `start`:
/// the train rolls in, stops at a red line, does its task and drives out. The way out stays shut until the
/// stage calls `finishTask`, however the player gets hold of the lever.
class MissionStage : public ALevel {
public:
    bool isTaskDone() const { return _isTaskDone; }

    void advanceTime(double seconds) override;

protected:
    // The scene.
    void layTracks(std::initializer_list<int> rows);
    StandingCars& standCars(const CarRow& row);
    /// Moves a row of cars that are to be tapped down its track, as far as it takes for every one of them to
    /// be wholly on screen and clear of the counters.
    void keepInSight(StandingCars& cars);
    /// A locomotive that stands still and silent.
    ATrain& park(const LocomotiveModel& locomotive, Piece piece, int row, Sprite& layer);
    /// One more of the player's own model, to be coupled. The train must have entered.
    ATrain& parkSecondUnit(Piece piece);
    ATrain& enterOn(Piece piece, Direction direction, const Entrance& entrance = {});

    // The opening.
    void start() override;
    void rollIn();
    /// With this chance another train passes on row 1 before long.
    void expectPassingTrain(double chance = 0.5);
    /// Explains the line a little later, unless the flag says that this has been done.
    void explainRedLineOnce(Flag flag, std::string_view figure, double arrowWidth = 30);

    // The task.
    /// Shows the line. There is one at a time, and only that one counts.
    void stopAt(const StopLine& line, std::function<void()> onGoodStop);
    /// From now on touching the target is a crash, until the good stop calls `begin` on the result.
    template <class Target>
    CouplingApproach& awaitCoupling(Target& target, const Approach& approach,
                                    std::function<void()> onCoupled) {
        return add<CouplingApproach>(*this, target, approach, std::move(onCoupled));
    }
    /// The whole of the usual task: the stop, the coupling, then the tap clicker and the way out.
    template <class Target>
    void stopAndCouple(const StopLine& line, Target& target, const Approach& approach) {
        CouplingApproach& coupling = awaitCoupling(target, approach, [this] {
            tapClicker.turnOn();
            finishTask();
        });
        stopAt(line, [&coupling] { coupling.begin(); });
    }
    /// Adds a hint or a line of text, for which the rising rewards make way.
    template <class Caption, class... Args>
    Caption& addCaption(Sprite& layer, Args&&... args) {
        auto& caption = layer.add<Caption>(std::forward<Args>(args)...);
        cash.keepClearOf(caption);
        return caption;
    }
    /// Lets taps unload this many cars, one after another. The stage's first car comes with a hint.
    void unloadCars(int count, std::function<void()> onUnloaded);
    /// A stop at the line, and then the unloading. The line lies far enough down the track for the car to be
    /// tapped to stand wholly in sight, wherever in the window the train stops.
    void unloadAt(const StopLine& line, int count, std::function<void()> onUnloaded);
    /// Pays for a step of the task, with the coins bursting over the locomotive.
    void payOverLocomotive(int coins);
    /// Brings back the engine switch, the horn and, if the engine runs, the lever.
    void returnControls();
    /// Returns the controls, shows the arrow and opens the way out.
    void finishTask();

    // The end.
    void leaveBy(const Exit& exit, HandOver handOver);
    /// Shows this exit's arrow in place of any other.
    void showArrow(Exit exit);
    void hideArrow();
    bool hasPassed(const Exit& exit) const;
    /// Ends the stage now, wherever the train is.
    void initializeLevelComplete() override;

    void onTrainStop() override;

private:
    void keepCarInSight();
    void levelComplete() override;
    void trainStartupComplete() override;
    void doActionAndCheckHTP() override { _unloadingHint.dispose(); }
    void onUnloadCarriageComplete() override;

    Direction _entryDirection = Direction::forward;
    Entrance _entrance;
    Ref<RedLineStop> _redLine;

    int _carsToUnload = 0;
    std::function<void()> _onUnloaded;
    Ref<DisplayObject> _unloadingHint;
    bool _hasExplainedUnloading = false;

    bool _isTaskDone = false;
    Exit _exit;
    /// Whose arrow is on show while the engine runs.
    std::optional<Exit> _signposted;
    HandOver _handOver = APP_STATE_RAILYARD;
};

}  // namespace quorvel
