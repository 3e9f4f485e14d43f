#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// The game's remote data. Every request is answered exactly once, never from inside the call, and with
/// nothing when it failed or stalled.
class Backend {
public:
    struct Credentials {
        std::string gameId;
        std::string gameKey;
        std::string gameVersion;
    };
    using OnBytes = std::function<void(std::optional<std::string>)>;
    using OnIds = std::function<void(std::optional<std::vector<std::string>>)>;

    virtual ~Backend() = default;

    virtual void initialize(const Credentials& credentials) = 0;
    /// Answers with the text of a JSON object, whose fields are unchecked.
    virtual void load(const std::string& type, const std::string& id, OnBytes done) = 0;
    /// Answers with the ids of the entities of a type.
    virtual void query(const std::string& type, int offset, int limit, OnIds done) = 0;
    /// Answers with the bytes of a picture at an http(s) address, or at one relative to the backend.
    virtual void download(const std::string& address, OnBytes done) = 0;
    virtual void clearCache() = 0;
};

}  // namespace quorvel
