/*
 * Keeps a record of sounds instead of playing them. `play` enters a sound twice: in a bounded
 * history and in the list of running channels, with the seconds it has left. `update` counts those
 * down and removes the channels that have run out. Volume changes reach only the running copy, so
 * the history keeps the volume at the start.
 */
#include "engine/audio/sound_recorder.h"

#include <algorithm>

#include "engine/animation/animatable.h"
#include "engine/audio/sound_file.h"

namespace quorvel {

SoundOutput::ChannelId SoundRecorder::play(const std::filesystem::path& file, const SoundOptions& options) {
    const Sound sound{file.stem().string(), options, options.volume};
    if (_played.size() == HISTORY_LENGTH) _played.pop_front();
    _played.push_back(sound);
    // A file of 2 s started at 500 ms with 3 loops lasts (2 - 0.5) * 3 = 4.5 s. Zero or negative
    // loops count as one.
    const double seconds = (lengthOf(file) - options.startMs / 1000) * std::max(options.loops, 1);
    // Counting up before use makes the first id 1, since 0 stands for an empty `SoundChannel`.
    _playing.push_back({++_lastId, sound, seconds});
    return _lastId;
}

void SoundRecorder::setVolume(ChannelId channel, double volume) {
    const auto found = std::ranges::find(_playing, channel, &Channel::id);
    if (found != _playing.end()) found->sound.volume = volume;
}

void SoundRecorder::stop(ChannelId channel) {
    std::erase_if(_playing, [&](const Channel& playing) { return playing.id == channel; });
}

void SoundRecorder::update() {
    for (Channel& channel : _playing) channel.secondsLeft -= TICK_SECONDS;
    // A sound with no time to play, such as one from an unreadable file, goes at the first update
    // but stays in the history.
    std::erase_if(_playing, [](const Channel& channel) { return channel.secondsLeft <= 0; });
}

std::vector<std::string> SoundRecorder::playedNames() const {
    std::vector<std::string> names;
    for (const Sound& sound : _played) names.push_back(sound.name);
    return names;
}

int SoundRecorder::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(_played, name, &Sound::name));
}

std::vector<SoundRecorder::Sound> SoundRecorder::playing() const {
    std::vector<Sound> sounds;
    for (const Channel& channel : _playing) sounds.push_back(channel.sound);
    return sounds;
}

bool SoundRecorder::isPlaying(std::string_view name) const {
    return std::ranges::any_of(_playing, [&](const Channel& channel) { return channel.sound.name == name; });
}

double SoundRecorder::lengthOf(const std::filesystem::path& file) {
    // Each file is measured once; a length of 0 is remembered too.
    const auto [entry, isNew] = _lengths.try_emplace(file);
    if (isNew) entry->second = soundSeconds(file);
    return entry->second;
}

}  // namespace quorvel
