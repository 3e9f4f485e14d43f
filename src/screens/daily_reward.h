#pragma once

#include "model/reward_streak.h"
#include "screens/day_panel.h"
#include "screens/photo_screen.h"

namespace quorvel {

/// The week of rewards, with today's to claim.
class DailyReward : public APhotoScreen {
public:
    DailyReward();

private:
    void build(bool hasPhoto) override;
    /// Gives the bounds of the week's strip.
    Rect addWeek();
    void addCountdown(double bottom);
    void claim();

    DailyOffer _offer;
    Ref<DayPanel> _today;
};

}  // namespace quorvel
