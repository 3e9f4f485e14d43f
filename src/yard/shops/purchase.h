#pragma once

#include <functional>
#include <string>

namespace quorvel {

class RailYard;

/// Something to be bought with coins.
struct Purchase {
    std::string question;
    int price = 0;
    /// Played when it is bought.
    std::string_view sound;
    /// Hands it over. What this saves is committed together with the payment.
    std::function<void()> deliver;
    /// Shown instead of the question when the coins do not suffice.
    std::string refusal = "You don’t have\nenough golden coins";
    /// Where "NO" and "GOT IT" lead, if not simply back to the yard. Any sound is then its own.
    std::function<void()> goBack;
};

/// Asks, over whatever is open, and buys on "YES".
void confirmPurchase(RailYard& yard, const Purchase& purchase);

/// The refusal that names the price.
std::string notEnoughCoinsFor(int price);

}  // namespace quorvel
