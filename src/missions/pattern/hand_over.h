#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "model/app_state.h"
#include "model/earnings.h"
#include "model/tables/locomotives.h"
#include "platform/achievement.h"

// What a finished stage leaves for whatever comes next.
namespace quorvel {

using Carriages = std::vector<CarriageKind>;

/// A journey lies between this stage and the next.
struct JourneyHandOver {
    int seconds = 0;
    std::string_view destination;
    AppState next = APP_STATE_RAILYARD;
    /// Without them the train keeps the cars it has.
    std::optional<Carriages> cars;
    /// On this journey and on all further ones of the chain.
    bool isDoubleHeaded = false;
};

/// The last stage of a chain: the mission is counted and rewarded.
struct ChainEnd {
    /// Its first stage, which also tells the family.
    AppState chain = APP_STATE_RAILYARD;
    std::optional<Achievement> achievement;
    /// At 0 the yard opens at once.
    int secondsHome = 0;
    std::optional<Carriages> cars;
    /// Whether this last stage wears the locomotive and burns fuel.
    bool countsAsWork = true;
};

/// Wood was fetched for the yard's contract, which is no mission and no work.
struct WoodErrandEnd {
    int wood = 0;
};

/// A plain state is the next stage, entered at once.
using HandOver = std::variant<AppState, JourneyHandOver, ChainEnd, WoodErrandEnd>;

bool countsAsWork(const HandOver& handOver);

/// Writes the model's fields and the saved progress, and tells which state to enter.
AppState carryOut(const HandOver& handOver, const Earnings& earnings);

}  // namespace quorvel
