/*
 * Stages the pictures of missions: journeys under way, hints and the chains of stages. A scene
 * lists its steps in playing order: the saved progress is arranged first, then the game starts,
 * and the rest drives it to the moment to be shown. For whole chains the player runs through to
 * the yard and calls back at each moment, so that one scene yields many pictures; the single
 * scenes leave theirs to follow the last step.
 */
#include "driver/gallery/scene.h"
#include "driver/player/routines.h"
#include "model/navigator.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr std::string_view STAGE_PREFIX = "APP_STATE_LEVEL_";
// Indexed by the value of `Moment`, as is MOMENT_SECONDS, so both must follow the order of that
// enum.
constexpr std::array<std::string_view, 3> MOMENTS{"1-start", "2-task", "3-exit"};
/// For the train to come into sight, and for what a task brings to appear.
constexpr std::array MOMENT_SECONDS{2.0, 0.3, 0.5};
constexpr double COIN_SHOWER_SECONDS = 1.8;
constexpr int TURBO_FITTING_TAPS = 40;

std::string nameOf(AppState stage) {
    // A stage whose text is APP_STATE_LEVEL_SP_1 becomes sp-1; a text shorter than the prefix
    // would make substr throw.
    return toFileName(toText(stage).substr(STAGE_PREFIX.size()));
}

Step driving(std::string_view modelId) {
    return saving([modelId] {
        const LocomotiveRecord locomotive = LocomotiveRecord::bought(modelId);
        Saved::add_locomotive(locomotive, currentYard().name);
        Saved::set_current_locomotive_id(locomotive.id);
    });
}

/// Takes each moment of each stage of the chain once.
void shootChain(Studio& studio) {
    // Read before playing, since the state moves on from the chain's first stage.
    const std::string chain = nameOf(studio.app.state());
    std::set<std::pair<AppState, Moment>> taken;
    studio.player.onMoment = [&](AppState stage, Moment moment) {
        // Journeys differ only in their trains, so one picture for each chain will do.
        const bool isJourney = stage == APP_STATE_LEVEL_TRIP_SWITCHER;
        // The order matters: a journey's other moments are dropped before they reach the set, and
        // emplace reports false for a pair seen before, so a stage played twice is pictured once.
        if ((isJourney && moment != Moment::task) || !taken.emplace(stage, moment).second) return;
        const auto index = static_cast<std::size_t>(moment);
        // PERFECT on show at the task moment means waiting 1.8 seconds instead of 0.3.
        const bool isCelebrating = moment == Moment::task && HeadlessApp::shows("PERFECT");
        studio.app.run(isCelebrating ? COIN_SHOWER_SECONDS : MOMENT_SECONDS.at(index));
        studio.shoot(isJourney ? "journey-after-" + chain
                               : fmt::format("stage-{}-{}", nameOf(stage), MOMENTS.at(index)));
    };
    studio.player.playToYard();
    // The callback holds references to locals of this function, so it must not outlive the call.
    studio.player.onMoment = nullptr;
}

Step travelling(std::vector<CarriageKind> cars, bool isDoubleHeaded,
                AppState journey = APP_STATE_LEVEL_TRIP_SWITCHER) {
    return [=](Studio&) {
        model().currentCarriages = cars;
        model().cache_additional = isDoubleHeaded;
        model().tripTime = 600;
        model().tripDestinationName = "North Carolina";
        // The model is filled before the state changes, so that the journey finds its train and
        // destination already there.
        game().setState(journey);
    };
}

void addChains(Scenes& scenes, std::span<const AppState> chains, std::string_view modelId) {
    for (const AppState chain : chains)
        scenes.push_back(
            {"stage-" + nameOf(chain), {NEW_PLAYER, driving(modelId), startAt(chain), shootChain}});
}

/// One run shows them all, as each start of the game has to decode the atlases anew.
Scene allModels() {
    // The shots are steps of the scene itself, two for each model, so no further picture is taken
    // at the end. Each round adds one more locomotive to the yard and makes it the current one.
    Scene scene{"model", {owning({}), START}};
    const std::vector mixed{CARRIAGE_CARGO_1, CARRIAGE_CARGO_3, CARRIAGE_CARGO_5};
    for (const LocomotiveTableRow& row : LOCOMOTIVES) {
        const std::string name = "model-" + toFileName(row.model);
        const CarriageKind usual = row.type == LOCO_TYPE_PASSENGER ? SUPER_LINER : WOOD_CARRIAGE;
        scene.steps.insert(scene.steps.end(),
                           {driving(row.model), travelling(mixed, false), 0.5, shot(name + "-cars"),
                            travelling({usual, usual}, true), 0.5, shot(name + "-second-unit")});
    }
    return scene;
}

}  // namespace

Scenes missionScenes() {
    const Step road = driving(LOCO_GE_ES44C4);
    const Step rich = owning({.coins = 20'000, .tracks = 5});
    const std::vector cars(3, CARGO);
    // This step and the next ones look up what they tap when they are played; while the scenes are
    // being listed there is no level yet.
    const Step turningOnTheMove = [](Studio& studio) {
        HeadlessApp::tapAt(studio.player.level().controls.panel.selector().screenBounds().center());
    };
    const Step closingTheCrossing = [](Studio& studio) {
        for (const DisplayObject* barrier : studio.app.findAll("barrier")) HeadlessApp::tap(*barrier);
    };
    const Step chargerBrought = [](Studio& studio) {
        studio.player.makeStop();
        bringCharger(studio.player);
    };
    const Step chargerFitted = [](Studio& studio) {
        studio.player.tapRepeatedly(studio.player.train().view, TURBO_FITTING_TAPS);
    };
    Scenes scenes{
        {"journey-speed-up", {rich, START, travelling(cars, false), 8}},
        {"journey-alerter", {NEW_PLAYER, road, START, travelling(cars, false), awaiting("ALERTER")}},
        {"journey-failed", {rich, road, START, travelling(cars, false), awaiting("Mission failed")}},
        {"journey-road", {rich, road, START, travelling(cars, false, APP_STATE_LEVEL_TRIP_ROADSWITCHER), 8}},
        {"hint-red-line", {NEW_PLAYER, startAt(APP_STATE_LEVEL_SP_1), awaiting("Stop before the red line")}},
        {"hint-red-line-backing",
         {NEW_PLAYER, startAt(APP_STATE_LEVEL_SGR_1), awaiting("Stop before the red line")}},
        {"stage-stop-sign", {rich, startAt(APP_STATE_LEVEL_SP_1), 4, turningOnTheMove}},
        {"hint-tap-clicker", {NEW_PLAYER, startAt(APP_STATE_LEVEL_SP_2), closingTheCrossing, 2.5}},
        // The captions that float up over the locomotive, halfway.
        {"stage-tce-1-charger-brought",
         {NEW_PLAYER, road, startAt(APP_STATE_LEVEL_TCE_1), chargerBrought, 1.5}},
        {"stage-tce-1-charger-fitted",
         {NEW_PLAYER, road, startAt(APP_STATE_LEVEL_TCE_1), chargerBrought, chargerFitted, 1.5}},
    };
    addChains(scenes, SWITCHER_CHAINS, LOCO_ALCO_C415);
    addChains(scenes, ROAD_SWITCHER_CHAINS, LOCO_GE_ES44C4);
    scenes.push_back(allModels());
    // Whoever gathers all scenes gets the reward ones from here; calling `rewardScenes` as well
    // would repeat them.
    std::ranges::move(rewardScenes(), std::back_inserter(scenes));
    return scenes;
}

}  // namespace quorvel
