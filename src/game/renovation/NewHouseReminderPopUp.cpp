/*
 * Presents a reward in one of two guises, chosen by a flag: a look at the following house, or a
 * notice after an update. Init fills the texts and pictures and stores the reward, and
 * AcceptReward pays it according to its kind. Lives are granted directly, whereas chef hats and
 * items report back through callbacks. Each of these paths ends in EndDialog, which saves the
 * house and closes the popup.
 */
#include "game/renovation/NewHouseReminderPopUp.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/widgets/UI_Repo.h"

REGISTER_COMPONENT(NewHouseReminderPopUp);

namespace {

// The instance is dereferenced unchecked, so the profile has to exist before the popup is set up.
PlayerData::Profile& Player() {
    return *PlayerData::Profile::Instance();
}

/// A picture that the art does not have is left out rather than drawn blank.
void ShowSprite(Image& image, Asset<Sprite> sprite) {
    image.GetObject().SetActive(bool(sprite));
    image.SetSprite(std::move(sprite));
}

} // namespace

void NewHouseReminderPopUp::Describe(Schema<NewHouseReminderPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("header", &NewHouseReminderPopUp::_header);
    schema.Required("subHeader", &NewHouseReminderPopUp::_subHeader);
    schema.Required("messageBody", &NewHouseReminderPopUp::_messageBody);
    schema.Required("marqueeText", &NewHouseReminderPopUp::_marqueeText);
    schema.Required("houseIcon", &NewHouseReminderPopUp::_houseIcon);
    schema.Required("themeIcons", &NewHouseReminderPopUp::_themeIcons);
    schema.Required("themeIconLabels", &NewHouseReminderPopUp::_themeIconLabels);
    schema.Required("characterAnimator", &NewHouseReminderPopUp::_characterAnimator);
    schema.Required("rewardIcon", &NewHouseReminderPopUp::_rewardIcon);
    schema.Required("rewardText", &NewHouseReminderPopUp::_rewardText);
    schema.Required("character", &NewHouseReminderPopUp::_character);
    schema.Handler("AcceptReward", &NewHouseReminderPopUp::AcceptReward);
}

void NewHouseReminderPopUp::Show(int houseNumber, std::string reward, int amount, bool updateComplete) {
    Open([=](NewHouseReminderPopUp& menu) { menu.Init(houseNumber, reward, amount, updateComplete); });
}

void NewHouseReminderPopUp::Init(int houseNumber, std::string reward, int amount, bool updateComplete) {
    Skeleton& character = _character->GetSkeleton();
    character.Play("Celebrate", Playback::Once);
    character.Queue("Idle", Playback::Loop);
    _characterAnimator->SetTrigger("Enter");

    // A new showing starts with the guard open, so that its reward can be accepted even if the
    // same popup object was used before.
    _collecting = false;
    _upgradeReward = updateComplete;
    const PlayerData::HouseData* house = Player().GetHouse(houseNumber);
    // This is the house the reward belongs to, not the one pictured; EndDialog finds the record
    // again by this name.
    _houseName = house ? house->Name : "";

    const GameConfig::Config* config = ConfigPlugin::Current();
    const int houses = config ? static_cast<int>(config->Houses.size()) : 0;
    // Houses count from 0. With five configured, an update notice pictures number 4, the last,
    // whatever house was passed in, while a reminder for house 1 pictures house 2.
    const int shownNumber = updateComplete ? houses - 1 : houseNumber + 1;
    const PlayerData::HouseData* shown = Player().GetHouse(shownNumber);
    const std::string shownId = shown ? shown->Name : "";

    _header->SetText(Utils::Localize(updateComplete ? "UpdateComplete_Header" : "HouseReminder_Header"));
    _subHeader->SetText(Utils::Localize(updateComplete ? "UpdateComplete_Sub_Header" : "HouseReminder_Sub_Header"));
    _messageBody->SetText(Utils::Localize(updateComplete ? "UpdateComplete_Desc" : "HouseReminder_Desc"));
    _marqueeText->SetText(Utils::Localize(updateComplete ? "NewUpdate" : "NiceWork"));

    const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseId(shownId);
    ShowSprite(*_houseIcon, art ? art->HouseIcon : nullptr);
    for (std::size_t i = 0; i < _themeIcons.size(); ++i) {
        const RestaurantAssets* restaurant = art ? art->GetAssetsForRestaurantIndex(static_cast<int>(i)) : nullptr;
        ShowSprite(*_themeIcons[i], restaurant ? restaurant->GetThemeIcon("") : nullptr);
        _themeIcons[i]->SetNativeSize();
        // There may be fewer labels than icons; an icon beyond the last label is shown without a
        // text.
        if (i < _themeIconLabels.size()) {
            // Pictures are indexed from 0 but the text keys count from 1, so the first icon of a
            // house called "Barn" takes "BarnTheme1Name".
            _themeIconLabels[i]->SetText(Utils::Localize(fmt::format("{}Theme{}Name", shownId, i + 1)));
        }
    }
    // Both members must be set before ShowReward runs, as it reads the kind and the amount from
    // them. AcceptReward later pays from the same two, which keeps the payment equal to what was
    // shown.
    _reward = std::move(reward);
    _amount = amount;
    ShowReward(houseNumber);
}

void NewHouseReminderPopUp::ShowReward(int houseNumber) {
    const std::string amount = std::to_string(_amount);
    if (_reward == "Coins") {
        // The coin picture comes from the house that earned the reward, although the rest of the
        // popup may show the next one.
        const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseNum(houseNumber);
        _rewardIcon->SetSprite(art ? art->CoinIcon : nullptr);
        _rewardText->SetText(Utils::Localize("RewardCoins", {amount}));
    } else if (_reward == "Infinite Lives") {
        _rewardIcon->SetSprite(UI_Repo::Instance()->GetSpriteAsset("Icon_GasInfinite"));
        _rewardText->SetText(Utils::Localize("RewardInfiniteLives", {amount}));
    } else if (_reward == "ChefHats") {
        _rewardIcon->SetSprite(UI_Repo::Instance()->GetSpriteAsset("Icon_Gem"));
        _rewardText->SetText(Utils::Localize("RewardHats", {amount}));
    } else {
        // Any other reward is taken as an item id. Three of an item "Whisk" read as "3 " followed
        // by the text of "Whisk_Name"; an unknown id gets no sprite.
        const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(_reward);
        _rewardIcon->SetSprite(item ? item->Sprite : nullptr);
        _rewardText->SetText(fmt::format("{} {}", amount, Utils::Localize(_reward + "_Name")));
    }
}

void NewHouseReminderPopUp::AcceptReward() {
    if (_collecting) {
        return;
    }
    // Set before anything is paid, because the popup stays open until an award calls back, and a
    // second press in that time would pay again.
    _collecting = true;
    if (_upgradeReward) {
        // The update's gift comes on top of the stored reward. An update that also brings 30
        // minutes of lives calls MakeLivesInfinite twice, with 60 and then with 30.
        Player().MakeLivesInfinite(UpdateGiftMinutes);
    }
    if (_reward == "Infinite Lives") {
        Player().MakeLivesInfinite(_amount);
        // Granting lives takes no callback, so this branch has to close the dialog itself.
        EndDialog();
    } else if (_reward == "ChefHats") {
        Player().AwardPremiumMoney(_amount, {this, &NewHouseReminderPopUp::RewardSuccess},
                                   {this, &NewHouseReminderPopUp::RewardFail});
    } else {
        // The list holds the id once per unit: an amount of 3 gives three equal entries. "Coins"
        // takes this branch too. A negative amount is raised to 0, since converted to the vector's
        // unsigned size it would ask for an enormous list.
        Player().AwardItems(std::vector<std::string>(std::max(_amount, 0), _reward),
                            {this, &NewHouseReminderPopUp::RewardSuccess}, {this, &NewHouseReminderPopUp::RewardFail});
    }
}

void NewHouseReminderPopUp::RewardSuccess() {
    Log::Info("Succesfully awarded {} {}", _amount, _reward);
    EndDialog();
}

// A failed award closes the dialog as well. The back button does nothing here and the guard blocks
// another press, so the player would otherwise be stuck.
void NewHouseReminderPopUp::RewardFail() {
    Log::Info("Failed to award {} {}", _amount, _reward);
    EndDialog();
}

void NewHouseReminderPopUp::EndDialog() {
    if (PlayerData::HouseData* house = Player().GetHouse(_houseName)) {
        // An update notice leaves the teaser flag as it was, so it does not use up the reminder's
        // own reward for this house.
        if (!_upgradeReward) {
            house->TeaserRewardCollected = true;
        }
        Player().SetHouse(*house);
    }
    _characterAnimator->SetTrigger("Leave");
    Hide();
}
