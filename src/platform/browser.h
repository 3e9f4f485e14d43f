#pragma once

#include <string>

namespace quorvel {

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address. Of any other, or an empty one, the player is told in a dialog.
    virtual void open(const std::string& address) = 0;
};

}  // namespace quorvel
