// How the engagement service's resources change the configuration.

#include "engine/core/Strings.h"
#include "game/ads/AdForUpgrade.h"
#include "game/ads/AdTableRewards.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/DifficultyMap.h"
#include "game/data/config/overrides/DifficultyOverrides.h"
#include "game/data/config/overrides/ResourceValues.h"
#include "game/data/config/overrides/SpicyLevelManager.h"
#include "game/data/save/Profile.h"
#include "game/services/engagement/SwrveBridge.h"
#include "game/store/sales/SalesManager.h"

using PlayerData::Profile;

namespace GameConfig {
namespace {

using Resource = EngagementResource;

/// What operators write into a number that is to stay as it is.
constexpr int Unchanged = -1;
// Bounds the search for "Event1", "Event2" and so on, so "Event101" is not read even when the
// numbers run on without a gap.
constexpr int MaxRatingPromptEvents = 100;
/// The variant that every restaurant has.
constexpr std::string_view OrdinaryVariant = "a";

// The fallback goes in as 1 or 0 and so comes back as the same bool. Only exactly 1 means enabled;
// a 2 counts as off.
bool IsEnabled(const EngagementResources& resources, std::string_view id, bool fallback) {
    return resources.GetResourceAttribute(id, "enabled", fallback ? 1 : 0) == 1;
}

// Reads a whole record from one attribute. A record that is read replaces the field completely,
// with no merging of members here, and the field keeps its value when nothing could be read.
template <class T>
void FetchRecord(const Resource& resource, std::string_view key, T& field) {
    field = SwrveBridge::DeserializeObject<T>(resource, key).value_or(field);
}

// Passes the field's present value as the fallback, so a missing attribute changes nothing. Unlike
// the calls of FetchValue, it passes no marker for "unchanged".
template <class T>
void FetchAttribute(const Resource& resource, std::string_view key, T& field) {
    field = resource.GetAttribute(key, field);
}

/// The resource only chooses which value of the title data to take.
template <class T>
void FetchFromTitleData(const Config& config, const Resource* resource, std::string_view usualKey, T& field) {
    // Without the resource the field keeps its value, even if the title data has an entry under
    // the usual key.
    if (!resource) {
        return;
    }
    // "PlayFabKey" names the title data entry to read, and the usual key serves when the attribute
    // is missing. If the title data lacks the chosen entry, the field stays as it is.
    if (const std::optional<std::string> text =
            config.TryGetPlayFabTitleData(resource->GetText("PlayFabKey", usualKey))) {
        // An entry that exists but does not parse resets the field to an empty record; it does not
        // keep the earlier value.
        field = Json::Parse<T>(*text).value_or(T());
    }
}

// Since -1 marks a number to leave alone, a resource cannot set any of these fields to -1.
void Apply(const Resource& resource, Restaurant& restaurant) {
    SwrveBridge::FetchValue(resource, "HatExchange", Unchanged, restaurant.HatExchange);
    SwrveBridge::FetchValue(resource, "LikeValue", Unchanged, restaurant.LikeValue);
    SwrveBridge::FetchValue(resource, "DishValue", Unchanged, restaurant.DishValue);
    SwrveBridge::FetchValue(resource, "ComboMultiplier", Unchanged, restaurant.ComboMultiplier);
    SwrveBridge::FetchValue(resource, "DoubleRewardOfferOdds", Unchanged, restaurant.DoubleRewardOfferOdds);
    SwrveBridge::FetchValue(resource, "RetryOfferOdds", Unchanged, restaurant.RetryOfferOdds);
}

// The rating prompts are part of GeneralConfig too, but they have a resource of their own, which
// ApplyTuningResources applies separately.
void Apply(const Resource& resource, GeneralConfig& general) {
    FetchRecord(resource, "Wait", general.Wait);
    FetchRecord(resource, "Spawn", general.Spawn);
    FetchRecord(resource, "FirstSpawn", general.FirstSpawn);
    FetchRecord(resource, "TipTimer", general.TipTimer);
    FetchRecord(resource, "Tip", general.Tip);
    FetchAttribute(resource, "HouseRenovationAdOffer", general.HouseRenovationAdOffer);
    SwrveBridge::FetchValue(resource, "OpenBetaHatsReward", Unchanged, general.OpenBetaHatsReward);
}

void Apply(const Resource& resource, AnimalDeathConfig& death) {
    FetchAttribute(resource, "minutesBeforeAnimalsDie", death.MinutesBeforeAnimalsDie);
    FetchAttribute(resource, "minutesBetweenAnimalDeaths", death.MinutesBetweenAnimalDeaths);
    FetchAttribute(resource, "hatsToReviveOne", death.HatsToReviveOne);
    FetchAttribute(resource, "hatsToReviveAll", death.HatsToReviveAll);
}

void Apply(const Resource& resource, RatingPromptEventConfig& prompt) {
    FetchAttribute(resource, "RatingPromptType", prompt.RatingPromptType);
    // The resource's events replace the list and are not added to it. A resource without a
    // readable "Event1" therefore leaves no events at all.
    prompt.Events.clear();
    for (int number = 1; number <= MaxRatingPromptEvents; ++number) {
        auto event =
            SwrveBridge::DeserializeObject<RatingPromptEventEntryConfig>(resource, fmt::format("Event{}", number));
        // The first event that is missing or unreadable ends the list: with "Event1", "Event2" and
        // "Event4", two events are taken.
        if (!event) {
            break;
        }
        prompt.Events.push_back(*std::move(event));
    }
}

void Apply(const Resource& resource, std::vector<AdPlacement>& placements) {
    for (AdPlacement& placement : placements) {
        // The placement's own id is the attribute's key, so a resource can change configured
        // placements but cannot add new ones.
        const std::string text = resource.GetText(placement.Id);
        // Members that the text leaves out keep the defaults of AdPlacement, an empty text or -1,
        // which OverrideFrom passes over. A text that gives only an AppearanceChance of 30 thus
        // leaves the campaign and the reward pool alone.
        if (const std::optional<AdPlacement> changes = Json::Parse<AdPlacement>(text)) {
            placement.OverrideFrom(*changes);
        } else if (!text.empty()) {
            Log::Error("Couldn't deserialize from Swrve Resource for placement Id '{}'", placement.Id);
        }
    }
}

// Three of these fallbacks differ from what the record starts with.
void Apply(const Resource& resource, PiggyBankConfig& piggyBank) {
    // Every field is written once the resource exists, so a missing attribute brings in the
    // fallback and does not keep the present value. Without "PiggyBankLevelsBetween", for example,
    // the starting 20 becomes 50, whereas without the whole resource it stays 20.
    piggyBank.BuyOutProductId = resource.GetText("PiggyBankBuyOut", PiggyBankConfig::DefaultProductId());
    piggyBank.ChefHatsReward = resource.GetAttribute("PiggyBankChefHatAwards", 5);
    piggyBank.DurationInHours = resource.GetAttribute("PiggyBankDuration", 72);
    piggyBank.PiggyBankEnabled = resource.GetAttribute("PiggyBankEnabled", false);
    piggyBank.FirstPiggyBank = resource.GetText("PiggyBankFirstAppears", "0.1.12.0");
    piggyBank.LevelsUntilNextPiggyBank = resource.GetAttribute("PiggyBankLevelsBetween", 50);
    piggyBank.MaximumHats = resource.GetAttribute("PiggyBankMaximumHats", 1000);
    piggyBank.MinimumHatsForBuyOut = resource.GetAttribute("PiggyBankMinimumHats", 600);
}

void Apply(const Resource& resource, SpicyConfig& spicy) {
    spicy.SpicyEnabled = resource.GetAttribute("SpicyEnabled", false);
    // An empty name, which is also what a rejected one becomes, makes CoApplySpicyLevels stop
    // before it downloads anything.
    spicy.CsvFilename = GetPlainName(resource, "csvFilename");
    spicy.Column = GetLetter(resource, "column");
}

void Apply(const Resource& resource, AdExperienceConfig& experience) {
    // Starts again from the record's defaults, so nothing that the title data set survives once
    // this resource exists. Attributes that are missing end up as 1, 200, 3 and 200, in the order
    // below.
    experience = {};
    FetchAttribute(resource, "numPurchasesToReenableRewardedVideoCaps",
                   experience.NumPurchasesToReenableRewardedVideoCaps);
    FetchAttribute(resource, "rewardedVideoUncappedStartLevel", experience.RewardedVideoUncappedStartLevel);
    FetchAttribute(resource, "rewardedVideoUncappedStartDay", experience.RewardedVideoUncappedStartDay);
    FetchAttribute(resource, "interstitialStartLevel", experience.InterstitialStartLevel);
}

// Applies the resource with this id, or leaves the record alone when there is none. The record's
// type selects the two-argument overload. A new overload has to stand above this template, because
// argument-dependent lookup does not find functions of the unnamed namespace that are declared
// later.
template <class Record>
void Apply(const EngagementResources& resources, std::string_view id, Record& record) {
    if (const Resource* resource = resources.GetResource(id)) {
        Apply(*resource, record);
    }
}

void ChooseCrateLayout(const EngagementResources& resources, House& house) {
    const auto id = resources.GetResourceAttribute<std::string>(house.Name + " CrateLocVariant", "Id", "");
    const CrateLocVariant* variant = id.empty() ? nullptr : house.GetCrateLocVariant(id);
    // A missing id and an id that the house does not know both leave the crates where they are.
    if (!variant) {
        return;
    }
    Log::Info("Setting crates to crate loc variant: {}", id);
    house.SetCratesToCrateLocVariant(*variant);
    const Ref<Profile> profile = Profile::Instance();
    // The saved house is matched to the configuration, so the crates must have been moved there
    // first. Without a profile, or without this house in it, only the configuration changes.
    if (PlayerData::HouseData* houseData = profile ? profile->GetHouse(house.Name) : nullptr) {
        Log::Info("Updating house data to match new crate locations");
        Profile::SyncHouseDataWithConfig(*houseData, house);
    }
}

/// False when there is no such resource.
bool StartDifficultyResource(const Resource* resource) {
    if (resource) {
        DifficultyOverrides::ApplySwrveResource(*ConfigPlugin::Instance(), *resource);
        Utilities::DifficultyMap::CreateDifficultyMap();
    }
    // The result tells only that the resource exists. The table is downloaded in a routine, and a
    // failure there is not seen here.
    return resource != nullptr;
}

bool IsPartOfLegacyDifficultyOverrideTest(const EngagementResources& resources) {
    return FindBy(resources.abTests, &ABTestDetails::name, "Difficulty A/B Test") != nullptr;
}

bool ApplyLegacyDifficultyOverrideTest(const EngagementResources& resources) {
    const Resource* legacy = resources.GetResource("Difficulty Overrides");
    if (!legacy) {
        return false;
    }
    // The delivered resources are const, so a copy takes the fixed file name. The other attributes
    // stay as they were delivered.
    Resource resource = *legacy;
    resource.attributes["csvFilename"] = "difficultyOverrides.csv";
    return StartDifficultyResource(&resource);
}

/// A player keeps the difficulty that they were first given, for as long as its resource exists.
void SetupDifficultyOverrides(const EngagementResources& resources) {
    if (IsPartOfLegacyDifficultyOverrideTest(resources)) {
        Log::Info("Was part of legacy difficulty AB test");
        // A player in the test whose resource is missing goes on to the ordinary choice below. One
        // for whom it exists stops here, and nothing is written to the profile.
        if (ApplyLegacyDifficultyOverrideTest(resources)) {
            Log::Info("Applied legacy difficulty AB test");
            return;
        }
    }
    // Tells whether the id named an existing resource, whose table is then on its way. The callers
    // below use the result to decide whether to look further or to store the id.
    const auto start = [&resources](const std::string& id) {
        return !id.empty() && StartDifficultyResource(resources.GetResource(id));
    };
    const Ref<Profile> profile = Profile::Instance();
    // The stored choice comes before the current settings. If its resource has gone, the settings
    // choose again and the new id replaces the stored one.
    if (profile && start(profile->DifficultyOverride())) {
        return;
    }
    const auto chosen = resources.GetResourceAttribute<std::string>("DifficultyOverrideSettings", "resourceName", "");
    // The order matters: the table is started even without a profile, and then the choice is just
    // not remembered. An id without a resource is never stored.
    if (start(chosen) && profile) {
        profile->SetDifficultyOverride(chosen);
    }
}

} // namespace

// Can be called repeatedly. The restaurant, tuning, store, feature and ad values are taken again
// on each call, while the tables and the first-delivery values are guarded by flags.
void Config::ApplySwrveResources(const EngagementResources& resources) {
    // What would disturb a game in progress is taken only from the first delivery.
    const bool isFirstDelivery = *SwrveBridge::HaveResourcesBeenReceived && !_didSetupFromLatestResources;

    for (House& house : Houses) {
        ApplyRestaurantResources(resources, house);
        if (isFirstDelivery) {
            ChooseCrateLayout(resources, house);
        }
    }
    ApplyTuningResources(resources);
    ApplyStoreResources(resources);
    ApplyFeatureResources(resources);
    ApplyAdResources(resources);
    // Runs over a copy, so a listener may add or remove listeners without disturbing the loop.
    // Listeners find the values above already applied, but the tables below may not have been
    // started yet.
    for (const auto& listener : std::vector(_swrveResourceListeners)) {
        listener(resources);
    }

    // The flag is set before the work, so a later call does not start the tables again, even if
    // this one ends in an exception.
    if (!std::exchange(_didSetupTables, true)) {
        SetupDifficultyOverrides(resources);
        // Has to follow ApplyFeatureResources, which fills in the file name and the column of the
        // spicy settings.
        SpicyLevelManager::ApplySpicyLevels(*ConfigPlugin::Instance(), GetSpicyConfig());
    }
    // The flag is set only at the end, so a call that threw earlier still leaves the next one to
    // count as the first delivery.
    if (isFirstDelivery) {
        *_useWorldMap = IsEnabled(resources, "WorldMap", false);
        *_offerwallEnabled = IsEnabled(resources, "ControlOfferwall", false);
        _didSetupFromLatestResources = true;
    }
}

void Config::ApplyRestaurantResources(const EngagementResources& resources, House& house) {
    for (int position = 0; position < CountOf(house.Restaurants); ++position) {
        // Resource ids count restaurants from 1, positions from 0. For a house named "Farm",
        // position 0 reads "Farm1 Control" and "Variant Farm1".
        const std::string tag = fmt::format("{}{}", house.Name, position + 1);
        Apply(resources, tag + " Control", house.Restaurants[position]);
        const Resource* resource = resources.GetResource("Variant " + tag);
        const std::string variant = resource ? GetPlainName(*resource, "Variant") : "";
        // A missing resource, a rejected name and the ordinary variant all end without a call of
        // SetVariant.
        if (!variant.empty() && variant != OrdinaryVariant) {
            SetVariant(house.Name, position, variant);
        }
    }
}

void Config::ApplyTuningResources(const EngagementResources& resources) {
    Apply(resources, "General Control", General);
    Apply(resources, "AnimalDeath", AnimalDeath);
    // The resource's id and the title data's usual key are separate names: "WeeklyChallenges"
    // below reads the entry "WeeklyChallenge" unless its "PlayFabKey" says otherwise.
    FetchFromTitleData(*this, resources.GetResource("BonusLevels"), "bonusLevels", BonusLevels);
    FetchFromTitleData(*this, resources.GetResource("WeeklyChallenges"), "WeeklyChallenge", WeeklyChallenges);
    FetchFromTitleData(*this, resources.GetResource("WeeklyRewardTables"), "WeeklyChallengeRewards",
                       WeeklyRewardTables);
    Apply(resources, "RatingPromptEvents", General.RatingPromptEvents);
    Apply(resources, "AdPlacementsOverride", AdPlacements);
}

void Config::ApplyStoreResources(const EngagementResources& resources) {
    // In this resource "PlayFabKey" holds the switch itself and not the key of a title data entry.
    if (const Resource* resource = resources.GetResource("FreezeBoost")) {
        *BoostTimeFreezeEnabled = Strings::ParseBool(resource->GetText("PlayFabKey", "false"));
    }
    if (const Resource* resource = resources.GetResource("BundleStore")) {
        *BundleStoreID = resource->GetText("PlayFabKey");
    }
    if (const Resource* resource = resources.GetResource("ForceSaleData")) {
        SalesManager::LoadForcedSwrveSale(*resource);
    }
    if (const Resource* resource = resources.GetResource("SaleGroup")) {
        SalesManager::SetSalesGroup(resource->GetText("GroupId", "Default"));
    }
    if (const Resource* resource = resources.GetResource("SaleEndingNotification")) {
        *SaleEndingNotificationPreemptHours = Strings::ParseFloat(resource->GetText("PreemptHours", "24"));
    }
}

void Config::ApplyFeatureResources(const EngagementResources& resources) {
    // The fallbacks differ on purpose of the switch: this resource without its attribute turns the
    // tutorial on, while the next one turns its tutorial off.
    if (const Resource* resource = resources.GetResource("NicknameAvatarTutorial")) {
        *NicknameAvatarTutorialEnabled = Strings::ParseBool(resource->GetText("TutorialEnabled", "true"));
    }
    if (const Resource* resource = resources.GetResource("TutorialLeaveSanctuary")) {
        *TutorialLeaveSanctuary = Strings::ParseBool(resource->GetText("TutorialEnabled", "false"));
    }
    // Both values are written together, so a resource that gives only "loadTime" also sets the
    // frequency to 0.
    if (const Resource* resource = resources.GetResource("AdPreRoll")) {
        *PreRollLoadTime = static_cast<float>(resource->GetAttribute("loadTime", 5));
        *PreRollAdFrequencyHours = resource->GetAttribute("frequencyHours", 0);
    }
    if (const Resource* resource = resources.GetResource("AdPreRollItem")) {
        *_preRollItemId = resource->GetText("item", DefaultPreRollItemId());
    }
    Apply(resources, "PiggyBank", *_piggyBankConfig);
    Apply(resources, "SpicyConfig", *_spicyConfig);
    *DailyRewardsEnabled = IsEnabled(resources, "Daily Rewards", true);
}

// The post-win switch is written on every call, even without its resource, and is then false. The
// other values here change only when their resource exists.
void Config::ApplyAdResources(const EngagementResources& resources) {
    Apply(resources, "AdExperienceConfig", AdExperience);
    *_interstitialPostWinEnabled = IsEnabled(resources, "ControlInterstitialPostWin", false);
    if (const Resource* resource = resources.GetResource("AdsForUpgrades")) {
        AdForUpgrade::LoadSwrveData(*resource);
    }
    if (const Resource* resource = resources.GetResource("MainScreenAds")) {
        AdTableRewards::LoadSwrveData(*resource);
    }
}

} // namespace GameConfig
