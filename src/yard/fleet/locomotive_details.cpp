/*
 * Opens a panel beside a tapped locomotive and carries out what its buttons ask. A tap first
 * scrolls the world; show() follows after a delay, finds the train again by id and picks the
 * working or the parked panel. A parked locomotive can be used, sent away, given a horn or sold,
 * while a working one can only be called back. Selling and calling back end in a new layout of the
 * fleet, which rebuilds the trains, so handlers pass on ids rather than trains.
 */
#include "yard/fleet/locomotive_details.h"

#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/fleet/refusals.h"
#include "yard/hud/side_buttons.h"
#include "yard/rail_yard.h"
#include "yard/shops/horn_shop.h"

namespace quorvel {
namespace {

/// For the camera to arrive.
constexpr double OPENING_DELAY = 0.4;
constexpr double PANEL_WIDTH = 250;
constexpr double PANEL_GAP = 30;
constexpr double RIBBON_ABOVE_PANEL = 60;
constexpr double BOTTOM_MARGIN = 12;
constexpr double FIRST_BUTTON_TOP = 30;
constexpr double BUTTON_STEP = 60;
constexpr double DISABLED_ALPHA = 0.2;

}  // namespace

void LocomotiveDetails::onLocomotiveTap(const ATrain& train) {
    playSound("pop_02e");
    // An engine that is at work skips the fuel test and still opens its panel, so its work can be
    // cancelled even when it needs fuel.
    if (!train.isWorking() && Saved::get_locomotive_by_id(train.id)->needsFuel()) {
        _yard.popups.show({.title = "Refueling required",
                           .body = "The engine is empty. Refueling required.",
                           .bodyPoints = 18});
        return;
    }
    if (_yard.train() && _yard.train()->isUsing) return;
    _yard.closePopup();
    _yard.world.moveTo(train.y - screenHeight() / 2);
    // Of two taps that get this far within 0.4 seconds, only the second opens a panel.
    _pending.cancel();
    _pending = MAIN_JUGGLER().delayCall(_yard, OPENING_DELAY, [this, id = train.id] { show(id); });
}

void LocomotiveDetails::show(const std::string& id) {
    // While the camera moved, the player may have opened something else or started an engine.
    const ATrain* train = _yard.fleet.find(id);
    if (!train || _yard.popups.isDimmed() || (_yard.train() && _yard.train()->isUsing)) return;
    _yard.useTrainMode.leave();
    _yard.useTrainMode.highlight(*train);
    train->isWorking() ? showWorking(*train) : showParked(*train);
}

Rect LocomotiveDetails::addPanel(const ATrain& train) {
    auto& panel = _yard.popups.add<Picture>("train-details-popup-bg", PANEL_WIDTH);
    panel.name = "train-details-popup";
    // An offer may slide in while the panel is open, so the panel always leaves their room free. Where that
    // leaves no room on the locomotive's right, the panel stands on its left rather than over it.
    const Rect locomotive = train.view.screenBounds();
    const double rightmost = SideButtons::clearOfOffers() - panel.width();
    const double onLeft = locomotive.x - scaleValue(PANEL_GAP) - panel.width();
    // At a scale of 1, with offers kept clear from 700 on and a locomotive from 400 to 600, the
    // right side would want 630 but gets 450, which covers the locomotive. The left gives 400 - 30
    // - 250 = 120 and is taken. Were that below 0, the panel would stay at 450.
    panel.x = std::min(locomotive.right() + scaleValue(PANEL_GAP), rightmost);
    if (panel.x < locomotive.right() && onLeft >= 0) panel.x = onLeft;
    const double lowest = screenHeight() - panel.height() - scaleValue(BOTTOM_MARGIN);
    // The upper limit is applied last, so on a short screen the ribbon keeps its room and the
    // bottom margin gives way.
    panel.y = std::max(std::min(train.localToGlobal({}).y, lowest), scaleValue(RIBBON_ABOVE_PANEL));
    return panel.bounds();
}

Button& LocomotiveDetails::addButton(std::string_view caption, const Button::Look& look, Point topCenter) {
    auto& button = _yard.popups.add<Button>(caption, look);
    button.alignCenterX(topCenter.x);
    button.y = topCenter.y;
    return button;
}

void LocomotiveDetails::showParked(const ATrain& train) {
    _yard.popups.dim(_yard.world.trainDetailsCloseContainer);
    const Rect panel = addPanel(train);
    auto& ribbon = _yard.popups.add<Picture>("title-bar", PANEL_WIDTH);
    ribbon.setPosition({panel.x, panel.y - scaleValue(RIBBON_ABOVE_PANEL)});
    _yard.popups.add<TextField>(train.name, plainText(16)).centerOn(ribbon.bounds().center());

    // Asking also sets the mark, so it is asked once per panel and the answer kept.
    const bool isFirstTime = !Saved::test_and_set(SECOND_HTP);
    const bool switches = isSwitcher(*Saved::get_locomotive_by_id(train.id));
    const auto slot = [&](int index) {
        return Point{panel.center().x, panel.y + scaleValue(FIRST_BUTTON_TOP + BUTTON_STEP * index)};
    };
    Button& useButton = addButton("Use", Button::SMALL, slot(0));
    Button& sendButton = addButton(switches ? "Go switching" : "Set transport", Button::SMALL, slot(1));
    Button& hornButton = addButton("Configure horn", {.isSmall = true, .isNew = !isFirstTime}, slot(2));
    Button& sellButton = addButton("Sell", Button::SMALL, slot(3));

    const std::string& id = train.id;
    useButton.onTap([this, id] { use(id); });
    // The first panel is a lesson with one way on: returning here leaves the faded buttons without
    // handlers.
    if (isFirstTime) {
        sendButton.alpha = hornButton.alpha = sellButton.alpha = DISABLED_ALPHA;
        _yard.popups.add<HintHand>(useButton.bounds().center() + scaleValue(Point{-15, 10}));
        return;
    }
    sendButton.onTap([this, id] {
        if (!requireFreeEngineer(_yard.popups)) return;
        playClick();
        _yard.maps.showDestinationMap(id);
    });
    hornButton.onTap([this, id] { layoutHorns(_yard, id); });
    sellButton.onClick([this, id] { offerSale(id); });
}

void LocomotiveDetails::showWorking(const ATrain& train) {
    _yard.popups.dim();
    const Rect panel = addPanel(train);
    _yard.popups.add<TextField>(train.name + "\nCurrently working", plainText(16), Size{panel.width, 0})
        .setPosition(panel.topLeft() + scaleValue(Point{0, 60}));
    addButton("Cancel", Button::SMALL, {panel.center().x, panel.y + scaleValue(150)})
        .onTap([this, id = train.id] {
            playSound("whistling_random_02");
            _yard.closePopup();
            _yard.fleet.cancelWork(id);
        });
}

void LocomotiveDetails::use(const std::string& id) {
    ATrain* train = _yard.fleet.find(id);
    // The panel may have been open for a while, so both the train and a free engineer are asked
    // for again at the tap.
    if (!train || !requireFreeEngineer(_yard.popups)) return;
    playSound("door metal pushbar close 02");
    _yard.setTrain(train);
    _yard.prepareToUseTrain_when_into_yard();
}

void LocomotiveDetails::offerSale(const std::string& id) {
    // Fixed once here, so the player is paid the sum that the question showed.
    const int price = sellPrice(Saved::get_locomotive_by_id(id)->model);
    const PopupButton yes{"YES", [this, id, price] { sell(id, price); }, Button::SMALL, /*clicks=*/false};
    _yard.popups.show({.title = "Are you sure you want\nto sell this engine?",
                       .price = price,
                       .buttons = {yes, _yard.popups.dismissButton("NO")}});
}

void LocomotiveDetails::sell(const std::string& id, int price) {
    _yard.closePopup();
    playSound("coin magic 04");
    {
        // Payment, removal and the reset of the current id go together, so the saved current id
        // does not go on naming an engine that was sold.
        const SaveTransaction sale;
        Saved::update_coins(price);
        Saved::remove_locomotive(id);
        if (Saved::get_current_locomotive_id() == id) Saved::set_current_locomotive_id();
    }
    // Comes after the sale is saved, because the layout draws whatever the records still hold.
    _yard.fleet.layoutTrainsInRailYard();
    _yard.updateRailyard();
}

}  // namespace quorvel
