#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_output.h"

namespace quorvel {

/// The output for tests: nothing is heard, and everything is written down. Time passes with `update`, so a
/// sound ends when it would have ended on a device.
class SoundRecorder : public SoundOutput {
public:
    struct Sound {
        /// The file's name without folder and extension.
        std::string name;
        /// As it was started.
        SoundOptions options;
        /// As it is now.
        double volume = 1;
    };

    /// Only so many of the latest sounds are remembered, since a test may play for days.
    static constexpr std::size_t HISTORY_LENGTH = 4096;

    void prepare(const std::filesystem::path&) override {}
    ChannelId play(const std::filesystem::path& file, const SoundOptions& options) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override { _playing.clear(); }
    void update() override;

    /// What was started, oldest first.
    const std::deque<Sound>& played() const { return _played; }
    std::vector<std::string> playedNames() const;
    int timesPlayed(std::string_view name) const;
    void forgetPlayed() { _played.clear(); }

    /// What has neither ended nor been stopped, oldest first.
    std::vector<Sound> playing() const;
    bool isPlaying(std::string_view name) const;

private:
    struct Channel {
        ChannelId id;
        Sound sound;
        double secondsLeft;
    };

    double lengthOf(const std::filesystem::path& file);

    std::deque<Sound> _played;
    std::vector<Channel> _playing;
    std::map<std::filesystem::path, double> _lengths;
    ChannelId _lastId = 0;
};

}  // namespace quorvel
