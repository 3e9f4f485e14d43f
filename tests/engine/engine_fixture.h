/*
 * Gives engine tests a runtime whose time moves only when they tick it, along with shortcuts for
 * touches and quads.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/resource_directory.h"
#include "engine/audio/sound_recorder.h"
#include "engine/display/quad.h"
#include "engine/runtime.h"

namespace quorvel {

/// A headless engine with a stage of 400 by 300.
class EngineTest : public testing::Test {
protected:
    // Rounds to whole ticks, so a time shorter than half a tick runs nothing.
    void run(double seconds) {
        for (auto ticks = std::lround(seconds * TICKS_PER_SECOND); ticks > 0; --ticks) runtime.tick();
    }
    // Begins and ends within the same tick.
    void tap(Point point) {
        stage.touchBegan(0, point);
        stage.touchEnded(0, point);
    }
    Quad& addQuad(Sprite& parent, const Rect& place, Color color = WHITE) {
        auto& quad = parent.add<Quad>(place.size(), color);
        quad.setPosition(place.topLeft());
        return quad;
    }

    SoundRecorder sounds;
    Runtime runtime{{400, 300}, resourceDirectory() / "fonts"};
    // Both references point into the runtime, so they must be declared after it.
    Stage& stage = runtime.stage();
    Juggler& clock = runtime.frameClock();
};

}  // namespace quorvel
