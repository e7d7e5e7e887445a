#pragma once

#include "engine/core/Event.h"

#include <string>

/// What the restaurant upgrade screen tells those who follow it, tutorials among them; known as
/// `UpgradeScreen::Events`.
struct UpgradeScreenEvents {
    /// The screen has started: with the house and the restaurant's number.
    static inline Event<const std::string&, int> OpenedEvent;
    /// A purchasable item was pressed: with the upgrade's name.
    static inline Event<const std::string&> ItemSelectedEvent;
    /// A level of that upgrade was bought.
    static inline Event<const std::string&> ItemPurchasedEvent;
};
