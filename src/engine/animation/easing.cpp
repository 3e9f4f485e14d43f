/*
 * Shapes a tween's progress: each curve is written as an ease-in, and the others are made by
 * mirroring it.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double cubic(double t) {
    return t * t * t;
}

// Pulls back before it advances, reaching about -0.1 near t = 0.42.
double back(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elastic(double t) {
    // The formula gives about -0.0005 at 0, so the ends are pinned.
    if (t <= 0 || t >= 1) return t;
    return -std::exp2(10 * (t - 1)) *
           std::sin((t - 1 - ELASTIC_PERIOD / 4) * 2 * std::numbers::pi / ELASTIC_PERIOD);
}

// With cubic, 0.25 gives 0.0625 and 0.75 gives 0.9375; the halves meet at 0.5.
double inThenOut(double (*curve)(double), double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double ratio) {
    const double rest = 1 - ratio;
    switch (ease) {
        case Ease::linear: break;
        case Ease::in: return cubic(ratio);
        case Ease::out: return 1 - cubic(rest);
        case Ease::inOut: return inThenOut(cubic, ratio);
        case Ease::inBack: return back(ratio);
        case Ease::outBack: return 1 - back(rest);
        case Ease::inOutElastic: return inThenOut(elastic, ratio);
        case Ease::quadOut: return 1 - rest * rest;
    }
    return ratio;
}

}  // namespace quorvel
