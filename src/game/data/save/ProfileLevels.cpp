/*
 * Moves the player's progress on when a level is won, and tells the back end and marketing of it.
 * A win at or beyond the level index moves the frontier and may unlock the next level of the same
 * restaurant; a replay of an earlier level changes neither. The write, the award and the marketing
 * events follow in both cases.
 */
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/services/MarketingEvents.h"

namespace PlayerData {
namespace {

/// Attribution hears of every early level, then of every tenth, and then of no more.
bool IsAttributionMilestone(int level) {
    constexpr int LastOfEvery = 50;
    constexpr int LastOfEveryTenth = 110;
    // Level 50 passes the first test, 51 to 59 pass neither, 60 passes the second, and 110 is the
    // last to pass.
    return level <= LastOfEvery || (level <= LastOfEveryTenth && level % 10 == 0);
}

} // namespace

void Profile::ProcessLevelComplete(int level, int chefHats) {
    // Any win ends the run of fails, a replay too.
    ConsecutiveLevelFails = 0;
    // With index 12, a win of level 12 gives index 13, while a win of level 8 leaves it at 12.
    if (level >= LevelIndex()) {
        MoveFrontier(level, level + 1);
        UnlockLevelAfter(level);
    }
    // Raised after the frontier has moved, so that the three texts hold the new numbers.
    UpdateMultiUserDataEvent.Raise({
        {SaveKeys::LevelIndex, std::to_string(_saved.levelIndex)},
        {SaveKeys::MaxLevelBeat, std::to_string(_saved.maxLevelBeat)},
        {SaveKeys::MaxLevelBeatLifetime, std::to_string(_saved.maxLevelBeatLifetime)},
    });
    AwardPremiumMoney(chefHats);

    MarketingEvents::SocialAppEvent.Raise("fb_mobile_level_achieved", {{"fb_level", MaxLevelBeat()}});
    if (IsAttributionMilestone(level)) {
        MarketingEvents::AttributionEvent.Raise(fmt::format("level{}", level), {});
    }
}

// Moves the numbers in memory alone: it raises no write, gives no award and unlocks nothing in the
// house.
void Profile::FakeProcessLevelComplete(int level) {
    if (level >= LevelIndex()) {
        MoveFrontier(level, LevelIndex() + 1);
    }
}

void Profile::MoveFrontier(int levelWon, int levelIndex) {
    _saved.levelIndex = levelIndex;
    if (_saved.maxLevelBeat < levelIndex) {
        _saved.maxLevelBeat = levelWon;
    }
    if (_saved.maxLevelBeatLifetime < _saved.maxLevelBeat) {
        _saved.maxLevelBeatLifetime = levelWon;
    }
}

void Profile::UnlockLevelAfter(int levelWon) {
    const GameConfig::Config& config = *ConfigPlugin::Instance()->GetConfig();
    const LevelInfo won(config.GetLevel(levelWon));
    const LevelInfo next(config.GetLevel(levelWon + 1));
    // The last level of a restaurant unlocks nothing here, since the next one is missing or
    // belongs to another house or theme.
    if (!next.IsValid || next.House != won.House || next.Theme != won.Theme) {
        return;
    }
    HouseData* house = GetHouse(next.House);
    RestaurantData* restaurant = house ? house->GetRestaurant(next.Theme) : nullptr;
    // Compares `won.Level`, not `levelWon`. A restaurant unlocked up to 4 goes to 5 after its
    // level 4 is won; one already at 7 stays there.
    if (restaurant && restaurant->LastLevelUnlocked <= won.Level) {
        restaurant->LastLevelUnlocked = won.Level + 1;
        SetHouse(*house);
    }
}

} // namespace PlayerData
