#pragma once

#include "game/foundation/analytics/AnalyticParameters.h"
#include "game/restaurant/level/BoostType.h"
#include "game/restaurant/level/LevelTypes.h"

class RestaurantRoundInfo;

/// Words the analytics events of a round. Whether a value goes as a text or as a number matters to those who read
/// the reports, and differs from event to event.
class RestaurantEventReporter {
public:
    explicit RestaurantEventReporter(const RestaurantRoundInfo& round) : _round(round) {}

    static std::string_view GetBoostName(BoostType boost);

    void LevelStarted() const;
    void LevelQuit() const;
    void LevelShowFailReason(LevelFailType reason, int progress) const;
    void LevelFailed(LevelFailType reason, int progress) const;
    void LevelExtended(const std::string& itemId, bool alreadyOwned) const;
    void LevelWon(int livesUsed, bool rewardDoubled, int progress) const;
    void BoostAdded(BoostType boost, bool fromPause) const;
    void UsedIceCream(int usages) const;
    void UsedPopsicle() const;
    void UsedTrash() const;
    void CustomerNotServed(int customerId) const;

private:
    AnalyticParameters::Entry Level() const;
    void ReportMilestone(int livesUsed, bool rewardDoubled, int progress) const;

    const RestaurantRoundInfo& _round;
};
