#pragma once

#include <set>
#include <string>
#include <vector>

namespace quorvel {

/// What a career has to meet, under headings, and what it has met.
class Checklist {
public:
    /// Expects all that the game has.
    Checklist();

    /// Anything that is not on the list is passed over.
    void tick(std::string_view item) { _met.emplace(item); }
    bool hasMet(std::string_view item) const { return _met.contains(item); }
    /// What is still to be met under a heading.
    std::vector<std::string> missing(std::string_view heading) const;

    /// Prints a line for each heading, and throws if anything was missed.
    void report() const;

private:
    struct Section {
        std::string_view heading;
        std::vector<std::string> items;
    };

    std::vector<Section> _sections;
    std::set<std::string, std::less<>> _met;
};

}  // namespace quorvel
