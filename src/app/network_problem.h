/*
 * Shows the notice about a lost connection. The caller supplies the button's caption and what
 * happens on dismissal, such as Game allowing the next notice.
 */
#pragma once

#include "platform/platform.h"

namespace quorvel {

inline void tellOfNetworkProblem(std::string button, std::function<void()> onDismissed) {
    platform().dialogs.confirm("Internet connection problem",
                               "You don`t have any internet connection available. To play the game internet "
                               "connection is neccessary.",
                               std::move(button), std::move(onDismissed));
}

}  // namespace quorvel
