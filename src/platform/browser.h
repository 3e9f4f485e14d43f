#pragma once

#include <string>

#include "platform/dialogs.h"

namespace quorvel {

class Browser {
public:
    explicit Browser(Dialogs& dialogs) : _dialogs(dialogs) {}
    virtual ~Browser() = default;

    /// Opens an http or https address. Of any other, or an empty one, the player is told in a dialog.
    void open(const std::string& address);

private:
    /// False when no browser could be started.
    virtual bool launch(const std::string& webAddress) = 0;

    Dialogs& _dialogs;
};

}  // namespace quorvel
