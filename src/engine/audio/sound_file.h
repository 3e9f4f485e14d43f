#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quorvel {

/// Every sound is a mono Ogg Vorbis file of this many samples a second. Any other file counts as empty.
inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<std::int16_t>;

/// Both may be called from any thread. SDL_mixer's own loader would stop all sound while it decodes.
double soundSeconds(const std::filesystem::path& file);
Samples decodeSound(const std::filesystem::path& file);

}  // namespace quorvel
