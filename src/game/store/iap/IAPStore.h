#pragma once

#include "engine/core/Statics.h"
#include "game/foundation/plugins/BasePlugin.h"

struct StoreItem;

/// Buys the store's products with real money. No platform store is connected: it never initialises, shows no prices,
/// and turns every purchase down.
class IAPStore final : public BasePlugin {
public:
    /// Whether the platform store has answered. None is connected, so in the game nothing sets it.
    static bool IsInitialized() { return *Initialized; }
    static inline UntilReset<bool> Initialized{false};

    void Init() override;
    /// Asks the store again for what was bought before. With none connected there is nothing to restore, and the
    /// answer is false.
    void DoTransactionRestore(Callback<bool> onResult = {});

private:
    void HandlePurchase(const StoreItem& item, Callback<> success, Callback<std::string> failure);
};
