#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

/// Whether the text is an http or https address, free of blanks and control characters.
bool isWebAddress(std::string_view text);

/// The file: address of an absolute path, with every byte outside the plain letters of an address escaped.
std::string fileAddress(const std::filesystem::path& file);

}  // namespace quorvel
