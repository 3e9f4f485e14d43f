/*
 * Fills a shop strip with one card for each level of a building. A card shows the level's picture,
 * title, time, price and reward, and compares its index with the building's present level to mark
 * the current one or offer the next. Tapping the upgrade button asks for confirmation, and the
 * delivery of that purchase passes the duration to the caller's startUpgrade. Price and duration
 * both come from the building's table entry and the configuration.
 */
#include "yard/buildings/upgrade_cards.h"

#include "engine/core/format.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/dark_bar.h"
#include "widgets/layout.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/shops/purchase.h"
#include "yard/shops/shop_strip.h"

namespace quorvel {
namespace {

constexpr Color CURRENT_COLOR = 0xA9E147;
constexpr double PICTURE_BOTTOM = 196;
constexpr double PICTURE_HEIGHT = 134;

// The level must have a duration member, which the lowest level of each building lacks. Without a
// loaded configuration the defaults of Configuration apply.
double durationOf(const BuildingKind::Level& level) {
    return model().config.value_or(Configuration{}).*level.duration;
}

std::string durationText(const BuildingKind::Level& level) {
    // The built-in text stands in until a configuration is there. A level without a duration goes
    // on to show 0h 0m 0s.
    if (level.duration && !model().config) return std::string(level.builtInDurationText);
    const ClockParts time = clockParts(level.duration ? durationOf(level) : 0);
    return fmt::format("{}h {}m {}s", time.hours, time.minutes, time.seconds);
}

class BuildingUpgradeIcon : public ShopTile {
public:
    BuildingUpgradeIcon(const BuildingKind& kind, int index, std::function<void()> onUpgrade)
        : ShopTile(std::string(kind.cardId) + std::to_string(index)) {
        const BuildingKind::Level& level = kind.levels.at(index);
        addPicture(level.picture);
        addLine(level.title, 16, 8);
        addTerms(level);
        if (kind.which != Building::main) {
            addLine("Reward:", 16, 202);
            addLine(level.benefit, 14, 226).setColor(GOLD);
        } else if (index > 0) {
            // Level 0 of the main building has an empty pay entry, so its card has no reward
            // lines.
            addRecurringReward(MAIN_BUILDING_PAY.at(index));
        }

        const int present = currentYard().building(kind.which).level;
        if (index == present) addLine("Current building", 16, 265).setColor(CURRENT_COLOR);
        // Just the next level can be bought: at level 1, card 0 gets no mark, card 1 is the
        // current one and card 2 has the button. At the top level no card has one.
        if (index == present + 1) onStripTap(addButton("Upgrade", Button::SMALL, 254), std::move(onUpgrade));
    }

private:
    void addPicture(std::string_view picture) {
        // Scaled by height, so pictures of any width reach from 62 to 196 points down the card.
        auto& view = add<Picture>(picture, Height{PICTURE_HEIGHT});
        view.alignCenterX(scaleValue(SIZE.width / 2));
        view.alignBottom(scaleValue(PICTURE_BOTTOM));
    }

    void addTerms(const BuildingKind::Level& level) {
        auto& time = add<TextField>(durationText(level), plainText(14));
        time.setPosition(scaleValue(Point{11, 40}));
        // The bar's bounds are used to set the price level with the time. The lowest level costs 0
        // and shows no price.
        const Rect box = addDarkBar(time).bounds();
        if (level.price > 0) add<PriceTag>(level.price, 16).setPosition({scaleValue(144), box.center().y});
    }

    void addRecurringReward(const MainBuildingPay& pay) {
        addLine(fmt::format("Reward (every {}m):", pay.waitMinutes), 16, 202);
        const auto at = [](double across) { return scaleValue(Point{across, 238}); };
        add<TextField>(fmt::format("+{}", pay.recurring.stars), plainText(16)).centerOn(at(42));
        add<Picture>("star", 25).centerOn(at(69));
        add<TextField>(fmt::format("+{}", pay.recurring.coins), plainText(16)).centerOn(at(118));
        add<Picture>(STILL_COIN, 70).centerOn(at(156));
    }
};

}  // namespace

void showUpgradeCards(RailYard& yard, const BuildingKind& kind,
                      const std::function<void(double)>& startUpgrade) {
    ScrollStrip& strip = openShopStrip(yard, 10);
    for (int index = 0; index <= BuildingRecord::MAX_LEVEL; ++index) {
        const BuildingKind::Level& level = kind.levels.at(index);
        // The level is held by reference, so the kind must outlive the cards, as the constants of
        // the building table do. startUpgrade is copied because the tap comes after this function
        // has returned.
        strip.addItem<BuildingUpgradeIcon>(kind, index, [&yard, &level, startUpgrade] {
            playSound("pop_02e");
            // The duration is looked up on delivery, so a configuration that arrives while the
            // question is open still counts. The button exists from index 1 up, where each level
            // has a duration.
            confirmPurchase(yard, {.question = "Upgrade to the next level?",
                                   .price = level.price,
                                   .sound = "iron crossbar small engage 02",
                                   .deliver = [&level, startUpgrade] { startUpgrade(durationOf(level)); },
                                   .refusal = notEnoughCoinsFor(level.price)});
        });
    }
}

}  // namespace quorvel
