/*
 * Runs tweens, timers and nested clocks on the headless engine and reads the results off one quad.
 * Time passes only through run(), so each expected value follows from the seconds run. A Ref to a
 * tween or timer turns empty once that has ended.
 */
#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

class Animation : public EngineTest {
protected:
    Quad& quad = addQuad(stage, {0, 0, 10, 10});
};

TEST_F(Animation, TweensFollowTheirPlan) {
    struct Case {
        const char* what;
        std::function<void(Tween&)> plan;
        double after;
        double x;
        bool ended;
    };
    // Each case starts from the same tween, 100 points to the right in one second. The eases are
    // cubic: half way through, easing in gives 100 * 0.5^3 = 12.5. At 7.25 s the reversing tween
    // is in its eighth run, which goes backwards, hence 100 - 25 = 75.
    const std::vector<Case> cases{
        {"linear", [](Tween&) {}, 0.25, 25, false},
        {"ends on the tick", [](Tween&) {}, 1, 100, true},
        {"ease in", [](Tween& t) { t.ease(Ease::in); }, 0.5, 12.5, false},
        {"ease out", [](Tween& t) { t.ease(Ease::out); }, 0.5, 87.5, false},
        {"ease in and out", [](Tween& t) { t.ease(Ease::inOut); }, 0.75, 93.75, false},
        {"swings back first", [](Tween& t) { t.ease(Ease::inBack); }, 0.5, -8.77, false},
        {"overshoots", [](Tween& t) { t.ease(Ease::outBack); }, 0.5, 108.77, false},
        {"delayed", [](Tween& t) { t.delay(2); }, 2.5, 50, false},
        {"repeats from the start", [](Tween& t) { t.repeat(3); }, 2.25, 25, false},
        {"rests between runs", [](Tween& t) { t.repeat(2).repeatDelay(1); }, 1.5, 100, false},
        {"reverses", [](Tween& t) { t.forever().reverse(); }, 7.25, 75, false},
        {"comes home", [](Tween& t) { t.thereAndBack(); }, 2, 0, true},
        {"re-aimed",
         [](Tween& t) {
             t.moveTo({-40, 0});
         },
         0.5, -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quad.x = 0;
        const Ref<Tween> tween = clock.tween(quad, 1).moveBy({100, 0});
        c.plan(*tween);
        run(c.after);
        EXPECT_NEAR(quad.x, c.x, 0.01);
        EXPECT_EQ(!tween, c.ended);
        // An unfinished tween, such as the endless one, would go on moving the quad in the next
        // case.
        clock.purge();
    }
}

TEST_F(Animation, AKeptTweenCanBePutBackByItsOwnCompletion) {
    Tween tween;
    clock.add(tween.reset(quad, 1)).moveBy({100, 0}).onComplete([&] {
        EXPECT_FALSE(tween.isOnClock());
        clock.add(tween.reset(quad, 1)).moveBy({0, 60});
    });
    // The first run takes x to 100 in one second; half of the second takes y to 30 of 60.
    run(1.5);
    EXPECT_EQ(quad.x, 100);
    EXPECT_NEAR(quad.y, 30, 0.01);
}

TEST_F(Animation, ADetachedClockStandsStillAtOnceAndGoesOnLater) {
    Juggler inner;
    clock.add(inner, quad);
    int ticks = 0;
    // Both calls are due at 2 s. Leaving the clock in this one must hold back the other within the
    // same tick, so one tick is counted.
    inner.delayCall(quad, 2, [&] { inner.leaveClock(); });
    inner.every(quad, 1, [&] { ++ticks; });
    run(10);
    EXPECT_EQ(ticks, 1);

    clock.add(inner, quad);
    run(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Animation, CallsCanBeCancelledSinglyOrByScope) {
    std::string called;
    Scope scope;
    const Ref<Timer> first = clock.delayCall(quad, 1, [&] { called += "a"; });
    clock.delayCall(scope, 1, [&] { called += "b"; });
    first.cancel();
    scope.cancelAll();
    const Ref<Timer> last = clock.delayCall(scope, 1, [&] { called += "c"; });
    run(2);
    EXPECT_EQ(called, "c");
    EXPECT_FALSE(last);
}

TEST_F(Animation, AValueTweenReplacesOnlyThatOfTheSameField) {
    ValueTweener& values = runtime.valueTweener();
    values.to(quad, quad.x, 100, 1);
    values.to(quad, quad.y, 100, 1);
    run(0.5);
    int updates = 0;
    // A duration of 0 sets the value and reports it within the call. Had the old tween of x
    // survived, x would end at 100.
    values.to(quad, quad.x, 7, 0, [&] { ++updates; });
    EXPECT_EQ(updates, 1);
    run(1);
    EXPECT_EQ(quad.position(), (Point{7, 100}));
}

}  // namespace
}  // namespace quorvel
