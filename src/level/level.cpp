/*
 * Carries a level from the stage to its `garbage`: the mission atlas if it is needed, then `init`,
 * then the one-second timer from `start`. The main juggler is the clock for that timer, delayed
 * calls and the highlight; the menu pauses it, while `failed` empties it and leaves it paused.
 * From then on `_isFailed` keeps popups from closing and the menu from resuming play. The driven
 * train is held by `controls`, and both report back here, to their host and listener.
 */
#include "level/level.h"

#include "engine/core/random.h"
#include "model/navigator.h"
#include "model/scores.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

constexpr Color GROUND_COLOR = 0x87AC07;
constexpr double PHOTOGRAPHER_CHANCE = 0.1;
constexpr double AMBIENT_VOLUME = 0.5;
constexpr int DEFAULT_THROTTLE = 50;
constexpr double HILITE_ROTATION = -0.54;

Popup failurePopup(int coinsLost) {
    return {.title = "Mission failed",
            .body = "You lost (" + std::to_string(coinsLost) + ") golden coins",
            .buttons = {{"Replay", [] { game().setState(game().state()); }},
                        {"Railyard", [] { game().setState(APP_STATE_RAILYARD); }}}};
}

}  // namespace

ALevel::ALevel()
    : world(add<World>()),
      iconsContainer(add<Sprite>()),
      popups(add<PopupLayer>([this] { closePopup(); })),
      cash(add<CashEffects>()),
      menu(add<LevelMenu>(static_cast<LevelMenu::Listener&>(*this))),
      tapClicker(iconsContainer.add<TapClicker>(cash)),
      controls(iconsContainer.add<DrivingControls>(static_cast<DrivingControls::Listener&>(*this))),
      _photographer(world, cash) {
    sendToBack(add<Quad>(screenSize(), GROUND_COLOR));
    // Stays hidden until `init`, which may have to wait for the atlas.
    visible = false;
}

void ALevel::preinitialize() {
    // Cleared before `init`, so that a second unit asked for in an earlier level does not carry
    // over into `layoutTrain`.
    model().isAdditionalTrain = false;
    if (!needsMissionAtlas()) return init();
    AssetModel::getInstance().loadMissionAtlas(guard([this] { init(); }));
}

void ALevel::init() {
    visible = true;
    calculateScore();
    GOLD_COUNTER().setCoinBooster(model().isCoinBooster);
    MAIN_JUGGLER().add(*this);
    // `garbage` and `failed` leave the juggler paused, so a new level has to set it going again.
    MAIN_JUGGLER().resume();
}

void ALevel::start() {
    counters().show(true);
    MAIN_JUGGLER().every(*this, 1, [this] { onTimerTick(); });
    if (Saved::is_set(FIRST_HTP) && rng().chance(PHOTOGRAPHER_CHANCE)) callPhotographer(rng().real(2, 10));
}

void ALevel::initializeLevelComplete() {
    tapClicker.turnOff();
    counters().show(false);
    _isLevelComplete = true;
}

void ALevel::levelComplete() {
    if (!train()) return;
    Saved::update_locomotive_work(train()->id);
    const int throttle = static_cast<int>(train()->motion.throttle());
    // A throttle of 0 is stored as 50, while 30 stays 30.
    model().cache_loco_throttle = throttle == 0 ? DEFAULT_THROTTLE : throttle;
}

void ALevel::failed(int coinsLost) {
    // The coins are charged once, however often a failure is reported. `coinsLost` is a positive
    // count: 30 reads as 30 in the popup and is booked as -30.
    if (_isFailed) return;
    playSound("pop sparkle 04");
    popups.show(failurePopup(coinsLost));
    // The level freezes under its popup, and so do the rewards that were under way.
    addChildAt(cash, indexOf(popups));
    _isFailed = true;
    Saved::update_coins(-coinsLost);

    // A finger that already holds the lever must not move the train any more.
    world.touchable = iconsContainer.touchable = false;
    if (train()) train()->stopAllSounds();
    tapClicker.turnOff();
    Runtime::getInstance().valueTweener().stopAll();
    MAIN_JUGGLER().purge();
    MAIN_JUGGLER().pause();
}

void ALevel::garbage() {
    platform().rewardedVideo.load();
    MAIN_JUGGLER().purge();
    MAIN_JUGGLER().pause();
    AssetModel::getInstance().aManager_SP.purge();
    _ambient.stop();
}

void ALevel::setTrain(ATrain* driven) {
    // The old train has to be let go first: `train()` reads from `controls`, so after the next
    // line it would already be the new one.
    if (train()) train()->setHost(nullptr);
    controls.setTrain(driven);
    if (driven) driven->setHost(this);
}

ATrain& ALevel::layoutTrain() {
    // Only damaged progress has no current locomotive; the stage is then played with the first model of all.
    const LocomotiveRecord* record = Saved::get_locomotive_by_id(Saved::get_current_locomotive_id());
    const LocomotiveModel& locomotive = record ? ownedModel(record->model) : ALCO_C415;
    auto& built = world.trainContainer.add<ATrain>(locomotive, Saved::get_current_locomotive_id());
    if (model().isAdditionalTrain) built.addLocomotive(locomotive);
    built.container.reloadCarriages();
    setTrain(&built);
    return built;
}

void ALevel::calculateScore() {
    platform().gameServices.submitScore(calculateTotalScore());
}

void ALevel::closePopup() {
    if (_isFailed) return;
    popups.removeAll();
    removeHintHands();
    iconsContainer.visible = true;
    hideHilite();
}

void ALevel::showHilite(Sprite& layer, Point place) {
    hideHilite();
    _hilite = MAIN_JUGGLER().add(layer.add<Clip>("effect_1_ver3_", 18, 250));
    _hilite->rotation = HILITE_ROTATION;
    _hilite->touchable = false;
    _hilite->setPosition(place);
}

void ALevel::showMainMenu() {
    closePopup();
    MAIN_JUGGLER().pause();
    menu.setOpen(true);
    // Has to follow `setOpen`, as an open menu counts as silence.
    onMuteChanged();
}

void ALevel::hideMainMenu() {
    if (!_isFailed) MAIN_JUGGLER().resume();
    menu.setOpen(false);
    onMuteChanged();
}

void ALevel::onBackKey() {
    // A level that waits for its atlas has no menu yet.
    if (!visible) return;
    menu.isOpen() ? hideMainMenu() : showMainMenu();
}

void ALevel::onMuteChanged() {
    const bool isSilent = menu.isOpen() || Saved::is_mute();
    _ambient.setVolume(isSilent ? 0 : AMBIENT_VOLUME);
    world.forEachDescendant([isSilent](DisplayObject& object) {
        if (auto* anyTrain = dynamic_cast<ATrain*>(&object)) anyTrain->mute(isSilent);
    });
}

void ALevel::playAmbient(std::string_view sound, SoundOptions options) {
    // A muted sound still starts, at volume 0, so that `onMuteChanged` can raise it later without
    // starting it anew.
    if (Saved::is_mute()) options.volume = 0;
    _ambient.stop();
    _ambient = playSound(sound, options);
}

void ALevel::beforeDeactivateEvent() {
    _ambient.stop();
    if (train()) train()->stopAllSounds();
}

void ALevel::afterResume() {
    // Reading the flag also clears it, so one notification changes the yard once at most. If it
    // names the yard that is already current, the level just goes on.
    const bool wasNotified = std::exchange(model().isFromResumed, false);
    if (wasNotified && model().resumed_yard != Saved::get_current_yard().name) {
        Saved::set_current_yard(model().resumed_yard);
        game().setState(APP_STATE_RAILYARD);
    } else if (train() && !_isFailed) {
        train()->afterResume();
    }
}

// Needs a driven train, whose id becomes the saved one. `closePopup` takes the hint hands away, so
// the new hand has to be added after it.
void ALevel::prepareToUseTrain_when_into_yard() {
    controls.showEngineSwitch();
    controls.hideThrottle();
    closePopup();
    Saved::set_current_locomotive_id(train()->id);
    if (Saved::test_and_set(THIRD_HTP)) return;
    iconsContainer.add<HintHand>(controls.turnOFFbutton.bounds().center() + scaleValue(Point{-15, 20}));
}

void ALevel::trainStartupComplete() {
    controls.greenArrow.show();
    controls.showThrottle();
}

void ALevel::onEngineSwitchedOn() {
    hideHilite();
    if (DisplayObject* hand = iconsContainer.getChildByName(HintHand::NAME)) hand->dispose();
    // Each start gives at most one of two extras: the first calls the photographer after a second,
    // and the cold start hint waits for a later start with that option on.
    if (!Saved::is_set(FOURTH_HTP)) {
        Saved::set_flag(FOURTH_HTP);
        callPhotographer(1);
    } else if (!Saved::is_set(NINTH_HTP) && Saved::is_enabled_cold_starts()) {
        Saved::set_flag(NINTH_HTP);
        world.objectsAboveContainer.add<RisingHint>("Cold Startup option can be switched off in Main Menu")
            .centerOn(world.toWorld(screenCenter() - scaleValue(Point{0, 100})));
    }
}

void ALevel::callPhotographer(double delay) {
    MAIN_JUGGLER().delayCall(*this, delay, [this] {
        // Checked when the delay ends, so a level may still set `isSpecialLevel` after the call
        // was made.
        if (!isSpecialLevel) _photographer.showPhotographer();
    });
}

void ALevel::removeHintHands() {
    // Disposing of a hand has to take it out of its layer, or the inner loop would find the same
    // one again without end.
    for (const Sprite* layer : {&world.objectsAboveContainer, &iconsContainer}) {
        while (DisplayObject* hand = layer->getChildByName(HintHand::NAME)) hand->dispose();
    }
}

}  // namespace quorvel
