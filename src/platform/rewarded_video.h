#pragma once

#include <functional>

namespace quorvel {

/// Videos that the player may choose to watch for a reward. This base class is the service when it is
/// switched off.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual bool isReady() const { return false; }
    /// Gets the next video ready.
    virtual void load() {}
    /// Shows the video that is ready, if one is. `onRewarded` runs only when it was watched to its end.
    virtual void show(std::function<void()> /*onRewarded*/) {}
};

}  // namespace quorvel
