/*
 * Builds the yard's shop buttons, score badge and engineer count once, and brings them up to date
 * on each refresh from the current yard's record. Refresh must follow a change to tracks,
 * engineers or score, since nothing here watches the record. While a train is in use the shop
 * buttons are hidden and its engineer is taken off the count.
 */
#include "yard/hud/yard_hud.h"

#include "engine/core/format.h"
#include "model/scores.h"
#include "model/tables/prices.h"
#include "platform/platform.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/shops/locomotive_shop.h"
#include "yard/shops/track_and_engineer_shops.h"

namespace quorvel {
namespace {

constexpr Point FIRST_BUTTON{70, 140};
constexpr double BUTTON_GAP = 20;
constexpr Point SCORE_BADGE{210, 15};
constexpr double ENGINEER_WIDTH = 35;
/// From the screen's top right corner to the icon's.
constexpr Point ENGINEER_PLACE{-20, 80};
constexpr double SHADE_OVERHANG = 100;

// The last track still to be bought, at MAX_TRACKS - 1, has its own caption. At MAX_TRACKS the
// caption no longer matters, as refresh hides the button.
std::string_view trackCaption(int tracks) {
    if (tracks < TRACKS_PER_LEVEL) return "+ Tracks 1lvl";
    return tracks < MAX_TRACKS - 1 ? "+ Tracks 2lvl" : "Short Line";
}

}  // namespace

// The references are bound in the order of the members, each to a child added on the spot. The
// track button starts without a caption, which refresh supplies.
YardHud::YardHud(RailYard& yard)
    : _trackButton(addShopButton("", "button_add_track", [&yard] { addTrackPopup(yard); })),
      _locomotiveButton(
          addShopButton("+ Locomotive", "button_buy_locomotive", [&yard] { layoutAddLocomotive(yard); })),
      _engineerButton(
          addShopButton("+ Engineer", "button_add_machinist", [&yard] { addEngineerPopup(yard); })),
      _score(add<Badge>("yard-score", Height{70}, 18)),
      _engineerIcon(add<Picture>("machinist", ENGINEER_WIDTH)),
      _freeEngineers(
          add<TextField>("", TextStyle{.size = evenSize(20), .horizontal = Align::end, .outline = true},
                         scaledSize(100, 45))) {
    addCornerShade();
    _score.setPosition(scaleValue(SCORE_BADGE));
    _engineerIcon.alignRight(screenWidth() - platform().host.statusBarHeight() +
                             scaleValue(ENGINEER_PLACE.x));
    _engineerIcon.y = scaleValue(ENGINEER_PLACE.y);
    _freeEngineers.name = "free engineers";
    _freeEngineers.alignRight(_engineerIcon.x - scaleValue(10));
    _freeEngineers.alignCenterY(_engineerIcon.bounds().center().y);
}

void YardHud::refresh(bool isTrainInUse) {
    const YardRecord& yard = currentYard();
    _trackButton.setText(trackCaption(yard.tracks));
    _trackButton.visible = !isTrainInUse && yard.tracks < MAX_TRACKS;
    _locomotiveButton.visible = !isTrainInUse;
    _engineerButton.visible = !isTrainInUse && yard.engineers < MAX_ENGINEERS;
    Point place = scaleValue(FIRST_BUTTON);
    for (Button* button : {&_trackButton, &_locomotiveButton, &_engineerButton}) {
        button->setPosition(place);
        // A hidden button takes up no room: without the track button, the locomotive button moves
        // up to its place at 140 points.
        if (button->visible) place.y += button->height() + scaleValue(BUTTON_GAP);
    }
    _score.setText(formatReal(calculateYardScore()));
    // With three engineers free and one sitting in the train, the count shows 2.
    _freeEngineers.format("{}", freeEngineers() - (isTrainInUse ? 1 : 0));
}

void YardHud::pulseEngineer() {
    // A second picture grows and fades over the icon and then disposes of itself, so the icon
    // stays as it is and pulses may overlap. The pivot is centred so that it grows evenly.
    auto& echo = add<Picture>("machinist", ENGINEER_WIDTH);
    echo.touchable = false;
    echo.alignPivot({0.5, 0.5});
    echo.setPosition(_engineerIcon.bounds().center());
    MAIN_JUGGLER().tween(echo, 1).scaleTo(scaleValue(2)).fadeTo(0).thenDispose();
}

void YardHud::addCornerShade() {
    auto& shade = add<Picture>("black-bg", 400);
    // The shade is added last and would otherwise cover the buttons and the badge.
    sendToBack(shade);
    shade.touchable = false;
    // Negating the scale flips the picture and keeps the size it was given.
    shade.scaleY = -shade.scaleY;
    shade.alignRight(screenWidth() + scaleValue(SHADE_OVERHANG));
    shade.alignTop(-scaleValue(SHADE_OVERHANG));
}

Button& YardHud::addShopButton(std::string_view caption, std::string_view buttonName,
                               std::function<void()> open) {
    auto& button = add<Button>(caption);
    button.name = buttonName;
    return button.onClick(std::move(open));
}

}  // namespace quorvel
