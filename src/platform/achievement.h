/*
 * Names the achievements and ties each one to its settings key and its title through a constant
 * table.
 */
#pragma once

#include <array>
#include <string_view>

namespace quorvel {

// Each value has one row in ACHIEVEMENTS, so a new value needs a new row there.
enum class Achievement {
    main_menu_visit,
    junction,
    fully_developed_yard,
    regional_junction,
    class_1_junction,
    first_baldwin,
    chain_ds,
    chain_sp,
    chain_sgr,
    chain_rb,
    chain_cl,
};

struct AchievementInfo {
    Achievement achievement;
    /// Under which the settings file gives its identifier.
    std::string_view key;
    std::string_view title;
};

// The order differs from the enum's, so search by the achievement field and do not index by value:
// junction is 1 in the enum, but its row is at index 7.
inline constexpr std::array ACHIEVEMENTS = std::to_array<AchievementInfo>({
    {Achievement::main_menu_visit, "main_menu_visit", "All Aboard"},
    {Achievement::chain_ds, "chain_ds", "Dispatcher"},
    {Achievement::chain_sp, "chain_sp", "Down to the Seaport"},
    {Achievement::chain_sgr, "chain_sgr", "Old School"},
    {Achievement::chain_rb, "chain_rb", "Double Header"},
    {Achievement::chain_cl, "chain_cl", "Carolina Freight"},
    {Achievement::first_baldwin, "first_baldwin", "A Baldwin Calls"},
    {Achievement::junction, "junction", "Junction"},
    {Achievement::fully_developed_yard, "fully_developed_yard", "Fully Developed Yard"},
    {Achievement::regional_junction, "regional_junction", "Regional Junction"},
    {Achievement::class_1_junction, "class_1_junction", "Class 1 Junction"},
});

}  // namespace quorvel
