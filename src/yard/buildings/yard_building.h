#pragma once

#include "widgets/picture.h"
#include "yard/buildings/building_table.h"
#include "yard/buildings/countdown.h"

namespace quorvel {

class RailYard;

/// One upgradable building as its saved record stands: picture, upgrade button and countdown.
class YardBuilding : public Sprite {
public:
    /// `onUpgraded` gets the new level; what it saves is committed together with that.
    YardBuilding(RailYard& yard, const BuildingKind& kind, std::function<void(int)> onUpgraded);

    /// In the world.
    Rect pictureBounds() const { return _picture.bounds(); }
    void showButton(bool on) { _buttonLayer.visible = on; }

    /// Shows the time until a moment under a caption of the caller's, while no upgrade runs.
    void showWait(std::string_view caption, double until);
    void hideWait();

    void onTimerTick();

private:
    const BuildingRecord& record() const;
    void refresh();
    void addButton();
    void keepButtonInSight();
    void showCountdown(std::string_view caption, bool hasIcon);
    void startUpgrading(double durationMs);
    void completeUpgrading();

    RailYard& _yard;
    const BuildingKind& _kind;
    std::function<void(int)> _onUpgraded;
    Picture& _picture;
    Sprite& _buttonLayer;
    /// All that the button covers as it hops, in this building's space, unless it has to move out of the way.
    Rect _buttonReach;
    Ref<Countdown> _countdown;
};

}  // namespace quorvel
