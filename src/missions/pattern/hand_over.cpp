/*
 * Turns what a finished stage leaves into model fields, saved progress and the next state.
 * `carryOut` visits the variant with `Writer`, which has an overload for each alternative; a
 * chain's end with a way home also passes through the journey's overload. `countsAsWork` only
 * reads, so a stage can ask it before anything is written.
 */
#include "missions/pattern/hand_over.h"

#include "model/model_locator.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

/// Of the whole mission's value.
constexpr double WAITING_SHARE = 0.25;

void countMission(AppState chain) {
    // A chain that is not listed in `SWITCHER_CHAINS` counts for the road switchers.
    if (std::ranges::count(SWITCHER_CHAINS, chain) > 0) {
        Saved::set_successful_mission();
        Saved::set_last_played_mission_on_switcher(chain);
    } else {
        Saved::set_successful_roadswitcher_mission();
        Saved::set_last_played_mission_on_road_switcher(chain);
    }
}

struct Writer {
    const Earnings& earnings;

    AppState operator()(AppState next) const { return next; }

    AppState operator()(const JourneyHandOver& journey) const {
        // An empty list is still a value and leaves the train without cars; only a missing one
        // keeps them.
        if (journey.cars) model().currentCarriages = *journey.cars;
        // False leaves the stored value alone, so a second unit from an earlier journey stays.
        if (journey.isDoubleHeaded) model().cache_additional = true;
        model().tripTime = journey.seconds;
        model().tripDestinationName = journey.destination;
        model().cache_trip_destination = journey.next;
        return APP_STATE_LEVEL_TRIP_SWITCHER;
    }

    AppState operator()(const ChainEnd& end) const {
        model().isStarToCollect = true;
        if (end.achievement) platform().gameServices.unlock(*end.achievement);
        countMission(end.chain);
        // Rounds to the nearest coin, halves upwards: a value of 1002 gives 250.5 and so 251.
        const long share = std::lround(earnings.getWholeMissionValue() * WAITING_SHARE);
        Saved::update_locomotive_waiting_earnings(Saved::get_current_locomotive_id(),
                                                  static_cast<int>(share));
        // On this path `cars` is not written to the model.
        if (end.secondsHome == 0) return APP_STATE_RAILYARD;
        // `next` keeps its default, so the journey home ends in the yard.
        return (*this)(JourneyHandOver{
            .seconds = end.secondsHome, .destination = Saved::get_current_yard().state, .cars = end.cars});
    }

    AppState operator()(const WoodErrandEnd& errand) const {
        model().isStarToCollect = true;
        model().isWoodCollect = false;
        Saved::update_wood_count(Saved::get_current_yard().name, errand.wood);
        return APP_STATE_RAILYARD;
    }
};

}  // namespace

bool countsAsWork(const HandOver& handOver) {
    if (const auto* end = std::get_if<ChainEnd>(&handOver)) return end->countsAsWork;
    // A plain next stage and a journey both count as work.
    return !std::holds_alternative<WoodErrandEnd>(handOver);
}

AppState carryOut(const HandOver& handOver, const Earnings& earnings) {
    return std::visit(Writer{earnings}, handOver);
}

}  // namespace quorvel
