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
constexpr double LABEL_SECONDS = 1;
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
      _cashValueText(_amount.add<TextField>("", outlinedText(LABEL_POINTS))) {
    touchable = false;
    _earnings.calculateMultipliers();
}

void CashEffects::giveCash(int value, Point point) {
    _captions.forget();
    for (int count = std::min(value, MOST_COINS_IN_A_BURST); count > 0; --count) {
        burstCoin(point).show_from_success(_cover);
        if (rng().chance(COIN_SOUND_CHANCE)) playSound("coin magic 04");
    }
    floatLabel("+" + std::to_string(value), GAIN_INK, point, -LABEL_DRIFT);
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
    _captions.forget();
    for (int count = std::min(value, MOST_COINS_IN_A_BURST); count > 0; --count)
        burstCoin(point).show_from_fail(_cover);
    floatLabel("-" + std::to_string(value), LOSS_INK, point, LABEL_DRIFT);
}

SmallCoin& CashEffects::burstCoin(Point point) {
    SmallCoin& coin = pools().getSmallCoin();
    coin.unfreeze(_coins, point);
    MAIN_JUGGLER().add(*this);
    return coin;
}

void CashEffects::advanceTime(double /*seconds*/) {
    if (_coins.numChildren() == 0) return leaveClock();
    _captions.forget();
}

// Beneath a caption rather than round it: the coins keep their straight way to the counter, and the writing
// stays whole. Captions come and go during a flight, so they are looked for again on each step.
bool CashEffects::isBeneathCaption(const Rect& coin) {
    return std::ranges::any_of(_captions.boxes(),
                               [&coin](const Rect& caption) { return caption.intersects(coin); });
}

void CashEffects::perfect() {
    const auto rise = [](DisplayObject& object) -> Tween& {
        return MAIN_JUGGLER().tween(object, PERFECT_SECONDS).moveBy({0, -scaleValue(PERFECT_RISE)});
    };
    auto& award = add<Sprite>();
    auto& star = award.add<Picture>("star", 50);
    star.alignCenterX(screenCenter().x);
    star.y = screenCenter().y;
    rise(star).fadeTo(0).ease(Ease::inBack).thenDispose();

    // Faded as fast as it slows, the word would be see-through over busy scenery for most of its way up; so,
    // like the star, it stays whole until near the end.
    auto& label = award.add<TextField>("PERFECT", outlinedText(LABEL_POINTS));
    label.centerOn(screenCenter());
    rise(label).ease(Ease::out).delay(1);
    MAIN_JUGGLER().tween(label, PERFECT_SECONDS).fadeTo(0).ease(Ease::in).delay(1).onComplete([&award] {
        award.dispose();
    });
    SharedObjectModel::update_stars(1);

    _award = award;
    _captions.forget();
    makeWay();
}

void CashEffects::keepClearOf(DisplayObject& caption) {
    _captions.name(caption);
    makeWay();
}

// There is one label, so only the latest amount shows.
void CashEffects::floatLabel(std::string_view text, Ink ink, Point point, double drift) {
    _cashValueText.setText(text);
    _cashValueText.setColor(ink.letters);
    _cashValueText.setOutlineColor(ink.outline);
    _cashValueText.alpha = 1;
    _cashValueText.visible = true;
    _amount.setPosition({});
    _cashValueText.alignCenterX(point.x + scaleValue(20));
    _cashValueText.alignBottom(point.y);
    MAIN_JUGGLER()
        .add(_labelTween.reset(_cashValueText, LABEL_SECONDS))
        .moveBy({0, scaleValue(drift)})
        .onComplete([this] { _cashValueText.visible = false; });
    // An outline fades faster than its letters, so like "PERFECT" the amount stays whole until near the end.
    MAIN_JUGGLER().add(_labelFade.reset(_cashValueText, LABEL_SECONDS)).fadeTo(0).ease(Ease::in);
    makeWay();
}

// The award steps aside for the captions. The amount steps aside for the award, and begins above the
// captions, which never rise as fast.
void CashEffects::makeWay() {
    const std::vector<Rect>& captions = _captions.boxes();
    if (_award) {
        for (const Rect& caption : captions) stepAside(*_award, PERFECT_RISE, laneOf(caption, LABEL_DRIFT));
        stepAside(_amount, LABEL_DRIFT, laneOf(_award->bounds(), PERFECT_RISE));
    }
    // Each step lifts it over one caption, so as many rounds as there are captions clear them all.
    for (std::size_t round = 0; round < captions.size(); ++round) {
        for (const Rect& caption : captions) {
            if (laneOf(_amount.bounds(), LABEL_DRIFT).intersects(caption)) _amount.alignBottom(caption.y);
        }
    }
}

}  // namespace quorvel
