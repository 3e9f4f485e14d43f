/*
 * Runs the real notifier program on a private desktop and drives it from both ends: NotifierClient
 * schedules and cancels as the game would, and dunstctl counts, clicks and closes what the
 * notification server shows. Each test starts the server first if it needs one, then the game, and
 * may quit and restart the game while the notifier lives on. Waiting is done by polling, because
 * the notifier is a process of its own.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "platform/desktop/notifier_client.h"
#include "support/private_desktop.h"
#include "support/program_folder.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

bool isNotifierRunning() {
    return PrivateDesktop::isOnBus("org.quorvel.Notifier");
}

// The yard's name is in the body and is also the payload, so a test can recognise a notification
// both on screen and after a click.
Notification about(const std::string& yard, int delaySeconds) {
    return {.delaySeconds = delaySeconds, .title = "Quorvel", .body = yard + " is done", .payload = yard};
}

class NotifierTest : public testing::Test {
protected:
    /// The game that a click starts is a script that writes down its flags.
    NotifierClient& startGame() {
        // A second call destroys the earlier client before it builds the new one. In the command,
        // sh takes the path of "flags" as $0, so the flag that the notifier appends becomes $1.
        return game.emplace(
            NotifierClient::Setup{
                .notifierProgram = programFolder() / "quorvel-notifier",
                .dataFolder = folder.path(),
                .gameCommand = {"/bin/sh", "-c", "echo \"$1\" > \"$0\"", folder / "flags"},
                .onClicked = [this](const std::string& payload) { clicks.push_back(payload); }},
            mailbox);
    }
    void quitGame() { game.reset(); }

    // dunstctl ends its answer with a line break, so a count of 2 is compared as "2\n".
    static bool awaitShown(int count) {
        return eventually([&] {
            return outputOf({"dunstctl", "count", "displayed"}) == fmt::format("{}\n", count);
        });
    }
    static void click() { outputOf({"dunstctl", "action"}); }

    SystemClock clock;
    PrivateDesktop desktop;
    TempFolder folder;
    Mailbox mailbox;
    std::vector<std::string> clicks;
    // Declared last so that it is destroyed first, while the mailbox and the clicks it refers to
    // still exist.
    std::optional<NotifierClient> game;
};

TEST_F(NotifierTest, ANotificationArrivesAfterTheGameHasQuitAndAClickStartsTheGame) {
    const ChildProcess& server = desktop.startNotificationServer();
    startGame().schedule(about("B&O <b>Yard", 1));
    quitGame();

    ASSERT_TRUE(awaitShown(1));
    // The server reads a body as markup, so the text must reach it escaped. The payload below must
    // come back raw and as a single argument, despite its space.
    EXPECT_THAT(server.output(), HasSubstr("B&amp;O &lt;b&gt;Yard is done"));
    click();
    EXPECT_TRUE(eventually([&] { return folder.read("flags") == "--notification=B&O <b>Yard\n"; }));
    EXPECT_TRUE(eventually([] { return !isNotifierRunning(); }));
}

TEST_F(NotifierTest, AClickBringsThePayloadToTheRunningGameButNotThatOfAReminder) {
    desktop.startNotificationServer();
    startGame().schedule(about("Bluefield", 0));
    ASSERT_TRUE(awaitShown(1));
    click();
    // The first notification has to be gone before the reminder is awaited, or it would satisfy
    // the next count of 1 itself.
    ASSERT_TRUE(awaitShown(0));
    game->scheduleReminder(1, about("Contract", 0));
    ASSERT_TRUE(awaitShown(1));
    click();

    // A click is handed over through the mailbox, so each poll has to deliver before it counts.
    EXPECT_TRUE(eventually([&] { return mailbox.deliver(), clicks.size() == 2; }));
    EXPECT_THAT(clicks, ElementsAre("Bluefield", ""));
    // The script would have written at least a line break, so empty text means that no second game
    // was started.
    EXPECT_EQ(folder.read("flags"), "");
}

TEST_F(NotifierTest, ALaterRunCancelsEachKindApartFromTheOther) {
    // More than 27 hours, far longer than the test waits.
    constexpr int NEVER = 100'000;
    const ChildProcess& server = desktop.startNotificationServer();
    startGame().schedule(about("Cancelled work", NEVER));
    game->scheduleReminder(-5, about("Cancelled reminder", NEVER));
    quitGame();

    startGame().schedule(about("Cancelled in time", 2));
    game->scheduleReminder(1, about("Cancelled by id", 2));
    game->scheduleReminder(12, about("Cancelled by replacing", 2));
    game->scheduleReminder(12, about("Kept reminder", 2));
    // This drops the work of both runs but no reminder, and cancelReminder(1) then drops one more.
    // Of the second run only the later reminder 12 is left, so the count settles at 1.
    game->cancelAll();
    game->cancelReminder(1);
    ASSERT_TRUE(awaitShown(1));
    game->schedule(about("Kept work", 1));
    // The kept reminder is already on screen and stays there, so together with the kept work the
    // count becomes 2. The reminder still pending from the first run, with id -5, goes here.
    game->cancelAllReminders();
    quitGame();

    ASSERT_TRUE(awaitShown(2));
    EXPECT_THAT(server.output(),
                AllOf(HasSubstr("Kept reminder"), HasSubstr("Kept work"), Not(HasSubstr("Cancelled"))));
    // It ends only when nothing is pending, so the two of the first run are gone as well.
    outputOf({"dunstctl", "close-all"});
    EXPECT_TRUE(eventually([] { return !isNotifierRunning(); }));
}

TEST_F(NotifierTest, WithoutANotificationServerNoNotifierIsLeftRunning) {
    startGame().schedule(about("Bluefield", 600));
    quitGame();
    // Checked without polling: the notifier must be gone by the time the client is destroyed, even
    // with ten minutes left to wait.
    EXPECT_FALSE(isNotifierRunning());
}

}  // namespace
}  // namespace quorvel
