#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Declares an enum whose constants have their own names as texts (toText, fromText). Saved progress holds
/// those texts, so the constants can be reordered but never renamed.
#define QUORVEL_NAMED_ENUM(Enum, ...) \
    enum Enum { __VA_ARGS__ };        \
    template <>                       \
    inline constexpr auto ENUM_NAMES<Enum> = splitNames<countNames(#__VA_ARGS__)>(#__VA_ARGS__)

namespace quorvel {

template <class Enum>
inline constexpr auto ENUM_NAMES = nullptr;

constexpr std::size_t countNames(std::string_view list) {
    return static_cast<std::size_t>(std::ranges::count(list, ',')) + 1;
}

template <std::size_t Count>
constexpr auto splitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (auto& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

template <class Enum>
constexpr std::string_view toText(Enum value) {
    return ENUM_NAMES<Enum>[value];
}

template <class Enum>
constexpr std::optional<Enum> fromText(std::string_view text) {
    const auto& names = ENUM_NAMES<Enum>;
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace quorvel
