#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace quorvel {

class Browser {
public:
    explicit Browser(Dialogs& dialogs) : _dialogs(dialogs) {}
    virtual ~Browser() = default;

    /// Opens an http or https address. Of any other, an empty one, or one that no browser took, the player is
    /// told in a dialog.
    void open(const std::string& address);
    /// Opens a page that comes with the game, by its place under the resources.
    void openShipped(const std::filesystem::path& page);

protected:
    /// Tells, on the game thread and possibly much later, whether a browser took the address.
    using OnLaunched = std::function<void(bool isOpen)>;

private:
    virtual void launch(const std::string& address, OnLaunched done) = 0;

    void launchOrExplain(const std::string& address);
    void refuse(std::string why);

    Dialogs& _dialogs;
};

}  // namespace quorvel
