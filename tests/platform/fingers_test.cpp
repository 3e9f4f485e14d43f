/*
 * Feeds the events of three overlapping SDL fingers through PointerInput into a stage and checks
 * that each tap reports the start and the end of its own finger. SDL gives finger places as
 * fractions of the window, so on this 1000 by 500 stage 0.25, 0.5 is the point 250, 250.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/sound_recorder.h"
#include "engine/display/quad.h"
#include "engine/runtime.h"
#include "platform/desktop/pointer_input.h"

namespace quorvel {
namespace {

TEST(Fingers, SeveralAtOnceEachKeepTheirOwnTouch) {
    const SoundRecorder silence;
    Runtime runtime({1000, 500}, {});
    std::vector<std::pair<Point, Point>> strokes;
    // Twice as wide as the stage, so the quad also lies under finger 9 at x = 1000. Without that,
    // the finger would miss it anyway and prove nothing.
    runtime.stage().add<Quad>(Size{2000, 500}).onTap([&](const Touch& touch) {
        strokes.emplace_back(touch.start, touch.position);
    });
    PointerInput input(runtime.stage());
    const auto finger = [&](SDL_EventType type, SDL_FingerID id, float x, float y) {
        input.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    };

    finger(SDL_FINGERDOWN, 7, 0.25, 0.5);
    finger(SDL_FINGERDOWN, 8, 0.5, 0.25);
    // This one comes down on the letterbox's bar, over a part of the scene that is out of sight.
    finger(SDL_FINGERDOWN, 9, 1, 0.5);
    finger(SDL_FINGERUP, 9, 0.5, 0.5);
    finger(SDL_FINGERUP, 7, 0.125, 0.5);
    finger(SDL_FINGERUP, 8, 0.75, 0.25);

    using testing::Pair;
    // Strokes come in the order of lifting, and finger 9 adds none although it lifts inside the
    // stage.
    EXPECT_THAT(strokes, testing::ElementsAre(Pair(Point{250, 250}, Point{125, 250}),
                                              Pair(Point{500, 125}, Point{750, 125})));
}

}  // namespace
}  // namespace quorvel
