/*
 * Turns taps on the switch, the selector and the horn, and moves of the lever, into calls on the
 * driven train, then tells the listener where the level has to react. The train comes in through
 * `setTrain`; without one the handlers return early. Both switch pictures share one place, and
 * `showEngineSwitch` picks the one to show from the train's own state, so it has to run after each
 * engine call.
 */
#include "level/driving_controls.h"

#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double BUTTON_WIDTH = 100;
constexpr double SWITCH_TOP = 100;
constexpr double WHISTLE_GAP = 10;
constexpr int STOP_SIGN_BLINKS = 5;

}  // namespace

DrivingControls::DrivingControls(Listener& listener)
    : turnONbutton(add<Picture>("turn-on", BUTTON_WIDTH)),
      turnOFFbutton(add<Picture>("turn-off", BUTTON_WIDTH)),
      panel(add<ThrottlePanel>(
          [this](int percent) {
              if (_train) _train->onThrottleChange(percent);
          },
          [this] { turnSelector(); })),
      whistle(add<Picture>("whistle", BUTTON_WIDTH)),
      greenArrow(add<GreenArrow>(Direction::forward)),
      greenArrowReflect(add<GreenArrow>(Direction::backward)),
      _listener(listener) {
    turnONbutton.y = turnOFFbutton.y = scaleValue(SWITCH_TOP);
    showEngineSwitch();
    onClick(turnOFFbutton, [this] { switchOn(); });
    onClick(turnONbutton, [this] { switchOff(); });
    whistle.onTap([this] { blowHorn(); });
}

void DrivingControls::setTrain(ATrain* driven) {
    _train = driven;
    // The panel keeps its direction and the new train takes it over, not the other way round.
    if (driven) driven->motion.directionSelectorPosition = panel.direction();
}

void DrivingControls::setDirectionSelector(Direction direction) {
    panel.setDirection(direction);
    if (_train) _train->motion.directionSelectorPosition = direction;
    if (!SharedObjectModel::is_mute()) playSound("metal lever movement 03");
}

void DrivingControls::showThrottle() {
    panel.visible = true;
    _listener.onThrottleShown();
}

void DrivingControls::showEngineSwitch() {
    // Having no train counts as running, and so does a train in its startup, even if its engine
    // still reports off: a tap then stops it instead of starting it a second time.
    const bool isStopped = _train && _train->isEngineOFF() && !_train->isStartup();
    turnONbutton.visible = !isStopped;
    turnOFFbutton.visible = isStopped;
    whistle.visible = true;
    whistle.y = turnONbutton.bounds().bottom() + scaleValue(WHISTLE_GAP);
}

void DrivingControls::hideEngineSwitch() {
    turnONbutton.visible = turnOFFbutton.visible = false;
    whistle.y = turnONbutton.y;
}

void DrivingControls::hide() {
    hideThrottle();
    hideEngineSwitch();
    whistle.visible = false;
    greenArrow.hide();
    greenArrowReflect.hide();
}

void DrivingControls::switchOn() {
    if (!_train) return;
    hideThrottle();
    _train->engineON();
    showEngineSwitch();
    _listener.onEngineSwitchedOn();
}

void DrivingControls::switchOff() {
    if (!_train) return;
    _train->engineOFF();
    showEngineSwitch();
    hideThrottle();
    setThrottle(0);
    greenArrow.hide();
    _listener.onEngineSwitchedOff();
}

void DrivingControls::blowHorn() {
    if (!_train) return;
    playSound(_train->tolvikSoundName());
    _listener.onWhistle();
}

void DrivingControls::turnSelector() {
    if (!_train) return;
    if (_train->motion.trainDirection != TRAIN_DIRECTION_STOP) return refuseToTurn();
    setDirectionSelector(opposite(panel.direction()));
}

void DrivingControls::refuseToTurn() {
    // While a sign is still up, further taps add no other; `onComplete` clears the reference and
    // so allows the next one.
    if (_stopSign) return;
    _stopSign = add<Sprite>();
    _stopSign->touchable = false;
    auto& sign = _stopSign->add<Picture>("stop-sign", 50);
    sign.centerOn(screenCenter() - scaleValue(Point{0, 100}));
    auto& text = _stopSign->add<TextField>("To change direction,\nthe engine must stand still!",
                                           TextStyle{.size = scaleValue(18), .outline = true});
    text.alignCenterX(screenCenter().x);
    text.y = sign.bounds().bottom() + scaleValue(20);
    // Only the picture blinks and the text stays steady; both go with their shared parent once the
    // blinks are done.
    MAIN_JUGGLER().tween(sign, 0.5).fadeTo(0.3).repeat(STOP_SIGN_BLINKS).onComplete([this] {
        _stopSign.dispose();
    });
}

}  // namespace quorvel
