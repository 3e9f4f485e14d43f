#pragma once

#include <optional>

#include "app/game.h"
#include "app/overlays/overlays.h"
#include "engine/display/text_field.h"
#include "item/pools.h"
#include "model/model_locator.h"
#include "model/saved/progress_store.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {

/// The application's shell: starts the game on a Runtime and a Platform, which must outlive it, and from then
/// on answers the device's events. Throws AssetError, here or from a tick, when the game's files are damaged.
class Main final : public Owner {
public:
    Main(Overlays& overlays, ProgressStorage& storage);
    ~Main();

    /// Advances by 1/60 s whatever is not standing still.
    void tick();
    /// False in the background, where nothing moves until the next event.
    bool needsTicks() const { return _isActive || !isReady(); }
    /// Whether the first screen has opened.
    bool isReady() const { return static_cast<bool>(_game); }
    /// Null before the first screen.
    const Game* game() const { return _game.get(); }

private:
    // Starting
    void showSplashScreen();
    void checkInternetConnectionBeforeStart();
    void loadRemoteData();
    void tellOfBackendProblem();
    void loadYards(const std::vector<std::string>& ids);
    void startGame();

    // Events
    void listenToDevice();
    void onActivate();
    void onDeactivate();
    void onBackKey();
    void onNotification(const std::string& yard);
    void onNetworkChanged();
    void updateSuspension();
    RunningLevel* level() const { return _game ? _game->level() : nullptr; }

    Overlays& _overlays;
    ModelLocator _model;
    LevelClock _levelClock;
    AssetModel _assets;
    ProgressStore _progress;
    std::optional<Pools> _pools;
    Ref<Sprite> _splash;
    Ref<TextField> _loading;
    Ref<Game> _game;
    bool _isActive = true;
    /// The game is silent and stands still: in the background, or behind a video.
    bool _isSuspended = false;
};

}  // namespace quorvel
