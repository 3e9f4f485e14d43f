/*
 * Turns a finished work into queued popups that pay coins, stars and score. The number of times
 * the destination was served is looked up in a table of milestones; failing a match, a chest run
 * queues its chest. A milestone reached on a chest run queues the chest only after its reward is
 * claimed. Opening a popup pays nothing: the payment sits in the claim button's handler, which the
 * milestone and the opened chest share.
 */
#include "yard/fleet/return_rewards.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

struct Reward {
    int coins = 0;
    int stars = 0;
    int score = 0;
};

struct Milestone {
    int timesServed;
    std::string_view rank;
    Reward reward;
};

// Matched by equality: the 20th service gives 3000 coins, 5 stars and 5 score, while the 19th and
// the 21st match nothing.
constexpr std::array MILESTONES{
    Milestone{10, "level 1", {.coins = 1000, .stars = 2, .score = 1}},
    Milestone{20, "level 2", {.coins = 3000, .stars = 5, .score = 5}},
    Milestone{30, "expert", {.coins = 10000, .stars = 10, .score = 10}},
};

constexpr double CHEST_AFTER_MILESTONE_SECONDS = 1;
constexpr double CHEST_WIDTH = 130;
constexpr double CHEST_ABOVE_BOTTOM = 77;

/// Coins, stars and score side by side, each after its picture.
Sprite& addRewardRow(PopupPanel& panel, const Reward& reward, double points) {
    struct Entry {
        std::string_view picture;
        double pictureWidth;
        /// Without the picture's clear margin.
        double seenWidth;
        int amount;
    };
    auto& row = panel.add<Sprite>();
    double left = 0;
    // Spacing goes by the seen width, 29 points for the coin against 80 drawn, so that clear
    // margins don't spread the row.
    for (const Entry& entry : {Entry{STILL_COIN, 80, 29, reward.coins}, Entry{"star", 27, 27, reward.stars},
                               Entry{"ranking", 34, 34, reward.score}}) {
        row.add<Picture>(entry.picture, entry.pictureWidth)
            .centerOn({left + scaleValue(entry.seenWidth) / 2, 0});
        auto& amount = row.add<TextField>(formatGrouped(entry.amount), plainText(points));
        amount.alignCenterY(0);
        amount.x = left + scaleValue(entry.seenWidth + 7);
        left = amount.bounds().right() + scaleValue(26);
    }
    // The loop leaves a gap after the last amount, which is taken off before centring: a left of
    // 226 with a gap of 26 makes a row 200 wide that starts 100 left of the centre.
    row.x = panel.frame().center().x - (left - scaleValue(26)) / 2;
    return row;
}

PopupButton claimButton(
    RailYard& yard, const Reward& reward, std::function<void()> afterwards = [] {}) {
    // Keeps its own copy of the reward, since the caller's may be a local that is gone by the time
    // of the tap. The score is recalculated after all three additions, and the follow-up runs
    // last.
    const auto claim = [&yard, reward, afterwards = std::move(afterwards)] {
        yard.closePopup();
        playSound("claim");
        const SaveTransaction payment;
        Saved::update_coins(reward.coins);
        Saved::update_stars(reward.stars);
        Saved::update_score(reward.score);
        RailYard::calculateScore();
        afterwards();
    };
    return {"Claim", claim, Button::SMALL_GREEN, /*clicks=*/false};
}

Picture& addChest(PopupPanel& panel, std::string_view picture) {
    auto& chest = panel.add<Picture>(picture, CHEST_WIDTH);
    chest.alignCenterX(panel.frame().center().x + scaleValue(10));
    chest.alignBottom(panel.frame().bottom() - scaleValue(CHEST_ABOVE_BOTTOM));
    return chest;
}

void openChest(RailYard& yard) {
    playSound("chest");
    // Rolled once, so the amounts shown are the amounts paid.
    Reward contents{.coins = rng().integer(100, 5000)};
    contents.score = rng().integer(1, 5);
    contents.stars = rng().integer(1, 10);

    PopupPanel& panel =
        yard.popups.show({.ribbon = "Chest reward", .buttons = {claimButton(yard, contents)}});
    // The chest rises and fades from 0.8 to 1.3 seconds; the row and the claim button appear from
    // 1 to 1.5 seconds.
    MAIN_JUGGLER()
        .tween(addChest(panel, "claim-chest-opened"), 0.5)
        .moveBy({0, -scaleValue(50)})
        .fadeTo(0)
        .delay(0.8);
    Sprite& row = addRewardRow(panel, contents, 18);
    row.y = panel.room().center().y;
    for (Sprite* late : {&row, static_cast<Sprite*>(&panel.button(0))}) {
        late->alpha = 0;
        MAIN_JUGGLER().tween(*late, 0.5).fadeTo(1).delay(1);
    }
}

void claimChest(RailYard& yard) {
    playSound("chest");
    const PopupButton open{"Open", [&yard] { openChest(yard); }, Button::SMALL, /*clicks=*/false};
    addChest(yard.popups.show({.ribbon = "Chest", .buttons = {open}}), "claim-chest-closed");
    // Stamped when the closed chest is shown, not when it is opened, so a dismissed chest counts
    // too.
    Saved::update_chest_opened_time(currentYard().name, nowMs());
}

void queueChest(RailYard& yard) {
    yard.popupQueue.add([&yard] { claimChest(yard); });
}

void claimReward(RailYard& yard, const std::string& destination, const Milestone& milestone) {
    playSound("claim");
    const auto afterwards = [&yard, isChest = destination == CHEST_DESTINATION] {
        if (isChest)
            MAIN_JUGGLER().delayCall(yard, CHEST_AFTER_MILESTONE_SECONDS, [&yard] { queueChest(yard); });
    };
    PopupPanel& panel = yard.popups.show(
        {.ribbon = "Congratulations", .buttons = {claimButton(yard, milestone.reward, afterwards)}});
    const Rect room = panel.room();
    const std::string text =
        fmt::format("You have achieve {} at the {}. Claim your reward.", milestone.rank, destination);
    const TextStyle style{.size = evenSize(16), .outline = true, .shrinkToFit = true};
    panel.add<TextField>(text, style, Size{room.width, room.height / 2})
        .setPosition(room.topLeft() + Point{0, scaleValue(10)});
    addRewardRow(panel, milestone.reward, 16).y = room.y + room.height * 3 / 4;
}

}  // namespace

void queueReturnRewards(RailYard& yard, const std::string& destination) {
    const auto* milestone =
        std::ranges::find(MILESTONES, currentYard().timesServed(destination), &Milestone::timesServed);
    if (milestone != MILESTONES.end()) {
        // The destination is copied because the popup may open after this call has returned; the
        // milestone pointer stays valid, as the table is constant.
        yard.popupQueue.add([&yard, destination, milestone] { claimReward(yard, destination, *milestone); });
    } else if (destination == CHEST_DESTINATION) {
        queueChest(yard);
    }
}

}  // namespace quorvel
