#include "missions/switcher/switchback/point_lever.h"

#include <array>

#include "engine/display/quad.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

using Part = SwitchbackPhysics::Part;

struct PointLook {
    std::string_view closed;
    std::string_view open;
    bool isOnRight = false;
    /// From the screen's edge on its side, and from the scene's top.
    Point lever;
};

/// The levers hang beside the tails and above the tracks that lead into them, clear of every car on its way
/// down, and below the coin counter on the widest screens.
constexpr auto LOOKS = std::to_array<PointLook>({
    {"switch-A-close", "switch-A-open", true, {150, 88}},
    {"switch-B-close", "switch-B-open", false, {100, 150}},
    {"switch-C-close", "switch-C-open", true, {100, 265}},
});

constexpr std::string_view CLOSED_LEVER = "direction-selector-forward";
constexpr std::string_view OPEN_LEVER = "direction-selector-backward";
constexpr Height LEVER_HEIGHT{96};
constexpr Size TAP_AREA{200, 150};

constexpr double BUSY_SECONDS = 4;

}  // namespace

PointLever::PointLever(SwitchbackPhysics& physics, int point, Sprite& railLayer)
    : _physics(physics),
      _point(point),
      _rails(railLayer.add<Picture>(LOOKS.at(point).closed, ModelLocator::GAME_ORG_WIDTH)),
      _lever(add<Picture>(CLOSED_LEVER, LEVER_HEIGHT)) {
    const PointLook& look = LOOKS.at(point);
    _lever.setPosition(scaleValue(look.lever));
    if (look.isOnRight) _lever.alignRight(screenWidth() - scaleValue(look.lever.x));
    add<Quad>(scaledSize(TAP_AREA.width, TAP_AREA.height), WHITE, 0).centerOn(_lever.bounds().center());
    onTap([this] { onSwitchTap(); });
}

void PointLever::onSwitchTap() {
    playSound("metal lever movement 35");
    _isOpen = !_isOpen;
    _rails.setTexture(texture(_isOpen ? LOOKS.at(_point).open : LOOKS.at(_point).closed));
    _lever.setTexture(texture(_isOpen ? OPEN_LEVER : CLOSED_LEVER));
    _physics.lay(Part::switchPiece, _point, _isOpen);
    layTail();
}

void PointLever::occupySection() {
    _isSectionBusy = true;
    MAIN_JUGGLER().delayCall(*this, BUSY_SECONDS, [this] {
        _isSectionBusy = false;
        layTail();
    });
}

void PointLever::layTail() {
    // The tail would come down on the car that is turning round under it.
    if (!_isSectionBusy) _physics.lay(Part::tail, _point, !_isOpen);
}

}  // namespace quorvel
