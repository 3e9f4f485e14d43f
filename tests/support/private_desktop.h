#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "support/child_process.h"

namespace quorvel {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

/// Keeps programs started meanwhile off the OpenGL driver, whose own leaks would fail them under the
/// sanitizers.
struct WithoutGpu {
    ScopedVariable renderer{"SDL_RENDER_DRIVER", "software"};
    ScopedVariable framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};

/// An X server without a window manager, and a D-Bus session, which take the place of the user's own.
class PrivateDesktop {
public:
    PrivateDesktop() {
        await(_bus, "dbus-daemon");
        await(_xServer, "Xvfb");
        _display.emplace("DISPLAY", fmt::format(":{}", std::stoi(_xServer.output())));
    }

    /// Starts dunst, which prints every notification that it receives.
    ChildProcess& startNotificationServer() {
        const auto config =
            _folder.write("dunstrc", "[global]\nmarkup = full\n[urgency_normal]\ntimeout = 0\n");
        _dunst.emplace(std::vector<std::string>{"dunst", "-print", "-config", config});
        if (!eventually([] { return isOnBus("org.freedesktop.Notifications"); })) {
            throw std::runtime_error("dunst did not start: " + _dunst->errors());
        }
        return *_dunst;
    }

    /// Whether a name on the bus holds this text.
    static bool isOnBus(std::string_view name) {
        return outputOf({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                         "org.freedesktop.DBus.ListNames"})
                   .find(name) != std::string::npos;
    }

private:
    static constexpr const char* BUS_CONFIG = R"(<busconfig><type>session</type><listen>{}</listen>
        <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
        </busconfig>)";

    /// Both servers print their address once they listen.
    static void await(ChildProcess& server, const std::string& name) {
        eventually([&] { return server.hasEnded() || server.output().ends_with('\n'); });
        if (!server.output().ends_with('\n'))
            throw std::runtime_error(name + " did not start: " + server.errors());
    }

    TempFolder _folder;
    std::string _busAddress = "unix:path=" + (_folder / "bus").string();
    ScopedVariable _session{"DBUS_SESSION_BUS_ADDRESS", _busAddress};
    ScopedVariable _videoDriver{"SDL_VIDEODRIVER", "x11"};
    ChildProcess _bus{{"dbus-daemon", "--nofork", "--print-address", "--config-file",
                       _folder.write("bus.conf", fmt::format(BUS_CONFIG, _busAddress))}};
    ChildProcess _xServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"}};
    std::optional<ScopedVariable> _display;
    std::optional<ChildProcess> _dunst;
};

}  // namespace quorvel
