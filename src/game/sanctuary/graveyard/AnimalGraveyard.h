#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "game/data/config/records/General.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/analytics/AnalyticParameters.h"

#include <optional>
#include <string>
#include <vector>

namespace GameConfig {
class Config;
}

namespace Json {
class Fields;
}

namespace PlayerData {
struct PetData;
}

/// The graveyard's own record, stored whole under its key of the player's data.
struct AnimalGraveyardData {
    void Describe(Json::Fields& fields);

    DateTime LastTimeAnimalsWereFed;
    /// Raised to the start of the hunger when it lies before it, so that only deaths of this hunger count.
    DateTime LastTimeAnAnimalDied;
    /// In the order in which they died.
    std::vector<std::string> DeadAnimals;
    int NumResurrections = 0;
};

/// Rescued pets have to be fed. Once they have gone unfed for longer than the configured grace, one rescued pet dies
/// for every further configured interval, and lies in the graveyard until the player revives it: one at a time for
/// chef hats (the account's first revival is free) or for an ad, or all at once for chef hats.
///
/// Lives in the init scene for the whole run. It takes its record from the save's load and writes it back itself.
/// The record decides who is dead; the pets' records in the save follow it in memory, and the graveyard never stores
/// a house. The living and the dead are the pets that were rescued when the game started: a pet rescued later
/// cannot die before the next start.
class AnimalGraveyard final : public Singleton<AnimalGraveyard> {
public:
    static constexpr const char* UserDataKey = "AnimalGraveyardData";
    static constexpr const char* ReviveAnimalAdId = "ADC015";
    /// Seconds of game time between two looks at the clock.
    static constexpr float IntervalBetweenChecks = 60;

    /// With the pet's id.
    static inline Event<const std::string&> AnimalKilledEvent;
    /// With the pet's id; reviving all raises it for each pet before `AllAnimalsRevivedEvent`.
    static inline Event<const std::string&> AnimalRevivedEvent;
    static inline Event<> AllAnimalsRevivedEvent;

    static void Describe(Schema<AnimalGraveyard>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int NumDeadAnimals() const { return static_cast<int>(_data.DeadAnimals.size()); }
    /// The price of one revival now: nothing until the account has revived a pet.
    int HatsToReviveOne() const;
    /// For every dead pet; reviving all is never free.
    int HatsToReviveAll() const;
    int NumResurrections() const { return _data.NumResurrections; }
    DateTime LastTimeAnimalsWereFed() const { return _data.LastTimeAnimalsWereFed; }
    const AnimalGraveyardData& Data() const { return _data; }

    /// Takes the stored record; none, an empty text or one that does not read starts a new one from now.
    void LoadFromString(const std::optional<std::string>& text);
    /// Binds the pets of the save and starts the death checks. Waits for the next call while there is no player.
    void Init();
    /// The pets are fed now; their hunger starts again.
    void FeedAnimals();
    void Save() const;

    bool IsAnimalDead(const std::string& petId) const;
    /// Up to `count` of the dead, in random order. The records stay valid while the save does.
    std::vector<PlayerData::PetData*> GetRandomDeadAnimals(int count) const;

    /// Each calls exactly one of its callbacks, and `failure` alone with nothing changed when no pet (or not the pet
    /// named) is dead, the price cannot be paid or the ad was not watched to its end.
    void ResurrectAnAnimalWithCurrency(const std::string& petId, Callback<> success, Callback<> failure);
    void ResurrectAnAnimalWithAnAd(const std::string& petId, Callback<> success, Callback<> failure);
    void ResurrectAllAnimals(Callback<> success, Callback<> failure);

private:
    void RefreshAnimalListsAndData();
    void CheckForDeaths();
    void KillOwedAnimals();
    void StartHungerWhenFeedingMatters();
    bool FeedingMatters() const;
    void KillRandomAnimals(int count);
    /// Does nothing for a pet that is not dead.
    void ReviveAnimal(const std::string& petId);
    void ReviveAllAnimals();
    void HandleAdResult(bool watched);
    void HandleAdDismissed(const std::string& campaignId);
    void Report(std::string_view event, AnalyticParameters parameters) const;
    static DateTime Now();

    bool _isInitted = false;
    bool _shouldSaveOnInit = false;
    bool _isOkToKillAnimals = false;
    std::optional<Time::Ticks> _lastUpdateTime;
    const GameConfig::Config* _config = nullptr;
    GameConfig::AnimalDeathConfig _animalDeathConfig;
    AnimalGraveyardData _data;
    std::vector<PlayerData::PetData*> _livingAnimals;
    std::vector<PlayerData::PetData*> _deadAnimals;

    /// The ad revival that waits for its ad to end.
    struct AdRevival {
        std::string petId;
        Callback<> success;
        Callback<> failure;
    };
    std::optional<AdRevival> _adRevival;
};
