/*
 * Shows the week's rewards as a row of panels, lets the player claim today's, and then starts a
 * level. Building fetches the offer first, because the panels, the countdown and the claim all
 * read it. The row is laid out next, the button hangs below it, and the countdown sits above the
 * button.
 */
#include "screens/daily_reward.h"

#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "engine/runtime.h"
#include "model/saved/progress.h"
#include "platform/platform.h"
#include "screens/screen_parts.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

/// Each panel is this much narrower than a seventh of the screen.
constexpr double PANEL_NARROWING = 20;
constexpr double PANEL_GAP = 10;
constexpr double BOB_HEIGHT = 20;
constexpr double BOB_SECONDS = 1;
constexpr double GAP_ABOVE_CLAIM = 100;
constexpr double GAP_BELOW_COUNTDOWN = 20;
constexpr double SECONDS_AFTER_CLAIM = 2;
constexpr const char* NEXT_REWARD_IN = "Next reward in: ";

}  // namespace

DailyReward::DailyReward()
    : APhotoScreen("Preparing daily reward.", platform().settings.addresses.dailyRewardPicture,
                   "pexels-photo-258510") {}

// The photo is only decoration here: the reward can be claimed without it.
void DailyReward::build(bool /*hasPhoto*/) {
    showHeader("Daily Reward\nYou can claim your reward!");
    _offer = offerDailyReward();
    const Rect week = addWeek();

    auto& button =
        addCenteredButton(*this, "Claim", week.bottom() + scaleValue(GAP_ABOVE_CLAIM), Button::SMALL);
    keepOnScreen(button);
    button.onTap([this, &button] {
        // The button goes before the claim is made, so a second tap cannot claim again.
        button.dispose();
        claim();
    });
    addCountdown(button.y - scaleValue(GAP_BELOW_COUNTDOWN));
}

Rect DailyReward::addWeek() {
    auto& week = add<Sprite>();
    // At a scale of 1, seven days on a screen 1400 wide give panels of 180. They start at 0, 190
    // and so on up to 1140, and the row ends at 1320.
    const double panelWidth = screenWidth() / DAILY_REWARD_DAYS - scaleValue(PANEL_NARROWING);
    for (int day = 1; day <= DAILY_REWARD_DAYS; ++day) {
        auto& panel = week.add<DayPanel>(day, dailyRewardCoins(day), panelWidth);
        panel.x = (day - 1) * (panelWidth + scaleValue(PANEL_GAP));
        if (day < _offer.day) panel.markClaimed();
        // The offered day must lie within the week, since only this line sets the panel that is
        // animated below and used by the claim.
        if (day == _offer.day) _today = panel;
    }
    week.centerOn(screenCenter());
    frameClock().tween(*_today, BOB_SECONDS).to(_today->y, -scaleValue(BOB_HEIGHT)).reverse().forever();
    return week.bounds();
}

void DailyReward::addCountdown(double bottom) {
    auto& label = add<TextField>(NEXT_REWARD_IN, TextStyle{.size = scaleValue(18), .outline = true},
                                 Size{screenWidth(), 0});
    label.alignBottom(bottom);
    // The time is copied into the callback and compared with the clock on each run, so late ticks
    // do not add up to an error.
    frameClock().every(label, 1, [&label, revealTime = _offer.revealTime] {
        const double msLeft = revealTime - nowMs();
        label.setText(msLeft > 0 ? NEXT_REWARD_IN + formatCountdown(msLeft)
                                 : "Your reward is ready to claim");
    });
}

void DailyReward::claim() {
    playSound("claim");
    // The bobbing has to stop first, or it would move the panel again after the reset. Zero is the
    // panel's resting height within the row.
    frameClock().removeTweens(*_today);
    _today->y = 0;
    _today->markClaimed();
    claimDailyReward(_offer.day);
    // The player asked to play, and gets to even if something else closes this screen meanwhile.
    frameClock().delayCall(Runtime::getInstance().stage(), SECONDS_AFTER_CLAIM, goTo(APP_STATE_LEVEL_START));
}

}  // namespace quorvel
