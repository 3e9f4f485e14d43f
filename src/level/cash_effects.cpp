#include "level/cash_effects.h"

#include "engine/core/random.h"
#include "item/pools.h"
#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr int MOST_COINS_IN_A_BURST = 30;
constexpr double COIN_SOUND_CHANCE = 0.2;
constexpr double LABEL_POINTS = 18;
constexpr double LABEL_DRIFT = 100;
constexpr double PERFECT_SECONDS = 3;
constexpr double PERFECT_RISE = 200;
/// Around whatever rises. The star dips by as much before it sets off.
constexpr double LANE_MARGIN = 20;

/// All that a box touches while it rises by this many points.
Rect laneOf(const Rect& box, double rise) {
    return box.united(box.moved({0, -scaleValue(rise)}));
}

/// Moves a rising object out of another's lane, to the nearer side.
void stepAside(DisplayObject& object, double rise, const Rect& lane) {
    const Rect taken = lane.grown(scaleValue(LANE_MARGIN));
    const Rect box = object.bounds();
    if (!laneOf(box, rise).intersects(taken)) return;
    if (box.center().x < taken.center().x) {
        object.alignRight(taken.x);
    } else {
        object.alignLeft(taken.right());
    }
}

}  // namespace

CashEffects::CashEffects()
    : _coins(add<Sprite>()),
      _amount(add<Sprite>()),
      _cashValueText(_amount.add<TextField>("", plainText(LABEL_POINTS))) {
    touchable = false;
    _earnings.calculateMultipliers();
}

void CashEffects::giveCash(int value, Point point) {
    for (int count = std::min(value, MOST_COINS_IN_A_BURST); count > 0; --count) {
        SmallCoin& coin = pools().getSmallCoin();
        coin.unfreeze(_coins, point);
        coin.show_from_success();
        if (rng().chance(COIN_SOUND_CHANCE)) playSound("coin magic 04");
    }
    floatLabel("+" + std::to_string(value), WHITE, point, -LABEL_DRIFT);
    SharedObjectModel::update_coins(value);
}

void CashEffects::giveCashWithDelay(int value, Point point, double seconds) {
    MAIN_JUGGLER().delayCall(*this, seconds, [this, value, point] { giveCash(value, point); });
}

void CashEffects::abjureCash(int value, Point point) {
    showLoss(value, point);
    SharedObjectModel::update_coins(-value);
}

void CashEffects::showLoss(int value, Point point) {
    playSound("pop sparkle 04");
    for (int count = std::min(value, MOST_COINS_IN_A_BURST); count > 0; --count) {
        SmallCoin& coin = pools().getSmallCoin();
        coin.unfreeze(_coins, point);
        coin.show_from_fail();
    }
    floatLabel("-" + std::to_string(value), BLACK, point, LABEL_DRIFT);
}

void CashEffects::perfect() {
    const auto riseAndFade = [](DisplayObject& object) -> Tween& {
        return MAIN_JUGGLER().tween(object, PERFECT_SECONDS).moveBy({0, -scaleValue(PERFECT_RISE)}).fadeTo(0);
    };
    auto& award = add<Sprite>();
    auto& star = award.add<Picture>("star", 50);
    star.alignCenterX(screenCenter().x);
    star.y = screenCenter().y;
    riseAndFade(star).ease(Ease::inBack).thenDispose();

    auto& label = award.add<TextField>("PERFECT", outlinedText(LABEL_POINTS));
    label.centerOn(screenCenter());
    riseAndFade(label).ease(Ease::out).delay(1).onComplete([&award] { award.dispose(); });
    SharedObjectModel::update_stars(1);

    _award = award;
    makeWay();
}

void CashEffects::keepClearOf(DisplayObject& caption) {
    _caption = caption;
    makeWay();
}

// There is one label, so only the latest amount shows.
void CashEffects::floatLabel(std::string_view text, Color color, Point point, double drift) {
    _cashValueText.setText(text);
    _cashValueText.setColor(color);
    _cashValueText.alpha = 1;
    _cashValueText.visible = true;
    _amount.setPosition({});
    _cashValueText.alignCenterX(point.x + scaleValue(20));
    _cashValueText.alignBottom(point.y);
    MAIN_JUGGLER()
        .add(_labelTween.reset(_cashValueText, 1))
        .moveBy({0, scaleValue(drift)})
        .fadeTo(0)
        .onComplete([this] { _cashValueText.visible = false; });
    makeWay();
}

// The award steps aside for the caption. The amount steps aside for the award, and begins above the caption,
// which never rises as fast.
void CashEffects::makeWay() {
    const bool hasCaption = _caption && _caption->alpha > 0;
    const Rect caption = hasCaption ? _caption->screenBounds() : Rect{};
    if (_award && hasCaption) stepAside(*_award, PERFECT_RISE, laneOf(caption, LABEL_DRIFT));
    if (_award) stepAside(_amount, LABEL_DRIFT, laneOf(_award->bounds(), PERFECT_RISE));
    if (laneOf(_amount.bounds(), LABEL_DRIFT).intersects(caption)) _amount.alignBottom(caption.y);
}

}  // namespace quorvel
