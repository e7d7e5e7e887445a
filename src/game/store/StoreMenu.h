#pragma once

#include <string_view>

/// The store, on one of its tabs. It has nothing on sale yet, so it never opens, and whatever would only lead to it
/// stays hidden.
class StoreMenu {
public:
    enum class Category { Featured, Premium };

    static bool IsAvailable() { return false; }
    static void Show(Category /*category*/) {}
};

/// The store of one item.
class SingleItemStoreMenu {
public:
    static void Show(std::string_view /*storeItemId*/) {}
};

/// Says how many chef hats the player lacks, and leads to the store.
class NotEnoughPremiumCurrencyMenu {
public:
    /// `isMansion` asks for the look of the mansion's events.
    static void Show(int /*price*/, bool /*isMansion*/ = false) {}
};
