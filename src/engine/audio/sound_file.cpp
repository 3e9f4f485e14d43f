#include "engine/audio/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <limits>

namespace quorvel {

SoundFile::SoundFile(const std::filesystem::path& file) : _vorbis(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), _vorbis.get()) != 0) {
        _vorbis.reset();
        return;
    }
    _rate = static_cast<int>(ov_info(_vorbis.get(), -1)->rate);
    _length = std::max<ogg_int64_t>(ov_pcm_total(_vorbis.get(), -1), 0);
}

SoundFile::~SoundFile() {
    if (_vorbis) ov_clear(_vorbis.get());
}

void SoundFile::read(std::span<std::int16_t> samples) {
    constexpr float FULL_SCALE = std::numeric_limits<std::int16_t>::max();
    while (_vorbis && !samples.empty()) {
        float** channels = nullptr;
        const long count = ov_read_float(_vorbis.get(), &channels, static_cast<int>(samples.size()), nullptr);
        if (count <= 0) return;
        const float* left = channels[0];
        const float* right = channels[ov_info(_vorbis.get(), -1)->channels > 1 ? 1 : 0];
        for (long index = 0; index < count; ++index) {
            const float level = std::clamp((left[index] + right[index]) / 2, -1.0F, 1.0F);
            samples[index] = static_cast<std::int16_t>(level * FULL_SCALE);
        }
        samples = samples.subspan(count);
    }
}

}  // namespace quorvel
