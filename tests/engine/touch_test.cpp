/*
 * Sends touches to the stage and checks which objects hear them and how places are worked out.
 * Listeners write to one list, so its order shows how a touch bubbles from the object up to its
 * parent. The last test follows a strip through dragging, gliding and the mouse wheel.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/controls/scroll_strip.h"
#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    void record(DisplayObject& object, const std::string& who) {
        object.onTouch([this, who](const Touch& touch) {
            // Indexed by the value of the phase, so the order here must match that of the
            // enumeration.
            constexpr std::array PHASES{" began ", " moved ", " ended "};
            heard.push_back(who + PHASES.at(static_cast<std::size_t>(touch.phase)) +
                            std::to_string(touch.id));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, EachFingerStaysWithTheObjectItBeganOnAndBubblesUp) {
    auto& group = stage.add<Sprite>();
    record(group, "group");
    record(addQuad(group, {0, 0, 50, 50}), "left");
    record(addQuad(stage, {100, 0, 50, 50}), "right");

    stage.touchBegan(1, {10, 10});
    stage.touchBegan(2, {110, 10});
    // Finger 2 is now over the left quad, but the right one, where it began, still hears it.
    stage.touchMoved(2, {10, 10});
    stage.touchEnded(1, {110, 10});
    // Cancelled touches end without a word, and the later lifting of finger 2 finds no one to
    // tell.
    stage.cancelTouches();
    stage.touchEnded(2, {110, 10});
    EXPECT_THAT(heard, ElementsAre("left began 1", "group began 1", "right began 2", "right moved 2",
                                   "left ended 1", "group ended 1"));
}

TEST_F(Touches, HiddenAndUntouchableObjectsAreSkippedButTransparentOnesAreNot) {
    auto& transparent = addQuad(stage, {0, 0, 50, 50});
    transparent.alpha = 0;
    addQuad(stage, {0, 0, 50, 50}).visible = false;
    auto& untouchable = stage.add<Sprite>();
    untouchable.touchable = false;
    addQuad(untouchable, {0, 0, 50, 50});
    EXPECT_EQ(stage.objectAt({10, 10}), &transparent);

    record(transparent, "it");
    stage.touchBegan(0, {10, 10});
    // An object that is hidden during a touch does not hear its end.
    transparent.visible = false;
    stage.touchEnded(0, {10, 10});
    EXPECT_THAT(heard, ElementsAre("it began 0"));
}

TEST_F(Touches, BoundsAndHitsFollowPivotMirroringAndRotation) {
    auto& group = stage.add<Sprite>();
    group.setPosition({200, 100});
    group.rotation = std::numbers::pi / 2;
    auto& quad = addQuad(group, {10, 0, 40, 20});
    quad.pivotX = 10;
    quad.scaleX = -2;

    // Local x maps to 10 - 2 * (x - 10), so the edges 0 and 40 land at 30 and -50, a width of 80.
    EXPECT_EQ(quad.bounds(), (Rect{-50, 0, 80, 20}));
    const Rect onScreen = quad.boundsIn(stage);
    // The quarter turn sends (x, y) to (200 - y, 100 + x), so the quad covers 180 to 200 across
    // and 50 to 130 down.
    EXPECT_NEAR((onScreen.topLeft() - Point{180, 50}).length(), 0, 1e-9);
    EXPECT_NEAR(onScreen.height, 80, 1e-9);
    EXPECT_EQ(stage.objectAt({190, 55}), &quad);
    EXPECT_EQ(stage.objectAt({205, 55}), nullptr);
}

TEST_F(Touches, AStripScrollsGlidesAndClipsItsTouches) {
    auto& strip = stage.add<ScrollStrip>(Size{200, 100}, ScrollStrip::Layout{.gap = 10, .padding = 5});
    const Quad& first = strip.addItem<Quad>(Size{100, 50});
    for (int more = 0; more < 9; ++more) strip.addItem<Quad>(Size{100, 50});
    EXPECT_EQ(first.screenBounds(), (Rect{15, 25, 100, 50}));
    // Ten items of 100, eleven gaps of 10 and two paddings of 5 make 1120; less the strip's own
    // 200 that leaves 920.
    EXPECT_EQ(strip.maxScrollPosition(), 920);
    EXPECT_EQ(stage.objectAt({300, 20}), nullptr);

    stage.touchBegan(0, {190, 90});
    // Ten steps of 10 points, each with a tick, scroll by exactly 100 and give the strip the speed
    // for its glide.
    for (int step = 1; step <= 10; ++step) {
        stage.touchMoved(0, {190.0 - 10 * step, 90});
        runtime.tick();
    }
    stage.touchEnded(0, {90, 90});
    EXPECT_EQ(strip.scrollPosition(), 100);
    run(3);
    EXPECT_GT(strip.scrollPosition(), 200);

    stage.turnWheel({50, 50}, 100);
    run(3);
    // The wheel carries the strip back to its start, and it must come to rest exactly there.
    EXPECT_EQ(strip.scrollPosition(), 0);
}

}  // namespace
}  // namespace quorvel
