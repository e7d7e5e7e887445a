/*
 * Presents one upgrade of a restaurant and lets an ad buy its next level. OnStart looks up the
 * configured and saved records by id, and UpdateState turns them into a state with its pictures
 * and roots. A press opens the description menu; PurchaseUpgradeUsingAds plays an ad whose result
 * raises the saved level, redraws the item and then tells the screen. The recommended and
 * ad-offered ids are read from UpgradeScreen::Instance, so they must be current there before an
 * item is redrawn.
 */
#include "game/progression/upgrades/UpgradeItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/ads/AdForUpgrade.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/progression/tasks/FoodUpgradeTask.h"
#include "game/progression/upgrades/UpgradeDescriptionMenu.h"
#include "game/progression/upgrades/UpgradeScreen.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelAdExtras.h"

#include <algorithm>

REGISTER_COMPONENT(UpgradeItem);

namespace {

constexpr std::string_view AdCampaign = "ADC007";

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void UpgradeItem::Describe(Schema<UpgradeItem>& schema) {
    // Each item of a screen sets these three and its level pictures over the template's roots.
    schema.Field("upgradeId", &UpgradeItem::_upgradeId);
    schema.Field("houseId", &UpgradeItem::_houseId);
    schema.Field("restaurantNum", &UpgradeItem::_restaurantNum);
    schema.Field("upgradeLevels", &UpgradeItem::_upgradeLevels);
    schema.Field("upgradeStars", &UpgradeItem::_upgradeStars);
    schema.Required("recommendedRoot", &UpgradeItem::_recommendedRoot);
    schema.Required("lockedRoot", &UpgradeItem::_lockedRoot);
    schema.Required("purchaseRoot", &UpgradeItem::_purchaseRoot);
    schema.Required("finishedRoot", &UpgradeItem::_finishedRoot);
    schema.Field("adRoot", &UpgradeItem::_adRoot);
    schema.Required("purchasePriceText", &UpgradeItem::_purchasePriceText);
    schema.Required("lockedLevelText", &UpgradeItem::_lockedLevelText);
}

void UpgradeItem::OnStart() {
    FetchRecords();
    UpdateState();
    UpdateRecommendedBadge();
}

void UpgradeItem::OnCreate() {
    TavikAdEvents::AdDismissedEvent.Subscribe(this, &UpgradeItem::HandleAdDismissed);
}

// Each lookup runs only if the one before it found something, so a non-null upgrade record implies
// non-null house and restaurant records. UpdateState relies on this and tests just the last link
// of each chain.
void UpgradeItem::FetchRecords() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    _houseConfig = config ? config->GetHouse(_houseId) : nullptr;
    _restaurantConfig = _houseConfig ? _houseConfig->GetRestaurant(_restaurantNum) : nullptr;
    _upgradeConfig = _restaurantConfig ? _restaurantConfig->GetUpgrade(_upgradeId) : nullptr;
    _houseData = PlayerData::Profile::Instance()->GetHouse(_houseId);
    _restaurantData = _houseData ? _houseData->GetRestaurant(_restaurantNum) : nullptr;
    _upgradeData = _restaurantData ? _restaurantData->GetUpgrade(_upgradeId) : nullptr;
    if (!_upgradeConfig || !_upgradeData) {
        Log::Error("UpgradeItem {}: no upgrade of that name in restaurant {} of {}", _upgradeId, _restaurantNum,
                   _houseId);
    }
}

// Hides all roots first, so that a repeated call leaves nothing of the former state on screen.
// This takes the badge away too; UpdateRecommendedBadge has to follow to bring it back.
void UpgradeItem::UpdateState() {
    for (const Ref<Object>& root : {_recommendedRoot, _lockedRoot, _purchaseRoot, _finishedRoot, _adRoot}) {
        SetShown(root, false);
    }
    // Leaves _isInitialized false, which makes the screen pass over this item when the ad offer
    // changes.
    if (!_upgradeConfig || !_upgradeData) {
        return;
    }
    const int minLevel = GetMinLevelForUpgrade(*_restaurantConfig);
    // Reaching the minimum is enough: with a minimum of 5, a last unlocked level of 4 shows the
    // lock and 5 shows the upgrade.
    if (_restaurantData->LastLevelUnlocked < minLevel) {
        ShowLocked(minLevel);
    } else {
        ShowLevel(_upgradeData->Level);
    }
    _currentLocalizedItemName = GetLocalizedNameForUpgradeLevel(_upgradeData->Level);
    _nextLevelLocalizedItemName = GetLocalizedNameForUpgradeLevel(_upgradeData->Level + 1);
    _isInitialized = true;
}

void UpgradeItem::ShowLocked(int minLevel) {
    for (const std::vector<Ref<Object>>* pictures : {&_upgradeLevels, &_upgradeStars}) {
        for (const Ref<Object>& picture : *pictures) {
            SetShown(picture, false);
        }
    }
    const int houseLevel = _houseConfig->GetHouseLevelNum(RestaurantRoundInfo::Instance()->RestaurantNumber, minLevel);
    // The label counts from 1, so a house level number of 11 reads as 12.
    _lockedLevelText->SetText(Utils::Localize("UpgradeUnlockAtLevel", {std::to_string(houseLevel + 1)}));
    _state = State::Locked;
    SetShown(_lockedRoot, true);
}

// The level is the number of levels bought and also the index of the next one to buy. With 3
// levels, a level of 1 shows picture 1 and the price in GetLevel(1), the second level; a level of
// 3 has no next one and is finished.
void UpgradeItem::ShowLevel(int level) {
    for (int i = 0; i < static_cast<int>(_upgradeLevels.size()); ++i) {
        SetShown(_upgradeLevels[i], i == level);
        if (i < static_cast<int>(_upgradeStars.size())) {
            SetShown(_upgradeStars[i], i == level);
        }
    }
    if (level >= _upgradeConfig->GetNumLevels()) {
        _state = State::Finished;
        return;
    }
    _state = State::Purchasable;
    _purchasePriceText->SetText(std::to_string(_upgradeConfig->GetLevel(level).Gold));
    const Ref<UpgradeScreen> screen = UpgradeScreen::Instance();
    // The prompt is asked for last, so TryUnlockAdPrompt runs only for the item that the screen
    // names as the ad's upgrade. If any condition fails, the ordinary purchase root is shown.
    const bool offered =
        _adRoot && screen && screen->AdUpgradeItem() == _upgradeId && AdForUpgrade::TryUnlockAdPrompt();
    SetShown(offered ? _adRoot : _purchaseRoot, true);
}

void UpgradeItem::UpdateRecommendedBadge() {
    const Ref<UpgradeScreen> screen = UpgradeScreen::Instance();
    SetShown(_recommendedRoot, screen && screen->RecommendedItem() == _upgradeId);
}

void UpgradeItem::OnPointerDown(const PointerEvent& /*event*/) {
    if (_state != State::Purchasable) {
        return;
    }
    // The records can be dereferenced here: the state becomes Purchasable only in ShowLevel, which
    // UpdateState reaches after testing them.
    UpgradeDescriptionMenu::Show(*this, *_upgradeConfig, *_restaurantConfig, *_upgradeData);
    if (UpgradeScreen::Events::ItemSelectedEvent.HasSubscribers()) {
        UpgradeScreen::Events::ItemSelectedEvent.Raise(_upgradeId);
    }
}

Ref<Object> UpgradeItem::LevelPicture(int level) const {
    return level >= 0 && level < static_cast<int>(_upgradeLevels.size()) ? _upgradeLevels[level] : nullptr;
}

// A machine is tried first; one whose kit is not configured falls through to a food of the same
// id. Without a kit the answer is 0, so a last unlocked level of 0 or more leaves the upgrade
// open.
int UpgradeItem::GetMinLevelForUpgrade(const GameConfig::Restaurant& restaurant) const {
    const std::string* kit = nullptr;
    if (const GameConfig::Machine* machine = restaurant.GetMachine(_upgradeId);
        machine && restaurant.GetKit(machine->Kit)) {
        kit = &machine->Kit;
    } else if (const GameConfig::Food* food = restaurant.GetFood(_upgradeId)) {
        kit = &food->Kit;
    }
    const GameConfig::Kit* found = kit ? restaurant.GetKit(*kit) : nullptr;
    return found ? found->MinLevel : 0;
}

std::string UpgradeItem::GetLocalizedNameForUpgradeLevel(int level) const {
    const Ref<UpgradeScreen> screen = UpgradeScreen::Instance();
    const std::string& house = screen ? screen->HouseId() : _houseId;
    const int restaurant = screen ? screen->RestaurantNum() : _restaurantNum;
    const GameConfig::Config* config = ConfigPlugin::Current();
    const std::string variant = config ? config->GetVariant(house, restaurant) : std::string();
    return FoodUpgradeTask::LocalizedUpgradeName(house, restaurant, variant, _upgradeId, level);
}

void UpgradeItem::PurchaseUpgradeUsingAds(Callback<bool> done) {
    // A call made while an ad runs starts no second one; its callback takes over and is the one
    // told the outcome.
    _adCallback = std::move(done);
    _numLevels = _upgradeConfig ? _upgradeConfig->GetNumLevels() : 0;
    if (_adUpgradeRunning) {
        return;
    }
    _adUpgradeRunning = true;
    TavikAdSystem::PlayAd(AdCampaign, LevelAdExtras(), {this, &UpgradeItem::HandleAdResult});
}

void UpgradeItem::HandleAdResult(bool watched) {
    _adUpgradeRunning = false;
    if (watched && _upgradeData) {
        // Capped at the number of levels: out of 3, a level of 2 becomes 3 and a level of 3 stays
        // 3.
        _upgradeData->Level = std::min(_upgradeData->Level + 1, _numLevels);
        // Saved at once: the back key and quitting leave without the screen's back control.
        PlayerData::Profile::Instance()->SetHouse(*_houseData);
        UpdateState();
        if (const Ref<UpgradeScreen> screen = UpgradeScreen::Instance()) {
            screen->UpgradeItemPurchasedWithAd(*this);
        }
    }
    // The member is emptied before the callback runs, so a callback that starts another ad can
    // store a new one without it being wiped here.
    std::exchange(_adCallback, nullptr)(watched);
}

void UpgradeItem::HandleAdDismissed() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _adUpgradeRunning = false;
    _adCallback(false);
}
