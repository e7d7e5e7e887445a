#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "game/data/save/DecorationSet.h"
#include "game/data/save/InventoryItem.h"
#include "game/data/save/LevelInfo.h"
#include "game/data/save/ProfileEvents.h"
#include "game/data/save/SavedValues.h"

class SanctuaryCharacter;
struct RewardPoolItem;

namespace GameConfig {
class Config;
struct House;
struct Restaurant;
} // namespace GameConfig

namespace PlayerData {

/// The player's save, and the one source of their live state. It never talks to the back end: whatever must be
/// stored or granted leaves it as one of `ProfileEvents`, and balances change only when the answer has come.
///
/// The back-end plug-in makes it after the login and owns it. Times are the server's. House records and inventory
/// entries keep their addresses from the end of the load on. Each topic below has a source file of its own.
class Profile final : public Owner, public ProfileEvents {
public:
    using LevelInfo = PlayerData::LevelInfo;
    using ATTReminderSettings = PlayerData::ATTReminderSettings;

    /// The newest one; empty before the login.
    static Ref<Profile> Instance() { return _instance; }

    /// A new player's save, with a record for every configured house and an entry for every known item.
    explicit Profile(std::string playerId);

    /// The player's id on the back end.
    const std::string& PFID() const { return _pfid; }
    DateTime FirstLaunch() const { return _saved.firstLaunch; }
    int DaysActive() const { return _saved.days.count; }
    bool AllowCheats() const { return _saved.allowCheats; }
    void DeleteAccount(Callback<> success, Callback<> failure);

    /// A preference of the device, not a part of the save.
    static bool Cheat_AutoSpendStars();
    static void SetCheat_AutoSpendStars(bool on);

    // Loading

    /// Takes the stored save, fits it to the configuration and raises the `LoadHandlers`. A value that does not read
    /// leaves its member at the default, which is stored in its place in one write with a copy of the damaged text
    /// under a key of its own. Answers the keys of such values.
    [[nodiscard]] std::vector<std::string> SetUserDataFromDictionary(const UserData& stored);
    /// Entries that the list does not mention stay as they are.
    void SetInventoryFromList(const std::vector<InventoryItem>& items);

    // Levels, all by their global index

    /// The next level to play.
    int LevelIndex() const { return _saved.levelIndex; }
    /// -1 before the first win.
    int MaxLevelBeat() const { return _saved.maxLevelBeat; }
    bool IsLevelUnlocked(int level) const { return level <= LevelIndex(); }
    int LastLevelPlayed() const { return _lastLevelPlayed; }
    void SetLastLevelPlayed(int level) { _lastLevelPlayed = level; }
    /// Saves the progress and pays the chef hats, also for a replay.
    void ProcessLevelComplete(int level, int chefHats);
    /// Moves on by one level in memory alone, for the debug play-through.
    void FakeProcessLevelComplete(int level);
    void ProcessLevelFailed(int /*level*/) { ++ConsecutiveLevelFails; }

    // Houses

    /// Null when there is no such record.
    HouseData* GetHouse(std::string_view houseId);
    HouseData* GetHouse(int houseNum);
    /// Stores the record.
    void SetHouse(const HouseData& house) { HouseDataChangedEvent.Raise(house); }
    void SetHouse(std::string_view houseId);
    bool IsHouseUnlocked(int houseNum);
    int MaxHouseUnlocked() const { return _saved.maxHouseUnlocked; }
    /// Both only raise it, and keep it among the configured houses. An event's house does not count.
    void SetMaxHouseUnlocked(int houseNum);
    void SetMaxHouseUnlocked(const HouseData& house);
    /// Opens the house after the last one that is fully renovated.
    void SyncMaxHouseUnlocked(const GameConfig::Config& config);
    /// The highest house number that the player has had in their configuration.
    int LastHouseNumInConfig() const { return _saved.lastHouseNumInConfig; }
    void SetLastHouseNumInConfig(int houseNum);
    static RestaurantData CreateDefaultRestaurantData(const GameConfig::Restaurant& config);
    /// Gives the record the restaurants and upgrades that the configuration has now.
    static void SyncHouseDataWithConfig(HouseData& house, const GameConfig::House& config);

    // Chef hats and lives. The plain setters are for the back end's answers.

    int PremiumMoney() const { return _premiumMoney; }
    void SetPremiumMoney(int balance);
    void AwardPremiumMoney(int amount, Callback<> success = {}, Callback<> failure = {});
    /// `item` names what was bought, for the report.
    void SubtractPremiumMoney(const std::string& item, int amount, bool reportPurchase, Callback<> success = {},
                              Callback<> failure = {});
    /// What a chef hat is worth in the house's furthest open restaurant; at least 1.
    int GetCoinsPerHatForHouse(std::string_view houseId);

    int Lives() const { return _lives; }
    void SetLives(int lives);
    DateTime NextLife() const { return _nextLife; }
    void SetNextLife(DateTime time) { _nextLife = time; }
    /// The seconds that one life takes to return.
    int LivesRechargeTime() const { return _livesRechargeTime; }
    void SetLivesRechargeTime(int seconds) { _livesRechargeTime = seconds; }
    void AwardLives(int count, Callback<> success = {}, Callback<> failure = {});
    /// While lives are infinite this does nothing, and calls neither callback.
    void SubtractLives(int count, Callback<> success = {}, Callback<> failure = {});
    bool AllowedToPlay() const { return _lives > 0 || AreLivesInfinite(); }
    bool AreLivesInfinite() const { return LivesInfiniteFor() > TimeSpan(); }
    /// Negative once that time is over.
    TimeSpan LivesInfiniteFor() const;
    /// Adds to the time that is left.
    void MakeLivesInfinite(int minutes);

    // Items, purchases and rewards

    /// Null for an item that the game does not know.
    InventoryItem* GetInventoryItem(std::string_view id);
    void ConsumeInventoryItem(const InventoryItem& item, int uses, Callback<> success = {}, Callback<> failure = {});
    bool IsBoostUnlocked(std::string_view id) const;
    /// An id is listed once for each unit.
    void AwardItems(const std::vector<std::string>& ids, Callback<> success = {}, Callback<> failure = {});
    void AwardRewardPoolItem(const RewardPoolItem& item, Callback<> success = {}, Callback<> failure = {});

    void PurchaseStoreItemWithVirtualCurrency(const StoreItem& item, const std::string& currency, Callback<> success,
                                              Callback<> failure);
    void PurchaseStoreItemWithRealMoney(const StoreItem& item, Callback<> success, Callback<std::string> failure);
    /// The ids of the products that were bought with real money.
    const std::vector<std::string>& IapsLifetime() const { return _saved.iapsLifetime; }
    void AddIapBought(const std::string& productId);
    bool StarterKitAvailable() const;

    DateTime NextIceCreamTruck() const { return _saved.nextIceCreamTruck; }
    void SetNextIceCreamTruck(DateTime time);
    bool IsIceCreamTruckReady() const;
    bool HasCollectedOpenBetaReward() const { return _saved.openBetaRewardCollected; }
    /// Pays the reward for reaching the end of the content, once.
    void CollectOpenBetaReward();
    const std::optional<std::string>& OfferwallLatestTransactionId() const {
        return _saved.offerwallLatestTransactionId;
    }
    /// Does not pay the latest transaction again.
    void AwardOfferwall(int chefHats, const std::string& transactionId);

    void AdWatched(const AnalyticParameters& extras, Callback<const AdWatchedReturn&> result);
    int AdsViewed() const { return _saved.adsViewed; }
    int AdsViewedLifetime() const { return _saved.adsViewedLifetime; }
    /// For the back end's answer; it does the counting.
    void SetAdViewed(int count, int lifetimeCount);
    DateTime LastAdPreRoll() const { return _saved.lastAdPreRoll; }
    void SetLastAdPreRoll(DateTime time);

    // Features. A record that can be changed in place is stored by the call that follows it.

    bool IsTutorialComplete(std::string_view id) const;
    /// Neither saves: follow with `SaveTutorials`.
    void SetTutorialComplete(const std::string& id);
    void RemoveCompleteTutorial(const std::string& id);
    void SaveTutorials() { TutorialsDataChangedEvent.Raise(_saved.completeTutorials); }
    const std::vector<std::string>& CompleteTutorials() const { return _saved.completeTutorials; }
    /// The partner that the player chose at the start.
    const std::optional<std::string>& TutorialCharacter() const { return _saved.tutorialCharacter; }
    void SetTutorialCharacter(const std::string& name);

    bool IsSeasonalEventComplete(std::string_view eventId) const;
    void SetSeasonalEventComplete(const std::string& eventId);
    bool RatingAttempted() const { return _saved.ratingAttempted; }
    void SetRatingAttempted();
    /// The id of the difficulty resource that the player was given; empty for none.
    const std::string& DifficultyOverride() const { return _saved.difficultyOverride; }
    void SetDifficultyOverride(const std::string& id);

    const AvatarData& AvatarDataInfo() const { return _saved.avatar; }
    /// The first choice, which does not count as a change.
    void SetAvatarData(std::optional<std::string> nickname, int avatarIndex);
    /// No nickname, or a negative index, keeps the present one.
    void UpdateAvatarData(std::optional<std::string> nickname, int avatarIndex);

    const BundlesData& GetBundlesData() const { return _saved.bundles; }
    /// The first two replace the record of the same id, or append.
    void UpdateBundleData(const BundleData& bundle) { UpdateSomeBundleData({bundle}); }
    void UpdateSomeBundleData(const std::vector<BundleData>& bundles);
    void UpdateAllBundleData(std::vector<BundleData> bundles);

    PiggyBankData& GetPiggyBankData() { return _saved.piggyBank; }
    void SavePiggyBankProgress();
    CustomerSettingsData& CustomerSettings() { return _saved.customerSettings; }
    void SaveCustomerSettings();
    std::vector<WeeklyChallenge>& WeeklyChallenges() { return _saved.weeklyChallenges; }
    void UpdateWeeklyChallenge();
    DailyRewardsData& DailyRewards() { return _saved.dailyRewards; }
    ATTReminderSettings& LastATTReminder() { return _saved.lastATTReminder; }
    void SaveSaleData();

    // Decorations

    /// Answers with the sprite of that name, or with null.
    using SpriteSource = void (*)(const std::string& name, Callback<Asset<Sprite>> answer);

    /// Fills `DecorationSets` with as many sets as the source has icons for.
    Routine CreateDecorationSets(SpriteSource source);
    static bool DecorationsAreLoaded() { return *_decorationsAreLoaded; }
    const std::vector<int>& UnlockedDecorationSets() const { return _saved.unlockedDecorationSets; }
    bool DecorationSetIsUnlocked(int index) const;
    void UnlockDecorationSet(int index);
    int CurrentDecorationSet() const { return _saved.currentDecorationSet; }
    void SetCurrentDecorationSet(int index);

    // What lasts only for the run

    std::deque<DecorationSet> DecorationSets;
    int CurrentHouseIndex = 0;
    int ConsecutiveLevelFails = 0;
    /// The load found a house that the player has not had before.
    bool NewHouseAdded = false;
    bool HasShownTrashFoodPopup = false;
    /// The player gave up the last level, and the map has yet to show the life that it cost.
    bool HeartLost = false;
    /// The keeper who was sent to the feature that is being renovated.
    Ref<SanctuaryCharacter> SanctuaryCharacterAtUpgrade;

private:
    using DecorationType = Asset<Sprite> DecorationSet::*;

    static DateTime Now();
    static void Report(std::string_view event, const AnalyticParameters& parameters = {});
    void Write(const std::string& key, const std::string& text) { UpdateUserDataEvent.Raise(key, text); }

    void SetDefaultHouseData();
    void AddHouseData(const GameConfig::House& config);
    void SetDefaultInventoryData();
    void HandleAllPluginsInittedEvent();
    void CheckLastDayPlayed();

    void SetDamagedValuesAside(const UserData& stored, const std::vector<DamagedValue>& damaged);
    void SyncHousesWithConfig(const GameConfig::Config& config);
    void OpenFirstRestaurant();
    void MoveFrontier(int levelWon, int levelIndex);
    void UnlockLevelAfter(int levelWon);
    void TrackGrabbedDecorations(SpriteSource source, std::string_view spriteName, int index, DecorationType type);

    static inline Ref<Profile> _instance;
    static inline UntilReset<bool> _decorationsAreLoaded{false};

    std::string _pfid;
    SavedValues _saved;
    std::deque<InventoryItem> _inventory;
    int _premiumMoney = 0;
    int _lives = 0;
    DateTime _nextLife;
    int _livesRechargeTime = 0;
    int _lastLevelPlayed = 0;
    bool _openBetaRewardUnderWay = false;
    int _spritesAwaited = 0;
};

} // namespace PlayerData
