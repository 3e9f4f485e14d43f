#pragma once

#include "missions/switcher/signal_stage.h"

// Thirty cars are too many for one locomotive.
namespace quorvel {

class RB_1 : public SignalStage {
public:
    RB_1()
        : SignalStage(
              {.title = "Switching operation", .next = APP_STATE_LEVEL_RB_2, .explainsTheWait = true}) {}
};

/// The train couples a parked locomotive of its own model and backs out with it.
class SecondUnitStage : public MissionStage {
protected:
    SecondUnitStage(std::string_view title, AppState next) : _title(title), _next(next) {}

private:
    void init() override;

    std::string_view _title;
    AppState _next;
};

class RB_2 : public SecondUnitStage {
public:
    RB_2() : SecondUnitStage("You need more power", APP_STATE_LEVEL_RB_3) {}
};

/// The two units fetch the cars.
class RB_3 : public MissionStage {
    void init() override;
};

}  // namespace quorvel
