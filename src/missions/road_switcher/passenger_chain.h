#pragma once

#include "missions/pattern/mission_stage.h"
#include "missions/road_switcher/clock_board.h"

// Five passenger cars run from New York to Newark.
namespace quorvel {

/// The cars are fetched from a siding in the city.
class RS_1 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
};

/// New York: the train has to leave by the timetable, which goes by the wall clock.
class RS_2 : public MissionStage {
    /// What the train's first move at the platform is judged by.
    struct Departure {
        double timeMs = 0;
        double standingX = 0;
    };

    bool needsMissionAtlas() const override { return true; }
    void init() override;
    void onTimerTick() override;
    void announceDeparture();
    void showTimer(TextField& announcement);
    void judgeDeparture(double dueMs);

    Ref<ClockBoard> _board;
    /// From the good stop until the train has moved.
    std::optional<Departure> _departure;
};

/// Newark: the cars are emptied.
class RS_3 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
};

}  // namespace quorvel
