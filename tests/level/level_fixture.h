/*
 * Puts a bare level into a running app, for tests to work by taps and by the clock. begin wipes
 * the save, arranges a player with the chosen locomotive and enters the level, while enterLevel
 * alone builds a new level over the same save. The level opens with its throttle hidden, so
 * startWarm or a cold start has to come before pullLeverTo.
 */
#pragma once

#include "driver/app_test.h"
#include "level/level.h"
#include "level/tree_scatter.h"
#include "screens/consent_screens.h"

namespace quorvel {

/// A level with tracks, trees and a standing train, and no task.
class PracticeLevel : public ALevel {
public:
    int stops = 0;
    int unloadedCars = 0;

    explicit PracticeLevel(bool waitsForAtlas) : _waitsForAtlas(waitsForAtlas) {}

private:
    bool needsMissionAtlas() const override { return _waitsForAtlas; }
    void init() override {
        ALevel::init();
        world.tracks.addRailwayTrack(0);
        world.tracks.addRailwayTrack(1);
        layoutTrain().setPosition(world.tracks.standingPoint(Piece::right_track_1));
        layoutTrees(world, {});
        controls.showEngineSwitch();
        controls.hideThrottle();
        start();
    }
    void onTrainStop() override { ++stops; }
    void onUnloadCarriageComplete() override { ++unloadedCars; }

    bool _waitsForAtlas;
};

class LevelTest : public AppTest {
protected:
    void begin(std::string_view locomotive = LOCO_ALCO_C415, bool hasSeenHints = true) {
        app.kill();
        // Emptied once the old app is gone, so that the new player starts from nothing.
        app.storage = {};
        app.arrangeReturningPlayer(hasSeenHints);
        app.arrange([&] {
            const LocomotiveRecord record = LocomotiveRecord::bought(locomotive);
            SharedObjectModel::add_locomotive(record, SharedObjectModel::get_current_yard().name);
            SharedObjectModel::set_current_locomotive_id(record.id);
        });
        app.start();
        enterLevel();
    }

    /// It takes the place of a screen, so that the shell treats it as the level on show.
    void enterLevel(bool waitsForAtlas = false) {
        // Brings up the screen whose parent is emptied below to hold the level. An earlier level
        // goes with the change.
        game().setState(APP_STATE_GDPR);
        Sprite& holder = *HeadlessApp::get<GDPR>().parent();
        holder.clear();
        level = holder.add<PracticeLevel>(waitsForAtlas);
    }

    void startWarm() {
        // The button is named for the state it shows: tapping "turn-off" starts the engine.
        SharedObjectModel::set_enabled_cold_starts(false);
        HeadlessApp::tap("turn-off");
    }

    void pullLeverTo(double percent) {
        const Point grip = HeadlessApp::pointOn(level->controls.panel.lever());
        // Keeps the grip's x, so that the finger moves straight up or down.
        const Point end{grip.x, level->controls.panel.fingerYFor(percent)};
        HeadlessApp::press(grip);
        HeadlessApp::moveTo(end);
        HeadlessApp::release(end);
    }

    ATrain& train() const { return *level->train(); }
    static int coins() { return SharedObjectModel::get_coins(); }

    Ref<PracticeLevel> level;
};

}  // namespace quorvel
