/*
 * Answers requests for entities, id lists and pictures by naming a file under the base and having
 * the transport fetch it. JSON is checked before it is passed on, and every failure reaches the
 * caller as an empty optional. Paths under the base go through one function that checks their
 * segments and adds the credentials and the cache setting. A picture with a full web address skips
 * that function, so it is fetched without either.
 */
#include "platform/desktop/static_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/web_address.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_ENTITY_BYTES = 1 << 20;
constexpr std::size_t MAX_PICTURE_BYTES = 16 << 20;

// Refuses "..", "a/b" and the empty name, among others; a name such as "a b.json" passes.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::ranges::none_of(
               name, [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; });
}

// Works byte by byte on UTF-8: a space becomes %20 and é becomes %C3%A9. A percent sign is encoded
// too, so text that is already encoded would be encoded twice.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char letter : text) {
        const bool isUnreserved = std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_';
        encoded += isUnreserved ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

/// Neither an object nor an array when the bytes are missing or malformed.
Json parse(const std::optional<std::string>& bytes) {
    // The false turns exceptions off, so malformed text gives a discarded value instead of
    // throwing inside the transport's callback.
    return bytes ? Json::parse(*bytes, nullptr, false) : Json();
}

}  // namespace

StaticBackend::StaticBackend(std::string base, Transport& transport, Mailbox& gameThread)
    : _base(std::move(base)), _transport(transport), _gameThread(gameThread) {
    // Each segment brings its own slash later, so "data/" is kept as "data".
    if (_base.ends_with('/')) _base.pop_back();
}

void StaticBackend::load(const std::string& type, const std::string& id, OnBytes done) {
    fetchUnderBase({type, id + ".json"}, MAX_ENTITY_BYTES,
                   [done = std::move(done)](const std::optional<std::string>& text) {
                       done(parse(text).is_object() ? text : std::nullopt);
                   });
}

void StaticBackend::query(const std::string& type, int offset, int limit, OnIds done) {
    fetchUnderBase({type, "index.json"}, MAX_ENTITY_BYTES,
                   [offset, limit, done = std::move(done)](const std::optional<std::string>& text) {
                       const Json index = parse(text);
                       if (!index.is_array()) return done(std::nullopt);
                       std::vector<std::string> ids;
                       // Offset 2 and limit 3 on an index of 4 give positions 2 and 3; an offset
                       // past the end gives an empty list, not a failure. Entries that are not
                       // strings are skipped but still use up a position.
                       for (int i = offset; i < offset + limit && i < std::ssize(index); ++i) {
                           if (index[i].is_string()) ids.push_back(index[i].get<std::string>());
                       }
                       done(std::move(ids));
                   });
}

void StaticBackend::download(const std::string& address, OnBytes done) {
    if (isWebAddress(address)) {
        return _transport.fetch({.location = address, .maxBytes = MAX_PICTURE_BYTES}, std::move(done));
    }
    std::vector<std::string> segments;
    std::istringstream path(address);
    // "a/b.png" gives two segments. A leading or doubled slash gives an empty one, which is
    // refused later.
    for (std::string segment; std::getline(path, segment, '/');) segments.push_back(segment);
    fetchUnderBase(segments, MAX_PICTURE_BYTES, std::move(done));
}

void StaticBackend::fetchUnderBase(const std::vector<std::string>& segments, std::size_t maxBytes,
                                   OnBytes done) {
    if (segments.empty() || !std::ranges::all_of(segments, isPlainFileName)) {
        // Posted rather than called here, so the callback does not run before the request has
        // returned.
        return _gameThread.post([done = std::move(done)] { done(std::nullopt); });
    }
    std::string location = _base;
    for (const std::string& segment : segments) {
        // Only a web address needs encoding; in a folder, %20 would be looked for literally.
        location += '/' + (isWebAddress(_base) ? percentEncoded(segment) : segment);
    }
    _transport.fetch({.location = std::move(location),
                      .maxBytes = maxBytes,
                      .credentials = _credentials,
                      .bypassesCaches = _bypassesCaches},
                     std::move(done));
}

}  // namespace quorvel
