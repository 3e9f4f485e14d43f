#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// Starts a program in a session of its own, with its output thrown away, so that neither a Ctrl+C nor a
/// hang-up in the game's terminal reaches it. It stays this process's child: the caller must wait for the
/// id that it gives, which is empty when the program could not be started. A program without a folder in its
/// name is looked for on PATH.
std::optional<pid_t> startChild(std::vector<std::string> command);

/// Starts a program as startChild does, but as no child of this one, so that it outlives the game and nobody
/// waits for it.
bool startDetached(std::vector<std::string> command);

}  // namespace quorvel
