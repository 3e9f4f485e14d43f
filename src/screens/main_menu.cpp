/*
 * Builds the menu that starts play and leads to the leaderboard, history and credits. The
 * constructor lays the buttons out from the top down, taking each row's position from the measured
 * size of the row above. They share one sprite, so that the introduction can hide them together.
 * The social icon is a child of the menu itself and so stays in view while they are hidden. The
 * introduction's button removes the panel, shows the choices again and puts the icon back.
 */
#include "screens/main_menu.h"

#include "model/navigator.h"
#include "model/reward_streak.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "screens/screen_parts.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double PLAY_TOP = 140;
constexpr double GAP_BELOW_PLAY = 60;
/// Between rows, and between each column and the middle of the screen.
constexpr double GAP = 30;
constexpr double ICON_SIZE = 50;
constexpr double ICON_GAP = 20;

constexpr double INTRO_SIDE_MARGIN = 30;
constexpr double INTRO_BOTTOM_MARGIN = 20;
constexpr std::string_view INTRO =
    "Today is the day when your grandfather, an experienced Yardmaster, has retired and entrusted his "
    "heritage to your care – the ZID company in charge of the Bluefield Yard in West Virginia. From now on, "
    "you’ll be running a real Rail Yard and working for the benefit of the United States. Work hard and "
    "strenuously, and develop the company by taking over other rail yards and buying engines.";

// The connection is tested before any state changes, so an offline tap goes to networkInterrupted
// and reaches neither the daily reward nor the level start.
void play() {
    if (!platform().reachability.isReachable()) return game().networkInterrupted();
    game().setState(isDailyRewardDue() ? APP_STATE_DAILY_REWARD : APP_STATE_LEVEL_START);
}

}  // namespace

MainMenu::MainMenu() {
    platform().gameServices.unlock(Achievement::main_menu_visit);
    add<SplashBackground>();
    auto& choices = add<Sprite>();
    const double middle = screenCenter().x;

    const auto& playButton = addCenteredButton(choices, "Play", scaleValue(PLAY_TOP)).onClick(play);
    const double secondRow = playButton.bounds().bottom() + scaleValue(GAP_BELOW_PLAY);
    const double thirdRow = secondRow + playButton.height() + scaleValue(GAP);

    auto& ranking = choices.add<Button>("Ranking").onClick([] { platform().gameServices.showLeaderboard(); });
    // Its right edge lies one gap left of the middle, so its own width is subtracted. With the
    // right column one gap beyond the middle, the columns stand 60 points apart.
    ranking.setPosition({middle - scaleValue(GAP) - ranking.width(), secondRow});
    auto& cup = choices.add<Picture>("ranking", Height{ICON_SIZE});
    cup.setPosition({ranking.x - scaleValue(ICON_GAP) - cup.width(), secondRow});

    const double rightColumn = middle + scaleValue(GAP);
    choices.add<Button>("History").onClick(goTo(APP_STATE_HISTORY)).setPosition({rightColumn, secondRow});
    if (model().config) {
        choices.add<Button>("Credits").onClick(goTo(APP_STATE_CREDITS)).setPosition({rightColumn, thirdRow});
    }

    // With a config, Credits fills the third row on the right and the icon sits under Ranking.
    // Without one the icon has the row to itself and takes the middle.
    DisplayObject* social = addSocialIcon(model().config ? ranking.bounds().center().x : middle, thirdRow);
    if (!SharedObjectModel::test_and_set(IS_INTRO_SHOWED)) showIntro(choices, social);
}

DisplayObject* MainMenu::addSocialIcon(double centerX, double top) {
    const std::string& page = platform().settings.addresses.socialPage;
    if (page.empty()) return nullptr;
    auto& social = add<Picture>("FB-fLogo-Blue-broadcast-2", ICON_SIZE);
    social.alignCenterX(centerX);
    social.y = top;
    social.onTap(openPage(page));
    return &social;
}

void MainMenu::showIntro(Sprite& choices, DisplayObject* social) {
    choices.visible = false;
    auto& intro = add<Sprite>("intro");
    const Rect panel = addReadingPanel(intro, "WELCOME", evenSize(18));

    const TextStyle style{.size = std::floor(scaleValue(17)), .horizontal = Align::start};
    // The margin comes off once for each side, so the 500-point panel leaves 440 points for the
    // text.
    const Size box{panel.width - 2 * scaleValue(INTRO_SIDE_MARGIN), panel.height};
    intro.add<TextField>(INTRO, style, box).centerOn(panel.center());

    // The social icon stays usable, so it steps out from behind the panel.
    const Point socialHome = social ? social->position() : Point{};
    if (social) {
        social->alignRight(panel.x - scaleValue(ICON_GAP));
        social->alignBottom(panel.bottom());
    }

    // The top of 0 is only a placeholder, because the next line aligns the button by its bottom
    // edge.
    auto& gotIt = addCenteredButton(intro, "Got it", 0, Button::SMALL);
    gotIt.alignBottom(panel.bottom() - scaleValue(INTRO_BOTTOM_MARGIN));
    gotIt.onClick([&intro, &choices, social, socialHome] {
        intro.dispose();
        choices.visible = true;
        if (social) social->setPosition(socialHome);
    });
}

}  // namespace quorvel
