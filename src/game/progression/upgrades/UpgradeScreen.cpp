/*
 * Ranks the restaurant's upgrades, names the one to recommend and the one an ad can buy, and
 * reacts to purchases. OnCreate publishes the screen as the static instance and fills in those
 * names, which the items read back when they redraw. After an ad the item raises its level and
 * then calls the screen, which plays sounds, reports the purchase, picks the next recommendation
 * and shows the effect. A change of the ad offer arrives as an event and redraws the initialized
 * items.
 */
#include "game/progression/upgrades/UpgradeScreen.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Names.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "game/ads/AdForUpgrade.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/Sounds.h"
#include "game/foundation/states/UpgradesState.h"
#include "game/progression/upgrades/UpgradeItem.h"

#include <algorithm>

REGISTER_COMPONENT(UpgradeScreen);

namespace {

/// Screens wider than 16:9 show the items larger.
constexpr float WideAspect = 16.0f / 9.0f;
constexpr float WideItemsScale = 1.2f;
constexpr float CheeringDelay = 0.5f;

// Null when no config is current or it lacks the house or restaurant; GetUpgradePriorities then
// returns an empty list.
const GameConfig::Restaurant* ConfiguredRestaurant(const std::string& houseId, int restaurantNum) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseId) : nullptr;
    return house ? house->GetRestaurant(restaurantNum) : nullptr;
}

PlayerData::RestaurantData* SavedRestaurant(const std::string& houseId, int restaurantNum) {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    PlayerData::HouseData* house = profile ? profile->GetHouse(houseId) : nullptr;
    return house ? house->GetRestaurant(restaurantNum) : nullptr;
}

void PlayPurchaseSounds() {
    Audio::Play(EnumName(Sounds::UpgradeComplete));
    Audio::Play(EnumName(Sounds::OpeningANewThemeCheering), {.delay = CheeringDelay});
}

void Report(std::string_view name, AnalyticParameters parameters) {
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent(name, parameters);
    }
}

} // namespace

void UpgradeScreen::Describe(Schema<UpgradeScreen>& schema) {
    schema.Required("houseId", &UpgradeScreen::_houseId);
    schema.Field("restaurantNum", &UpgradeScreen::_restaurantNum);
    schema.Field("itemsRoot", &UpgradeScreen::_itemsRoot);
    schema.Field("items", &UpgradeScreen::_items);
    schema.Field("upgradeEffectParticles", &UpgradeScreen::_upgradeEffectParticles);
    schema.Handler("BackButtonPressed", &UpgradeScreen::BackButtonPressed);
}

std::vector<UpgradeScreen::UpgradePriority> UpgradeScreen::GetUpgradePriorities(const std::string& houseId,
                                                                                int restaurantNum) {
    std::vector<UpgradePriority> priorities;
    const GameConfig::Restaurant* restaurant = ConfiguredRestaurant(houseId, restaurantNum);
    if (!restaurant) {
        return priorities;
    }
    for (const GameConfig::Upgrade& upgrade : restaurant->Upgrades) {
        for (int i = 0; i < upgrade.GetNumLevels(); ++i) {
            const GameConfig::Upgrade::UpgradeLevel& level = upgrade.GetLevel(i);
            // The level is counted from 1 to match the saved Level, the number of levels bought:
            // the entry for i = 0 is bought once Level is 1.
            priorities.push_back({.Name = upgrade.Name,
                                  .UpgradeLevel = i + 1,
                                  .RecommendedLevel = level.RecommendedLevel,
                                  .RecommendedPriority = level.RecommendedPriority});
        }
    }
    // Entries ranked (3, 2), (1, 5), (3, 1) come out as (1, 5), (3, 1), (3, 2). The sort is
    // stable, so equal ranks keep the config's order and tied levels of one upgrade stay in rising
    // order.
    std::ranges::stable_sort(priorities, [](const UpgradePriority& a, const UpgradePriority& b) {
        return std::tie(a.RecommendedLevel, a.RecommendedPriority) <
               std::tie(b.RecommendedLevel, b.RecommendedPriority);
    });
    return priorities;
}

std::string UpgradeScreen::GetRecommendedItem(const std::vector<UpgradePriority>& priorities,
                                              const std::string& houseId, int restaurantNum) {
    PlayerData::RestaurantData* restaurant = SavedRestaurant(houseId, restaurantNum);
    if (!restaurant) {
        return {};
    }
    for (const UpgradePriority& priority : priorities) {
        // Needs the order that GetUpgradePriorities leaves: from here on every entry is
        // recommended at this level or a later one, so the search can end.
        if (priority.RecommendedLevel > restaurant->LastLevelUnlocked) {
            return {};
        }
        const PlayerData::UpgradeData* upgrade = restaurant->GetUpgrade(priority.Name);
        // An upgrade with no saved record counts as level 0. With a saved level of 1, the entry
        // for level 1 is passed over and the one for level 2 is returned.
        if ((upgrade ? upgrade->Level : 0) < priority.UpgradeLevel) {
            return priority.Name;
        }
    }
    return {};
}

void UpgradeScreen::OnCreate() {
    _instance = this;
    _anyItemsPurchased = false;
    // The ranking comes from the config alone and is worked out once; the recommendation also
    // depends on the saved levels and is worked out again after each purchase.
    _upgradePriorities = GetUpgradePriorities(_houseId, _restaurantNum);
    _recommendedItem = GetRecommendedItem(_upgradePriorities, _houseId, _restaurantNum);
    _adUpgradeItem = AdForUpgrade::GetUpgradeForRestaurant(_houseId, _restaurantNum);
    if (_itemsRoot && Screen::Aspect() > WideAspect) {
        _itemsRoot->SetLocalScale(WideItemsScale);
    }
}

void UpgradeScreen::OnStart() {
    if (Events::OpenedEvent.HasSubscribers()) {
        Events::OpenedEvent.Raise(_houseId, _restaurantNum);
    }
    AdForUpgrade::OfferStatusChangedEvent.Subscribe(this, &UpgradeScreen::HandleOfferStatusChanged);
}

void UpgradeScreen::OnUpdate() {
    // Tested on every update; when the offer's status changes, HandleOfferStatusChanged brings the
    // items up to date.
    AdForUpgrade::CheckUpgradeOfferTimeout();
}

void UpgradeScreen::OnDestroy() {
    // A newer screen may already have put itself here in its OnCreate; clearing without this test
    // would leave that screen without an instance.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void UpgradeScreen::HandleOfferStatusChanged() {
    // Renewed before the loop, because each item's UpdateState compares its own id with
    // AdUpgradeItem.
    _adUpgradeItem = AdForUpgrade::GetUpgradeForRestaurant(_houseId, _restaurantNum);
    for (const Ref<UpgradeItem>& item : _items) {
        // An uninitialized item has either not started yet, and will draw itself in OnStart, or
        // found no records to draw from. The badge is updated second because UpdateState hides it.
        if (item && item->IsInitialized()) {
            item->UpdateState();
            item->UpdateRecommendedBadge();
        }
    }
}

void UpgradeScreen::UpgradeItemPurchasedWithAd(UpgradeItem& item) {
    AdForUpgrade::UpgradeAdWatched();
    _anyItemsPurchased = true;
    PlayPurchaseSounds();
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    Report("HOME.ITEM_UPGRADED_WITH_AD", {{"itemId", item.UpgradeId()},
                                          {"houseId", _houseId},
                                          {"maxLevelBeat", profile.MaxLevelBeat()},
                                          {"daysActive", std::to_string(profile.DaysActive())}});
    // The item raised its level before calling, so the level just bought no longer qualifies and
    // the search moves on to the next in rank.
    _recommendedItem = GetRecommendedItem(_upgradePriorities, _houseId, _restaurantNum);
    CelebratePurchase(item);
}

// The caller must have raised the saved level already, or the search below still counts it as
// unbought. The recommendation is renewed before the badges, which read it through
// RecommendedItem.
void UpgradeScreen::UpgradeItemPurchased(UpgradeItem& item, int coinsSpent, int hatsSpent) {
    _anyItemsPurchased = true;
    PlayPurchaseSounds();
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    Report("HOME.ITEM_UPGRADED", {{"itemId", item.UpgradeId()},
                                  {"houseId", _houseId},
                                  {"coinsSpent", std::to_string(coinsSpent)},
                                  {"hatsSpent", std::to_string(hatsSpent)},
                                  {"maxLevelBeat", profile.MaxLevelBeat()},
                                  {"daysActive", std::to_string(profile.DaysActive())}});
    _recommendedItem = GetRecommendedItem(_upgradePriorities, _houseId, _restaurantNum);
    for (const Ref<UpgradeItem>& each : _items) {
        if (each) {
            each->UpdateRecommendedBadge();
        }
    }
    CelebratePurchase(item);
}

void UpgradeScreen::CelebratePurchase(const UpgradeItem& item) {
    if (Events::ItemPurchasedEvent.HasSubscribers()) {
        Events::ItemPurchasedEvent.Raise(item.UpgradeId());
    }
    ShowUpgradeEffect(item);
}

void UpgradeScreen::ShowUpgradeEffect(const UpgradeItem& item) {
    if (!_upgradeEffectParticles) {
        return;
    }
    // One effect serves all items, so it is moved to the bought one before it plays.
    _upgradeEffectParticles->GetObject().SetPosition(item.GetObject().Position());
    for (const Ref<ParticleSystem>& particles :
         _upgradeEffectParticles->GetObject().GetComponentsInChildren<ParticleSystem>()) {
        particles->Play();
    }
}

// Hands the profile its own house record back through SetHouse, the same write the item makes
// after an ad. Without a profile or a house it does nothing.
void UpgradeScreen::SaveHouse() const {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (const PlayerData::HouseData* house = profile ? profile->GetHouse(_houseId) : nullptr) {
        profile->SetHouse(*house);
    }
}

void UpgradeScreen::BackButtonPressed() {
    // Set by both purchase paths and cleared in OnCreate, so going back without a purchase writes
    // nothing here.
    if (_anyItemsPurchased) {
        SaveHouse();
    }
    UpgradesState::Leave();
}
