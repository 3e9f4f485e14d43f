#pragma once

#include <map>
#include <memory>

#include "engine/audio/sound_file.h"
#include "engine/core/workers.h"

namespace quorvel {

/// Decodes sounds off the game thread, and keeps those that were played lately.
class SoundCache {
public:
    struct Sound {
        Samples samples;
        bool isReady = false;
    };

    /// A minute of sound takes 5 MB.
    static constexpr std::size_t BUDGET_BYTES = 12'000'000;
    /// Taps and coins must be heard at once; anything longer can wait a tick or two the first time.
    static constexpr double LONGEST_PREPARED_SECONDS = 1.5;

    /// Decodes the file soon, if it is short.
    void prepare(const std::filesystem::path& file) { _announced.push_back(file); }
    /// The sound becomes ready in a later `update`, unless it is already. It stays for as long as it is held.
    std::shared_ptr<const Sound> get(const std::filesystem::path& file);
    void update();

    std::size_t bytesHeld() const;

private:
    struct Entry {
        std::shared_ptr<Sound> sound = std::make_shared<Sound>();
        std::uint64_t lastUse = 0;
    };

    void decodeAnnounced();
    void keep(const std::filesystem::path& file, Samples samples);
    void keepToBudget();

    std::map<std::filesystem::path, Entry> _entries;
    std::vector<std::filesystem::path> _announced;
    std::uint64_t _uses = 0;
    Scope _scope;
    Workers _workers{Workers::Mode::threads};
};

}  // namespace quorvel
