/*
 * Runs the stretch between choosing a yard locomotive and driving it out. Waiting for the engine
 * puts up an exit button and, if the player can pay, a coin booster; leaving takes both down and
 * gives the yard's train back. The yard must have a train when the wait begins, because the glow
 * is placed from it.
 */
#include "yard/fleet/use_train_mode.h"

#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/layout.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double DEPARTURE_LINE = 100;
constexpr int BOOSTER_STARS = 5;
constexpr Point HILITE_OFFSET{-165, -80};
/// From the engine switch's top right corner.
constexpr Point OFFER_OFFSET{15, 76};

}  // namespace

void UseTrainMode::waitForEngine() {
    _yard.hud.pulseEngineer();
    highlight(*_yard.train());
    // Clears the offers of an earlier wait first, so that a stopped engine doesn't leave two exit
    // buttons.
    removeOffers();
    _exitButton = _yard.iconsContainer.add<Picture>("quit-button", 70);
    _exitButton->name = "exit";
    _exitButton->setPosition({_yard.menu.muteButton().x, _yard.controls.turnOFFbutton.y});
    onClick(*_exitButton, [this] { leave(); });
    if (Saved::get_stars() >= BOOSTER_STARS && !model().isCoinBooster) offerCoinBooster();
}

void UseTrainMode::removeOffers() {
    _exitButton.dispose();
    _boosterOffer.dispose();
}

void UseTrainMode::leave() {
    removeOffers();
    _yard.controls.hide();
    _yard.setTrain(nullptr);
    _yard.hud.pulseEngineer();
    _yard.closePopup();
}

bool UseTrainMode::hasLeftTheYard() const {
    // Trains leave towards the left: at 100 points or more from the edge the train is still in the
    // yard. Without a train the answer is false.
    return _yard.train() && _yard.train()->x < scaleValue(DEPARTURE_LINE);
}

void UseTrainMode::highlight(const ATrain& train) {
    _yard.showHilite(_yard.world.objectsContainer, train.position() + scaleValue(HILITE_OFFSET));
}

void UseTrainMode::offerCoinBooster() {
    _boosterOffer = _yard.popups.add<Sprite>("coin booster container");
    Sprite& offer = *_boosterOffer;
    const Rect engineSwitch = _yard.controls.turnOFFbutton.bounds();
    offer.setPosition(Point{engineSwitch.right(), engineSwitch.y} + scaleValue(OFFER_OFFSET));

    const double lineHeight =
        offer.add<TextField>("Double coins for the next level?", outlinedText(16)).height();
    auto& cost = offer.add<TextField>("Cost: " + std::to_string(BOOSTER_STARS), outlinedText(16));
    cost.y = lineHeight;
    offer.add<Picture>("star", 20).setPosition({cost.width() + scaleValue(4), cost.y});
    auto& button = offer.add<Button>("Use Coin Booster", Button::SMALL);
    button.setPosition({-scaleValue(10), cost.bounds().bottom() + scaleValue(10)});
    button.onTap([this] { buyCoinBooster(); });
}

void UseTrainMode::buyCoinBooster() {
    playSound("size", {.volume = 0.3});
    // The offer goes before the stars are taken, so its button can't be tapped for a second
    // payment.
    _boosterOffer.dispose();
    Saved::update_stars(-BOOSTER_STARS);
    model().isCoinBooster = true;
    GOLD_COUNTER().setCoinBooster(true);
}

}  // namespace quorvel
