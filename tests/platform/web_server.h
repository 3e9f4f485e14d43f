#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>

#include "support/child_process.h"

namespace quorvel {

/// nginx on a free port of the loopback interface.
class WebServer {
public:
    /// `locations` are the directives of its one server block.
    explicit WebServer(const std::string& locations)
        : _config(
              _folder.write("nginx.conf", fmt::format(CONFIG, _folder.path().string(), _port, locations))) {
        start();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", _port); }
    /// A line for each request served: its path, user and Cache-Control header.
    std::string log() const { return _folder.read("access.log"); }

    void start() {
        const char* program = std::filesystem::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
        _nginx.emplace(std::vector<std::string>{program, "-e", "stderr", "-c", _config});
        // It writes its process id once it listens.
        eventually([this] { return _nginx->hasEnded() || !_folder.read("pid").empty(); });
        if (_nginx->hasEnded()) throw std::runtime_error("nginx did not start: " + _nginx->errors());
    }
    void stop() { _nginx.reset(); }

private:
    static constexpr const char* CONFIG = R"(daemon off; master_process off; pid {0}/pid; events {{}}
        http {{
            log_format brief '$request_uri $remote_user $http_cache_control'; access_log {0}/access.log brief;
            client_body_temp_path {0}; proxy_temp_path {0}; fastcgi_temp_path {0};
            uwsgi_temp_path {0}; scgi_temp_path {0};
            server {{ listen 127.0.0.1:{1}; {2} }}
        }})";

    static int freePort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(probe, generic, length) == 0) getsockname(probe, generic, &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    TempFolder _folder;
    int _port = freePort();
    std::filesystem::path _config;
    std::optional<ChildProcess> _nginx;
};

}  // namespace quorvel
