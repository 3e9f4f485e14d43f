/*
 * Draws the coin and star balances in the screen's top corner and keeps them current. The parent
 * places both counters, fills them once and then registers the same refresh for balance changes.
 * Each counter reads its balance from the shared model, so callers pass no amounts.
 */
#include "widgets/counters.h"

#include "engine/core/format.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double AMOUNT_POINTS = 28;
constexpr double LONG_AMOUNT_POINTS = 22;
// Counted in characters of the grouped text, separators included: seven keep the large size, eight
// get the small one.
constexpr std::size_t LONGEST_SHORT_AMOUNT = 7;
/// From the screen's top right corner.
constexpr Point GOLD_PLACE{-130, 20};
constexpr Point STARS_PLACE{-320, 20};

/// A right-aligned amount whose right edge is at `right` points.
TextField& addAmount(Sprite& counter, double right) {
    const TextStyle style{
        .size = scaleValue(AMOUNT_POINTS), .color = GOLD, .horizontal = Align::end, .outline = true};
    // The field is as wide as the screen, so a longer amount grows to the left while its right
    // edge stays put.
    auto& amount = counter.add<TextField>("0", style, Size{screenWidth(), scaleValue(AMOUNT_POINTS + 10)});
    amount.alignRight(scaleValue(right));
    return amount;
}

}  // namespace

GoldCounter::GoldCounter()
    : _tapParticle(add<Emitter>(Particles::tapEffect)),
      _coin(add<Picture>(STILL_COIN, 115)),
      _text(addAmount(*this, 65)),
      _coinBooster(add<Picture>("coin-booster", 30)) {
    _tapParticle.setPosition(scaleValue(Point{97, 19}));
    _coin.setPosition(scaleValue(Point{40, -23}));
    // Placed from the coin's position and width, so the coin must be set first.
    _coinBooster.setPosition(_coin.position() + Point{_coin.width() / 2, scaleValue(10)});
    _coinBooster.visible = false;
}

void GoldCounter::update() {
    _text.setText(formatGrouped(SharedObjectModel::get_coins()));
    // Chosen after the new text is in, because the length is read back from it.
    _text.setFontSize(scaleValue(text().size() > LONGEST_SHORT_AMOUNT ? LONG_AMOUNT_POINTS : AMOUNT_POINTS));
}

void GoldCounter::setTapClicker(bool on) {
    if (on) {
        _tapParticle.emitFor();
    } else {
        _tapParticle.stopAndClear();
    }
}

StarsCounter::StarsCounter() : _star(add<Picture>("star", 35)), _text(addAmount(*this, 30)) {
    _star.x = scaleValue(40);
}

void StarsCounter::update() {
    _text.setText(formatGrouped(SharedObjectModel::get_stars()));
}

Counters::Counters() {
    touchable = false;
    resetPlaces();
    stars.visible = false;
    const auto update = [this] {
        gold.update();
        stars.update();
    };
    // Fills in the balances at once, without waiting for the first change.
    update();
    ProgressStore::getInstance().onBalanceChange(*this, update);
}

void Counters::resetPlaces() {
    // The status bar's height is taken off the width, which moves both counters left by that much.
    const Point corner{screenWidth() - platform().host.statusBarHeight(), 0};
    gold.setPosition(corner + scaleValue(GOLD_PLACE));
    stars.setPosition(corner + scaleValue(STARS_PLACE));
}

// Measures the written text instead of its wide field. A hidden part, such as the booster when
// off, is left out, and so are the sparkles, being neither text nor picture.
Rect Counters::drawnBounds() const {
    Rect drawn;
    forEachDescendant([&](const DisplayObject& part) {
        if (!part.visible) return;
        if (const auto* text = dynamic_cast<const TextField*>(&part)) {
            drawn = drawn.united(text->screenTransform().apply(text->textBounds()));
        } else if (dynamic_cast<const Picture*>(&part)) {
            drawn = drawn.united(part.screenBounds());
        }
    });
    return drawn;
}

}  // namespace quorvel
