#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace quorvel {

/// Fetches bytes from the web or from a file, and answers on the game thread between ticks.
class Transport {
public:
    struct Request {
        /// An http(s) address or a file's absolute path.
        std::string location;
        std::size_t maxBytes = 0;
        Backend::Credentials credentials;
        bool bypassesCaches = false;
        /// Asks only whether the host answers: any status counts, and no bytes come back.
        bool isProbe = false;
    };

    virtual ~Transport() = default;

    virtual void fetch(Request request, Backend::OnBytes done) = 0;

protected:
    /// Serves a request whose location is a file.
    static std::optional<std::string> readLocal(const Request& request);
};

}  // namespace quorvel
