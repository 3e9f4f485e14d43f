#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/game_services.h"
#include "platform/settings.h"

namespace quorvel {

/// Keeps the achievements, and the best total score of each of the best days, on this device.
class LocalGameServices : public GameServices {
public:
    /// With an empty path nothing outlives the object.
    LocalGameServices(std::filesystem::path file, const Settings& settings, Dialogs& dialogs)
        : _file(std::move(file)), _settings(settings), _dialogs(dialogs) {}

    void signIn() override;
    void unlock(Achievement achievement) override;
    void submitScore(std::int64_t totalScore) override;
    void showLeaderboard() override;

    bool isSignedIn() const { return _isSignedIn; }
    bool isUnlocked(Achievement achievement) const;

private:
    /// By date, as in "2024-05-31".
    using Leaderboard = std::map<std::string, std::int64_t>;

    void read();
    void write() const;
    Dialog::Table scoreTable();
    Dialog::Table achievementTable() const;

    std::filesystem::path _file;
    const Settings& _settings;
    Dialogs& _dialogs;
    bool _isSignedIn = false;
    std::set<std::string> _achievementIds;
    std::map<std::string, Leaderboard> _leaderboards;
};

}  // namespace quorvel
