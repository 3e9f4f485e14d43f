/*
 * Carries out a purchase with coins through popups. confirmPurchase() compares the balance with
 * the price first and shows either the refusal or the question; "YES" then closes the popup, takes
 * the coins and delivers.
 */
#include "yard/shops/purchase.h"

#include "engine/core/format.h"
#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {

void confirmPurchase(RailYard& yard, const Purchase& purchase) {
    const auto backButton = [&](std::string caption) {
        return purchase.goBack
                   ? PopupButton{std::move(caption), purchase.goBack, Button::SMALL, /*clicks=*/false}
                   : yard.popups.dismissButton(std::move(caption));
    };
    if (Saved::get_coins() < purchase.price) {
        yard.popups.showOnTop({.body = purchase.refusal, .buttons = {backButton("GOT IT")}});
        return;
    }
    // Holds a copy of the purchase, because the button is pressed after this function has
    // returned.
    const auto buy = [&yard, purchase] {
        yard.closePopup();
        playSound(purchase.sound);
        // Lives until the end of the lambda, so it spans both the payment and deliver().
        const SaveTransaction allOrNothing;
        Saved::update_coins(-purchase.price);
        purchase.deliver();
    };
    yard.popups.showOnTop({.title = purchase.question,
                           .price = purchase.price,
                           .buttons = {{"YES", buy, Button::SMALL, /*clicks=*/false}, backButton("NO")}});
}

std::string notEnoughCoinsFor(int price) {
    return "You don’t have enough\ngolden coins (" + formatGrouped(price) + ")";
}

}  // namespace quorvel
