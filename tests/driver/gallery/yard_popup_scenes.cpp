/*
 * Stages what opens over the yard: hints, popups, contracts, shops and maps. Each scene first
 * arranges the saved progress, then enters the yard, then taps its way to the popup. The helpers
 * return steps that look things up only when played, since the yard and its locomotives do not
 * exist while the list is built. Offers left to chance are settled by fixing the draw, and the
 * limits of the shops are reached by saving a change while the yard is open.
 */
#include "driver/gallery/scene.h"
#include "driver/map_steps.h"
#include "model/tables/prices.h"
#include "yard/contract/contract_terms.h"
#include "yard/current_yard.h"
#include "yard/fleet/return_rewards.h"

namespace quorvel {
namespace {

constexpr std::size_t FREE_ONE = 0;
// Locomotives granted by `owning` come after the one the yard starts with, so index 2 is the
// second of them. In `rich` that is LOCO_GE_ES44C4; a scene using this index must own at least as
// many.
constexpr std::size_t ROAD_ONE = 2;

const std::string& idOf(std::size_t index) {
    return currentYard().locomotives.at(index).id;
}

Step details(std::size_t index = FREE_ONE) {
    return [index](Studio& studio) { studio.player.openDetails(idOf(index)); };
}

Step choosing(std::string_view model) {
    return [model](Studio& studio) { studio.player.chooseLocomotive(model); };
}

Step cardsOf(const BuildingKind& kind) {
    // Keeps a reference, so `kind` must be one of the lasting building tables and never a
    // temporary.
    return [&kind](Studio& studio) { studio.player.openUpgradeCards(kind); };
}

Step destinationsOf(std::size_t index) {
    return [index](Studio& studio) {
        // The train may stand off the screen in a yard of many tracks, so the view moves before
        // the map is asked for.
        studio.player.bringIntoView(studio.player.parkedTrain(idOf(index)).view);
        openDestinationMap(studio.app, idOf(index));
    };
}

Step marker(std::string_view name) {
    return [name](Studio& studio) {
        // An empty name stands for the chest, whose marker is looked up only once the map is open.
        touchMarker(studio.app, name.empty() ? chestMarkerName(studio.app) : std::string(name));
        waitForMap(studio.app);
    };
}

/// Every draw of chance from now on.
Step drawing(double draw) {
    return [draw](Studio& studio) { studio.app.chance.always = draw; };
}

// The scenes pass an hour to keep the locomotive out while the picture is taken, and 0 to have it
// back when the yard opens.
Step away(double ms, std::string_view destination = "Welch") {
    return saving([=] { sendAway(FREE_ONE, ms, destination, 900); });
}

Step contract(double opensInMs, int wood) {
    return saving([=] {
        // Counted from the moment the step is played. With 0 the window opens at once, with an
        // hour it is still ahead, and with -CONTRACT_TIME the deadline falls on now, so it has
        // passed when the yard is shown.
        const double opens = nowMs() + opensInMs;
        Saved::sign_yard_contracts(currentYard().name,
                                   {.id = "1", .windowStart = opens, .deadline = opens + CONTRACT_TIME});
        Saved::update_wood_count(currentYard().name, wood);
    });
}

const Step HORN = [](Studio& studio) { studio.player.chooseHorn(1); };
const Step STATE_MAP = [](Studio& studio) { openStateMap(studio.app); };
const Step ALLOW_PASS = [](Studio& studio) { studio.player.answer(Yardmaster::MAIN_LINE_TERMINAL, "Allow"); };
const Step SIBLING_GAME = [](Studio& studio) {
    // The key is matched against the end of the location asked for, and the text replaces the
    // whole config file, not just these settings.
    studio.app.network.answers["qvl-config.json"] =
        R"({"version": "1.0.0", "kickstarter_osl": true, "kickstarter_osl_url": "https://example.com/osl"})";
};
// The request succeeds with an empty list, which is a different case from a request that fails.
const Step NO_YARD_DATA = [](Studio& studio) { studio.app.network.answers["index.json"] = "[]"; };

// The shops' buttons go once their limit is reached, so the limit is reached behind the open yard's back.
const Step LAST_TRACK = saving([] { Saved::add_track(currentYard().name); });
// Adds only the last one, so the scene must start with MAX_ENGINEERS - 1.
const Step LAST_ENGINEER = saving([] { Saved::hire_engineer(currentYard().name); });

}  // namespace

Scenes yardPopupScenes() {
    const Step poor = owning({});
    // One track is left free beside the first locomotive, so that money, not room, is what stops a
    // purchase.
    const Step roomy = owning({.coins = 500, .tracks = 2});
    // Three of the six tracks stay free: the two locomotives here join the one already in the
    // yard.
    const Step rich = owning({.coins = 1'234'567,
                              .stars = 120,
                              .tracks = 6,
                              .engineers = 3,
                              .locomotives = {LOCO_EMD_SD50, LOCO_GE_ES44C4}});
    const Step developed = owning({.coins = 250'000, .tracks = MAX_TRACKS});
    // One track short of the limit, so that a single purchase completes the yard.
    const Step eightTracks = owning({.coins = 50'000, .tracks = MAX_TRACKS - 1});
    const Step steam = owning({.stars = 3, .tracks = 5, .locomotives = {LOCO_BIG_BOY}});
    const Step twoEngines = owning({.tracks = 2, .locomotives = {LOCO_EMD_BL2}});
    // The parentheses make three copies; with the first locomotive they fill all four tracks.
    const Step fourEngines = owning({.tracks = 4, .locomotives = std::vector(3, LOCO_EMD_BL2)});
    const Step secondYard = saving([] { Saved::add_yard("Nashua Yard", "New Hampshire"); });
    // Marks the chest as opened just now. The map-chest scene leaves this out, as it needs the
    // chest's marker.
    const Step noChest = saving([] { Saved::update_chest_opened_time(currentYard().name, nowMs()); });
    const Step burnFuel = saving([] { emptyTank(FREE_ONE); });
    // `away` goes to Welch by default, so in popup-milestone the returning locomotive comes on top
    // of these nine.
    const Step nineWorks = saving([] {
        for (int works = 0; works < 9; ++works)
            Saved::update_successful_destination(currentYard().name, "Welch");
    });
    // Sets hint-cold-start apart from hint-photographer, which takes the same way without this
    // flag.
    const Step secondStart = saving([] { Saved::set_flag(FOURTH_HTP); });
    // The guest does not call at once: the scenes wait 3.5 seconds before they tap the terminal.
    const Step guestDue = saving([] { completeUpgrade(Building::tower, 1); });
    // Order within a scene matters: what the yard is to show on opening is saved before IN_YARD.
    // Only LAST_TRACK and LAST_ENGINEER save after it, when the shop's button is already there to
    // be tapped.
    return {
        {"hint-locomotive", {NEW_PLAYER, IN_YARD, 1}},
        {"hint-use", {NEW_PLAYER, IN_YARD, details(), 0.5}},
        {"hint-engine-switch", {NEW_PLAYER, IN_YARD, details(), "Use", 1.5}},
        {"hint-photographer", {NEW_PLAYER, IN_YARD, details(), "Use", "turn-off", 4}},
        {"hint-cold-start", {NEW_PLAYER, secondStart, IN_YARD, details(), "Use", "turn-off", 2}},

        {"popup-menu", {rich, IN_YARD, BACK_KEY}},
        {"popup-details-switcher", {rich, IN_YARD, details()}},
        {"popup-details-road", {rich, IN_YARD, details(ROAD_ONE)}},
        {"popup-details-working", {poor, away(MS_PER_HOUR), IN_YARD, details()}},
        {"popup-coin-booster", {rich, IN_YARD, details(), "Use", 1.5}},
        {"popup-driving-controls", {rich, IN_YARD, details(), "Use", "Use Coin Booster", "turn-off", 2}},
        {"popup-refuelling", {poor, burnFuel, IN_YARD, details()}},
        {"popup-too-few-engineers", {twoEngines, away(MS_PER_HOUR), IN_YARD, details(1), "Use"}},
        {"popup-milestone", {poor, nineWorks, away(0), IN_YARD, 1}},
        {"popup-chest", {poor, away(0, CHEST_DESTINATION), IN_YARD, 1}},
        {"popup-chest-opened", {poor, away(0, CHEST_DESTINATION), IN_YARD, "Open", 2}},
        {"popup-fully-developed", {eightTracks, IN_YARD, "Short Line", "YES", 1}},
        {"popup-guest-without-track", {poor, guestDue, IN_YARD, 3.5, "terminal-control", "Allow"}},
        {"popup-legendary-guest", {roomy, guestDue, IN_YARD, 3.5, "terminal-control", "Allow", 0.5}},
        {"popup-sibling-game",
         {developed, SIBLING_GAME, drawing(0.55), IN_YARD, ALLOW_PASS, awaiting("Ostrella")}},
        {"popup-offer-like", {poor, IN_YARD, 2}},
        {"popup-offer-star", {roomy, drawing(0.75), IN_YARD, 2}},
        {"popup-offer-coins", {roomy, drawing(0.65), IN_YARD, 2}},
        {"popup-video", {roomy, drawing(0.65), IN_YARD, 2, "rv-coins", 2.5}},

        {"contract-offer", {rich, IN_YARD, "contarcts-add"}},
        {"contract-no-coins", {poor, IN_YARD, "contarcts-add", "SIGN"}},
        {"contract-signed", {rich, contract(0, 1), IN_YARD, "contarcts-add"}},
        {"contract-open", {rich, secondYard, contract(0, 2), IN_YARD, 2}},
        {"contract-ready", {rich, secondYard, contract(0, WOOD_CONTRACT_MIN_VALUE), IN_YARD, 2}},
        {"contract-pending", {rich, contract(MS_PER_HOUR, 0), IN_YARD, 2}},
        {"contract-expired", {rich, contract(-CONTRACT_TIME, 0), IN_YARD, 2}},
        {"contract-too-few-engines",
         {owning({.engineers = 2}), contract(0, 0), away(MS_PER_HOUR), IN_YARD, "add-button"}},

        {"shop-track", {rich, IN_YARD, "button_add_track"}},
        {"shop-track-junction", {eightTracks, IN_YARD, "Short Line"}},
        {"shop-track-no-coins", {poor, IN_YARD, "button_add_track"}},
        {"shop-engineer", {rich, IN_YARD, "+ Engineer"}},
        {"shop-locomotives-1", {rich, IN_YARD, "+ Locomotive"}},
        {"shop-locomotives-2", {rich, IN_YARD, choosing(LOCO_EMD_SD40_2), "NO"}},
        {"shop-locomotives-3", {rich, IN_YARD, choosing(LOCO_GE_P42_GENESIS), "NO"}},
        {"shop-locomotives-4", {rich, IN_YARD, choosing(LOCO_GE_ES44C4), "NO"}},
        {"shop-locomotive-question", {rich, IN_YARD, choosing(LOCO_EMD_GP38)}},
        {"shop-locomotive-no-coins", {roomy, IN_YARD, choosing(LOCO_EMD_GP38)}},
        {"shop-locomotive-no-track", {poor, IN_YARD, choosing(LOCO_F59PHI)}},
        {"shop-locomotive-yard-full", {fourEngines, IN_YARD, choosing(LOCO_EMD_GP38)}},
        {"shop-horns", {rich, IN_YARD, details(), HORN, "YES", details(), "Configure horn"}},
        {"shop-horn-question", {rich, IN_YARD, details(), HORN}},
        {"shop-sale", {rich, IN_YARD, details(), "Sell"}},
        {"shop-main-building", {developed, IN_YARD, cardsOf(MAIN_BUILDING)}},
        {"shop-tower", {developed, IN_YARD, cardsOf(TOWER)}},
        {"shop-north-tower", {developed, IN_YARD, cardsOf(NORTH_TOWER)}},
        {"shop-upgrade-question", {developed, IN_YARD, cardsOf(TOWER), "Upgrade"}},

        {"shop-track-maximum", {eightTracks, IN_YARD, LAST_TRACK, "button_add_track"}},
        {"shop-engineer-maximum",
         {owning({.engineers = MAX_ENGINEERS - 1}), IN_YARD, LAST_ENGINEER, "+ Engineer"}},

        {"map-states", {rich, secondYard, IN_YARD, STATE_MAP}},
        {"map-states-offer", {rich, IN_YARD, STATE_MAP, marker("New York")}},
        {"map-switching", {rich, IN_YARD, destinationsOf(FREE_ONE)}},
        {"map-switching-work",
         {rich, noChest, nineWorks, IN_YARD, destinationsOf(FREE_ONE), marker("Welch")}},
        {"map-switching-locked", {poor, noChest, IN_YARD, destinationsOf(FREE_ONE), marker("Grundy")}},
        {"map-chest", {rich, IN_YARD, destinationsOf(FREE_ONE), marker("")}},
        {"map-transport", {rich, noChest, IN_YARD, destinationsOf(ROAD_ONE), marker("Danville")}},
        {"map-steam", {steam, IN_YARD, destinationsOf(1), marker("Charlotte")}},
        {"map-unavailable", {poor, NO_YARD_DATA, IN_YARD, "titleBar"}},
    };
}

}  // namespace quorvel
