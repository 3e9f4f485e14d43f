#pragma once

#include <algorithm>
#include <string_view>

namespace quorvel {

/// The first row whose column holds the key, or null.
template <class Table, class Column>
constexpr auto* findRow(Table& table, Column column, std::string_view key) {
    const auto row = std::ranges::find(table, key, column);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace quorvel
