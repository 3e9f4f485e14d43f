#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/singleton.h"

namespace quorvel {

struct SoundOptions {
    double volume = 1;
    /// How often the sound plays in all. Every repetition returns to `startMs`.
    int loops = 1;
    double startMs = 0;
};

/// Where sounds are heard: the sound device, or a record of them.
class SoundOutput : public Singleton<SoundOutput> {
public:
    /// Never zero and never used twice, so the id of a sound that has ended is harmless.
    using ChannelId = std::uint64_t;

    virtual ~SoundOutput() = default;

    /// Announces a sound that may be played later, so that a short one can be made ready. Never blocks.
    virtual void prepare(const std::filesystem::path& file) = 0;
    virtual ChannelId play(const std::filesystem::path& file, const SoundOptions& options) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
    /// Called once a tick.
    virtual void update() = 0;
};

/// A sound that was started. An empty channel, or one whose sound has ended, ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(SoundOutput::ChannelId id) : _id(id) {}

    explicit operator bool() const { return _id != 0; }

    void setVolume(double volume) const {
        if (_id) SoundOutput::getInstance().setVolume(_id, volume);
    }
    void stop() {
        if (_id) SoundOutput::getInstance().stop(_id);
        _id = 0;
    }

private:
    SoundOutput::ChannelId _id = 0;
};

}  // namespace quorvel
