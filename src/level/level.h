#pragma once

#include "level/cash_effects.h"
#include "level/driving_controls.h"
#include "level/level_menu.h"
#include "level/photographer.h"
#include "level/popup_layer.h"
#include "level/tap_clicker.h"
#include "level/world.h"
#include "model/running_level.h"

namespace quorvel {

/// The base of the rail yard, the mission stages and the journeys: their layers, their shared components and
/// their life cycle. Being added to the stage runs `preinitialize`, which leads to `init`; a level's own
/// `init` builds its scene and ends with `start`. An override calls its base first.
class ALevel : public Sprite,
               public IAnimatable,
               public RunningLevel,
               protected TrainHost,
               protected DrivingControls::Listener,
               protected LevelMenu::Listener {
public:
    ALevel();

    // From the bottom up. All but the world are in screen coordinates.
    World& world;
    /// The heads-up layer.
    Sprite& iconsContainer;
    PopupLayer& popups;
    /// Above the popups, so that no banner or panel hides a reward.
    CashEffects& cash;
    LevelMenu& menu;
    // The lowest two of the heads-up layer.
    TapClicker& tapClicker;
    DrivingControls& controls;

    /// The driven train, or null.
    ATrain* train() const { return controls.train(); }
    void setTrain(ATrain* driven);
    const Earnings& earnings() const { return cash.earnings(); }

    /// Whole seconds since the start, pauses aside.
    int seconds() const { return _seconds; }
    bool isLevelComplete() const { return _isLevelComplete; }
    bool isFailed() const { return _isFailed; }

    /// The driven locomotive is chosen and waits for its engine to be started.
    virtual void prepareToUseTrain_when_into_yard();
    /// Posts the total score to the leaderboard.
    static void calculateScore();

    /// Closes every popup and takes away the hint hands and the highlight, unless the level has failed.
    virtual void closePopup();
    /// Shows the glow with its top left corner at `place`.
    void showHilite(Sprite& layer, Point place);
    void hideHilite() { _hilite.dispose(); }

    /// Charges the coins and freezes the level for good under the failure popup.
    void failed(int coinsLost);

    // The menu pauses the level.
    void showMainMenu() override;
    void hideMainMenu() override;

    void onBackKey() override;
    void beforeDeactivateEvent() override;
    void afterResume() override;

    void advanceTime(double /*seconds*/) override {}

protected:
    /// No photographer comes.
    bool isSpecialLevel = false;

    /// Whether `init` has to wait for the mission atlas.
    virtual bool needsMissionAtlas() const { return false; }
    virtual void preinitialize();
    virtual void init();
    virtual void start();
    virtual void onTimerTick() { ++_seconds; }
    /// The level's end begins. Overrides go on to `levelComplete`, at once or later.
    virtual void initializeLevelComplete();
    /// Counts the driven locomotive's work. Overrides go on to the next state.
    virtual void levelComplete();
    void garbage() override;

    /// Builds the current locomotive, with the second unit and the cars that the model asks for, as the
    /// driven train. The caller places and starts it.
    ATrain& layoutTrain();
    /// A looping background sound that follows the mute setting and ends with the level.
    void playAmbient(std::string_view sound, SoundOptions options);

    void onTrainStop() override {}
    void trainStartupStart() override { controls.hideThrottle(); }
    void trainStartupComplete() override;
    void doActionAndCheckHTP() override {}
    void onUnloadCarriageComplete() override {}

    void onEngineSwitchedOn() override;
    void onEngineSwitchedOff() override { prepareToUseTrain_when_into_yard(); }
    void onWhistle() override { _photographer.onWhistle(); }
    void onThrottleShown() override {}

    void onMuteChanged() override;

private:
    void onAddedToStage() override { preinitialize(); }
    void callPhotographer(double delay);
    void removeHintHands();

    Photographer _photographer;
    Ref<Clip> _hilite;
    SoundChannel _ambient;
    int _seconds = 0;
    bool _isLevelComplete = false;
    bool _isFailed = false;
};

}  // namespace quorvel
