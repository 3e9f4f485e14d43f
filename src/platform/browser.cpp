#include "platform/browser.h"

#include <fmt/format.h>

#include "platform/web_address.h"

namespace quorvel {

void Browser::open(const std::string& address) {
    if (address.empty()) {
        refuse("No address is set for this page in this copy of the game.");
    } else if (!isWebAddress(address)) {
        refuse("It is not a web address. The address is " + address);
    } else {
        launchOrExplain(address);
    }
}

void Browser::openShipped(const std::filesystem::path& page) {
    const std::filesystem::path file = _resourceFolder / page;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return refuse(fmt::format("This copy of the game has lost the page {}.", file.string()));
    }
    launchOrExplain(fileAddress(std::filesystem::absolute(file, error)));
}

// The dialog is the browser's, which lives as long as the game's services, so it may come after the screen
// that asked has gone.
void Browser::launchOrExplain(const std::string& address) {
    if (!_awaited.insert(address).second) return;
    launch(address, [this, address](bool isOpen) {
        _awaited.erase(address);
        if (!isOpen) refuse("No browser could be started. The address is " + address);
    });
}

void Browser::refuse(std::string why) {
    _dialogs.confirm("The page cannot be opened", std::move(why), "Okay");
}

}  // namespace quorvel
