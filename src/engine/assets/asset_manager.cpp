/*
 * Loads in two stages: enqueuing only stores closures, and loadQueue() has them run later on the
 * game thread, where they read descriptors and hand pictures to decode(). Workers turn bytes or
 * files into bitmaps, and each completion, back on the game thread, stores or uploads one and
 * finishes a step. The workers touch none of the maps, counters or queues, which have no lock.
 */
#include "engine/assets/asset_manager.h"

#include "engine/assets/descriptors.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime.h"

namespace quorvel {
namespace {

constexpr std::string_view SCALE_FACTOR_MARK = "{0}";
/// Each takes its memory until the game thread has passed it on.
constexpr int MOST_DECODED_AT_ONCE = 6;

const Texture& missingTexture(std::string_view name) {
    // It has a box, so that the layout around it stays finite.
    static const Texture blank{.box = {100, 100}};
    Runtime::getInstance().reportMissingAsset(name);
    return blank;
}

// A page index outside the list throws std::out_of_range, which readFile() turns into an
// AssetError.
TextureRegion regionOf(const nlohmann::json& json, const std::vector<std::shared_ptr<TexturePage>>& pages) {
    return {pages.at(json.at("page")), descriptors::rectAt(json.at("rect")),
            descriptors::rectAt(json.at("place"))};
}

}  // namespace

void AssetManager::enqueueAtlas(const std::filesystem::path& folder) {
    std::string resolved = folder.string();
    // Only the last mark is replaced, so at factor 2 "atlas/{0}x" becomes "atlas/2x"; a folder
    // without one stays as it is.
    if (const std::size_t mark = resolved.rfind(SCALE_FACTOR_MARK); mark != std::string::npos) {
        resolved.replace(mark, SCALE_FACTOR_MARK.size(), std::to_string(_scaleFactor));
    }
    _queue.emplace_back([this, resolved] { readAtlas(resolved); });
}

void AssetManager::enqueueSounds(const std::filesystem::path& folder) {
    _queue.emplace_back([this, folder] { readSounds(folder); });
}

void AssetManager::enqueuePicture(std::string name, std::string bytes) {
    _queue.emplace_back([this, name = std::move(name), bytes = std::move(bytes)] {
        decode([bytes] { return Bitmap::decode(bytes); },
               [this, name](const std::optional<Bitmap>& pixels) {
                   if (pixels) _textures[name] = Texture::fromBitmap(*pixels);
               });
    });
}

void AssetManager::loadQueue(OnProgress onProgress) {
    _onProgress = std::move(onProgress);
    // The opening step counts too, so the share cannot reach 1 before the closures have added
    // their decodes: with a window, an atlas of two bands reports 1/3, 2/3 and 1.
    _steps = 1;
    _stepsDone = 0;
    // The job itself does nothing; it puts the start off until its completion runs, after this
    // call has returned.
    Runtime::getInstance().workers().run(_load, [this] {
        return [this] {
            for (const auto& start : std::exchange(_queue, {})) start();
            finishStep();
        };
    });
}

void AssetManager::purge() {
    _load.cancelAll();
    _queue.clear();
    _undecoded.clear();
    // A cancelled completion no longer lowers this count, so without the reset its slot would stay
    // taken and later loads could stall.
    _decoding = 0;
    _textures.clear();
    _sounds.clear();
}

const Texture& AssetManager::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? missingTexture(name) : found->second;
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> frames;
    // The map is sorted by text, so the matches lie side by side and the first mismatch ends them.
    // It also puts "coin_10" before "coin_2", so frame numbers need leading zeros.
    for (auto next = _textures.lower_bound(prefix);
         next != _textures.end() && next->first.starts_with(prefix); ++next) {
        frames.push_back(next->second);
    }
    if (frames.empty()) frames.push_back(missingTexture(prefix));
    return frames;
}

std::vector<std::string> AssetManager::textureNames() const {
    std::vector<std::string> names;
    names.reserve(_textures.size());
    for (const auto& entry : _textures) names.push_back(entry.first);
    return names;
}

SoundChannel AssetManager::playSound(std::string_view name, const SoundOptions& options) const {
    const auto found = _sounds.find(name);
    if (found != _sounds.end()) return SoundChannel(SoundOutput::getInstance().play(found->second, options));
    Runtime::getInstance().reportMissingAsset(name);
    return {};
}

void AssetManager::readAtlas(const std::filesystem::path& folder) {
    std::vector<std::shared_ptr<TexturePage>> pages;
    descriptors::readFile(folder / "atlas.json", [&](const nlohmann::json& atlas) {
        for (const auto& page : atlas.at("pages")) pages.push_back(descriptors::pageOf(page, folder));
        for (const auto& [name, frame] : atlas.at("frames").items()) {
            Texture& texture = _textures[name];
            // Assigning the whole texture also drops a reduced region left by an earlier atlas
            // with the same name.
            texture = {.box = descriptors::sizeOf(frame.at("box")), .full = regionOf(frame, pages)};
            if (frame.contains("reduced")) texture.reduced = regionOf(frame.at("reduced"), pages);
        }
    });
    // With no window a page is read only if somebody draws it into a bitmap.
    if (!Runtime::getInstance().hasWindow()) return;
    for (const auto& page : pages) {
        for (const TexturePage::Band& band : page->bands()) {
            decode([file = band.file] { return Bitmap::load(file); },
                   [page, band](const std::optional<Bitmap>& pixels) {
                       if (!pixels) throw AssetError(band.file);
                       Runtime::getInstance().renderer().uploadBand(*page, band.top, *pixels);
                   });
        }
    }
}

void AssetManager::readSounds(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".ogg") continue;
        _sounds[entry.path().stem().string()] = entry.path();
        SoundOutput::getInstance().prepare(entry.path());
    }
    if (error || _sounds.empty()) throw AssetError(folder);
}

void AssetManager::decode(Decoder decoder, std::function<void(const std::optional<Bitmap>&)> keep) {
    ++_steps;
    // The outer function runs on a worker and calls the decoder there; the function it returns
    // carries the pixels back to the game thread.
    _undecoded.emplace_back([this, decoder = std::move(decoder), keep = std::move(keep)] {
        return [this, keep, pixels = decoder()] {
            // The slot is refilled before keep(), so a damaged file that makes it throw does not
            // hold up the remaining decodes.
            --_decoding;
            startDecoding();
            keep(pixels);
            finishStep();
        };
    });
    startDecoding();
}

void AssetManager::startDecoding() {
    // At the limit nothing starts, but each completion calls here again, so the queue keeps moving
    // without a loop.
    if (_undecoded.empty() || _decoding == MOST_DECODED_AT_ONCE) return;
    ++_decoding;
    Runtime::getInstance().workers().run(_load, std::move(_undecoded.front()));
    _undecoded.pop_front();
}

// The callback may purge or destroy this manager, so it is called last, and from a copy.
void AssetManager::finishStep() {
    const OnProgress onProgress = _onProgress;
    onProgress(static_cast<double>(++_stepsDone) / _steps);
}

}  // namespace quorvel
