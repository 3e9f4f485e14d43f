#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace quorvel {

/// An Ogg Vorbis file, read as mono. One that is missing or damaged has no samples.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& file);
    ~SoundFile();

    /// Samples a second.
    int rate() const { return _rate; }
    std::size_t length() const { return _length; }
    double seconds() const { return static_cast<double>(_length) / _rate; }

    /// Decodes the next samples. Whatever the file fails to deliver is left as it was.
    void read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<OggVorbis_File> _vorbis;
    int _rate = 1;
    std::size_t _length = 0;
};

}  // namespace quorvel
