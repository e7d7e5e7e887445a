#pragma once

#include <string>

/// What the app store tells of a purchase that went through.
struct PurchaseEvent {
    std::string productId;
    std::string transactionId;
    /// As the store shows it to the player, in `currencyCode`.
    double localizedPrice = 0;
    /// ISO 4217.
    std::string currencyCode;
    /// The store's receipt, and its signature, which only the store's servers can check.
    std::string purchaseData;
    std::string signature;
};
