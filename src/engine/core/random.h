#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/core/singleton.h"

namespace quorvel {

/// The game's one source of chance.
class Random : public Singleton<Random> {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;

    bool chance(double probability = 0.5) { return next() < probability; }
    /// Uniform in [low, high).
    double real(double low, double high) { return low + next() * (high - low); }
    /// Uniform from low up to, but not including, high.
    int integer(int low, int high) { return low + static_cast<int>(next() * (high - low)); }
    /// Either -1 or 1.
    double sign() { return chance() ? 1 : -1; }

    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), integer(0, static_cast<int>(std::size(range))));
    }
};

/// Gives the same draws for the same seed on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    ~SeededRandom() override;

    double next() override;

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

inline Random& rng() {
    return Random::getInstance();
}

}  // namespace quorvel
