#pragma once

#include "app/overlays/house_clip.h"
#include "platform/rewarded_video.h"

namespace quorvel {

/// Plays the game's own clip where a phone would play an advert. It is ticked apart from the frame clock,
/// which stands still meanwhile.
class HouseVideo final : public RewardedVideo {
public:
    static constexpr int SECONDS = 5;

    bool isReady() const override { return _isLoaded && !isPlaying(); }
    void load() override { _isLoaded = true; }
    void show(std::function<void()> onRewarded) override;

    bool isPlaying() const { return static_cast<bool>(_clip); }
    void tick();
    /// Ends it without a reward.
    void close() { _clip.dispose(); }

private:
    bool _isLoaded = false;
    Ref<HouseClip> _clip;
    int _ticks = 0;
    std::function<void()> _onRewarded;
};

}  // namespace quorvel
