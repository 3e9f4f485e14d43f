/*
 * Keeps one building on the yard in step with its saved record, which is read anew each time
 * rather than copied. refresh() is the hub: it redraws the picture, then puts up a countdown, a
 * button or, at the top level, neither. A tap on the button opens the cards, a paid card leads to
 * startUpgrading(), and the timer tick ends the upgrade through completeUpgrading(). Both save
 * first and refresh afterwards, since refresh() sees only what is saved. Scrolling shifts just the
 * button's layer.
 */
#include "yard/buildings/yard_building.h"

#include "engine/core/wall_clock.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"
#include "yard/buildings/upgrade_cards.h"
#include "yard/current_yard.h"
#include "yard/hud/side_buttons.h"
#include "yard/rail_yard.h"
#include "yard/scenery/yard_layout.h"

namespace quorvel {
namespace {

constexpr double HOP_HEIGHT = 20;
constexpr double HOP_SECONDS = 2;
constexpr double HOP_PAUSE = 5;
/// Between the button and the counters or the top edge of the screen.
constexpr double HEADS_UP_GAP = 10;

}  // namespace

// record() already runs while the members are being initialised and reads _kind, so _kind must
// stay declared before _picture.
YardBuilding::YardBuilding(RailYard& yard, const BuildingKind& kind, std::function<void(int)> onUpgraded)
    : _yard(yard),
      _kind(kind),
      _onUpgraded(std::move(onUpgraded)),
      _picture(add<Picture>(kind.levels.at(record().level).picture, kind.width)),
      _buttonLayer(add<Sprite>()) {
    _picture.touchable = false;
    _picture.setPosition(YardLayout::buildingPlace(yard.world.tracks, kind.which));
    refresh();
    yard.world.onScroll(*this, [this] { keepButtonInSight(); });
}

void YardBuilding::showWait(std::string_view caption, double until) {
    if (!_countdown) showCountdown(caption, false);
    _countdown->setRemaining(until - nowMs());
}

void YardBuilding::hideWait() {
    if (!record().isUpgrading()) _countdown.dispose();
}

void YardBuilding::onTimerTick() {
    if (!record().isUpgrading()) return;
    if (nowMs() >= record().upgradeEndTime) return completeUpgrading();
    _countdown->setRemaining(record().upgradeEndTime - nowMs());
}

const BuildingRecord& YardBuilding::record() const {
    return currentYard().building(_kind.which);
}

void YardBuilding::refresh() {
    _picture.name = _kind.levels.at(record().level).picture;
    _picture.setTexture(texture(_picture.name));
    _picture.blendMode = record().isUpgrading() ? BlendMode::multiply : BlendMode::normal;
    _buttonLayer.clear();
    // This also drops a wait put up by showWait(), which stays away until that is called again.
    _countdown.dispose();
    if (record().isUpgrading()) {
        showCountdown("Upgrading...", true);
        _countdown->setRemaining(record().upgradeEndTime - nowMs());
    } else if (record().level < BuildingRecord::MAX_LEVEL) {
        addButton();
    }
}

void YardBuilding::addButton() {
    auto& button = _buttonLayer.add<Picture>("upgrade-button", 100);
    button.name = _kind.buttonName;
    button.alignRight(pictureBounds().right() + scaleValue(_kind.buttonOverhang));
    button.alignBottom(pictureBounds().bottom() - scaleValue(_kind.buttonRise.at(record().level)));
    // The yard scrolls only up and down, so at some scroll an offer would slide in over a button in its
    // column.
    button.x = std::min(button.x, SideButtons::clearOfOffers() - button.width());
    // Taken while the button is at rest, then stretched upwards by the hop alone: at a scale of 1,
    // a button from 100 to 140 gives a reach from 80 to 140.
    _buttonReach = button.bounds();
    _buttonReach.y -= scaleValue(HOP_HEIGHT);
    _buttonReach.height += scaleValue(HOP_HEIGHT);
    keepButtonInSight();
    Tween& hop = MAIN_JUGGLER().tween(button, HOP_SECONDS).moveBy({0, -scaleValue(HOP_HEIGHT)});
    hop.ease(Ease::inOutElastic).delay(HOP_PAUSE).repeatDelay(HOP_PAUSE).reverse().forever();
    button.onTap([this] {
        playSound("pop_02e");
        showUpgradeCards(_yard, _kind, [this](double durationMs) { startUpgrading(durationMs); });
    });
}

// On a wide screen the view goes further south than the main building reaches, and would take the button
// under the counters or off the top edge. There it slides down its building instead, at most until its top is
// level with the building's foot.
void YardBuilding::keepButtonInSight() {
    const Transform toScreen = screenTransform();
    // The reach goes through this sprite's transform, not the layer's, so the layer's present
    // shift does not feed back into the next one.
    const Rect reach = toScreen.apply(_buttonReach);
    const Rect headsUp = counters().drawnBounds();
    const bool isBelowHeadsUp = reach.x < headsUp.right() && headsUp.x < reach.right();
    const double ceiling = (isBelowHeadsUp ? headsUp.bottom() : 0) + scaleValue(HEADS_UP_GAP);
    const double foot = toScreen.apply(pictureBounds()).bottom();
    // A reach at -40, a ceiling of 10 and a foot at 300 shift the layer down by 50. A reach at 60
    // gives -50, which becomes 0, so the button never rises above its own place.
    _buttonLayer.y = std::max(0.0, std::min(ceiling, foot) - reach.y);
}

void YardBuilding::showCountdown(std::string_view caption, bool hasIcon) {
    _countdown = add<Countdown>(caption, hasIcon);
    _countdown->setPosition(
        {pictureBounds().center().x, pictureBounds().bottom() - scaleValue(_kind.captionRise)});
}

void YardBuilding::startUpgrading(double durationMs) {
    Saved::start_upgrading_building(currentYard().name, _kind.which, nowMs() + durationMs);
    refresh();
}

void YardBuilding::completeUpgrading() {
    playSound("success_sound_exploding_glass_01");
    // Lives to the end of the function, so that what the callback saves falls inside it too; a
    // narrower scope would split the two.
    const SaveTransaction completion;
    const int level = std::min(record().level + 1, BuildingRecord::MAX_LEVEL);
    Saved::upgrade_building(currentYard().name, _kind.which, level);
    refresh();
    _yard.updateRailyard();
    _onUpgraded(level);
}

}  // namespace quorvel
