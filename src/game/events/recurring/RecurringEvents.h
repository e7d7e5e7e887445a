#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <string>

class Sprite;

/// The recurring live events. None runs, whatever the schedule says: there is no active event, no currency to show
/// and no prize to redeem.
class RecurringEvents {
public:
    static void TitleDataLoaded(const std::string& /*schedule*/) {}

    static bool ActiveEvent() { return false; }
    static bool IsActiveEventCompleted() { return false; }
    /// Answers the event currency's picture, none without an active event.
    static void GetCurrencyIcon(Callback<Asset<Sprite>> answer) { answer(Asset<Sprite>{}); }
    static bool HasEarnedButUnredeemedPrizes() { return false; }
    /// The prize's narration, then its pop-up.
    static Routine DoPromptRedeemableReward() { co_return; }

    /// With the amount of event currency gained.
    static inline Event<int> OnCurrencyAdded;
    /// After every save of the event's data.
    static inline Event<> OnEventDataChanged;
};
