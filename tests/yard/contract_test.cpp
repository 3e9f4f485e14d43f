/*
 * Follows a contract in the yard from signing, through fetching wood and sending it off, to its
 * expiry, and checks that both errands are refused while staff or engine are away. The first test
 * is one long sequence in which each step builds on the coins, wood and clock left by the one
 * before. Reminders are checked along the way, as the contract's stage changes their delay.
 */
#include "yard/contract/contract_terms.h"
#include "yard/yard_fixture.h"

namespace quorvel {
namespace {

using Contract = YardTest;

TEST_F(Contract, IsSignedServedAndLeftToExpire) {
    open({.coins = 49999});
    app.tap("contarcts-add");
    EXPECT_TRUE(app.showsTextWith("Charleston"));
    app.tap("SIGN");
    EXPECT_TRUE(app.showsTextWith("(50,000)"));
    app.tap("GOT IT");
    // Makes exactly 50,000, which signing spends in full, so the 2400 found later is the
    // transport's pay alone.
    Saved::update_coins(1);
    app.tap("contarcts-add");
    tapAndExpectOneCommit("SIGN");
    EXPECT_TRUE(app.shows("0/4"));
    app.tap("contarcts-add");
    EXPECT_TRUE(app.shows("List of signed contract:") && !app.shows("SIGN"));
    app.tap("dim");
    ASSERT_EQ(app.notifications.reminders.size(), 1);
    EXPECT_EQ(app.notifications.reminders.begin()->second.delaySeconds, 3 * 3600);

    app.tap("add-button");
    EXPECT_EQ(app.state(), APP_STATE_LEVEL_WD_2);
    EXPECT_TRUE(model().isWoodCollect);
    Saved::update_wood_count(currentYard().name, 4);
    // Sets the clock to exactly one hour after signing, however long the taps before took.
    app.clock.advanceMs(currentYard().contract->signingTime + MS_PER_HOUR - nowMs());
    game().setState(APP_STATE_RAILYARD);
    EXPECT_FALSE(model().isWoodCollect);

    tapAndExpectOneCommit("Send transport");
    EXPECT_EQ(Saved::get_coins(), 2400);
    EXPECT_TRUE(app.shows("Pending:\n03h 00m 00s"));
    EXPECT_FALSE(app.shows("add-button"));
    ASSERT_EQ(app.notifications.reminders.size(), 1);
    EXPECT_EQ(app.notifications.reminders.begin()->second.delaySeconds, 6 * 3600);

    app.clock.advanceMs(3 * MS_PER_HOUR);
    app.run(1);
    EXPECT_TRUE(app.shows("add-button"));
    // A full contract time from here is past the deadline, since signing lies hours back.
    app.clock.advanceMs(CONTRACT_TIME);
    app.waitFor("Your contract has expired!", 2);
    EXPECT_FALSE(currentYard().contract);
    EXPECT_FALSE(app.shows("wood-icon"));
}

TEST_F(Contract, TheErrandAndTheDeliveryNeedAnEngineerAndAnEngine) {
    struct Case {
        int engineers;
        int wood;
        std::string_view button;
        std::string_view refusal;
    };
    for (const Case& c :
         {Case{1, 0, "add-button", "Too few engineers"}, Case{2, 0, "add-button", "Too few engines"},
          Case{1, 4, "Send transport", "Too few engineers"},
          Case{2, 4, "Send transport", "Too few engines"}}) {
        // The train sent to Princeton takes up one engineer and the engine: with 1 engineer nobody
        // is left, with 2 only the engine is missing.
        open({.engineers = c.engineers}, [&] {
            Saved::sign_yard_contracts(currentYard().name, {.id = "1", .deadline = nowMs() + CONTRACT_TIME});
            Saved::update_wood_count(currentYard().name, c.wood);
            sendAway(0, MS_PER_HOUR, "Princeton");
        });
        app.tap(c.button);
        EXPECT_TRUE(app.shows(c.refusal)) << c.button;
        EXPECT_EQ(Saved::get_woods(currentYard().name), c.wood);
    }
}

}  // namespace
}  // namespace quorvel
