/*
 * Plays a gift's opening animation, uncovers the reward at a named animation event and awards it
 * when the player taps to collect. Show hands a copy of the house config to Init, which picks the
 * gift and fills in the reward while it is still hidden; HandleSpineEvent then uncovers it.
 * TappedCollectReward awards the gift and ends in HandleRewardCollected, which marks the crate,
 * saves the house and closes the menu. The crate is held by pointer all along, so its record must
 * outlive the pop-up.
 */
#include "game/renovation/GiftOpenPopUp.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/events/seasonal/SeasonalEventCompletePopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/widgets/UI_Repo.h"

REGISTER_COMPONENT(GiftOpenPopUp);

namespace {

constexpr std::string_view ChefHats = "ChefHats";

} // namespace

void GiftOpenPopUp::Describe(Schema<GiftOpenPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("spineGift", &GiftOpenPopUp::_spineGift);
    schema.Required("giftOpenEventName", &GiftOpenPopUp::_giftOpenEventName);
    schema.Required("rewardRoot", &GiftOpenPopUp::_rewardRoot);
    schema.Required("itemImage", &GiftOpenPopUp::_itemImage);
    schema.Required("itemWonText", &GiftOpenPopUp::_itemWonText);
    schema.Handler("TappedCollectReward", &GiftOpenPopUp::TappedCollectReward);
}

void GiftOpenPopUp::Show(const GameConfig::House* house, PlayerData::CrateData* crate) {
    // The callback owns a copy of the config and does not depend on the caller's; the crate stays
    // a pointer because its State is changed in place.
    std::optional<GameConfig::House> copy = house ? std::optional(*house) : std::nullopt;
    Open([copy, crate](GiftOpenPopUp& menu) { menu.Init(copy ? &*copy : nullptr, crate); });
}

void GiftOpenPopUp::Init(const GameConfig::House* house, PlayerData::CrateData* crate) {
    _houseConfig = house ? std::optional(*house) : std::nullopt;
    _crateData = crate;
    // Clears the gift and the tap guard of an earlier Init; otherwise a crate without gifts could
    // award the previous one's.
    _giftConfig.reset();
    _collected = false;
    const std::string renovation = crate ? crate->Renovation : "";
    const GameConfig::Crate* config = house ? house->GetCrate(std::string_view(renovation)) : nullptr;
    // Both failures leave _giftConfig empty: the box still opens and can be collected, but nothing
    // is awarded.
    if (!config) {
        Log::Error("No crate config found for crate: {}", renovation);
    } else if (config->Gifts.empty()) {
        Log::Error("No gifts to award for crate: {}", renovation);
    } else {
        _giftConfig = config->Gifts.front();
    }
    ShowReward();
    _rewardRoot->SetActive(false);
    SoundPicker::PlaySound(Sounds::OpeningGiftBox);
    Skeleton& gift = _spineGift->GetSkeleton();
    // Dropping the old subscription keeps a repeated Init from revealing twice, and subscribing
    // before Play catches even an event at the very start.
    gift.AnimationEvent.Unsubscribe(this);
    gift.AnimationEvent.Subscribe(this, &GiftOpenPopUp::HandleSpineEvent);
    gift.Play("Open", Playback::Once);
}

void GiftOpenPopUp::ShowReward() {
    if (!_giftConfig) {
        return;
    }
    const std::string quantity = std::to_string(_giftConfig->Quantity);
    if (_giftConfig->ItemId == ChefHats) {
        _itemImage->SetSprite(UI_Repo::Instance()->GetSpriteAsset("Icon_Gem"));
        _itemWonText->SetText(Utils::Localize("RewardHats", {quantity}));
    } else {
        const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(_giftConfig->ItemId);
        // An unknown item loses only its picture; the text is still built from the id, so "Hat"
        // looks up the key "Hat_Name".
        _itemImage->SetSprite(item ? item->Sprite : nullptr);
        _itemWonText->SetText(
            Utils::Localize("RewardInventoryItem", {quantity, Utils::Localize(_giftConfig->ItemId + "_Name")}));
    }
}

void GiftOpenPopUp::HandleSpineEvent(std::string_view name) {
    if (name != _giftOpenEventName) {
        return;
    }
    // One matching event is enough: later ones must not replay the sound or show the reward again
    // after it was collected.
    _spineGift->GetSkeleton().AnimationEvent.Unsubscribe(this);
    SoundPicker::PlaySound(Sounds::PinataBreak);
    _rewardRoot->SetActive(true);
    if (const Ref<Canvas> canvas = _rewardRoot->GetComponent<Canvas>()) {
        canvas->SetSortingLayer(SortingLayer::Named("UI"));
    }
}

void GiftOpenPopUp::TappedCollectReward() {
    // The gift is handed over once, however often the button is tapped while the pop-up leaves.
    if (std::exchange(_collected, true)) {
        return;
    }
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    if (_giftConfig) {
        if (_giftConfig->ItemId == ChefHats) {
            player.AwardPremiumMoney(_giftConfig->Quantity,
                                     {this, [] { Log::Info("Successful Daily Reward Chef Hats Added"); }},
                                     {this, [] { Log::Info("Chef Hats Failed"); }});
        } else {
            // The list holds the id once per unit, so a Quantity of 3 gives three entries. The
            // clamp matters because a negative count would turn into a huge vector size.
            player.AwardItems(std::vector<std::string>(std::max(_giftConfig->Quantity, 0), _giftConfig->ItemId),
                              {this, [] { Log::Info("Sucessful Daily Reward Item Added"); }},
                              {this, [] { Log::Info("Item Failed"); }});
        }
    }
    _rewardRoot->SetActive(false);
    HandleRewardCollected();
}

void GiftOpenPopUp::HandleRewardCollected() {
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    PlayerData::HouseData* house = _houseConfig ? player.GetHouse(_houseConfig->Name) : nullptr;
    // Marked before the house is saved and before its crates are checked, so that a crate of this
    // house counts in both.
    if (_crateData) {
        _crateData->State = PlayerData::CrateData::CrateState::Collected;
    }
    if (house) {
        player.SetHouse(*house);
        const bool allCollected = std::ranges::all_of(house->Crates, [](const PlayerData::CrateData& each) {
            return each.State == PlayerData::CrateData::CrateState::Collected;
        });
        const GameConfig::Config* config = ConfigPlugin::Current();
        // The house's name is also the key of the seasonal event, so a house without a definition
        // under that name ends quietly.
        const GameConfig::SeasonalEventDefinition* event =
            config ? config->GetSeasonalEventDefinition(_houseConfig->Name) : nullptr;
        if (allCollected && event) {
            SeasonalEventCompletePopUp::Show(*event);
        }
    }
    Hide();
}
