#pragma once

#include <optional>
#include <vector>

#include "model/app_state.h"
#include "model/tables/locomotives.h"
#include "platform/achievement.h"

// What the chains must come to, written out rather than worked out from the game's own tables.
namespace quorvel {

struct ChainFigures {
    std::vector<AppState> course;
    /// Leaving the yard included.
    int fuelBurnt = 0;
    std::optional<Achievement> achievement;
};

struct ModelFigures {
    std::string_view model;
    /// What a chain leaves waiting.
    int waitingEarnings = 0;
    /// Of a yard that the player has bought besides the first one, where it plays.
    std::string_view state;
};

struct FamilyFigures {
    std::string_view name;
    /// In the order in which a new player meets them.
    std::vector<ChainFigures> chains;
    std::vector<ModelFigures> models;
    /// Where the player runs into the cars once, before it replays the stage.
    AppState crashStage;
    /// Plays with the coin booster.
    ModelFigures boosted;
};

const FamilyFigures& switcherFigures();
const FamilyFigures& roadFigures();

}  // namespace quorvel
