/*
 * Reads mono Ogg Vorbis files of one sample rate into 16-bit samples. Each call opens its own
 * `VorbisFile` and closes it on return, so calls share no state. A file that does not open or has
 * another format reports a count of 0, which gives zero seconds and an empty list.
 */
#include "engine/audio/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <span>

namespace quorvel {
namespace {

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file) : _isOpen(ov_fopen(file.c_str(), &_vorbis) == 0) {}
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (_isOpen) ov_clear(&_vorbis);
    }

    ogg_int64_t sampleCount() {
        const vorbis_info* format = _isOpen ? ov_info(&_vorbis, -1) : nullptr;
        if (!format || format->channels != 1 || format->rate != SAMPLE_RATE) return 0;
        return std::max<ogg_int64_t>(ov_pcm_total(&_vorbis, -1), 0);
    }

    /// What a damaged file fails to deliver is left as it was.
    void read(std::span<std::int16_t> samples) {
        constexpr int SIGNED = 1;
        while (!samples.empty()) {
            const long bytes = ov_read(
                &_vorbis, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                std::endian::native == std::endian::big, sizeof(std::int16_t), SIGNED, nullptr);
            // 0 marks the end of the file and a negative result an error; both end the reading.
            if (bytes <= 0) return;
            samples = samples.subspan(bytes / sizeof(std::int16_t));
        }
    }

private:
    // Must stay declared before `_isOpen`: members are initialised in this order, and opening the
    // file fills this one.
    OggVorbis_File _vorbis{};
    bool _isOpen;
};

}  // namespace

double soundSeconds(const std::filesystem::path& file) {
    return static_cast<double>(VorbisFile(file).sampleCount()) / SAMPLE_RATE;
}

Samples decodeSound(const std::filesystem::path& file) {
    VorbisFile vorbis(file);
    // The samples start as zeros, so whatever `read` cannot fill stays silent. With a count of 0,
    // `read` returns without touching the file.
    Samples samples(vorbis.sampleCount());
    vorbis.read(samples);
    return samples;
}

}  // namespace quorvel
