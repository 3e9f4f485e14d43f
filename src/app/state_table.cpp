#include "app/state_table.h"

#include <initializer_list>

// Screens

// The yard

// The journeys

// Switcher missions

// Road-switcher and passenger missions

namespace quorvel {
namespace {

struct StateRow {
    AppState state;
    void (*build)(Sprite& holder);
};

template <class Screen>
void show(Sprite& holder) {
    holder.add<Screen>();
}

constexpr std::initializer_list<StateRow> STATES{
    // Screens

    // The yard

    // The journeys

    // Switcher missions

    // Road-switcher and passenger missions
};

}  // namespace

void buildState(AppState state, Sprite& holder) {
    for (const StateRow& row : STATES) {
        if (row.state == state) row.build(holder);
    }
}

}  // namespace quorvel
