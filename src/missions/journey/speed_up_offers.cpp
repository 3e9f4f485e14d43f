/*
 * Offers up to two ways to shorten a journey, coins or a rewarded video, and leads both into
 * `take`, which charges the price, removes the column and runs the callback. Which buttons exist
 * is settled once, in the constructor. `_bottom` carries the lower edge from one button to the
 * next, and `touchable` doubles as the mark that a choice still counts.
 */
#include "missions/journey/speed_up_offers.h"

#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "widgets/layout.h"
#include "widgets/popup_panel.h"

namespace quorvel {
namespace {

constexpr double PAID_BUTTON_GAP = 50;
constexpr double FREE_BUTTON_GAP = 30;
constexpr double PRICE_GAP = 15;
constexpr double CLOSED_ALPHA = 0.5;

}  // namespace

SpeedUpOffers::SpeedUpOffers(Point top, const Fare& fare, std::function<void()> onSpeedUp)
    : _bottom(top), _onSpeedUp(std::move(onSpeedUp)) {
    // Exactly enough is enough: at a price of 500, a balance of 500 brings the button and 499 does
    // not.
    if (SharedObjectModel::get_coins() >= fare.price) offerForCoins(fare);
    if (platform().rewardedVideo.isReady()) offerForVideo();
}

void SpeedUpOffers::close() {
    touchable = false;
    alpha = CLOSED_ALPHA;
}

Button& SpeedUpOffers::addButton(std::string_view caption, double gap) {
    auto& button = add<Button>(caption, Button::SMALL);
    button.setPosition(_bottom + Point{0, scaleValue(gap)});
    // Without a coin offer this is still `top`, so the video's button moves up into the free
    // place.
    _bottom.y = button.bounds().bottom();
    return button;
}

void SpeedUpOffers::offerForCoins(const Fare& fare) {
    Button& button = addButton(fare.caption, PAID_BUTTON_GAP);
    button.onClick([this, price = fare.price] { take(price); });

    auto& tag = add<PriceTag>(fare.price, 16);
    tag.alignLeft(button.bounds().right() + scaleValue(PRICE_GAP));
    tag.y = button.bounds().center().y;
}

void SpeedUpOffers::offerForVideo() {
    addButton("Speed Up for free", FREE_BUTTON_GAP).onTap([this] {
        platform().rewardedVideo.show(guard([this] {
            take(0);
            platform().rewardedVideo.load();
        }));
    });
}

void SpeedUpOffers::take(int price) {
    // A video's reward may come after the offers have closed.
    if (!touchable) return;
    if (price > 0) SharedObjectModel::update_coins(-price);
    dispose();
    _onSpeedUp();
}

}  // namespace quorvel
