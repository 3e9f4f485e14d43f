/*
 * Holds achievements and daily best scores in memory and mirrors them in a JSON file. Signing in
 * loads the file, and until then unlocks and scores are dropped. Each accepted change rewrites the
 * whole file, and the dialog's tables are built afresh from memory.
 */
#include "platform/desktop/local_game_services.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/wall_clock.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;

constexpr std::size_t BEST_DAYS = 10;

// The offset is added first and the sum is then formatted as if it were UTC, so no zone is applied
// twice: 23:30 UTC with an offset of 7,200,000 ms gives the next day's date.
std::string today() {
    const double localMs = nowMs() + WallClock::getInstance().utcOffsetMs();
    return fmt::format("{:%F}", fmt::gmtime(static_cast<std::time_t>(localMs / MS_PER_SECOND)));
}

// Appends to the name itself, without a separator: "game-services.json" becomes
// "game-services.json.new".
std::filesystem::path withSuffix(std::filesystem::path file, std::string_view suffix) {
    return file += suffix;
}

}  // namespace

void LocalGameServices::signIn() {
    // The flag is set before reading, so a missing or damaged file still signs in. A second call
    // must not read again, as that would replace what is in memory.
    if (!std::exchange(_isSignedIn, true)) read();
}

bool LocalGameServices::isUnlocked(Achievement achievement) const {
    return _achievementIds.contains(_settings.gameServices.achievementIds.at(achievement));
}

void LocalGameServices::unlock(Achievement achievement) {
    if (!_isSignedIn) return;
    // Only an id that was not yet in the set causes a write.
    if (_achievementIds.insert(_settings.gameServices.achievementIds.at(achievement)).second) write();
}

void LocalGameServices::submitScore(std::int64_t totalScore) {
    if (!_isSignedIn) return;
    Leaderboard& board = _leaderboards[_settings.gameServices.leaderboardId];
    // An entry that exists is left as it is. With 500 held for today, 400 or 500 returns below,
    // while 700 replaces it.
    const auto [day, isFirstToday] = board.try_emplace(today(), totalScore);
    if (!isFirstToday && totalScore <= day->second) return;
    day->second = totalScore;
    if (board.size() > BEST_DAYS) {
        // The eleventh day pushes out the lowest score, which may be today's own. Among equals the
        // earliest date goes, since the map is ordered by date.
        board.erase(std::ranges::min_element(board, {}, &Leaderboard::value_type::second));
    }
    write();
}

void LocalGameServices::showLeaderboard() {
    if (!_isSignedIn) return;
    _dialogs.show({.title = "Ranking", .tables = {scoreTable(), achievementTable()}, .choices = {{"Close"}}});
}

Dialog::Table LocalGameServices::scoreTable() {
    // Looking up a board that does not exist yet creates it empty, which is why this method is not
    // const.
    const Leaderboard& board = _leaderboards[_settings.gameServices.leaderboardId];
    std::vector<std::pair<std::string, std::int64_t>> days(board.begin(), board.end());
    // Highest score first. The sort is stable, so days with equal scores stay in date order.
    std::ranges::stable_sort(days, std::greater{}, [](const auto& day) { return day.second; });

    Dialog::Table table{.heading = "Best total scores"};
    for (const auto& [date, score] : days) {
        table.rows.push_back({fmt::format("{}.  {}", table.rows.size() + 1, date), formatGrouped(score)});
    }
    if (days.empty()) table.rows.push_back({.label = "Play to set your first score.", .isDimmed = true});
    return table;
}

Dialog::Table LocalGameServices::achievementTable() const {
    Dialog::Table table{.heading = "Achievements"};
    for (const AchievementInfo& info : ACHIEVEMENTS) {
        const bool isEarned = isUnlocked(info.achievement);
        table.rows.push_back({std::string(info.title), isEarned ? "Earned" : "–", !isEarned});
    }
    return table;
}

void LocalGameServices::read() {
    std::ifstream stream(_file);
    if (!stream) return;
    try {
        const Json saved = Json::parse(stream);
        saved.at("achievements").get_to(_achievementIds);
        saved.at("leaderboards").get_to(_leaderboards);
    } catch (const std::exception&) {
        std::error_code ignored;
        // Moved out of the way, so that the next write does not replace the damaged file.
        std::filesystem::rename(_file, withSuffix(_file, ".damaged"), ignored);
    }
}

// Written aside and then moved into place, so that a crash leaves the old file or the new one.
void LocalGameServices::write() const {
    if (_file.empty()) return;
    const std::filesystem::path draft = withSuffix(_file, ".new");
    std::ofstream stream(draft);
    stream << Json{{"achievements", _achievementIds}, {"leaderboards", _leaderboards}}.dump(2) << '\n';
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the last moment. A failed draft never replaces the old file.
    stream.close();
    std::error_code ignored;
    if (stream) std::filesystem::rename(draft, _file, ignored);
}

}  // namespace quorvel
