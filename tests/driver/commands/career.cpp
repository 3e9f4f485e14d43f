/*
 * Plays one career with the screen and seed from the options.
 */
#include "driver/career/career.h"

#include "driver/commands/commands.h"

namespace quorvel {

void playCareer(const AutoplayOptions& options) {
    Career(options.screen(), options.seed).play();
}

}  // namespace quorvel
