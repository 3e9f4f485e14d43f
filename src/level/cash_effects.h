#pragma once

#include "engine/animation/tween.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"
#include "item/cashier.h"
#include "item/small_coin.h"
#include "level/captions.h"

namespace quorvel {

/// Pays and charges, and shows it. Balances change at once; only the pictures take time. Points are screen
/// points. The rewards are drawn over the whole level but its menu, and keep clear of its writing: the star
/// and the amounts step aside, and the coins fly beneath it.
class CashEffects : public Sprite, public Cashier, public IAnimatable {
public:
    CashEffects();

    const Earnings& earnings() const override { return _earnings; }
    /// Pays by this locomotive from now on, instead of the one that was current when the level began.
    void calculateMultipliers(std::string_view locomotiveId) { _earnings.calculateMultipliers(locomotiveId); }

    void giveCash(int value, Point point) override;
    /// A failure or the level's end drops a payment that is still waiting.
    void giveCashWithDelay(int value, Point point, double seconds);
    void abjureCash(int value, Point point);
    /// The star of a perfect stop.
    void perfect();
    /// The star and the amounts make way for this caption while it lasts, as for any text. Only the latest
    /// one counts.
    void keepClearOf(DisplayObject& caption);

    /// Only the picture of a loss, for coins that were already taken.
    void showLoss(int value, Point point);

    /// Looks for the captions anew on each step of a flight.
    void advanceTime(double seconds) override;

private:
    /// The letters, and the outline that keeps them readable on any ground.
    struct Ink {
        Color letters;
        Color outline;
    };
    /// A gain is written as "PERFECT" is; a loss in black, edged in white so that it reads on dark ground
    /// too.
    static constexpr Ink GAIN_INK{.letters = WHITE, .outline = BLACK};
    static constexpr Ink LOSS_INK{.letters = BLACK, .outline = WHITE};

    SmallCoin& burstCoin(Point point);
    bool isBeneathCaption(const Rect& coin);
    void floatLabel(std::string_view text, Ink ink, Point point, double drift);
    void makeWay();

    Earnings _earnings;
    Sprite& _coins;
    /// Carries the label aside without disturbing its drift.
    Sprite& _amount;
    TextField& _cashValueText;
    Tween _labelTween;
    Tween _labelFade;
    /// The star and its label.
    Ref<Sprite> _award;
    Captions _captions{*this};
    const SmallCoin::Cover _cover = [this](const Rect& coin) { return isBeneathCaption(coin); };
};

}  // namespace quorvel
