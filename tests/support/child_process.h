#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace quorvel {

/// Waits in real time for something that another process or thread does; false if it never happens.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// A program that runs no longer than this object lives, or the test's process.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const std::string out = _logs / "out";
        const std::string err = _logs / "err";
        _id = fork();
        if (_id != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(creat(out.c_str(), S_IRWXU), STDOUT_FILENO);
        dup2(creat(err.c_str(), S_IRWXU), STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(NOT_FOUND);
    }
    ~ChildProcess() {
        terminate();
        if (wait() == NEVER_ENDED) kill(_id, SIGKILL);
    }

    static constexpr int NOT_FOUND = 127;
    static constexpr int KILLED = -1;
    static constexpr int NEVER_ENDED = -2;

    void terminate() {
        if (!hasEnded()) kill(_id, SIGTERM);
    }
    bool hasEnded() {
        int status = 0;
        if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED;
        }
        return _exitCode.has_value();
    }
    /// Gives the exit code.
    int wait() {
        return eventually([this] { return hasEnded(); }) ? *_exitCode : NEVER_ENDED;
    }

    pid_t id() const { return _id; }
    std::string output() const { return _logs.read("out"); }
    std::string errors() const { return _logs.read("err"); }

private:
    TempFolder _logs;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

/// Runs a command to its end, and gives what it printed.
inline std::string outputOf(std::vector<std::string> command) {
    ChildProcess process(std::move(command));
    process.wait();
    return process.output();
}

}  // namespace quorvel
