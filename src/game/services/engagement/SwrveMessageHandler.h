#pragma once

#include "engine/scene/Component.h"

/// Carries out what the engagement service's messages ask of the game: a purchase with a bonus, its decline and
/// gifts. It lives in the init scene for the whole run, and remembers whether a bonus offer's second page is still to
/// come, during which the game's input stays off.
class SwrveMessageHandler final : public Component {
public:
    /// Gifts outside this range come from a faulty message and are not given.
    static constexpr int MinGiftAmount = 1;
    static constexpr int MaxGiftAmount = 1000;
    /// How long a bought offer waits for a message to bring its bonus page, before the game takes its input back.
    static constexpr float BonusPageWaitSeconds = 5;

    /// Null while none is enabled.
    static Ref<SwrveMessageHandler> Instance() { return _instance; }
    /// False while there is no handler.
    static bool IsMultiStageMessageInProgress();

    void PurchaseWithBonus(const std::string& itemId, const std::string& bonusItem);
    Routine OfferDeclined(std::string itemId, std::string bonusItem);
    void Gift(const std::string& itemId, const std::string& amount);

    /// Told by the message listener, so that a bought offer whose bonus page does not come ends by itself.
    void MessageShown();
    void MessageDismissed();

    void OnEnable() override { _instance = this; }
    void OnDisable() override;

    bool MultiStageMessageInProgress = false;
    /// Nothing in the game sets or reads it.
    bool MessageDisplayed = false;

private:
    void HandleBonusPurchased(const std::string& itemId, const std::string& bonusItem, int infiniteLivesMinutes);
    void HandleBonusFailed(const std::string& itemId, const std::string& bonusItem, const std::string& reason);
    static void ShowNoStore();
    void GiftItems(const std::string& itemId, int amount);
    void AwaitBonusPage();
    Routine GiveUpOnBonusPage();

    /// From a successful purchase until the offer ends.
    bool _bonusPageDue = false;
    RoutineHandle _bonusPageWait;

    static inline Ref<SwrveMessageHandler> _instance;
};
