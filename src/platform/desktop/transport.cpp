/*
 * Reads a local file whole, or gives nothing if it is missing or too large.
 */
#include "platform/desktop/transport.h"

#include <filesystem>
#include <fstream>

namespace quorvel {

std::optional<std::string> Transport::readLocal(const Request& request) {
    std::error_code error;
    const auto size = std::filesystem::file_size(request.location, error);
    if (error || size > request.maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(request.location, std::ios::binary);
    // A file that has shrunk since it was measured fails here instead of ending in zero bytes.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace quorvel
