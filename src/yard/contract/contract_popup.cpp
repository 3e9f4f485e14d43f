/*
 * Puts up one of two popups, depending on whether the yard has a contract: a plain notice, or an
 * offer with its price and a SIGN button. Tapping that leads to sign(), which either refuses for
 * want of coins or pays, signs and closes the popup.
 */
#include "yard/contract/contract_popup.h"

#include "model/tables/states.h"
#include "widgets/asset_model.h"
#include "yard/contract/contract_terms.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/shops/purchase.h"

namespace quorvel {
namespace {

constexpr double BODY_POINTS = 18;
constexpr double HALF_ROW = 80;

void sign(RailYard& yard, int price) {
    if (Saved::get_coins() < price) {
        yard.closePopup();
        yard.popups.add<PopupPanel>(
            Popup{.body = notEnoughCoinsFor(price), .buttons = {yard.popups.dismissButton()}});
        return;
    }
    {
        // Payment and contract are saved as one, so neither can stand without the other.
        const SaveTransaction purchase;
        Saved::update_coins(-price);
        signContract();
    }
    playSound("success_sound_exploding_glass_01");
    yard.closePopup();
}

}  // namespace

void layoutContracts(RailYard& yard) {
    // A yard that the backend placed in a state of its own deals on the terms of the player's first.
    const StateTableRow* known = findState(currentYard().state);
    // The SIGN handler keeps a reference to this row, so the row must outlive the popup.
    const StateTableRow& state = known ? *known : *findState(YardRecord::first().state);
    if (currentYard().contract) {
        yard.popups.show({.title = "List of signed contract:",
                          .body = fmt::format("Contract with {} city for transport resources", state.capital),
                          .bodyPoints = BODY_POINTS});
        return;
    }
    PopupPanel& panel = yard.popups.show(
        {.title = "Contract for transport resources",
         .body = fmt::format("ZID company declares to deliver wood to {} city at least once every 4 hours.",
                             state.capital),
         .bodyPoints = BODY_POINTS,
         .buttons = {{"SIGN", [&yard, &state] { sign(yard, state.contractPrice); }}}});
    // Read before the button moves, so that both parts are set off from the same middle: at a
    // scale of 1 and a middle of 400, the button goes to 480 and the price to 320.
    const Point middle = panel.button(0).bounds().center();
    panel.button(0).x += scaleValue(HALF_ROW);
    panel.add<PriceTag>(state.contractPrice, BODY_POINTS)
        .setPosition(middle - Point{scaleValue(HALF_ROW), 0});
}

}  // namespace quorvel
