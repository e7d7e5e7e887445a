#pragma once

#include "engine/core/Ref.h"
#include "game/restaurant/level/BoostType.h"

#include <memory>
#include <string>
#include <vector>

class RestaurantEventReporter;

/// Carries the chosen level into the restaurant, and its results back out. There is one from the title screen until
/// the game is reset. Each result stays until whoever presents it sets it back.
class RestaurantRoundInfo final : public Owner {
public:
    enum class LevelCompleteState { Win, Lose, Quit, None };
    enum class PlayState { Normal };
    enum class PlannerMode { Normal, Replay, ScrollToRoundInfo };
    enum class MansionMode { Normal, LevelWon, LevelFailed };

    static Ref<RestaurantRoundInfo> Instance();
    /// Makes the instance; when there is one already, it warns and answers that.
    static RestaurantRoundInfo& Create();
    static void ClearInstance();

    ~RestaurantRoundInfo() override;

    /// Chooses the level at this global index, or the last one when the index lies beyond it.
    void SetRoundInfo(int levelIndex, PlayState state = PlayState::Normal);

    void AddBoost(BoostType boost, bool fromPause);
    void ClearBoosts() { _boosts.clear(); }
    bool IsBoostEnabled(BoostType boost) const;

    RestaurantEventReporter& EventReporter() const { return *_eventReporter; }

    int LevelIndex = 0;
    int HouseNumber = 0;
    std::string CurrentHouse = "FirstHouse";
    /// These three count from 0.
    int RestaurantNumber = 0;
    int LevelNum = 0;
    int SubLevelNum = 0;
    PlayState State = PlayState::Normal;

    LevelCompleteState LastPlayedCompleteState = LevelCompleteState::None;
    int NumStarsAwarded = 0;
    int PremiumMoneyAward = 0;
    int PremiumMoneyBalanceAfterRound = 0;
    bool LifeLost = false;
    /// What the level-select map does when it next opens.
    PlannerMode PlannerAction = PlannerMode::Normal;
    int RecurringEventCurrencyGain = 0;

    // Results of features that no level has yet.
    bool Ticket = false;
    int CurrencyAward = 0;
    int CurrencyBalanceAfterRound = 0;
    bool IsSeasonalEvent = false;
    MansionMode MansionAction = MansionMode::Normal;
    std::string MansionEventId;
    std::string MansionEventItemId;
    int MansionEventItemLevelIndex = 0;
    std::string MansionEventLevelString;
    bool CollectionItemAquired = false;

private:
    RestaurantRoundInfo();

    std::vector<BoostType> _boosts;
    std::unique_ptr<RestaurantEventReporter> _eventReporter;
};
