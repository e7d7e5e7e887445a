/*
 * Lets collected pets die when they go unfed and brings them back for free, for hats or for an ad.
 * The saved record holds the dead ids and the times, while two lists of pointers into the
 * profile's house data mirror it for the living and the dead. Loading the record comes before
 * Init, which builds the lists and opens the way for OnUpdate to check for deaths. Deaths and
 * revivals change the pet's state, the lists and the record together, then save and raise events,
 * so a new path must keep these in step.
 */
#include "game/sanctuary/graveyard/AnimalGraveyard.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include <algorithm>

REGISTER_COMPONENT(AnimalGraveyard);

using PlayerData::PetData;
using PlayerData::Profile;
using PetState = PetData::PetState;

namespace {

/// Whole minutes, the fraction cut off.
std::int64_t WholeMinutes(TimeSpan span) {
    return static_cast<std::int64_t>(span.TotalMinutes());
}

} // namespace

// LoadFromString and Save share these keys, so renaming one cuts a stored value off from its
// field.
void AnimalGraveyardData::Describe(Json::Fields& fields) {
    fields("LastTimeAnimalsWereFed", LastTimeAnimalsWereFed);
    fields("LastTimeAnAnimalDied", LastTimeAnAnimalDied);
    fields("DeadAnimals", DeadAnimals);
    fields("NumResurrections", NumResurrections);
}

void AnimalGraveyard::Describe(Schema<AnimalGraveyard>& /*schema*/) {}

void AnimalGraveyard::OnCreate() {
    PlayerData::LoadHandlers::AnimalGraveyardData.Subscribe(
        this, [this](const std::optional<std::string>& text) { LoadFromString(text); });
    // A save loaded again later in the run brings house records of its own.
    PlayerData::LoadHandlers::ProgressLoaded.Subscribe(this, [this] {
        // Before Init there is no configuration to walk through, and Init builds the lists itself.
        if (_isInitted) {
            RefreshAnimalListsAndData();
        }
    });
}

void AnimalGraveyard::OnStart() {
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        plugins->AllPluginsInittedEvent.Subscribe(this, [this] {
            // Dropped first, so that the event runs Init once.
            PluginManager::Instance()->AllPluginsInittedEvent.Unsubscribe(this);
            Init();
        });
    }
}

// The saved times and the sums on hunger both use this clock, so they can be compared. The pause
// between checks is measured with Time instead.
DateTime AnimalGraveyard::Now() {
    return TimeManager::Instance()->GetServerUTC();
}

int AnimalGraveyard::HatsToReviveOne() const {
    // The first revival is free: the price is 0 until NumResurrections reaches 1. Pets revived
    // together count one by one.
    return _data.NumResurrections <= 0 ? 0 : _animalDeathConfig.HatsToReviveOne;
}

int AnimalGraveyard::HatsToReviveAll() const {
    // The price grows with the dead: three pets at 20 hats each cost 60.
    return _animalDeathConfig.HatsToReviveAll * NumDeadAnimals();
}

void AnimalGraveyard::LoadFromString(const std::optional<std::string>& text) {
    // The records of the lists belong to the save that is being replaced.
    _livingAnimals.clear();
    _deadAnimals.clear();
    std::optional<AnimalGraveyardData> stored;
    if (text && !text->empty()) {
        try {
            stored = Json::Parse<AnimalGraveyardData>(*text);
        } catch (const JsonError& error) {
            Log::Warning("The graveyard's record does not read, so it starts afresh: {}", error.what());
        }
    }
    if (stored) {
        _data = std::move(*stored);
        return;
    }
    const DateTime now = Now();
    // Both times start at now, so a fresh record owes no deaths. An absent, empty or unreadable
    // text ends up here.
    _data = {.LastTimeAnimalsWereFed = now, .LastTimeAnAnimalDied = now};
    // Saving waits for Init, which has made sure of a profile.
    _shouldSaveOnInit = true;
}

void AnimalGraveyard::Init() {
    _config = ConfigPlugin::Current();
    if (!_config || !Profile::Instance()) {
        Log::Info("The graveyard waits for a player.");
        return;
    }
    _animalDeathConfig = _config->AnimalDeath;
    RefreshAnimalListsAndData();
    // The exchange clears the flag, so one fresh record is saved once.
    if (std::exchange(_shouldSaveOnInit, false)) {
        Save();
    }
    _isOkToKillAnimals = FeedingMatters();
    // With no earlier check on record, the first update looks for deaths without waiting.
    _lastUpdateTime.reset();
    _isInitted = true;
}

bool AnimalGraveyard::FeedingMatters() const {
    // Needs both the configuration and a profile, which Init checks before it calls.
    return Profile::Instance()->DailyRewards().IsFeatureEnabled() &&
           Profile::Instance()->LevelIndex() >= _config->General.DailyRewardsStart;
}

void AnimalGraveyard::RefreshAnimalListsAndData() {
    _livingAnimals.clear();
    _deadAnimals.clear();
    Profile& player = *Profile::Instance();
    for (const GameConfig::House& house : _config->Houses) {
        PlayerData::HouseData* houseData = player.GetHouse(house.Name);
        if (!houseData) {
            continue;
        }
        for (const GameConfig::Pet& pet : house.Pets) {
            PetData* petData = houseData->GetPet(pet.Id);
            if (!petData) {
                continue;
            }
            // The record decides over the pet's own state. A listed pet is made Dead, and one
            // marked Dead but not listed goes back to Collected. Pets in other states, not yet
            // collected, join neither list.
            if (IsAnimalDead(petData->Id)) {
                petData->State = PetState::Dead;
                _deadAnimals.push_back(petData);
            } else if (petData->State == PetState::Collected || petData->State == PetState::Dead) {
                petData->State = PetState::Collected;
                _livingAnimals.push_back(petData);
            }
        }
    }
}

void AnimalGraveyard::OnUpdate() {
    if (_isInitted && Profile::Instance()) {
        CheckForDeaths();
    }
}

void AnimalGraveyard::CheckForDeaths() {
    // Only the branch that kills sets this time, so the pause applies there; until feeding
    // matters, the other branch looks again on every update.
    if (_lastUpdateTime && Time::Since(*_lastUpdateTime) < Time::ToTicks(IntervalBetweenChecks)) {
        return;
    }
    if (_isOkToKillAnimals) {
        _lastUpdateTime = Time::NowTicks();
        KillOwedAnimals();
    } else {
        StartHungerWhenFeedingMatters();
    }
}

// Works out the deaths due since hunger began and subtracts those already accounted for, so time
// spent away from the game is caught up in one check.
void AnimalGraveyard::KillOwedAnimals() {
    const DateTime now = Now();
    if ((now - _data.LastTimeAnimalsWereFed).TotalMinutes() < _animalDeathConfig.MinutesBeforeAnimalsDie) {
        return;
    }
    const DateTime hungerStart = _data.LastTimeAnimalsWereFed.AddMinutes(_animalDeathConfig.MinutesBeforeAnimalsDie);
    // After a feeding the last death can lie before the new start of hunger. With an interval of
    // 60, a death 120 minutes earlier would make done -2 and so owe two extra pets.
    if (_data.LastTimeAnAnimalDied < hungerStart) {
        _data.LastTimeAnAnimalDied = hungerStart;
    }
    const int interval = _animalDeathConfig.MinutesBetweenAnimalDeaths;
    // With an interval of 60, and 150 minutes after hunger began with no death since, done is 0
    // and owed is 2. Two pets die and the last death becomes now, so the next check finds 2 and 2.
    // An interval of 0 stops deaths and avoids dividing by zero.
    const std::int64_t done = interval == 0 ? 0 : WholeMinutes(_data.LastTimeAnAnimalDied - hungerStart) / interval;
    const std::int64_t owed = interval == 0 ? 0 : WholeMinutes(now - hungerStart) / interval;
    Log::Warning("---Num Animals Already Killed {0}", done);
    Log::Warning("---Total Dead Animals {0}", owed);
    Log::Warning("---NumAnimalsToKill {0}", owed - done);
    if (owed != done) {
        // The upper limit keeps the count within the living. A negative difference, as when the
        // clock goes back, kills no one.
        KillRandomAnimals(static_cast<int>(std::clamp<std::int64_t>(owed - done, -1, _livingAnimals.size())));
    }
}

void AnimalGraveyard::StartHungerWhenFeedingMatters() {
    if (!Profile::Instance()->DailyRewards().IsFeatureEnabled()) {
        _isOkToKillAnimals = false;
        return;
    }
    _isOkToKillAnimals = Profile::Instance()->LevelIndex() >= _config->General.DailyRewardsStart;
    if (_isOkToKillAnimals) {
        const DateTime now = Now();
        // Hunger counts from the moment feeding starts to matter. Without new times, the days
        // before it would be charged as neglect at once.
        _data.LastTimeAnimalsWereFed = now;
        _data.LastTimeAnAnimalDied = now;
        Save();
    }
}

void AnimalGraveyard::FeedAnimals() {
    // The time of the last death stays as it is; KillOwedAnimals lifts it to the next start of
    // hunger when needed.
    _data.LastTimeAnimalsWereFed = Now();
    Save();
}

void AnimalGraveyard::Save() const {
    if (const Ref<Profile> player = Profile::Instance()) {
        // Hands the record on as text under its key; without a profile nothing is raised.
        player->UpdateUserDataEvent.Raise(UserDataKey, Json::ToText(_data));
    }
}

bool AnimalGraveyard::IsAnimalDead(const std::string& petId) const {
    return std::ranges::find(_data.DeadAnimals, petId) != _data.DeadAnimals.end();
}

std::vector<PetData*> AnimalGraveyard::GetRandomDeadAnimals(int count) const {
    // Shuffles a copy, so the graveyard's own order stays. With five dead, a count of 3 gives
    // three different pets, while 8 or a negative count gives all five.
    std::vector<PetData*> dead = _deadAnimals;
    Utils::Shuffle(dead);
    if (count >= 0 && dead.size() > static_cast<std::size_t>(count)) {
        dead.resize(count);
    }
    return dead;
}

void AnimalGraveyard::KillRandomAnimals(int count) {
    if (_livingAnimals.empty()) {
        return;
    }
    for (int killed = 0; killed < count && !_livingAnimals.empty(); ++killed) {
        // The pointer is copied out before the erase below, which shifts the list's elements.
        PetData* pet = *RandomExtensions::GetRandom(_livingAnimals);
        pet->State = PetState::Dead;
        std::erase(_livingAnimals, pet);
        _deadAnimals.push_back(pet);
        _data.DeadAnimals.push_back(pet->Id);
        // Marks the debt as settled up to now, even when fewer pets were alive than were owed.
        _data.LastTimeAnAnimalDied = Now();
        Log::Warning("---Killed {}", pet->Id);
        AnimalKilledEvent.Raise(pet->Id);
    }
    Save();
}

void AnimalGraveyard::ReviveAnimal(const std::string& petId) {
    const auto found = std::ranges::find(_deadAnimals, petId, &PetData::Id);
    if (found == _deadAnimals.end()) {
        Log::Warning("{} is not in the graveyard, so there is no one to revive.", petId);
        return;
    }
    // Taken before the erase, which makes the iterator invalid.
    PetData* pet = *found;
    pet->State = PetState::Collected;
    _deadAnimals.erase(found);
    _livingAnimals.push_back(pet);
    if (const auto id = std::ranges::find(_data.DeadAnimals, petId); id != _data.DeadAnimals.end()) {
        _data.DeadAnimals.erase(id);
    }
    // Moves the count off 0, which ends the free revival whichever way this one was paid for.
    ++_data.NumResurrections;
    Log::Warning("---Revived {}", petId);
    AnimalRevivedEvent.Raise(petId);
    Save();
}

void AnimalGraveyard::ReviveAllAnimals() {
    for (PetData* pet : _deadAnimals) {
        pet->State = PetState::Collected;
        // Raised while the pet is still in the list being walked, so a handler must not change
        // that list. Handlers that need the finished state have AllAnimalsRevivedEvent, which
        // comes after the save.
        AnimalRevivedEvent.Raise(pet->Id);
    }
    // Counted before the list is cleared, or the sum would add 0.
    _data.NumResurrections += static_cast<int>(_deadAnimals.size());
    _livingAnimals.insert(_livingAnimals.end(), _deadAnimals.begin(), _deadAnimals.end());
    _deadAnimals.clear();
    _data.DeadAnimals.clear();
    Log::Warning("---Revived All Animals");
    Save();
    AllAnimalsRevivedEvent.Raise();
}

// Takes the parameters by value, so the two common ones are added to a copy. Without analytics or
// a profile the event is dropped, and the revival goes on regardless.
void AnimalGraveyard::Report(std::string_view event, AnalyticParameters parameters) const {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    const Ref<Profile> player = Profile::Instance();
    if (!analytics || !player) {
        return;
    }
    parameters.Set("maxLevelBeat", player->MaxLevelBeat());
    parameters.Set("daysActive", std::to_string(player->DaysActive()));
    analytics->ReportEvent(event, parameters);
}

void AnimalGraveyard::ResurrectAnAnimalWithCurrency(const std::string& petId, Callback<> success, Callback<> failure) {
    // A price of 0 passes this test even with no hats, which lets the free revival through.
    if (!IsAnimalDead(petId) || Profile::Instance()->PremiumMoney() < HatsToReviveOne()) {
        failure();
        return;
    }
    // A free revival skips the spend, and with it the analytics event.
    if (HatsToReviveOne() <= 0) {
        ReviveAnimal(petId);
        success();
        return;
    }
    // The graveyard lives on, so a spend that the back end confirms always brings the pet back.
    Profile::Instance()->SubtractPremiumMoney("ReviveAnimal", HatsToReviveOne(), true,
                                              {this,
                                               [this, petId, success] {
                                                   Report("GRAVEYARD.RESURRECT_PET", {});
                                                   ReviveAnimal(petId);
                                                   success();
                                               }},
                                              std::move(failure));
}

void AnimalGraveyard::ResurrectAnAnimalWithAnAd(const std::string& petId, Callback<> success, Callback<> failure) {
    if (!IsAnimalDead(petId)) {
        failure();
        return;
    }
    if (_adRevival) {
        // Only one ad plays at a time; an earlier request that never heard back has failed.
        std::exchange(_adRevival, std::nullopt)->failure();
    }
    const Profile& player = *Profile::Instance();
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    const AnalyticParameters event{
        {"level", std::to_string(round ? round->LevelIndex : player.LevelIndex())},
        {"lastLevelPlayed", std::to_string(player.LastLevelPlayed())},
        {"maxLevelBeat", std::to_string(player.MaxLevelBeat())},
        {"daysActive", std::to_string(player.DaysActive())},
    };
    // Stored before the ad is started, so a result that comes back at once finds its request.
    _adRevival = AdRevival{.petId = petId, .success = std::move(success), .failure = std::move(failure)};
    // An ad that the player closes early sends no result, only its dismissal.
    TavikAdEvents::AdDismissedEvent.Unsubscribe(this);
    // The old subscription is dropped first, so repeated requests do not leave several handlers
    // behind.
    TavikAdEvents::AdDismissedEvent.Subscribe(
        this, [this](const std::string& campaignId, const AnalyticParameters&) { HandleAdDismissed(campaignId); });
    TavikAdSystem::PlayAd(ReviveAnimalAdId, {{"eventParameters", event.ToJson()}},
                          {this, &AnimalGraveyard::HandleAdResult});
}

void AnimalGraveyard::HandleAdDismissed(const std::string& campaignId) {
    // Dismissals of other ads pass by without ending this request.
    if (campaignId == ReviveAnimalAdId) {
        HandleAdResult(false);
    }
}

void AnimalGraveyard::HandleAdResult(bool watched) {
    TavikAdEvents::AdDismissedEvent.Unsubscribe(this);
    // The result and the dismissal can both arrive for one ad. The first to come takes the request
    // out, and the second finds none, so one callback runs once.
    if (!_adRevival) {
        return;
    }
    const AdRevival revival = *std::exchange(_adRevival, std::nullopt);
    // The pet is checked again, as it may have been revived by other means while the ad played.
    if (!watched || !IsAnimalDead(revival.petId)) {
        revival.failure();
        return;
    }
    Report("GRAVEYARD.RESURRECT_PET_AD", {});
    ReviveAnimal(revival.petId);
    revival.success();
}

void AnimalGraveyard::ResurrectAllAnimals(Callback<> success, Callback<> failure) {
    // An empty graveyard counts as a failure, so no spend of 0 hats is sent.
    if (NumDeadAnimals() == 0 || Profile::Instance()->PremiumMoney() < HatsToReviveAll()) {
        failure();
        return;
    }
    Profile::Instance()->SubtractPremiumMoney("ReviveAllAnimals", HatsToReviveAll(), true,
                                              {this,
                                               [this, success] {
                                                   // Reported before the revival, because the number
                                                   // and the price both come from the pets still dead.
                                                   Report("GRAVEYARD.RESURRECT_ALL",
                                                          {{"numRevived", std::to_string(NumDeadAnimals())},
                                                           {"hatsSpent", std::to_string(HatsToReviveAll())}});
                                                   ReviveAllAnimals();
                                                   success();
                                               }},
                                              std::move(failure));
}
