#include "engine/core/random.h"

#include <random>

namespace quorvel {

struct SeededRandom::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

SeededRandom::SeededRandom(std::uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}

SeededRandom::~SeededRandom() = default;

// The standard distributions differ between libraries, so the top 53 bits are scaled by hand.
double SeededRandom::next() {
    return static_cast<double>((*_generator)() >> 11) * 0x1.0p-53;
}

}  // namespace quorvel
