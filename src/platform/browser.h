#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/dialogs.h"

namespace quorvel {

class Browser {
public:
    /// Shipped pages are looked for in `resourceFolder`.
    Browser(Dialogs& dialogs, std::filesystem::path resourceFolder)
        : _dialogs(dialogs), _resourceFolder(std::move(resourceFolder)) {}
    virtual ~Browser() = default;

    /// Opens an http or https address. Of any other, an empty one, or one that no browser took, the player is
    /// told in a dialog.
    void open(const std::string& address);
    /// Opens a page that comes with the game, by its place under the resources.
    void openShipped(const std::filesystem::path& page);

    /// Whether an address has been handed on and it is not yet known whether a browser took it.
    bool isAwaitingVerdict() const { return !_awaited.empty(); }

protected:
    /// Tells, on the game thread and possibly a little later, whether a browser took the address.
    using OnLaunched = std::function<void(bool isOpen)>;

private:
    virtual void launch(const std::string& address, OnLaunched done) = 0;

    void launchOrExplain(const std::string& address);
    void refuse(std::string why);

    Dialogs& _dialogs;
    std::filesystem::path _resourceFolder;
    /// An address is handed on only once until its verdict is in, however often its link is tapped.
    std::set<std::string> _awaited;
};

}  // namespace quorvel
