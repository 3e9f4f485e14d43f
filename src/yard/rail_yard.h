#pragma once

#include "level/level.h"
#include "yard/buildings/buildings.h"
#include "yard/contract/wood_contract.h"
#include "yard/fleet/fleet.h"
#include "yard/fleet/locomotive_details.h"
#include "yard/fleet/use_train_mode.h"
#include "yard/hud/side_buttons.h"
#include "yard/hud/yard_hud.h"
#include "yard/hud/yard_title.h"
#include "yard/maps/yard_maps.h"
#include "yard/popup_queue.h"
#include "yard/scenery/outskirts.h"
#include "yard/scenery/scenery.h"
#include "yard/visitors/guest_trains.h"
#include "yard/visitors/main_line_trains.h"
#include "yard/visitors/signal_pins.h"

namespace quorvel {

/// The player's home between missions. It is rebuilt from the saved yard at every entry, and only wires its
/// components together.
class RailYard final : public ALevel {
public:
    PopupQueue popupQueue{popups};
    YardTitle& title = add<YardTitle>();
    YardHud& hud = iconsContainer.add<YardHud>(*this);
    WoodContract& contract = iconsContainer.add<WoodContract>(*this);
    SideButtons& sideButtons = iconsContainer.add<SideButtons>();
    Fleet fleet{*this};
    LocomotiveDetails details{*this};
    UseTrainMode useTrainMode{*this};
    YardMaps maps{*this};
    // In the order in which they are drawn.
    Scenery scenery{world};
    Outskirts outskirts{world};
    Buildings buildings{*this};
    RewardLayer& rewards = world.objectsAboveContainer.add<RewardLayer>(world, cash);
    GuestTrains guests{*this};
    MainLineTrains mainLine{*this};
    SignalPins signalPins{*this};

    /// Shows the heads-up display as the saved yard and the mode stand now.
    void refreshHud();
    /// Hides the title and the heads-up layer for a popup that fills the screen, until the popups close.
    void hideHud();
    /// Rebuilds the scenery from the saved yard, and the scores with it.
    void updateRailyard();

    /// The ninth track has been bought.
    void onJunctionOpened();

    void closePopup() override;
    void showMainMenu() override;
    void hideMainMenu() override;
    void prepareToUseTrain_when_into_yard() override;
    void advanceTime(double seconds) override;

private:
    void preinitialize() override;
    void init() override;
    void start() override;
    void onTimerTick() override;
    void initializeLevelComplete() override;
    void levelComplete() override;
    void onEngineSwitchedOn() override;
    void onThrottleShown() override { sideButtons.hideAll(); }

    void makeGroundDraggable();
    void yardFullyDeveloped();
};

}  // namespace quorvel
