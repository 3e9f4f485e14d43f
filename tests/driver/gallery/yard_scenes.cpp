/*
 * Stages the yard itself: at every size, with busy and parked locomotives, with its buildings at
 * each level, and with visitors calling. The arranged progress decides what stands in the yard,
 * and the steps after IN_YARD mainly let time pass, move the view and answer calls. Scenes with a
 * `shot` name their own pictures, often several from one run; the others are photographed after
 * their last step.
 */
#include "driver/gallery/scene.h"
#include "driver/visitors.h"
#include "model/tables/prices.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

/// A locomotive for each track from the second on.
constexpr std::array FLEET{LOCO_EMD_SD50,  LOCO_EMD_BL2,          LOCO_RSD_15_ALLIGATOR, LOCO_F59PHI,
                           LOCO_GE_ES44C4, LOCO_CENTENNIAL_DD40X, LOCO_BIG_BOY};

/// The longest locomotives of both kinds on every berth, to show that nothing stands in front of them.
constexpr std::array LONGEST_FLEET{LOCO_EMD_SD50,       LOCO_EMD_SD40_2, LOCO_EMD_SD50,       LOCO_EMD_SD40_2,
                                   LOCO_GTEL_BIG_BLOWS, LOCO_BIG_BOY,    LOCO_GTEL_BIG_BLOWS, LOCO_BIG_BOY};

Holdings fullYard(int tracks) {
    // The yard already has a locomotive on its first track, so 3 tracks get 2 more. FLEET runs out
    // at 8 tracks, and beyond that a berth stays empty. `tracks` must be at least 1, since a
    // negative difference would wrap to a huge size.
    const auto more = std::min<std::size_t>(tracks - 1, FLEET.size());
    return {.coins = 9000 * tracks,
            .stars = 7 * tracks,
            .tracks = tracks,
            .engineers = std::min(tracks, MAX_ENGINEERS),
            .locomotives = {FLEET.begin(), FLEET.begin() + more}};
}

Step lookingAt(std::string_view name) {
    return [name](Studio& studio) { studio.player.bringIntoView(HeadlessApp::get(name)); };
}

/// Drags the ground by so many screens; upwards in the yard for a positive number.
Step scrolling(int screens) {
    return [screens](Studio& studio) {
        // Three strokes of a third of the screen's height make one screen, so 4 takes twelve
        // strokes. The sign of `screens` only sets the direction, and 0 leaves the view where it
        // is.
        for (int strokes = 0; strokes < 3 * std::abs(screens); ++strokes) {
            studio.app.drag(HeadlessApp::get("cameraQuad"), {0, std::copysign(screenHeight() / 3, screens)});
            studio.app.run(0.5);
        }
    };
}

Step upgradedTo(Building building, int level) {
    return saving([=] { Saved::upgrade_building(currentYard().name, building, level); });
}

Step callFrom(std::string_view terminal, const LocomotiveModel& visitor) {
    return [terminal, &visitor](Studio& studio) { studio.player.takeCallFrom(terminal, visitor); };
}

void addTracks(Scenes& scenes) {
    for (int tracks = 1; tracks <= MAX_TRACKS; ++tracks) {
        const std::string name = fmt::format("yard-{}-tracks", tracks);
        Scene scene{name, {owning(fullYard(tracks)), IN_YARD, 2, shot(name)}};
        // Beyond TRACKS_PER_LEVEL the yard goes on further north, so it gets a second picture one
        // screen up.
        if (tracks > TRACKS_PER_LEVEL)
            scene.steps.insert(scene.steps.end(), {scrolling(1), shot(name + "-north")});
        scenes.push_back(scene);
    }
    // Locomotives 0 and 5 are out for five hours, 1 and 6 are due back at once, and 2 has done
    // three works. Index 6 asks for at least seven locomotives, so this goes only with a
    // well-filled yard.
    const Step busy = saving([] {
        for (const std::size_t index : {0, 5}) sendAway(index, 5 * MS_PER_HOUR, "Welch");
        for (const std::size_t index : {1, 6}) sendAway(index, 0, "Welch", 900);
        for (int works = 0; works < 3; ++works)
            Saved::update_locomotive_work(currentYard().locomotives.at(2).id);
    });
    scenes.push_back({"yard-busy",
                      {owning(fullYard(MAX_TRACKS)), busy, IN_YARD, 45, shot("yard-busy"),
                       lookingAt("status"), shot("yard-busy-working")}});
    // Takes away the locomotive the yard starts with, leaving only the eight longest. It must
    // follow `owning`, which puts that first one at the front.
    const Step longestOnly = saving([] { Saved::remove_locomotive(currentYard().locomotives.front().id); });
    scenes.push_back({"yard-longest-locomotives",
                      {owning({.tracks = MAX_TRACKS,
                               .engineers = MAX_ENGINEERS,
                               .locomotives = {LONGEST_FLEET.begin(), LONGEST_FLEET.end()}}),
                       longestOnly, IN_YARD, 2, shot("yard-longest-locomotives"), scrolling(1),
                       shot("yard-longest-locomotives-north"), lookingAt("factory"),
                       shot("yard-longest-locomotives-factory")}});
    // Both changes go to the same locomotive, so that its empty tank is still to be dealt with
    // once the coin is tapped.
    const Step emptyAndEarning = saving([] {
        emptyTank(0);
        Saved::update_locomotive_waiting_earnings(currentYard().locomotives.front().id, 900);
    });
    scenes.push_back({"yard-fuel-after-coin", {owning({}), emptyAndEarning, IN_YARD, "coin", 2}});
    scenes.push_back({"yard-signal-pins", {owning(fullYard(TRACKS_PER_LEVEL)), IN_YARD, 60}});
    scenes.push_back({"yard-first-signal-pin", {owning(fullYard(1)), IN_YARD, 60}});
    scenes.push_back({"yard-northern-end", {owning(fullYard(MAX_TRACKS)), IN_YARD, scrolling(4)}});
    scenes.push_back({"yard-southern-end", {owning(fullYard(MAX_TRACKS)), IN_YARD, scrolling(-2)}});
}

void addBuildings(Scenes& scenes) {
    for (const BuildingKind* kind : {&MAIN_BUILDING, &TOWER, &NORTH_TOWER}) {
        const Building which = kind->which;
        const Step yard = owning(fullYard(MAX_TRACKS));
        // Level 0 is included, so `levels` needs MAX_LEVEL + 1 entries; `at` throws if one is
        // missing.
        for (int level = 0; level <= BuildingRecord::MAX_LEVEL; ++level) {
            const Step reached = saving([=] {
                // Level 0 is where a building starts, with no upgrade to complete, so the step
                // changes nothing.
                if (level > 0) completeUpgrade(which, level);
            });
            scenes.push_back({"building-" + toFileName(kind->levels.at(level).title),
                              {yard, reached, IN_YARD, 1.5, lookingAt(kind->levels.at(level).picture), 5}});
        }
        // The end lies an hour after the moment the step is played, so that the work is still
        // going on when the picture is taken.
        const Step upgrading = saving(
            [=] { Saved::start_upgrading_building(currentYard().name, which, nowMs() + MS_PER_HOUR); });
        scenes.push_back({"building-" + toFileName(kind->levels.front().title) + "-upgrading",
                          {yard, upgrading, IN_YARD, lookingAt(kind->levels.front().picture)}});
    }
}

void addVisitors(Scenes& scenes) {
    const Step met = saving([] { Saved::set_flag(IS_BALDWIN_VO_1000_UNLOCKED); });
    for (const LocomotiveModel* guest : GUEST_MODELS) {
        const std::string name = "guest-" + toFileName(guest->picture.texture);
        // With two tracks and one locomotive, a track is free for the guest to be let in.
        scenes.push_back({name,
                          {owning({.tracks = 2}), met, upgradedTo(Building::tower, BuildingRecord::MAX_LEVEL),
                           IN_YARD, callFrom(Yardmaster::GUEST_TERMINAL, *guest), shot(name + "-request"),
                           "Allow", awaiting("guest pin"), lookingAt("guest pin"), shot(name)}});
    }
    for (const LocomotiveModel* passer : MAIN_LINE_MODELS) {
        const std::string name = "main-line-" + toFileName(passer->picture.texture);
        const Step passing = [passer](Studio& studio) {
            studio.app.runUntil([&] {
                // Finding no train yet just means running on. The picture is due once the train
                // has come as far as the left third of the screen.
                const DisplayObject* train = HeadlessApp::find(passer->id);
                return train && train->x < screenWidth() / 3;
            });
        };
        scenes.push_back(
            {name,
             {owning({.tracks = MAX_TRACKS}), upgradedTo(Building::northTower, BuildingRecord::MAX_LEVEL),
              IN_YARD, callFrom(Yardmaster::MAIN_LINE_TERMINAL, *passer), shot(name + "-request"), "Allow",
              passing, shot(name)}});
    }
}

}  // namespace

Scenes yardScenes() {
    Scenes scenes;
    addTracks(scenes);
    addBuildings(scenes);
    addVisitors(scenes);
    return scenes;
}

}  // namespace quorvel
