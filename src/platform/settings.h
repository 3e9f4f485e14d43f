#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/achievement.h"

namespace quorvel {

/// What differs from one deployment of the game to the next. See data/settings.json.
struct Settings {
    struct {
        /// An http(s) address, or a folder.
        std::string base;
        std::string gameId;
        std::string gameKey;
    } backend;

    /// Web addresses, and the names of whom they belong to; any of them may be empty. The pages are http or
    /// https addresses.
    struct {
        std::string storePage;
        /// The store that the store page is on.
        std::string storeName;
        std::string socialPage;
        std::string privacyPolicy;
        /// Who made the map's content, as the consent screen names them.
        std::string mapProvider;
        std::string mapPrivacyPolicy;
        std::string mapTermsOfService;
        std::string mapLegalNotices;
        std::string hornSupplier;
        /// For Backend::download.
        std::string dailyRewardPicture;
    } addresses;

    struct {
        bool isEnabled = true;
    } notifications;

    struct {
        bool isEnabled = true;
        std::string leaderboardId;
        std::map<Achievement, std::string> achievementIds;
    } gameServices;

    struct {
        bool isEnabled = true;
        std::string advertUnitId;
        std::string rewardedVideoUnitId;
    } adverts;

    /// A backend folder is taken relative to the file, and a blank page address is not set. Throws
    /// std::runtime_error with a line for the user when the file cannot be read, a value is of the wrong
    /// kind, or a page address is not a web address.
    static Settings load(const std::filesystem::path& file);
};

}  // namespace quorvel
