#pragma once

namespace quorvel {

enum class Ease { linear, in, out, inOut, inBack, outBack, inOutElastic, quadOut };

/// How far a tween has come when `ratio` (0 to 1) of its time has passed. `in`, `out` and `inOut` are cubic.
double eased(Ease ease, double ratio);

}  // namespace quorvel
