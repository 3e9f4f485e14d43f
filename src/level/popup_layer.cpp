/*
 * Popups, banners and the dim quad behind them all end through the level's `_closePopup`, which is
 * expected to come back to `removeAll`. Opening a popup or a banner starts with that same call,
 * except in `showOnTop`.
 */
#include "level/popup_layer.h"

#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double DIM_ALPHA = 0.5;
/// In the world it has to cover the screen wherever the camera goes.
constexpr double DIM_SCREENS = 9;
constexpr double BANNER_TOP = 100;
constexpr Size BANNER_TEXT_BOX{310, 52};
constexpr double BANNER_SECONDS = 3;

}  // namespace

PopupPanel& PopupLayer::show(const Popup& popup) {
    _closePopup();
    return showOnTop(popup);
}

PopupPanel& PopupLayer::showOnTop(const Popup& popup) {
    // The dim goes in before the panel, or it would lie over the panel and take its taps.
    dim();
    return add<PopupPanel>(popup);
}

Quad& PopupLayer::dim(Sprite& layer) {
    // Only one dim exists at a time: a new one replaces the old, even in another layer.
    _dim.dispose();
    _dim = layer.add<Quad>(Size{screenWidth(), DIM_SCREENS * screenHeight()}, BLACK, DIM_ALPHA);
    _dim->name = "dim";
    _dim->centerOn(screenCenter());
    _dim->onTap([this] {
        playSound("pop_02e");
        _closePopup();
    });
    return *_dim;
}

void PopupLayer::showLevelName(std::string_view text) {
    _closePopup();
    auto& banner = add<Picture>("level-name-bg", 350);
    banner.touchable = false;
    banner.alignCenterX(screenCenter().x);
    banner.y = scaleValue(BANNER_TOP);
    const TextStyle style{.size = evenSize(20), .shrinkToFit = true};
    add<TextField>(text, style, scaledSize(BANNER_TEXT_BOX.width, BANNER_TEXT_BOX.height))
        .centerOn(banner.bounds().center());
    _bannerEnd = MAIN_JUGGLER().delayCall(*this, BANNER_SECONDS, _closePopup);
}

void PopupLayer::removeAll() {
    clear();
    // It may lie in a layer of the world, where `clear` does not reach.
    _dim.dispose();
}

}  // namespace quorvel
