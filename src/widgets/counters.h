#pragma once

#include "engine/core/singleton.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"
#include "widgets/emitters.h"
#include "widgets/picture.h"

namespace quorvel {

inline constexpr std::string_view STILL_COIN = "coin/coin-360-spin0012";

class GoldCounter : public Sprite {
public:
    GoldCounter();

    void update();
    const std::string& text() const { return _text.text(); }

    /// Sparkles while a tap anywhere pays.
    void setTapClicker(bool on);
    bool showsTapClicker() const { return _tapParticle.isEmitting(); }
    void setCoinBooster(bool on) { _coinBooster.visible = on; }

private:
    Emitter& _tapParticle;
    Picture& _coin;
    TextField& _text;
    Picture& _coinBooster;
};

class StarsCounter : public Sprite {
public:
    StarsCounter();

    void update();
    const std::string& text() const { return _text.text(); }

    /// Where a collected star flies to.
    const DisplayObject& getStar() const { return _star; }

private:
    Picture& _star;
    TextField& _text;
};

/// The two counters of the whole run, in the screen's top right corner. They follow the balances by
/// themselves.
class Counters : public Sprite, public Singleton<Counters> {
public:
    Counters();

    GoldCounter& gold = add<GoldCounter>();
    StarsCounter& stars = add<StarsCounter>();

    void show(bool on) { gold.visible = stars.visible = on; }
    /// Puts both where they belong; the yard's maps move the star counter.
    void resetPlaces();
    /// What the two draw, whether on show or not. Their figures' fields reach far to the left, to keep room
    /// for longer amounts.
    Rect drawnBounds() const;
};

inline Counters& counters() {
    return Counters::getInstance();
}
inline GoldCounter& GOLD_COUNTER() {
    return counters().gold;
}
inline StarsCounter& STARS_COUNTER() {
    return counters().stars;
}

}  // namespace quorvel
