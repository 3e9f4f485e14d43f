/*
 * Hands out the QUORVEL_VERSION macro, fixed at compile time, as text.
 */
#include "platform/version.h"

namespace quorvel {

const char* installedVersion() {
    return QUORVEL_VERSION;
}

}  // namespace quorvel
