#pragma once

#include <array>
#include <string_view>

#include "model/remote/entities.h"
#include "model/saved/records.h"

namespace quorvel {

/// Everything in which the three upgradable buildings differ. Lengths are points.
struct BuildingKind {
    struct Level {
        std::string_view title;
        std::string_view picture;
        /// What it brings, as its card puts it.
        std::string_view benefit;
        /// Of the upgrade that leads to it.
        int price = 0;
        double Configuration::*duration = nullptr;
        std::string_view builtInDurationText;
    };

    Building which;
    std::string_view cardId;
    std::string_view buttonName;
    double width;
    /// How far above the picture's bottom the upgrade button ends, by level, and the countdown's caption.
    std::array<double, BuildingRecord::MAX_LEVEL> buttonRise;
    double captionRise;
    /// How far the button reaches beyond the picture's right edge, so that a slim tower stays in sight.
    double buttonOverhang;
    std::array<Level, BuildingRecord::MAX_LEVEL + 1> levels;
};

inline constexpr BuildingKind MAIN_BUILDING{
    .which = Building::main,
    .cardId = "main_building_",
    .buttonName = "upgrade-main-building-button",
    .width = 280,
    .buttonRise = {150, 180},
    .captionRise = 150,
    .buttonOverhang = 0,
    .levels = {{
        {"Main building level 1", "railyard-advanced-0-before-upgrade"},
        {"Main building level 2", "railyard-advanced-0", "", 20000,
         &Configuration::main_building_upgrade_time_level_2, "01h 00m 00s"},
        {"Main building level 3", "main-building-level-2", "", 40000,
         &Configuration::main_building_upgrade_time_level_3, "02h 00m 00s"},
    }},
};

inline constexpr BuildingKind TOWER{
    .which = Building::tower,
    .cardId = "tower_building_",
    .buttonName = "upgrade-tower-building-button",
    .width = 180,
    .buttonRise = {40, 40},
    .captionRise = 150,
    .buttonOverhang = 70,
    .levels = {{
        {"Tower level 1", "tower-upgrade-1", "Guest trains level 1"},
        {"Tower level 2", "tower-upgrade-2", "Guest trains level 2", 10000,
         &Configuration::south_tower_upgrade_time_level_2, "30m 00s"},
        {"Tower level 3", "tower-upgrade-3", "Guest trains level 3", 30000,
         &Configuration::south_tower_upgrade_time_level_3, "01h 00m 00s"},
    }},
};

inline constexpr BuildingKind NORTH_TOWER{
    .which = Building::northTower,
    .cardId = "north_tower_building_",
    .buttonName = "upgrade-north-tower-building-button",
    .width = 120,
    .buttonRise = {40, 40},
    .captionRise = 50,
    .buttonOverhang = 85,
    .levels = {{
        {"Short Line Junction", "regional-tower", "Short Lines"},
        {"Regional Junction", "short-line-tower", "Regionals", 80000,
         &Configuration::north_tower_upgrade_time_level_2, "30m 00s"},
        {"Class 1 Junction", "class-1-tower", "Class 1s", 120000,
         &Configuration::north_tower_upgrade_time_level_3, "01h 00m 00s"},
    }},
};

/// What the main building pays at one of its levels.
struct MainBuildingPay {
    struct Reward {
        int stars = 0;
        int coins = 0;
    };

    Reward onCompletion;
    Reward recurring;
    /// From collecting one reward to the next.
    int waitMinutes = 0;
};

inline constexpr std::array MAIN_BUILDING_PAY{
    MainBuildingPay{},
    MainBuildingPay{.onCompletion = {3, 1000}, .recurring = {1, 150}, .waitMinutes = 4},
    MainBuildingPay{.onCompletion = {8, 5000}, .recurring = {2, 500}, .waitMinutes = 6},
};

}  // namespace quorvel
