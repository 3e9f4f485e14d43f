/*
 * Shows the state of the yard's wood contract and acts on it. refresh() derives each widget's
 * visibility from the saved contract, the wood in stock, the clock and whether a train is in use.
 * The timer tick repeats it, after ending a contract whose deadline has passed. The buttons lead
 * to the contract popup, into a level with the wood flag set, or to a delivery that is paid in
 * cash.
 */
#include "yard/contract/wood_contract.h"

#include "engine/core/format.h"
#include "model/navigator.h"
#include "widgets/asset_model.h"
#include "widgets/dark_bar.h"
#include "yard/contract/contract_popup.h"
#include "yard/contract/contract_terms.h"
#include "yard/current_yard.h"
#include "yard/fleet/refusals.h"
#include "yard/hud/side_buttons.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr Color PENDING_COLOR = 0xFF4444;
/// The red of a pending window reads badly on the grass, so the label stands on a dark bar.
constexpr std::string_view WIDEST_DEADLINE = "Pending:\n00h 00m 00s";
constexpr double BADGE_GAP = 30;
constexpr double GAP = 10;

}  // namespace

WoodContract::WoodContract(RailYard& yard)
    : _yard(yard),
      _contractsButton(add<Badge>("contarcts-add", Height{70}, 18)),
      _deadlineText(
          add<TextField>("", TextStyle{.size = scaleValue(14), .horizontal = Align::start, .outline = true})),
      _sendButton(add<Button>("Send transport", Button::SMALL)),
      _woodIcon(add<Picture>("wood-icon", 35)),
      _woodText(add<TextField>("", TextStyle{.size = evenSize(20), .horizontal = Align::end, .outline = true},
                               scaledSize(100, 45))),
      _addWoodButton(add<Picture>("add-button", 70)) {
    // Must run before the first refresh(), which follows _deadlineBar; that pointer is null until
    // this call sets it.
    placeWidgets();
    onClick(_contractsButton, [this] { layoutContracts(_yard); });
    _sendButton.onTap([this] { deliver(); });
    _addWoodButton.onTap([this] { startErrand(); });
}

void WoodContract::refresh() {
    const std::optional<ContractRecord>& contract = currentYard().contract;
    const bool isTrainInUse = _yard.train() != nullptr;
    // A contract can exist with its window still shut: after a delivery the next window starts at
    // the old deadline.
    const bool isOpen = contract && nowMs() >= contract->windowStart;
    const int wood = Saved::get_woods(currentYard().name);

    _contractsButton.visible = !isTrainInUse;
    _contractsButton.setText(contract ? "1" : "+");
    _deadlineText.visible = _deadlineBar->visible = contract && !isTrainInUse;
    // With 3 of 4 wood in an open window the add button below shows; with 4 this one takes over,
    // unless a train is in use. Before the window opens neither shows.
    _sendButton.visible = isOpen && wood >= WOOD_CONTRACT_MIN_VALUE && !isTrainInUse;
    _addWoodButton.visible = isOpen && wood < WOOD_CONTRACT_MIN_VALUE;
    _woodIcon.visible = _woodText.visible = contract.has_value();
    if (!contract) return;

    _woodText.format("{}/{}", wood, WOOD_CONTRACT_MIN_VALUE);
    // Counts down to the deadline in an open window, and to the opening in a pending one.
    const double remaining = (isOpen ? contract->deadline : contract->windowStart) - nowMs();
    _deadlineText.format("{}:\n{}", isOpen ? "Open" : "Pending", formatCountdown(remaining));
    _deadlineText.setColor(isOpen ? WHITE : PENDING_COLOR);
}

void WoodContract::onTimerTick() {
    // Ended before the refresh, so the widgets of a lapsed contract go in the same tick.
    if (currentYard().contract && nowMs() >= currentYard().contract->deadline) terminateContract();
    refresh();
}

void WoodContract::placeWidgets() {
    const Rect score = _yard.hud.scoreBadgeBounds();
    _contractsButton.setPosition({score.right() + scaleValue(BADGE_GAP), score.y});
    const Rect button = _contractsButton.bounds();
    _deadlineText.setPosition({button.right() + scaleValue(GAP), button.y + scaleValue(18)});
    // The bar is laid behind the text as it stands, so the widest text goes in first and refresh()
    // replaces it later.
    _deadlineText.setText(WIDEST_DEADLINE);
    _deadlineBar = &addDarkBar(_deadlineText);
    // Straight below the contracts button it would lie under the yard's title and its arrow.
    _sendButton.setPosition({button.right() + scaleValue(2 * GAP), button.bottom() + scaleValue(GAP / 2)});

    const Rect engineer = _yard.hud.engineerIconBounds();
    _woodIcon.touchable = false;
    _woodIcon.setPosition({engineer.x, engineer.bottom() + scaleValue(2 * GAP)});
    _woodText.alignRight(_woodIcon.x - scaleValue(GAP));
    _woodText.alignCenterY(_woodIcon.bounds().center().y);
    _addWoodButton.alignRight(SideButtons::clearOfOffers());
    _addWoodButton.y = _woodIcon.y;
}

void WoodContract::startErrand() {
    const std::optional<std::string> locomotive = requireFreeEngine(_yard.popups);
    if (!locomotive) return;
    Saved::set_current_locomotive_id(*locomotive);
    playClick();
    model().isWoodCollect = true;
    game().setState(APP_STATE_LEVEL_WD_2);
}

// Checks neither window nor wood itself: it relies on refresh() showing the button only when both
// allow a delivery. The refresh at the end hides the button again, because the next window has not
// opened yet.
void WoodContract::deliver() {
    if (!requireFreeEngine(_yard.popups)) return;
    playSound("success_sound_exploding_glass_01");
    const SaveTransaction delivery;
    recordDelivery();
    _yard.cash.giveCash(_yard.earnings().getWoodTransportValue(), screenCenter());
    refresh();
}

void WoodContract::terminateContract() {
    Saved::terminate_contract(currentYard().name);
    _yard.popupQueue.add([&popups = _yard.popups] { popups.show({.body = "Your contract has expired!"}); });
}

}  // namespace quorvel
