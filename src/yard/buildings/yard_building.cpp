#include "yard/buildings/yard_building.h"

#include "engine/core/wall_clock.h"
#include "widgets/asset_model.h"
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

}  // namespace

YardBuilding::YardBuilding(RailYard& yard, const BuildingKind& kind, std::function<void(int)> onUpgraded)
    : _yard(yard),
      _kind(kind),
      _onUpgraded(std::move(onUpgraded)),
      _picture(add<Picture>(kind.levels.at(record().level).picture, kind.width)),
      _buttonLayer(add<Sprite>()) {
    _picture.touchable = false;
    _picture.setPosition(YardLayout::buildingPlace(yard.world.tracks, kind.which));
    refresh();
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
    Tween& hop = MAIN_JUGGLER().tween(button, HOP_SECONDS).moveBy({0, -scaleValue(HOP_HEIGHT)});
    hop.ease(Ease::inOutElastic).delay(HOP_PAUSE).repeatDelay(HOP_PAUSE).reverse().forever();
    button.onTap([this] {
        playSound("pop_02e");
        showUpgradeCards(_yard, _kind, [this](double durationMs) { startUpgrading(durationMs); });
    });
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
    const SaveTransaction completion;
    const int level = std::min(record().level + 1, BuildingRecord::MAX_LEVEL);
    Saved::upgrade_building(currentYard().name, _kind.which, level);
    refresh();
    _yard.updateRailyard();
    _onUpgraded(level);
}

}  // namespace quorvel
