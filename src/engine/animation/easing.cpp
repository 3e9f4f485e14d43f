#include "engine/animation/easing.h"

namespace quorvel {
namespace {

constexpr double OVERSHOOT = 1.70158;

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

}  // namespace

double eased(Ease ease, double ratio) {
    const double rest = 1 - ratio;
    switch (ease) {
        case Ease::linear: break;
        case Ease::in: return cubic(ratio);
        case Ease::out: return 1 - cubic(rest);
        case Ease::inOut: return ratio < 0.5 ? cubic(2 * ratio) / 2 : 1 - cubic(2 * rest) / 2;
        case Ease::inBack: return back(ratio);
        case Ease::outBack: return 1 - back(rest);
        case Ease::quadOut: return 1 - rest * rest;
    }
    return ratio;
}

}  // namespace quorvel
