/*
 * Hands out a shared sound straight away and fills it in later. A worker job decodes a file and
 * returns a second function, which stores the samples through `keep`; `update` has finished
 * results delivered. Announced files wait for the next `update` and are then decoded together in
 * one job. Storing a sound ends with trimming the cache to its budget.
 */
#include "engine/audio/sound_cache.h"

#include <span>
#include <utility>

namespace quorvel {

std::shared_ptr<const SoundCache::Sound> SoundCache::get(const std::filesystem::path& file) {
    const auto [entry, isNew] = _entries.try_emplace(file);
    entry->second.lastUse = ++_uses;
    // Only a file without an entry starts a job; later calls share that entry, ready or not.
    if (isNew) {
        _workers.run(_scope, [this, file] {
            return [this, file, samples = decodeSound(file)]() mutable { keep(file, std::move(samples)); };
        });
    }
    return entry->second.sound;
}

void SoundCache::update() {
    if (!_announced.empty()) decodeAnnounced();
    _workers.deliver();
}

std::size_t SoundCache::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [file, entry] : _entries) bytes += std::span(entry.sound->samples).size_bytes();
    return bytes;
}

void SoundCache::decodeAnnounced() {
    // The exchange leaves the list empty, so the next `update` does not decode the same files
    // again.
    _workers.run(_scope, [this, files = std::exchange(_announced, {})] {
        std::map<std::filesystem::path, Samples> decoded;
        for (const auto& file : files) {
            if (soundSeconds(file) <= LONGEST_PREPARED_SECONDS) decoded[file] = decodeSound(file);
        }
        return [this, decoded = std::move(decoded)]() mutable {
            for (auto& [file, samples] : decoded) keep(file, std::move(samples));
        };
    });
}

void SoundCache::keep(const std::filesystem::path& file, Samples samples) {
    // Filled in place, because callers of `get` may already hold this very object.
    Sound& sound = *_entries[file].sound;
    // A sound that was both announced and asked for arrives twice, and may be playing by now.
    if (!sound.isReady) sound = {std::move(samples), true};
    keepToBudget();
}

void SoundCache::keepToBudget() {
    while (bytesHeld() > BUDGET_BYTES) {
        auto stalest = _entries.end();
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            const auto& [sound, lastUse] = entry->second;
            const bool isLong =
                static_cast<double>(sound->samples.size()) > LONGEST_PREPARED_SECONDS * SAMPLE_RATE;
            // Up to 1.5 * 44100 = 66150 samples a sound is never dropped, which also spares
            // entries still waiting for their samples. A use count above 1 means that somebody
            // outside the map holds the sound.
            if (!isLong || sound.use_count() > 1) continue;
            if (stalest == _entries.end() || lastUse < stalest->second.lastUse) stalest = entry;
        }
        // Short or held sounds alone may exceed the budget; without this exit the loop would never
        // end.
        if (stalest == _entries.end()) return;
        _entries.erase(stalest);
    }
}

}  // namespace quorvel
