/*
 * Unloads the train at three berths one after another: each unloading calls the same method again
 * with the next index, until the list runs out and the task is finished.
 */
#include "missions/pattern/scenery.h"
#include "missions/switcher/seaport_chain.h"

namespace quorvel {
namespace {

constexpr std::array BERTHS{Piece::right_track_1, Piece::middle_track, Piece::left_track_1};
constexpr double SEA_LIFT = 100;

}  // namespace

void SP_3::init() {
    MissionStage::init();
    layTracks({0});
    layPort(world, SEA_LIFT);
    enterOn(Piece::right_track_3, Direction::forward);
    callAtBerth(0);
    leaveBy({},
            ChainEnd{.chain = APP_STATE_LEVEL_SP_1, .achievement = Achievement::chain_sp, .secondsHome = 30});
    start();
}

void SP_3::callAtBerth(std::size_t index) {
    // Index 3 is past the last berth, so nothing is unloaded for it.
    if (index == BERTHS.size()) {
        tapClicker.turnOn();
        return finishTask();
    }
    unloadAt({.line = BERTHS.at(index), .keepsControls = true}, 1, [this, index] { callAtBerth(index + 1); });
}

}  // namespace quorvel
