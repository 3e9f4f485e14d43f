/*
 * Disposes of a screen at awkward moments and checks that nothing belonging to it runs afterwards.
 * The fixture ties touches, frames, a timer, a tween and a value tween to the screen or its
 * button, all raising one counter. Each test calls tearDown() from a different place and then
 * expectNothingRunsAnyMore().
 */
#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

/// A screen with one of everything that can call back.
class TearDown : public EngineTest {
protected:
    TearDown() {
        screen->onTouch([this](const Touch&) { ++laterCalls; });
        screen->onEnterFrame([this] { ++laterCalls; });
        clock.every(button, TICK_SECONDS, [this] { ++laterCalls; });
        clock.tween(button, 10).moveBy({1, 0}).onUpdate([this] { ++laterCalls; });
        runtime.valueTweener().to(button, button.alpha, 0.5, 10, [this] { ++laterCalls; });
    }

    // The caller goes on using the object, as game code does after a change of state.
    void tearDown() {
        screen->dispose();
        // Calls made before this moment were legitimate, so counting starts anew here.
        laterCalls = 0;
        button.x += 1;
        clock.delayCall(button, 0, [this] { ++laterCalls; });
    }

    void expectNothingRunsAnyMore() {
        // Two seconds are enough for the timers and tweens that the tests set to come due, apart
        // from the ten-second ones, which would report on each tick.
        run(2);
        tap({20, 20});
        EXPECT_FALSE(screen);
        EXPECT_EQ(laterCalls, 0);
        EXPECT_EQ(clock.size(), 0);
        // Neither the engine nor a leftover callback may still own the button.
        EXPECT_TRUE(memory.expired());
    }

    Ref<Sprite> screen = stage.add<Sprite>();
    Quad& button = addQuad(*screen, {0, 0, 50, 50});
    std::weak_ptr<DisplayObject> memory = button.weak_from_this();
    int laterCalls = 0;
};

TEST_F(TearDown, FromItsOwnTouchHandler) {
    button.onTap([this] { tearDown(); });
    // Stands after the handler that tears down, and must be skipped although the same tap is being
    // delivered.
    button.onTap([this] { ++laterCalls; });
    tap({20, 20});
    expectNothingRunsAnyMore();
}

TEST_F(TearDown, FromItsTweensCompletion) {
    clock.tween(button, 0.5).fadeTo(0).onComplete([this] { tearDown(); });
    // Due in the same tick as the tween's completion.
    clock.delayCall(button, 0.5, [this] { ++laterCalls; });
    expectNothingRunsAnyMore();
}

TEST_F(TearDown, FromInsideAClockThatIsThenPurgedAndDetached) {
    Juggler inner;
    Scope scope;
    clock.add(inner, scope);
    inner.delayCall(scope, 0.5, [&] {
        tearDown();
        // The clock is emptied and taken off while it is still going through its own calls.
        inner.purge();
        inner.leaveClock();
    });
    inner.every(scope, TICK_SECONDS, [this] { ++laterCalls; });
    expectNothingRunsAnyMore();
}

TEST_F(TearDown, WhileAFingerIsOnIt) {
    stage.touchBegan(1, {20, 20});
    tearDown();
    // Lets a tick pass between the disposal and the lifting of the finger.
    runtime.tick();
    stage.touchEnded(1, {20, 20});
    expectNothingRunsAnyMore();
}

TEST_F(TearDown, WhileItIsStillBeingBuilt) {
    // Taken beforehand because the Ref is empty once the screen is disposed of.
    Sprite& halfBuilt = *screen;
    tearDown();
    auto& latecomer = addQuad(halfBuilt, {0, 0, 50, 50});
    clock.delayCall(latecomer, 0.1, [this] { ++laterCalls; });
    // The outer function is the work; the one it returns is the follow-up that must not run for a
    // disposed owner.
    runtime.workers().run(latecomer, [this] { return [this] { ++laterCalls; }; });
    expectNothingRunsAnyMore();
}

}  // namespace
}  // namespace quorvel
