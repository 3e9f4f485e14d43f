/*
 * Plays the built program as a user would, with xdotool on a private X server, and checks what it
 * saves and prints. The headless `app` of the fixture goes through the same steps in parallel: it
 * tells where a button is, the click goes to that place in the real window, and the headless app
 * is tapped there too, so that the two stay on the same screen. The tests at the end check the
 * playable shape and the bars around it.
 */
#include "driver/app_test.h"
#include "driver/gallery/scene.h"
#include "engine/assets/resource_directory.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_renderer.h"
#include "level/level.h"
#include "model/saved/progress_decoder.h"
#include "platform/desktop/progress_database.h"
#include "support/private_desktop.h"
#include "support/program_folder.h"

namespace quorvel {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Runs the real program on a private X server. The headless app plays along, and knows where to click.
class Desktop : public AppTest {
protected:
    Words command(const Words& flags, const std::filesystem::path& folder = programFolder()) const {
        Words words{folder / "quorvel", "--data-dir", data.path()};
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    void startGame() {
        // The count is compared with the one before the start, so this also works for a second
        // start in the same folder; a change shows that the new process has written to its
        // database.
        const std::string starts = saved("RUN_COUNT");
        // A small window has small atlases and little to draw, which counts under the sanitizers.
        app.screen = {568, 320};
        program.emplace(command({"--size", "568x320"}));
        ASSERT_TRUE(eventually([&] { return saved("RUN_COUNT") != starts; })) << program->errors();
        app.start();
    }

    std::string saved(const std::string& key) const {
        return ProgressDatabase::read(data / "GAME.sqlite").rows[key];
    }
    bool becomes(const std::string& key, const std::string& value) const {
        return eventually([&] { return saved(key) == value; });
    }

    Progress progress() const {
        return decodeProgress(ProgressDatabase::read(data / "GAME.sqlite").rows).progress;
    }

    static void onWindow(const Words& actions) {
        // `search` leaves the windows it finds on xdotool's stack, and `%1` in the actions stands
        // for the first of them.
        Words words{"xdotool", "search", "--onlyvisible", "--name", "^Quorvel$"};
        words.insert(words.end(), actions.begin(), actions.end());
        outputOf(words);
    }
    /// Moves the pointer to a place of the game's screen, and does something with the left button there.
    void useMouse(Point onScreen, const char* action) const {
        const Point point = letterbox.apply(onScreen);
        onWindow({"mousemove", "--window", "%1", fmt::format("{:.0f}", point.x),
                  fmt::format("{:.0f}", point.y), action, "1"});
    }
    void clickAt(Point point) {
        useMouse(point, "click");
        app.tapAt(point);
    }
    void click(std::string_view text) { clickAt(app.pointOn(app.waitFor(text))); }
    /// For what takes the real game an unknown time to offer: clicks until the value is saved.
    bool clickUntil(Point point, const std::string& key, const std::string& value) {
        app.tapAt(point);
        // The comma operator clicks before each look at the database, while the headless app gets
        // its single tap above.
        return eventually([&] { return useMouse(point, "click"), saved(key) == value; });
    }
    void openThrottle() {
        const ThrottlePanel& panel = app.get<ALevel>().controls.panel;
        const Point grip = app.pointOn(app.waitFor("lever"));
        // useMouse() moves the pointer before it acts, so pressing at the grip and releasing at
        // the place for 100 makes a drag.
        useMouse(grip, "mousedown");
        useMouse({grip.x, panel.fingerYFor(100)}, "mouseup");
        app.drag(grip, {grip.x, panel.fingerYFor(100)});
    }
    void pressEscape() {
        outputOf({"xdotool", "key", "Escape"});
        app.pressBack();
    }

    void expectCleanExit() {
        EXPECT_EQ(program->wait(), EXIT_SUCCESS);
        EXPECT_EQ(program->errors(), "");
    }
    static void expectRefusal(const Words& words, const std::string& reason) {
        ChildProcess refused(words);
        EXPECT_EQ(refused.wait(), EXIT_FAILURE) << reason;
        // MatchesRegex covers the whole output, so this demands exactly one line that begins with
        // the program's name.
        EXPECT_THAT(refused.errors(), AllOf(testing::MatchesRegex("quorvel: [^\n]+\n"), HasSubstr(reason)));
    }

    // Members are destroyed in reverse order, so the program goes before its data folder and its
    // display.
    PrivateDesktop desktop;
    WithoutGpu software;
    TempFolder data;
    Transform letterbox;
    std::optional<ChildProcess> program;
};

TEST_F(Desktop, ANewPlayerClicksThroughToTheFirstMissionQuitsAndFindsTheProgress) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    click("PROCEED");
    ASSERT_TRUE(becomes("IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED", "true"));

    onWindow({"windowsize", "--sync", "%1", "426", "400"});
    // 568x320 fits into 426x400 at 426 / 568 = 0.75. The picture is then 240 high, which leaves
    // (400 - 240) / 2 = 80 above it.
    letterbox = {.a = 0.75, .d = 0.75, .ty = 80};
    for (const char* button : {"PROCEED", "Got it", "History"}) click(button);
    pressEscape();
    click("Play");
    // The button comes only once the picture above it has arrived.
    ASSERT_TRUE(clickUntil(app.pointOn(app.waitFor("Claim")), "COINS", "1000"));
    ASSERT_TRUE(becomes("IS_LOCOMOTIVE_SELECTED", "true"));
    app.run(5);
    ASSERT_TRUE(clickUntil(app.pointOn(app.get("Next")), "FIRST_HTP", "true"));

    pressEscape();
    click("Turn off Cold Start");
    pressEscape();
    clickAt(app.pointOn(app.get<ATrain>().view));
    ASSERT_TRUE(becomes("SECOND_HTP", "true"));
    click("Use");
    click("turn-off");
    ASSERT_TRUE(becomes("FOURTH_HTP", "true"));
    openThrottle();
    ASSERT_TRUE(eventually([&] { return progress().yards.front().locomotives.front().worksDone == 1; }));
    // The first mission explains its red line.
    ASSERT_TRUE(becomes("IS_HTP_REDLINE_SHOWED", "true"));
    // The headless app has its own mission to finish before it can find the next button.
    app.runUntil([&] { return app.state() == APP_STATE_LEVEL_SP_1; });
    pressEscape();
    click("Quit game");
    expectCleanExit();

    letterbox = {};
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (const char* button : {"Play", "+ Tracks 1lvl", "YES"}) click(button);
    ASSERT_TRUE(becomes("COINS", "0"));
    pressEscape();
    for (const char* button : {"Back to menu", "Ranking"}) click(button);
    pressEscape();
    pressEscape();
    click("YES");
    expectCleanExit();

    const YardRecord yard = progress().yards.front();
    EXPECT_EQ(yard.tracks, 2);
    // Fatal, because front() of an empty list is undefined.
    ASSERT_EQ(yard.locomotives.size(), 1);
    EXPECT_EQ(yard.locomotives.front().fuel, 2);
}

TEST_F(Desktop, ClosingTheGameLeavesItsNotificationsWithTheNotifier) {
    desktop.startNotificationServer();
    app.arrangeReturningPlayer();
    // Sets the headless clock to the real time: the saved times will be read by a program that
    // runs on the system's clock, and the locomotive's return must lie an hour ahead there too.
    app.clock.advanceMs(static_cast<double>(std::time(nullptr)) * MS_PER_SECOND - nowMs());
    app.arrange([] {
        SharedObjectModel::add_locomotive_to_work_list(SharedObjectModel::get_current_locomotive_id(),
                                                       nowMs() + MS_PER_HOUR, "Somewhere");
    });
    // The player arranged in the headless app becomes the real program's saved game.
    ProgressDatabase::create(data / "GAME.sqlite", app.storage.rows);
    startGame();
    // Absent while the game runs, so its presence below must come from the closing.
    EXPECT_FALSE(desktop.isOnBus("org.quorvel.Notifier"));

    // SDL reports this signal with the same event as the window's close button.
    program->terminate();
    EXPECT_EQ(program->wait(), EXIT_SUCCESS);
    EXPECT_TRUE(desktop.isOnBus("org.quorvel.Notifier"));
    // The notifier must not have inherited the lock on the data folder.
    startGame();
}

TEST_F(Desktop, BadInputGetsOneLineAndAFailure) {
    expectRefusal(command({"--colour"}), "--colour");
    // Empty, not a number, missing or extra parts, negative, higher than wide, and too large for a
    // 32-bit integer.
    for (const char* size :
         {"", "big", "1136", "1136x", "1136x640x2", "-1136x640", "640x1136", "99999999999x640"}) {
        expectRefusal(command({"--size", size}), "--size");
    }
    expectRefusal(command({"--settings", data / "absent.json"}), "absent.json");
    expectRefusal({programFolder() / "quorvel", "--data-dir", data.write("file", "")}, "not a folder");
    {
        // Confined to this block, so the start below finds the display again.
        const ScopedVariable noDisplay("DISPLAY", "");
        expectRefusal(command({}), "no display");
    }
    startGame();
    // The first program still runs on the same data folder.
    expectRefusal(command({}), "already running");
}

TEST_F(Desktop, AMissingAssetFolderGetsOneLineAndAFailure) {
    for (const char* missing : {"fonts", "textures", "audio", "data"}) {
        const TempFolder copy;
        std::filesystem::copy(programFolder() / "quorvel", copy.path());
        std::filesystem::create_directories(copy / "share/quorvel");
        for (const auto& entry : std::filesystem::directory_iterator(resourceDirectory())) {
            const auto name = entry.path().filename();
            // Links everything but one folder, so that its name is the one the refusal has to
            // give.
            if (name != missing) std::filesystem::create_symlink(entry, copy / "share/quorvel" / name);
        }
        expectRefusal(command({}, copy.path()), missing);
    }
}

// Widths are cut at 20:9 and heights at 4:3: 1080 * 20 / 9 = 2400, and 1080 * 3 / 4 = 810. Shapes
// from one limit to the other stay as they are.
TEST(PlayableScreen, KeepsToTheShapesThatTheGameIsLaidOutFor) {
    EXPECT_EQ(playableScreen({2400, 1080}), (Size{2400, 1080}));
    EXPECT_EQ(playableScreen({1024, 768}), (Size{1024, 768}));
    EXPECT_EQ(playableScreen({3840, 1080}), (Size{2400, 1080}));
    EXPECT_EQ(playableScreen({1080, 1920}), (Size{1080, 810}));
}

// So that its pictures show only what a player can see.
TEST(PlayableScreen, TheAutomaticPlayerTakesItAsTheWindowDoesAndPhotographsItBetweenBars) {
    const TempFolder folder;
    struct Case {
        Size picture;
        Size screen;
        /// Between equal bars of the background, across the whole height or the whole width.
        Rect place;
    };
    // Each bar is half the difference: (2560 - 2400) / 2 = 80 at the sides, and (1024 - 768) / 2 =
    // 128 above and below.
    for (const auto& [picture, screen, place] : {Case{{2560, 1080}, {2400, 1080}, {80, 0, 2400, 1080}},
                                                 Case{{1024, 1024}, {1024, 768}, {0, 128, 1024, 768}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", picture.width, picture.height));
        Studio studio(picture, 1, folder.path());
        studio.app.arrangeReturningPlayer();
        studio.app.start();
        EXPECT_EQ(studio.app.screen, screen);
        studio.shoot("menu");

        const Bitmap shot = Bitmap::load(folder / "menu.png").value();
        ASSERT_EQ((Size{static_cast<double>(shot.width()), static_cast<double>(shot.height())}), picture);
        int barPixels = 0;
        int gamePixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool isBackground = shot.at(x, y) == SdlRenderer::BACKGROUND;
                // The half moves to the pixel's centre, so that a pixel at the edge clearly falls
                // on one side.
                if (place.contains({x + 0.5, y + 0.5})) {
                    gamePixels += isBackground ? 0 : 1;
                } else {
                    barPixels += isBackground ? 1 : 0;
                }
            }
        }
        // Exact, since the bars hold background alone: 160 * 1080 = 172800 pixels in the first
        // case.
        EXPECT_EQ(barPixels, picture.width * picture.height - screen.width * screen.height);
        // Some of the game's own pixels may have the background's colour, hence 99% and not the
        // whole.
        EXPECT_GT(gamePixels, screen.width * screen.height * 0.99);
    }
}

}  // namespace
}  // namespace quorvel
