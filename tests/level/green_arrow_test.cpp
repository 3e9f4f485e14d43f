/*
 * Follows the arrow through one pulse and into the next, comparing its place and its fading with
 * the share of time gone by.
 */
#include "level/level_fixture.h"

namespace quorvel {
namespace {

using GreenArrowPulse = LevelTest;

constexpr double PULSE_SECONDS = 1.5;
constexpr Point PULSE{-35, 26};

// One tween, without easing: the arrow fades out at the pace at which it slides.
TEST_F(GreenArrowPulse, FadesOutEvenlyAsItSlidesAndStartsAgainFromHome) {
    begin();
    startWarm();
    const GreenArrow& arrow = level->controls.greenArrow;
    ASSERT_TRUE(arrow.isOnShow());
    const Point home = arrow.position();
    const Point slide = scaleValue(PULSE);
    double elapsed = 0;
    // The last share lies in the second pulse, so 1.3 must look like 0.3.
    for (const double share : {0.2, 0.5, 0.8, 1.3}) {
        SCOPED_TRACE(share);
        // Runs only the time still missing: from 0.2 to 0.5 that is 0.75 - 0.3 = 0.45 seconds.
        app.run(share * PULSE_SECONDS - elapsed);
        elapsed = share * PULSE_SECONDS;
        const double progress = share - std::floor(share);
        const Point travelled = arrow.position() - home;
        EXPECT_NEAR(travelled.x / slide.x, progress, 0.02);
        EXPECT_NEAR(travelled.y / slide.y, progress, 0.02);
        EXPECT_NEAR(arrow.alpha, 1 - progress, 0.02);
    }
}

}  // namespace
}  // namespace quorvel
