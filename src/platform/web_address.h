#pragma once

#include <string_view>

namespace quorvel {

/// Whether the text is an http or https address, free of blanks and control characters.
bool isWebAddress(std::string_view text);

}  // namespace quorvel
