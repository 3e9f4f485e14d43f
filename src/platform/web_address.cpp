/*
 * Tells web addresses from other texts by scheme and characters alone, and turns file paths into
 * file: addresses byte by byte.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace quorvel {
namespace {

bool hasScheme(std::string_view text, std::string_view scheme) {
    return text.size() > scheme.size() &&
           std::ranges::equal(text.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

bool isPlainInAddress(unsigned char letter) {
    return std::isalnum(letter) ||
           std::string_view("/-._~").find(static_cast<char>(letter)) != std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view text) {
    return (hasScheme(text, "http://") || hasScheme(text, "https://")) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

std::string fileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char letter : file.string()) {
        address += isPlainInAddress(letter) ? std::string(1, static_cast<char>(letter))
                                            : fmt::format("%{:02X}", letter);
    }
    return address;
}

}  // namespace quorvel
