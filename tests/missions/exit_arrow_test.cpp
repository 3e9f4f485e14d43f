/*
 * Plays whole chains of stages on several screen shapes and judges the green arrow that shows the
 * train its way out. ArrowTest restarts the app on an empty save with a chosen locomotive.
 * ExitArrow then lets the player drive on to the yard and, at each exit with an arrow, checks that
 * the arrow is on the screen, along the track and clear of the controls on show. The last test
 * watches a single stage frame by frame instead, because there the arrow also appears between two
 * cuts.
 */
#include "missions/stage_fixture.h"
#include "widgets/counters.h"

namespace quorvel {
namespace {

class ArrowTest : public StageTest {
protected:
    // The order matters: the running app is killed before its storage and screen are replaced, and
    // the locomotive has to be saved and made current before startAt() enters the stage.
    void begin(Size screen, AppState stage, std::string_view locomotiveModel) {
        app.kill();
        app.storage = {};
        app.screen = screen;
        app.arrangeReturningPlayer();
        app.arrange([&] {
            const LocomotiveRecord locomotive = LocomotiveRecord::bought(locomotiveModel);
            Saved::add_locomotive(locomotive, Saved::get_current_yard().name);
            Saved::set_current_locomotive_id(locomotive.id);
        });
        app.startAt(stage);
    }
};

class ExitArrow : public ArrowTest, public testing::WithParamInterface<Size> {
protected:
    /// Plays the chain from its first stage, and looks at each arrow that shows the way out.
    void playChain(AppState chain, std::string_view locomotiveModel) {
        begin(GetParam(), chain, locomotiveModel);
        player.onMoment = [this](AppState stage, Moment moment) {
            // An exit without an arrow is passed over here, so a missing arrow is noticed only
            // through the list of stages at the end of the test.
            if (moment == Moment::exit && player.arrow()) lookAtArrow(stage);
        };
        player.playToYard();
    }

    void lookAtArrow(AppState stage) {
        SCOPED_TRACE(toText(stage));
        signposted.push_back(stage);
        const ALevel& level = player.level();
        // The caller has already checked that there is an arrow; the optional must not be empty
        // here.
        const Direction way = *player.arrow();
        const GreenArrow& arrow =
            way == Direction::forward ? level.controls.greenArrow : level.controls.greenArrowReflect;
        const Rect box = arrow.screenBounds();
        // The overlap with the screen equals the box only if nothing sticks out. On a screen 1024
        // wide, a box from x 1000 to 1040 is cut to 1000 to 1024 and fails.
        EXPECT_TRUE(Rect::at({0, 0}, app.screen).intersection(box) == box) << "off the screen";
        EXPECT_TRUE(liesAlong(player.train().view.screenBounds(), box.center())) << "away from the track";
        const DrivingControls& controls = level.controls;
        const std::initializer_list<std::pair<std::string_view, const DisplayObject*>> controlsOnShow{
            {"switch", &controls.turnONbutton},
            {"switch", &controls.turnOFFbutton},
            {"horn", &controls.whistle},
            {"lever", &controls.panel.lever()},
            {"selector", &controls.panel.selector()},
            {"menu", &level.menu.mainMenuButton()},
            {"mute", &level.menu.muteButton()}};
        for (const auto& [name, control] : controlsOnShow) {
            if (!control->isOnShow()) continue;
            EXPECT_FALSE(control->screenBounds().intersects(box)) << "on the " << name;
        }
        EXPECT_FALSE(counters().drawnBounds().intersects(box)) << "on the counters";
    }

    /// Whether the point lies on the train's track, or just beside it: within the lead unit's height of the
    /// line along the track through the middle of the unit.
    static bool liesAlong(const Rect& unit, Point point) {
        const Point step = TrackDiagonal::step(Direction::forward);
        const Point middle = unit.center();
        // Follows the track's slope from the unit's middle to the point's x. With a slope of -0.5,
        // a middle at (500, 400) and a point at x 700, the line is at y 300, so a unit 60 high
        // accepts y from 240 to 360.
        const double onLine = middle.y + (point.x - middle.x) * step.y / step.x;
        return std::abs(point.y - onLine) <= unit.height;
    }

    std::vector<AppState> signposted;
};

TEST_P(ExitArrow, LiesOnTheWayOutOnScreenAndClearOfTheControls) {
    for (const AppState chain : SWITCHER_CHAINS) playChain(chain, LOCO_ALCO_C415);
    for (const AppState chain : ROAD_SWITCHER_CHAINS) playChain(chain, LOCO_GE_ES44C4);
    // Without this the test would pass if no arrow ever appeared. Further stages may be signposted
    // too, and one seen in several chains does no harm.
    EXPECT_THAT(signposted,
                testing::IsSupersetOf({APP_STATE_LEVEL_MI_1, APP_STATE_LEVEL_ONY_1, APP_STATE_LEVEL_ONY_3,
                                       APP_STATE_LEVEL_RS_2, APP_STATE_LEVEL_RS_3, APP_STATE_LEVEL_SB_2,
                                       APP_STATE_LEVEL_TCE_1, APP_STATE_LEVEL_CL_2, APP_STATE_LEVEL_RB_2,
                                       APP_STATE_LEVEL_RB_3}));
}

std::string nameOf(const testing::TestParamInfo<Size>& screen) {
    // GoogleTest wants parameter names without spaces or punctuation, hence At1024x768.
    return fmt::format("At{}x{}", screen.param.width, screen.param.height);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ExitArrow,
                         testing::Values(Size{1024, 768}, Size{1136, 640}, Size{1920, 1080},
                                         Size{2400, 1080}),
                         nameOf);

using WayToTheNextCut = ArrowTest;

/// The names of the cars and stop lines on the tracks that lie under the box.
std::vector<std::string> standingUnder(const ALevel& level, const Rect& box) {
    std::vector<std::string> under;
    for (const Sprite* layer : {&level.world.on_tracks_behind_train, &level.world.on_tracks_after_train}) {
        layer->forEachDescendant([&](const DisplayObject& standing) {
            const bool isPicture = dynamic_cast<const Picture*>(&standing) != nullptr;
            // Hidden pictures don't count, so a stop line that has been taken off show is no
            // obstacle to the arrow.
            if (isPicture && standing.isOnShow() && standing.screenBounds().intersects(box))
                under.push_back(standing.name);
        });
    }
    return under;
}

// Between two cuts of the big squad the arrow points back down a track on which a cut and its stop line wait.
TEST_F(WayToTheNextCut, LiesClearOfTheCutAndItsStopLine) {
    for (const Size screen : {Size{1024, 768}, Size{1136, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        begin(screen, APP_STATE_LEVEL_BS_1, LOCO_GE_ES44C4);
        const ALevel& level = player.level();
        const GreenArrow& arrow = level.controls.greenArrow;
        int looks = 0;
        bool wasOnShow = false;
        player.level().onEnterFrame([&] {
            // Looks only on the frame in which the arrow appears, so an arrow that stays for many
            // frames counts once. The final count of two proves that both appearances were
            // examined.
            if (arrow.isOnShow() && !wasOnShow) {
                ++looks;
                EXPECT_THAT(standingUnder(level, arrow.screenBounds()), testing::IsEmpty());
            }
            wasOnShow = arrow.isOnShow();
        });
        player.playStage();
        EXPECT_EQ(looks, 2);
    }
}

}  // namespace
}  // namespace quorvel
