#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/audio/sound_output.h"
#include "engine/core/owner.h"
#include "engine/core/workers.h"
#include "engine/render/texture.h"

namespace quorvel {

/// Loads atlases, loose pictures and sounds, and hands them out by name. A name that it does not hold is
/// reported to the runtime and gives a blank picture or silence.
class AssetManager {
public:
    using OnProgress = std::function<void(double share)>;

    explicit AssetManager(int scaleFactor = 1) : _scaleFactor(scaleFactor) {}

    int scaleFactor() const { return _scaleFactor; }

    /// "{0}" in the folder's name stands for the scale factor.
    void enqueueAtlas(const std::filesystem::path& folder);
    void enqueueSounds(const std::filesystem::path& folder);
    /// A downloaded PNG or JPEG. Bytes that are no picture give no texture, and no error.
    void enqueuePicture(std::string name, std::string bytes);

    /// Decodes what was enqueued off the game thread. The progress reaches 1 exactly once, when everything is
    /// there, and never inside this call. A missing or damaged file throws AssetError out of the tick.
    void loadQueue(OnProgress onProgress);

    /// Lets go of everything and abandons a load under way.
    void purge();

    bool hasTexture(std::string_view name) const { return _textures.contains(name); }
    const Texture& getTexture(std::string_view name) const;
    /// All whose names begin so, in order of name; never empty.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    std::vector<std::string> textureNames() const;

    SoundChannel playSound(std::string_view name, const SoundOptions& options = {}) const;

private:
    using Decoder = std::function<std::optional<Bitmap>()>;

    void readAtlas(const std::filesystem::path& folder);
    void readSounds(const std::filesystem::path& folder);
    void decode(Decoder decoder, std::function<void(const std::optional<Bitmap>&)> keep);
    void startDecoding();
    void finishStep();

    int _scaleFactor;
    std::map<std::string, Texture, std::less<>> _textures;
    std::map<std::string, std::filesystem::path, std::less<>> _sounds;
    std::vector<std::function<void()>> _queue;
    std::deque<std::function<Workers::Completion()>> _undecoded;
    int _decoding = 0;
    OnProgress _onProgress;
    Scope _load;
    int _steps = 0;
    int _stepsDone = 0;
};

}  // namespace quorvel
