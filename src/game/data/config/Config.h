#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Statics.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/config/records/AdPlacement.h"
#include "game/data/config/records/Features.h"
#include "game/data/config/records/General.h"
#include "game/data/config/records/House.h"
#include "game/data/config/records/Tutorial.h"
#include "game/events/weekly/WeeklyChallenge.h"
#include "game/events/weekly/WeeklyChallengeRewardTables.h"

#include <map>
#include <memory>

struct EngagementResources;

namespace GameConfig {

/// All that the game is tuned by: one tree of records, read at start-up and then changed in place by the back end's
/// title data and the engagement service's resources. `ConfigPlugin` owns it.
///
/// A look-up compares names exactly and answers the first match, or null. What it answers stays valid for as long as
/// the configuration; only what title data and resources replace whole (weekly challenges, their reward tables,
/// seasonal-event definitions, rating-prompt events) must be copied to be kept.
class Config {
public:
    using TitleData = std::map<std::string, std::string>;

    /// Ignores what it does not know. Throws `ContentError` for malformed XML or a value of the wrong type.
    static std::unique_ptr<Config> CreateFromXml(std::string_view text);

    /// Both search the ordinary houses first and then those of seasonal events.
    const House* GetHouse(std::string_view name) const;
    const House* GetHouse(int houseNum) const;
    /// For the tables that patch levels.
    Sublevel* EditSublevel(const Utilities::LevelInfo& address);

    /// Appends the first column of every row but the header to the level list.
    void ParseLevelsCSV(std::string_view csv);
    /// The address at a global level index (see `Utilities::LevelInfo`); empty outside the list.
    std::string GetLevel(int levelIndex) const;
    int GetNumLevels() const { return CountOf(_levels); }

    /// The A/B variant of a restaurant's content; empty for the ordinary one.
    std::string GetVariant(std::string_view houseId, int restaurantNum) const;
    void SetVariant(std::string_view houseId, int restaurantNum, std::string variant);

    const Character* GetCharacter(std::string_view name) const { return FindBy(Characters, &Character::Name, name); }
    /// All conversations of the two, whichever of them is named first.
    std::vector<const Conversation*> GetConversationBetween(std::string_view characterOne,
                                                            std::string_view characterTwo) const;
    bool IsLocalAssetBundle(std::string_view bundleName) const;
    bool WeeklyChallengeEnabled() const { return !WeeklyChallenges.empty(); }

    const AdPlacement* GetAdPlacement(std::string_view placementId) const;
    /// Rolls the placement's chance, provided that its ad can play.
    bool ShouldShowAdPlacement(std::string_view placementId) const;
    const RewardPool* GetRewardPool(std::string_view poolName) const;

    /// The first event that is open to the player and is either running, or over but not yet completed.
    const SeasonalEventDefinition* GetSeasonalEventDefinition() const;
    const SeasonalEventDefinition* GetSeasonalEventDefinition(std::string_view configName) const;

    /// The content version: "2.10.7" is the bundle 2010007.
    void SetVersionString(std::string version);
    const std::string& VersionString() const { return _versionString; }
    int VersionBundle() const { return _versionBundle; }

    /// Takes the back end's title data. A malformed value is logged and counts as absent.
    void SetGameDataFromServer(TitleData data);
    std::optional<std::string> TryGetPlayFabTitleData(const std::string& key) const;

    /// Takes each arrival of the engagement service's resources, and with the first one starts the downloads of the
    /// difficulty and spicy tables. Throws at a malformed value; what was taken before it stays.
    void ApplySwrveResources(const EngagementResources& resources);
    void AddSwrveResourceListener(Callback<const EngagementResources&> listener);

    // The switches that resources set. They outlast a game reset.
    static bool InterstitialPostWinEnabled() { return *_interstitialPostWinEnabled; }
    static bool OfferwallEnabled() { return *_offerwallEnabled; }
    /// When false, the sanctuary takes the place of the world map.
    static bool UseWorldMap() { return *_useWorldMap; }
    static const PiggyBankConfig& GetPiggyBankConfig() { return *_piggyBankConfig; }
    static const SpicyConfig& GetSpicyConfig() { return *_spicyConfig; }
    /// The store item that the ad before the game offers.
    static std::string PreRollItemId() { return _preRollItemId->value_or(DefaultPreRollItemId()); }

    /// In hours.
    static inline UntilQuit<int> DailyRewardTime{24};
    static inline UntilQuit<bool> DailyRewardsEnabled{true};
    static inline UntilQuit<bool> BoostTimeFreezeEnabled{false};
    static inline UntilQuit<bool> NicknameAvatarTutorialEnabled{true};
    static inline UntilQuit<bool> TutorialLeaveSanctuary{false};
    /// In seconds.
    static inline UntilQuit<float> PreRollLoadTime{5.0f};
    /// Counts only when it is above 0.
    static inline UntilQuit<int> PreRollAdFrequencyHours{-1};
    static inline UntilQuit<std::string> BundleStoreID{"Bundle"};
    static inline UntilQuit<float> SaleEndingNotificationPreemptHours{24.0f};

    /// The save format of this build.
    int SaveVersion = 0;
    GeneralConfig General;
    AnimalDeathConfig AnimalDeath;
    std::vector<LocalAssetBundle> LocalAssetBundles;
    GameConfig::BonusLevels BonusLevels;
    IceCreamTruckData IceCreamTruck;
    std::vector<Tutorial> Tutorials;
    std::vector<Conversation> Conversations;
    std::vector<Character> Characters;
    /// In play order.
    std::vector<House> Houses;
    /// The houses that exist only for seasonal events.
    std::vector<House> SeasonalEvents;
    GameConfig::DailyRewards DailyRewards;
    std::vector<AdPlacement> AdPlacements;
    std::vector<RewardPool> RewardPools;
    /// How many hours the starter pack stays on offer.
    int StarterPackTime = 24;
    int Mr8Chance = 2;

    // These come from title data alone.
    std::vector<WeeklyChallenge> WeeklyChallenges;
    WeeklyChallengeRewardTables WeeklyRewardTables;
    std::vector<SeasonalEventDefinition> SeasonalEventDefinitions;
    AdExperienceConfig AdExperience;

private:
    void ApplyRestaurantResources(const EngagementResources& resources, House& house);
    void ApplyTuningResources(const EngagementResources& resources);
    static void ApplyStoreResources(const EngagementResources& resources);
    static void ApplyFeatureResources(const EngagementResources& resources);
    void ApplyAdResources(const EngagementResources& resources);
    static std::string DefaultPreRollItemId();

    static inline UntilQuit<bool> _interstitialPostWinEnabled{false};
    static inline UntilQuit<bool> _offerwallEnabled{false};
    static inline UntilQuit<bool> _useWorldMap{false};
    static inline UntilQuit<std::optional<std::string>> _preRollItemId;
    static inline UntilQuit<PiggyBankConfig> _piggyBankConfig;
    static inline UntilQuit<SpicyConfig> _spicyConfig;

    std::vector<std::string> _levels;
    std::string _versionString;
    int _versionBundle = 0;
    std::map<std::string, std::string> _variants;
    TitleData _playfabTitleData;
    std::vector<Callback<const EngagementResources&>> _swrveResourceListeners;
    bool _didSetupTables = false;
    bool _didSetupFromLatestResources = false;
};

} // namespace GameConfig
