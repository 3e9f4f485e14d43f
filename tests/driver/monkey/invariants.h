#pragma once

#include "driver/headless_app.h"

namespace quorvel {

/// How much of everything there is that a leak would make grow.
struct Census {
    std::size_t objects = 0;
    /// Tweens, timers and whatever else runs on the frame clock or the level clock.
    std::size_t animations = 0;
    std::size_t sounds = 0;
};

/// What must hold whatever the player and the device do.
class Invariants {
public:
    explicit Invariants(const HeadlessApp& app) : _app(app) {}

    /// Throws a DriverError that names the first one broken.
    void check();
    const Census& peak() const { return _peak; }

private:
    void checkSavedProgress();
    void checkScreen(const std::vector<const Sprite*>& screens);
    void checkGrowth(const Census& census);

    const HeadlessApp& _app;
    /// The store as it was when it was last found valid.
    ProgressStorage::Rows _validRows;
    int _checksWhileHidden = 0;
    Census _peak;
};

}  // namespace quorvel
