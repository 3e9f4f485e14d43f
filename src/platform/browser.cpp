#include "platform/browser.h"

#include "platform/web_address.h"

namespace quorvel {

void Browser::open(const std::string& address) {
    const auto refuse = [this](std::string why) {
        _dialogs.confirm("The page cannot be opened", std::move(why), "Okay");
    };
    if (address.empty()) {
        refuse("No address is set for this page in this copy of the game.");
    } else if (!isWebAddress(address)) {
        refuse("Its address is not a web address.");
    } else if (!launch(address)) {
        refuse("No browser could be started. The address is " + address);
    }
}

}  // namespace quorvel
