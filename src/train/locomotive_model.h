#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace quorvel {

/// Everything in which one kind of train differs from another. Lengths are points from the train's origin,
/// the left end of its locomotive.
struct LocomotiveModel {
    struct Motion {
        /// The seconds that one long run takes at the lowest speed, and at full throttle.
        double speed_min = 0;
        double speed_max = 0;
        /// How fast the speed follows the throttle, in per cent a second.
        double ease = 0;
    };
    struct Look {
        std::string_view texture;
        double width = 0;
        double y = 0;
    };
    struct Exhaust {
        Point stack;
        bool hasDarkSmoke = true;
        double steamAlpha = 0.4;
        /// How long a cold start steams, if not throughout.
        std::optional<std::chrono::seconds> steamTime;
    };
    struct Engine {
        std::string_view startupSound;
        std::string_view workSound;
        double workOffsetMs = 0;
    };
    struct Volume {
        double yard = 0.5;
        double working = 0.3;
    };
    struct Couplings {
        /// How much lower than usual the first freight car stands.
        double firstCarY = 0;
        /// Where the bottom of a first passenger car lies. Only road locomotives haul them.
        double firstSuperlinerY = 0;
        /// As a second unit: how far it reaches over the locomotive behind it, and its top.
        Point asSecondUnit;
    };
    /// How it crosses the yard's junction.
    struct MainLinePass {
        double seconds = 0;
        double longRuns = 0;
    };

    std::string_view id;
    Motion motion;
    Look picture;
    std::chrono::seconds startupTime{};
    std::string_view horn;
    std::optional<Exhaust> exhaust;
    /// Electric trains are silent.
    std::optional<Engine> engine;
    Volume volume;
    Couplings couplings;
    MainLinePass pass;
};

}  // namespace quorvel
