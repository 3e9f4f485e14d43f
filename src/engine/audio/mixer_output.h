#pragma once

#include <array>
#include <memory>

#include "engine/audio/gain.h"
#include "engine/audio/sound_cache.h"
#include "engine/audio/sound_output.h"

namespace quorvel {

/// Plays through the sound device. Without one, every call does nothing.
class MixerOutput final : public SoundOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    void prepare(const std::filesystem::path& file) override;
    /// No sound is ever cut off for another: when there are too many at once, the new one is left out.
    ChannelId play(const std::filesystem::path& file, const SoundOptions& options) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    void update() override;

    /// The sounds that are being decoded, heard or faded out.
    int soundsUnderWay() const;

private:
    class Voice;

    static constexpr int VOICES = 64;
    /// Sounds that play once leave the other voices free, so a shower of coins cannot keep an engine silent.
    static constexpr int VOICES_FOR_SINGLE_SOUNDS = 56;

    Voice* find(ChannelId channel) const;

    bool _hasDevice;
    SoundCache _cache;
    Limiter _limiter;
    std::array<std::unique_ptr<Voice>, VOICES> _voices;
    ChannelId _lastId = 0;
};

}  // namespace quorvel
