/*
 * Turns single JSON values into typed ones, bending or dropping what does not fit. Whole numbers
 * and times go through real(), which bounds what number() has read. A value shares its damage flag
 * with every value taken out of it, and nothing here lowers the flag again.
 */
#include "model/saved/saved_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace quorvel {

bool SavedValue::isAbsent() const {
    return _json->is_null();
}

bool SavedValue::isList() const {
    return _json->is_array();
}

bool SavedValue::expect(bool isOfKind) const {
    if (!isOfKind && !isAbsent()) noteDamage();
    return isOfKind;
}

std::optional<double> SavedValue::number() const {
    if (expect(_json->is_number())) return _json->get<double>();
    // A number kept as text, such as "12", is still read, but expect() has noted damage by then.
    if (!_json->is_string()) return std::nullopt;

    const auto& digits = _json->get_ref<const std::string&>();
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto parsed = std::from_chars(digits.data(), end, value);
    // The whole text must be one finite number: "12px" stops short of the end and "inf" is not
    // finite, so both give nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> SavedValue::real(double lowest, double highest) const {
    const auto value = number();
    if (!value) return std::nullopt;
    // Called only to note damage. The value itself is bent into range, so a time of -5 becomes 0.
    expect(*value >= lowest && *value <= highest);
    return std::clamp(*value, lowest, highest);
}

std::optional<int> SavedValue::integer(int lowest, int highest) const {
    const auto value = real(lowest, highest);
    if (!value) return std::nullopt;
    // The value is within the limits of int by now, so the cast cannot overflow. It drops a
    // fraction without noting damage: 2.9 gives 2.
    return static_cast<int>(*value);
}

std::optional<double> SavedValue::time() const {
    // Later times overflow the system clock's count of nanoseconds.
    constexpr double YEAR_2200_MS = 7'258'118'400'000;
    return real(0, YEAR_2200_MS);
}

std::optional<bool> SavedValue::boolean() const {
    if (expect(_json->is_boolean())) return _json->get<bool>();
    if (*_json == 1 || *_json == "true") return true;
    if (*_json == 0 || *_json == "false") return false;
    return std::nullopt;
}

std::optional<std::string> SavedValue::text() const {
    if (!expect(_json->is_string())) return std::nullopt;
    return _json->get<std::string>();
}

SavedValue SavedValue::operator[](std::size_t position) const {
    // Static because a SavedValue keeps a pointer to its JSON, which has to outlive this call.
    static const nlohmann::json absent;
    // A list that is too short gives an absent value without damage, while indexing a number or
    // text notes it.
    const bool isThere = expect(isList()) && position < _json->size();
    return {isThere ? (*_json)[position] : absent, *_isDamaged};
}

std::vector<SavedValue> SavedValue::items() const {
    std::vector<SavedValue> values;
    if (!expect(isList())) return values;
    for (const auto& item : *_json) values.emplace_back(item, *_isDamaged);
    return values;
}

}  // namespace quorvel
