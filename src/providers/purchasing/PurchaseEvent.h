#pragma once

#include <string>

/// What the app store tells of a purchase that went through.
struct PurchaseEvent {
    std::string productId;
    std::string transactionId;
};
