#pragma once

#include "driver/app_test.h"
#include "engine/display/quad.h"
#include "engine/runtime.h"
#include "model/running_level.h"

namespace quorvel {

/// A level that only writes down what happens to it.
struct SpyLevel final : Quad, RunningLevel {
    SpyLevel() : Quad(screenSize()) {
        onTap([this] { events.emplace_back("tap"); });
        onEnterFrame([this] { ++ticks; });
    }

    void onBackKey() override { events.emplace_back("back"); }
    void beforeDeactivateEvent() override { events.emplace_back("deactivate"); }
    void afterResume() override {
        events.push_back(model().isFromResumed ? "resume for " + model().resumed_yard : "resume");
    }

    std::vector<std::string> events;
    int ticks = 0;
};

/// Starts the game with a SpyLevel in the place of the rail yard.
inline SpyLevel& startSpyLevel(HeadlessApp& app) {
    app.arrangeReturningPlayer();
    app.startAt(APP_STATE_RAILYARD);
    auto& holder = dynamic_cast<Sprite&>(app.get("screen"));
    holder.clear();
    return holder.add<SpyLevel>();
}

}  // namespace quorvel
