#pragma once

#include "engine/core/Callback.h"
#include "game/restaurant/level/BoostType.h"

#include <string_view>

/// A free gift for watching an ad. No ad can play, so its placements never show, and one that is opened all the same
/// closes at once.
class AdGiftPopup {
public:
    static void Show(std::string_view /*placement*/, Callback<> onComplete) {
        if (onComplete) {
            onComplete();
        }
    }
};

/// A free treat for watching an ad, in place of buying one.
class AdFreeBoostPopup {
public:
    static void Show(BoostType /*boost*/, std::string_view /*placement*/, Callback<> /*onAccept*/,
                     Callback<> /*onDecline*/, Callback<> onClose) {
        if (onClose) {
            onClose();
        }
    }
};

/// Offers to take the ads away before one plays.
class AdPreRollPopUp {
public:
    static bool Exists() { return false; }
    static bool WasItemPurchased() { return false; }
    static void Show() {}
};
