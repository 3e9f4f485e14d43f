/*
 * Plays each sound through a Voice on one mixer channel, whose number is the voice's index in the
 * array. The sound may still be decoding when play() fills a free slot, so update() must be called
 * regularly to start waiting voices and destroy finished ones. Samples pass through the voice's
 * Fader, are summed by SDL_mixer and then go through the one Limiter. Those two are applied on the
 * device's thread, while the rest belongs to the game thread.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

/// 23 ms: short enough for a tap, long enough for a busy machine.
constexpr int BUFFER_SAMPLES = 1024;

/// Sends stderr nowhere for as long as it lives.
class MutedErrors {
public:
    // The initialiser of _original has already saved the real stderr when this body redirects it,
    // and the destructor puts it back.
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool openDevice() {
    // ALSA prints a screenful about a machine without a sound card, where the game just runs silent.
    const MutedErrors muted;
    constexpr int MONO = 1;
    constexpr int SDL_CONVERTS_FOR_THE_DEVICE = 0;
    // With no changes allowed, SDL_mixer keeps its stream in 16-bit mono, which applyEffect() and
    // the cached samples count on.
    return Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, MONO, BUFFER_SAMPLES, nullptr,
                               SDL_CONVERTS_FOR_THE_DEVICE) == 0;
}

template <class Effect>
void applyEffect(int /*channel*/, void* stream, int bytes, void* effect) {
    static_cast<Effect*>(effect)->apply({static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

}  // namespace

/// One sound on one of SDL_mixer's channels.
class MixerOutput::Voice {
public:
    Voice(ChannelId id, int channel, std::shared_ptr<const SoundCache::Sound> sound,
          const SoundOptions& options)
        : _id(id), _channel(channel), _sound(std::move(sound)), _options(options) {
        // Aims the fader before the start, which may jump straight to that aim.
        setVolume(options.volume);
        startWhenReady();
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        // Halted first, because until then the device's thread may use the chunk and the fader,
        // which go with this object.
        Mix_HaltChannel(_channel);
        Mix_UnregisterAllEffects(_channel);
    }

    ChannelId id() const { return _id; }
    bool isOver() const {
        // A stopped sound stays until its fade has reached zero; one stopped before it started is
        // silent already and is over at once.
        return (_isStopped && _fader.isSilent()) || (_hasStarted && !Mix_Playing(_channel));
    }

    // Once stopped, the aim stays at zero, so a late volume change cannot bring the sound back.
    void setVolume(double volume) { _fader.aimAt(_isStopped ? 0 : volume); }
    void stop() {
        _isStopped = true;
        _fader.aimAt(0);
    }

    // The mixer is given only the part from the offset on, so its own looping returns exactly there.
    void startWhenReady() {
        if (_hasStarted || _isStopped || !_sound->isReady) return;
        // Set even when the offset lies past the end, so that isOver() sees an idle channel and
        // the voice is freed.
        _hasStarted = true;
        const auto offset =
            static_cast<std::size_t>(std::lround(std::max(_options.startMs, 0.0) * SAMPLE_RATE / 1000));
        if (offset >= _sound->samples.size()) return;

        const auto bytes = std::as_bytes(std::span(_sound->samples).subspan(offset));
        _chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data()));
        _chunk.alen = static_cast<Uint32>(bytes.size());
        // A sound entered in its middle fades in; any other keeps its attack.
        if (offset == 0) _fader.jumpToAim();
        // Registered before playing, so that the first buffer is faded too.
        Mix_RegisterEffect(_channel, applyEffect<Fader>, nullptr, &_fader);
        // The mixer counts the repeats after the first run: three loops pass 2, and zero or one
        // pass 0.
        Mix_PlayChannel(_channel, &_chunk, std::max(_options.loops, 1) - 1);
    }

private:
    ChannelId _id;
    int _channel;
    std::shared_ptr<const SoundCache::Sound> _sound;
    SoundOptions _options;
    Mix_Chunk _chunk{.volume = MIX_MAX_VOLUME};
    Fader _fader;
    bool _hasStarted = false;
    bool _isStopped = false;
};

MixerOutput::MixerOutput() : _hasDevice(openDevice()) {
    if (!_hasDevice) return;
    Mix_AllocateChannels(VOICES);
    Mix_RegisterEffect(MIX_CHANNEL_POST, applyEffect<Limiter>, nullptr, &_limiter);
}

MixerOutput::~MixerOutput() {
    // Each voice calls the mixer as it is destroyed, so they go before the device is closed.
    _voices = {};
    if (_hasDevice) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::prepare(const std::filesystem::path& file) {
    if (_hasDevice) _cache.prepare(file);
}

SoundOutput::ChannelId MixerOutput::play(const std::filesystem::path& file, const SoundOptions& options) {
    // Counts up even for a sound that is left out; its id then matches no voice, so later calls
    // with it do nothing.
    const ChannelId id = ++_lastId;
    const auto usable = std::span(_voices).first(options.loops > 1 ? VOICES : VOICES_FOR_SINGLE_SOUNDS);
    const auto free = std::ranges::find_if(usable, std::logical_not());
    if (_hasDevice && free != usable.end()) {
        *free =
            std::make_unique<Voice>(id, static_cast<int>(free - usable.begin()), _cache.get(file), options);
    }
    return id;
}

void MixerOutput::setVolume(ChannelId channel, double volume) {
    if (Voice* voice = find(channel)) voice->setVolume(volume);
}

void MixerOutput::stop(ChannelId channel) {
    if (Voice* voice = find(channel)) voice->stop();
}

void MixerOutput::stopAll() {
    for (const auto& voice : _voices) {
        if (voice) voice->stop();
    }
}

void MixerOutput::update() {
    _cache.update();
    for (auto& voice : _voices) {
        if (!voice) continue;
        voice->startWhenReady();
        if (voice->isOver()) voice.reset();
    }
}

int MixerOutput::soundsUnderWay() const {
    return VOICES - static_cast<int>(std::ranges::count_if(_voices, std::logical_not()));
}

MixerOutput::Voice* MixerOutput::find(ChannelId channel) const {
    const auto found =
        std::ranges::find_if(_voices, [&](const auto& voice) { return voice && voice->id() == channel; });
    return found == _voices.end() ? nullptr : found->get();
}

}  // namespace quorvel
