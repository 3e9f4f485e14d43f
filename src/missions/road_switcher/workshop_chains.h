#pragma once

#include "missions/pattern/mission_stage.h"
#include "missions/road_switcher/crane.h"
#include "missions/road_switcher/locomotive_caption.h"
#include "widgets/hopper.h"

// The two chains of a single stage, in which the locomotive itself is worked on.
namespace quorvel {

/// Turbo charging: a crane brings the charger, and taps fit it. Its pay is fixed.
class TCE_1_ver_2 : public MissionStage {
public:
    void advanceTime(double seconds) override;

private:
    bool needsMissionAtlas() const override { return true; }
    void init() override;
    Tween& announce(std::string_view message);
    void showTurboChargerController();
    void onChargerArrived();
    void onLocomotiveTap();
    void afterInstall();

    Ref<Crane> _crane;
    /// On show until the charger has arrived.
    Ref<CraneButtons> _craneButtons;
    Ref<LocomotiveCaption> _status;
    Hopper _hopper;
    int _tapCount = 0;
};

/// Mechanical inspection: five checks of ten taps each.
class MI_1 : public MissionStage {
    void init() override;
    void beginInspection();
    void showCheck(std::size_t index);
    void onTrainTap();

    Ref<LocomotiveCaption> _status;
    Ref<DisplayObject> _hand;
    std::size_t _tapCount = 0;
};

}  // namespace quorvel
