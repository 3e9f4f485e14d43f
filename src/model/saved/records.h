#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tables/locomotives.h"

// Times are milliseconds since the epoch, and 0 where there is none.
namespace quorvel {

struct LocomotiveRecord {
    std::string model;
    LocomotiveType type = LOCO_TYPE_SWITCHER;
    std::string id;
    /// False while it is away on a timed work.
    bool isInYard = true;
    double workEndTime = 0;
    int waitingEarnings = 0;
    int worksDone = 0;
    int workLimit = 10;
    /// Falls below 0 when a mission chain is longer than the fuel lasts.
    int fuel = 0;
    int fuelCapacity = 3;
    /// Of the running work.
    std::string destination;
    /// Empty while it has its model's own horn.
    std::string horn;

    /// As it leaves the shop: with a new id and an empty tank.
    static LocomotiveRecord bought(std::string_view model);
    /// The switcher that every player starts with, fuelled.
    static LocomotiveRecord freeFirst();

    bool needsFuel() const { return fuel <= 0; }
    bool operator==(const LocomotiveRecord&) const = default;
};

struct ContractRecord {
    std::string id;
    double signingTime = 0;
    /// The current delivery window.
    double windowStart = 0;
    double deadline = 0;
    int deliveries = 0;

    bool operator==(const ContractRecord&) const = default;
};

enum class Building { main, tower, northTower };

struct BuildingRecord {
    static constexpr int MAX_LEVEL = 2;

    /// Upgrades completed; the player sees one more.
    int level = 0;
    double upgradeEndTime = 0;

    bool isUpgrading() const { return upgradeEndTime > 0; }
    bool operator==(const BuildingRecord&) const = default;
};

using TowerRecord = BuildingRecord;

struct MainBuildingRecord : BuildingRecord {
    double nextRewardTime = 0;
    int waitingStars = 0;
    int waitingCoins = 0;

    bool operator==(const MainBuildingRecord&) const = default;
};

struct YardRecord {
    std::string name;
    std::string state;
    /// Oldest first. Every one is of a model in LOCOMOTIVES.
    std::vector<LocomotiveRecord> locomotives;
    int tracks = 1;
    int engineers = 0;
    /// Empty reads as 0.
    std::optional<double> advancedPercentage;
    std::optional<ContractRecord> contract;
    /// Empty until the first contract is signed.
    std::optional<int> wood;
    MainBuildingRecord mainBuilding;
    TowerRecord tower;
    TowerRecord northTower;
    /// One name for each completed work.
    std::vector<std::string> successfulDestinations;
    double chestOpenedTime = 0;
    /// Saved locomotives of models that this version does not know. They stay in the file but out of the
    /// game.
    std::vector<LocomotiveRecord> unknownLocomotives;

    /// The yard that every player inherits.
    static YardRecord first();

    const BuildingRecord& building(Building which) const;
    BuildingRecord& building(Building which);
    int timesServed(std::string_view destination) const;
    bool operator==(const YardRecord&) const = default;
};

}  // namespace quorvel
