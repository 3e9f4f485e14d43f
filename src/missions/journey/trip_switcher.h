#pragma once

#include "missions/journey/alerter.h"
#include "missions/journey/journey.h"
#include "missions/journey/speed_up_offers.h"

namespace quorvel {

/// The journey of every mission chain. It can be sped up, and road locomotives have an alerter to answer.
class Trip_Switcher : public Journey {
public:
    Trip_Switcher();

private:
    void init() override;
    void onTimerTick() override;
    void initializeLevelComplete() override;

    void speedUp();
    void showAlerter();

    bool _isLongTrip = false;
    bool _isSpeedUpTriggered = false;
    Ref<SpeedUpOffers> _offers;
    Ref<Alerter> _alerter;
};

}  // namespace quorvel
