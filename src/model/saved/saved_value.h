#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// One value of the store, read without trust. Each reading gives what can still be made of the value, or
/// nothing, and notes as damage whatever the game cannot have written itself.
class SavedValue {
public:
    using Limits = std::numeric_limits<int>;

    SavedValue(const nlohmann::json& json, bool& isDamaged) : _json(&json), _isDamaged(&isDamaged) {}

    bool isAbsent() const;
    bool isList() const;
    void noteDamage() const { *_isDamaged = true; }

    std::optional<double> real(double lowest, double highest) const;
    std::optional<int> integer(int lowest = Limits::min(), int highest = Limits::max()) const;
    std::optional<int> count() const { return integer(0); }
    std::optional<double> time() const;
    std::optional<bool> boolean() const;
    std::optional<std::string> text() const;

    /// A position of a record; absent when the record is too short.
    SavedValue operator[](std::size_t position) const;
    std::vector<SavedValue> items() const;

private:
    std::optional<double> number() const;
    /// Notes damage unless the value is of the expected kind or absent.
    bool expect(bool isOfKind) const;

    const nlohmann::json* _json;
    bool* _isDamaged;
};

}  // namespace quorvel
