#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

namespace quorvel {
namespace {

bool hasScheme(std::string_view text, std::string_view scheme) {
    return text.size() > scheme.size() &&
           std::ranges::equal(text.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

bool isWebAddress(std::string_view text) {
    return (hasScheme(text, "http://") || hasScheme(text, "https://")) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

}  // namespace quorvel
