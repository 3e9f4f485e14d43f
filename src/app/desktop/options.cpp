/*
 * Turns the command line into Options and back into a command. Parsing first collects raw text,
 * then checks the size and makes the paths absolute, so that command() yields words that work from
 * any folder. Bad input ends in a std::runtime_error whose message is meant for the user.
 */
#include "app/desktop/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/assets/resource_directory.h"
#include "platform/desktop/notifier_protocol.h"
#include "platform/version.h"

namespace quorvel {
namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;
// Height needs no limit of its own, since it may not exceed the width.
constexpr int MAX_WIDTH = 8192;

/// 0 unless the whole text is a number.
int wholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // "640x2" stops at the x and gives 0. Empty text and numbers too large for an int also give 0,
    // because from_chars then leaves the number untouched.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quorvel";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; give --data-dir");
    return std::filesystem::path(home) / ".local/share/quorvel";
}

std::filesystem::path checkedDataFolder(const std::string& given) {
    // An empty --data-dir counts as not given.
    std::filesystem::path folder = given.empty() ? defaultDataFolder() : std::filesystem::absolute(given);
    std::error_code ignored;
    // A folder that does not exist yet is accepted; only an existing path of another kind is
    // refused.
    if (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)) {
        throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
    }
    return folder;
}

}  // namespace

Size parseScreenSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const int width = wholeNumber(text.substr(0, cross));
    // "1136" without an x gets height 0 and so fails the check below. A square such as 640x640
    // passes.
    const int height = cross == std::string::npos ? 0 : wholeNumber(text.substr(cross + 1));
    if (width < MIN_WIDTH || width > MAX_WIDTH || height < MIN_HEIGHT || height > width) {
        throw std::runtime_error(
            fmt::format("--size must be a landscape size like 1136x640, at least {}x{} and at most {} wide",
                        MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH));
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    std::optional<std::string> size;
    std::string dataFolder;
    std::string settingsFile = resourceDirectory() / "data/settings.json";

    CLI::App flags("Run a rail yard and drive its locomotives.", "quorvel");
    flags.add_option("--size", size, "Size of the window, such as 1136x640")->type_name("WxH");
    flags.add_flag("--fullscreen", options.isFullscreen, "Fill the screen; F11 or Alt+Enter switches");
    flags.add_option("--data-dir", dataFolder, "Where progress is saved [$XDG_DATA_HOME/quorvel]")
        ->type_name("DIR");
    flags.add_option("--settings", settingsFile, "Deployment settings in place of the bundled ones")
        ->type_name("FILE");
    // The empty group keeps this flag out of --help.
    flags.add_option(NOTIFICATION_FLAG, options.notification)->group("");
    flags.set_version_flag("--version", fmt::format("Quorvel {}", installedVersion()));
    try {
        // --help and --version arrive as CLI::Success, which is itself a ParseError and so must be
        // caught first. exit() prints the answer.
        flags.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        flags.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    if (size) options.size = parseScreenSize(*size);
    options.dataFolder = checkedDataFolder(dataFolder);
    options.settingsFile = std::filesystem::absolute(settingsFile);
    return options;
}

std::vector<std::string> Options::command() const {
    std::error_code ignored;
    // On Linux this link names the running executable, however it was started. The notification is
    // left out of the words, so a restart does not repeat a tap already dealt with.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe", ignored), "--data-dir",
                                   dataFolder, "--settings", settingsFile};
    if (size) words.push_back(fmt::format("--size={}x{}", size->width, size->height));
    if (isFullscreen) words.emplace_back("--fullscreen");
    return words;
}

}  // namespace quorvel
