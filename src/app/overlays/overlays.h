#pragma once

#include "app/overlays/house_video.h"
#include "app/overlays/stage_dialogs.h"
#include "platform/settings.h"

namespace quorvel {

/// The services that are drawn on the stage, over the game.
class Overlays {
public:
    explicit Overlays(const Settings& settings) : _hasAdverts(settings.adverts.isEnabled) {}

    StageDialogs& dialogs() { return _dialogs; }
    RewardedVideo& rewardedVideo() { return _hasAdverts ? _video : _noVideo; }

    bool isPlayingVideo() const { return _video.isPlaying(); }
    void tick() {
        if (!_dialogs.isShowing()) _video.tick();
    }

    /// Closes the topmost overlay; false when there is none.
    bool takeBackKey() {
        if (_dialogs.isShowing()) {
            _dialogs.dismiss();
        } else if (_video.isPlaying()) {
            _video.close();
        } else {
            return false;
        }
        return true;
    }

private:
    bool _hasAdverts;
    StageDialogs _dialogs;
    HouseVideo _video;
    RewardedVideo _noVideo;
};

}  // namespace quorvel
