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

}  // namespace

CashEffects::CashEffects()
    : _coins(add<Sprite>()), _cashValueText(add<TextField>("", plainText(LABEL_POINTS))) {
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
        return MAIN_JUGGLER()
            .tween(object, PERFECT_SECONDS)
            .moveBy({0, -scaleValue(PERFECT_RISE)})
            .fadeTo(0)
            .thenDispose();
    };
    auto& star = add<Picture>("star", 50);
    star.alignCenterX(screenCenter().x);
    star.y = screenCenter().y;
    riseAndFade(star).ease(Ease::inBack);

    auto& label = add<TextField>("PERFECT", outlinedText(LABEL_POINTS));
    label.centerOn(screenCenter());
    riseAndFade(label).ease(Ease::out).delay(1);
    SharedObjectModel::update_stars(1);
}

// There is one label, so only the latest amount shows.
void CashEffects::floatLabel(std::string_view text, Color color, Point point, double drift) {
    _cashValueText.setText(text);
    _cashValueText.setColor(color);
    _cashValueText.alpha = 1;
    _cashValueText.visible = true;
    _cashValueText.alignCenterX(point.x + scaleValue(20));
    _cashValueText.alignBottom(point.y);
    MAIN_JUGGLER()
        .add(_labelTween.reset(_cashValueText, 1))
        .moveBy({0, scaleValue(drift)})
        .fadeTo(0)
        .onComplete([this] { _cashValueText.visible = false; });
}

}  // namespace quorvel
