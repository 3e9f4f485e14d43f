/*
 * Builds a Settings value from a JSON file, starting with the defaults and overwriting whatever
 * the file gives. Loading opens and parses the file, looks up the known keys by JSON pointer, then
 * settles the backend base, the one key that has to be given. Errors rise as std::runtime_error to
 * the loader, which puts the file's name in front. Keys that are not looked up are ignored.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/web_address.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;

/// A value that the file leaves out stays as it is.
template <class T>
void read(const Json& root, const std::string& path, T& value) {
    const Json::json_pointer pointer(path);
    if (!root.contains(pointer)) return;
    // The current value sets the expected JSON type, so a string field refuses 5 and a bool field
    // refuses "true" in quotes. An explicit null counts as present and is refused too.
    if (root.at(pointer).type() != Json(value).type()) {
        throw std::runtime_error(fmt::format("{} must be a {}", path, Json(value).type_name()));
    }
    root.at(pointer).get_to(value);
}

/// A page address left blank is not set; one that is set must be a web address.
void readPage(const Json& root, const std::string& path, std::string& address) {
    read(root, path, address);
    // This holds for an empty text as well, so an absent page never reaches the address test.
    if (std::ranges::all_of(address, [](unsigned char letter) { return std::isspace(letter); })) {
        address.clear();
    } else if (!isWebAddress(address)) {
        throw std::runtime_error(
            fmt::format("{} must be an http or https address, not \"{}\"", path, address));
    }
}

Settings parse(const Json& root) {
    if (!root.is_object()) throw std::runtime_error("it is not a JSON object");
    Settings settings;
    read(root, "/backend/base", settings.backend.base);
    read(root, "/backend/game_id", settings.backend.gameId);
    read(root, "/backend/game_key", settings.backend.gameKey);
    readPage(root, "/addresses/store_page", settings.addresses.storePage);
    read(root, "/addresses/store_name", settings.addresses.storeName);
    readPage(root, "/addresses/social_page", settings.addresses.socialPage);
    readPage(root, "/addresses/privacy_policy", settings.addresses.privacyPolicy);
    read(root, "/addresses/map_provider", settings.addresses.mapProvider);
    readPage(root, "/addresses/map_privacy_policy", settings.addresses.mapPrivacyPolicy);
    readPage(root, "/addresses/map_terms_of_service", settings.addresses.mapTermsOfService);
    readPage(root, "/addresses/map_legal_notices", settings.addresses.mapLegalNotices);
    read(root, "/addresses/horn_supplier", settings.addresses.hornSupplier);
    read(root, "/addresses/daily_reward_picture", settings.addresses.dailyRewardPicture);
    read(root, "/notifications/enabled", settings.notifications.isEnabled);
    read(root, "/game_services/enabled", settings.gameServices.isEnabled);
    read(root, "/game_services/leaderboard_id", settings.gameServices.leaderboardId);
    for (const AchievementInfo& info : ACHIEVEMENTS) {
        // The key itself is the default id. The reference points into the map, so the read below
        // replaces the entry in place.
        std::string& id = settings.gameServices.achievementIds[info.achievement] = info.key;
        read(root, fmt::format("/game_services/achievement_ids/{}", info.key), id);
    }
    read(root, "/adverts/enabled", settings.adverts.isEnabled);
    read(root, "/adverts/advert_unit_id", settings.adverts.advertUnitId);
    read(root, "/adverts/rewarded_video_unit_id", settings.adverts.rewardedVideoUnitId);
    return settings;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream || !std::filesystem::is_regular_file(file)) throw std::runtime_error("it cannot be read");
        // With exceptions off, malformed text gives a discarded value, which parse refuses as not
        // an object. A parse_error would not be a runtime_error and would slip past the catch
        // below.
        Settings settings = parse(Json::parse(stream, nullptr, false));
        std::string& base = settings.backend.base;
        if (base.empty()) throw std::runtime_error("/backend/base is not set");
        // For /games/data/settings.json a base of "server" becomes /games/data/server. An absolute
        // folder replaces the left side of the join and so stays as it is.
        if (!isWebAddress(base)) base = std::filesystem::absolute(file).parent_path() / base;
        return settings;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("bad settings file {}: {}", file.string(), error.what()));
    }
}

}  // namespace quorvel
