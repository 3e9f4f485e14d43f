#pragma once

#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/mailbox.h"

namespace quorvel {

/// Hands each address to the desktop's opener, a program such as xdg-open that finds the user's browser. An
/// opener that exits at once says by its status whether a browser took the address; one that still runs after
/// a short grace has handed it on, and may run for as long as the browser that it started. Each opener runs
/// in a session of its own and is waited for on a thread of its own, and one still running when the game ends
/// is left to finish alone.
class OpenerBrowser final : public Browser {
public:
    /// `opener` is a path, or a name to look for on PATH.
    OpenerBrowser(Dialogs& dialogs, Mailbox& gameThread, std::filesystem::path resourceFolder,
                  std::string opener = "xdg-open");
    ~OpenerBrowser() override;

    OpenerBrowser(const OpenerBrowser&) = delete;
    OpenerBrowser& operator=(const OpenerBrowser&) = delete;

private:
    class Line;

    void launch(const std::string& address, OnLaunched done) override;

    std::string _opener;
    std::shared_ptr<Line> _line;
};

}  // namespace quorvel
