#pragma once

#include "engine/display/sprite.h"
#include "model/navigator.h"
#include "model/running_level.h"

namespace quorvel {

/// Puts the free first locomotive into the current yard and makes it the current one, once for each player.
void giveFirstLocomotive();

/// The root of everything the player sees once the assets have loaded: one screen or level at a time, under
/// the coin and star counters.
class Game final : public Sprite, public Navigator {
public:
    /// Counts the start, opens the first screen and asks what there is to ask at a start.
    void start();

    void setState(AppState state) override;
    AppState state() const override { return _state; }
    void networkInterrupted() override;
    void exit() override;

    void onBackKey();
    /// Null unless a level is on show.
    RunningLevel* level() const;
    bool isAskingForConsent() const;
    /// Whether the state's screen has been built and shows; a stage hides while its atlas loads.
    bool isScreenOnShow() const;

private:
    void startPlaying();

    Sprite& _screenLayer = add<Sprite>();
    /// Whatever is built for a state goes in here, so one disposal ends it, even while it is half built.
    Ref<Sprite> _holder;
    AppState _state = APP_STATE_MAIN_MENU;
    bool _isNetworkProblemDialogShowed = false;
};

}  // namespace quorvel
