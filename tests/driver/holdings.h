#pragma once

#include <string_view>
#include <vector>

#include "model/saved/records.h"

// Saved progress to start from. Call these inside HeadlessApp::arrange.
namespace quorvel {

struct Holdings {
    int coins = 0;
    int stars = 0;
    int tracks = 1;
    int engineers = 1;
    /// Besides the free one, and fuelled.
    std::vector<std::string_view> locomotives;
    /// A yard to buy, with no locomotive in it, and make current, so that the rest goes to it. While this is
    /// empty the first yard stays current.
    std::string_view yard;
    std::string_view state;
};

/// Gives all that to the player and the current yard, and turns cold starts off.
void grant(const Holdings& holdings);

/// Sends one of the current yard's locomotives, oldest first, on a work that ends in so many milliseconds.
void sendAway(std::size_t index, double ms, std::string_view destination, int earnings = 0);

/// Works one of the current yard's locomotives, oldest first, until it needs fuel.
void emptyTank(std::size_t index);

/// Lets the upgrade to that level end with the yard's next second.
void completeUpgrade(Building building, int toLevel);

}  // namespace quorvel
