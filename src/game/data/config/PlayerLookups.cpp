// The look-ups whose answer depends on the player, the time or the ad system as well as on the configuration.

#include "engine/core/Random.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"

using PlayerData::Profile;

namespace GameConfig {
namespace {

// An event that has not begun is neither, so it does not count. One that has ended still counts
// until this player completes it.
bool IsRunningOrUnfinished(const SeasonalEventDefinition& event, const Profile& profile) {
    const TimeManager& time = *TimeManager::Instance();
    return time.IsCurrent(event.Start, event.End) ||
           (time.IsPast(event.End) && !profile.IsSeasonalEventComplete(event.EventId));
}

bool IsOpenTo(const SeasonalEventDefinition& event, Profile& profile) {
    const PlayerData::HouseData* house = profile.GetHouse(event.HouseRequired);
    // The house record is tested before its unlocked level is read, because the save may hold none
    // for that house.
    return profile.MaxHouseUnlocked() >= event.HouseRequired && house &&
           house->GetLastLevelUnlocked() >= event.LevelRequired;
}

} // namespace

const SeasonalEventDefinition* Config::GetSeasonalEventDefinition() const {
    const Ref<Profile> profile = Profile::Instance();
    // The first match in configuration order wins, so that order decides between events that
    // overlap. The answer points into this configuration and must not be used after it is gone.
    for (const SeasonalEventDefinition& event : SeasonalEventDefinitions) {
        if (profile && IsRunningOrUnfinished(event, *profile) && IsOpenTo(event, *profile)) {
            return &event;
        }
    }
    return nullptr;
}

bool Config::ShouldShowAdPlacement(std::string_view placementId) const {
    const AdPlacement* placement = GetAdPlacement(placementId);
    // The roll comes last and is made afresh on each call, so asking twice can give two answers.
    // With a chance of 30, a roll of 29 shows the placement and a roll of 30 does not.
    return placement && TavikAdSystem::CanPlay(placement->AdId) == TavikAdSystem::CanPlayResult::Yes &&
           Random::Shared().Range(0, 100) < placement->AppearanceChance;
}

bool AdExperienceConfig::IsRewardedVideoUncapped() const {
    const Profile& profile = *Profile::Instance();
    // Purchases are tested first: once there are enough, the caps apply however far or long the
    // player has played.
    if (std::ssize(profile.IapsLifetime()) >= NumPurchasesToReenableRewardedVideoCaps) {
        return false;
    }
    // Either condition is enough. The level has to be passed while the day only has to be reached:
    // a start level of 20 needs level 21 beaten, but a start day of 3 holds from 3 full days on.
    return profile.MaxLevelBeat() > RewardedVideoUncappedStartLevel ||
           (TimeManager::Instance()->GetServerUTC() - profile.FirstLaunch()).TotalDays() >=
               RewardedVideoUncappedStartDay;
}

} // namespace GameConfig

PlayerData::HouseData* Utilities::LevelInfo::ProfileHouse() const {
    const Ref<Profile> profile = Profile::Instance();
    return profile ? profile->GetHouse(House) : nullptr;
}

PlayerData::RestaurantData* Utilities::LevelInfo::ProfileRestaurant() const {
    PlayerData::HouseData* house = ProfileHouse();
    return house ? house->GetRestaurant(Restaurant) : nullptr;
}
