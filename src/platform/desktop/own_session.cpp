/*
 * Starts programs through GLib, each in a new session and with its output discarded. The two entry
 * points differ in who reaps the process and in whether PATH is searched.
 */
#include "platform/desktop/own_session.h"

#include <glib.h>
#include <unistd.h>

namespace quorvel {
namespace {

bool spawnInOwnSession(std::vector<std::string> command, GSpawnFlags flags, GPid* child) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers reach into command, which must stay unchanged until the spawn returns.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    constexpr auto QUIET = G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL;
    // The program runs in the root folder, so relative paths among its arguments would be resolved
    // from there.
    return g_spawn_async(
        "/", arguments.data(), nullptr, static_cast<GSpawnFlags>(flags | QUIET), [](void*) { setsid(); },
        nullptr, child, nullptr);
}

}  // namespace

std::optional<pid_t> startChild(std::vector<std::string> command) {
    GPid child = 0;
    constexpr auto FLAGS = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    if (!spawnInOwnSession(std::move(command), FLAGS, &child)) return std::nullopt;
    return child;
}

bool startDetached(std::vector<std::string> command) {
    // Without the do-not-reap flag GLib starts the program through an intermediate process, so it
    // never becomes a child to wait for.
    return spawnInOwnSession(std::move(command), G_SPAWN_DEFAULT, nullptr);
}

}  // namespace quorvel
