/*
 * Pauses the level to present a newly unlocked food, with its picture, its name and a celebrating
 * partner. Setup raises the pause and listens for the end of the level. From there the pop-up ends
 * in one of two ways: the player dismisses it through OnBackPressed, which records the food as
 * seen and resumes play, or LevelCompleted closes it without recording anything. Both ways drop
 * the subscription that Setup made.
 */
#include "game/restaurant/menus/NewFoodUnlockedPopUp.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/menus/Presenter.h"

REGISTER_COMPONENT(NewFoodUnlockedPopUp);

namespace {

constexpr std::string_view ItemNames = "ItemNames";

} // namespace

void NewFoodUnlockedPopUp::Describe(Schema<NewFoodUnlockedPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("kitImage", &NewFoodUnlockedPopUp::_kitImage);
    schema.Required("kitNameText", &NewFoodUnlockedPopUp::_kitNameText);
    schema.Required("english", &NewFoodUnlockedPopUp::_english);
    schema.Required("nonEnglish", &NewFoodUnlockedPopUp::_nonEnglish);
    schema.Field("characters", &NewFoodUnlockedPopUp::_characters);
    schema.Field("presentationCharacter", &NewFoodUnlockedPopUp::_presentationCharacter);
    schema.Field("presentationCharacterAnimator", &NewFoodUnlockedPopUp::_presentationCharacterAnimator);
    schema.Handler("SelectContinueButton", &NewFoodUnlockedPopUp::SelectContinueButton);
}

void NewFoodUnlockedPopUp::Show(NewFood food, RestaurantInit& init, PlayerData::UpgradeData* upgradeData) {
    Ref<RestaurantInit> level = init;
    Open([food, level, upgradeData](NewFoodUnlockedPopUp& menu) {
        // The level is held through a Ref and tested here, because it may be gone by the time the
        // menu opens.
        if (level) {
            menu.Setup(food, *level, upgradeData);
        }
    });
}

std::string NewFoodUnlockedPopUp::GetLocalizedNameForUpgradeLevel(const RestaurantInit& init,
                                                                  std::string_view upgradeId, int level) {
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // Without a config the variant is empty, and the first two keys below then equal the last two.
    const std::string variant = init.Config ? init.Config->GetVariant(init.HouseId, init.RestaurantNum) : "";
    const std::string house = init.HouseId;
    const int n = init.RestaurantNum;
    // Keys run from the most to the least particular. House "H", number 2, variant "b", upgrade
    // "Soup" and level 1 give H2b_Soup1, H2b_Soup, H2_Soup1 and H2_Soup. A variant's general name
    // therefore wins over a levelled name without the variant.
    const std::array keys{
        fmt::format("{}{}{}_{}{}", house, n, variant, upgradeId, level),
        fmt::format("{}{}{}_{}", house, n, variant, upgradeId),
        fmt::format("{}{}_{}{}", house, n, upgradeId, level),
        fmt::format("{}{}_{}", house, n, upgradeId),
    };
    const auto found =
        std::ranges::find_if(keys, [&](const std::string& key) { return texts.DoesKeyExist(key, ItemNames); });
    // When no key exists, the plainest one is still looked up, so the result is whatever the
    // localization returns for a missing key.
    return texts.GetLocalization(found == keys.end() ? keys.back() : *found, ItemNames);
}

void NewFoodUnlockedPopUp::Setup(NewFood food, RestaurantInit& init, PlayerData::UpgradeData* upgradeData) {
    _init = init;
    _food = std::move(food);
    _upgradeData = upgradeData;
    // A second pop-up queued behind the first opens as the first closes, which let the level run on.
    RestaurantEvents::PauseEvent.Raise();
    // A win can arrive while the pop-up is open, so it listens for one. The runner may be absent,
    // and then there is nothing to subscribe to.
    if (const Ref<RestaurantLevelRunner> runner = init.Restaurant->LevelRunner()) {
        runner->LevelCompleteEvent.Subscribe(this, &NewFoodUnlockedPopUp::LevelCompleted);
    }
    for (const Ref<Image>& image : _kitImage) {
        image->SetSprite(_food.sprite);
    }
    const bool english = LocalizationManager::Instance()->Language() == LocalizationManager::DefaultLanguage;
    // The name is looked up only for the default language, at level 0, so a key ending in "0" is
    // tried before the one without a level. In other languages the label keeps its text and the
    // _nonEnglish object is shown instead.
    if (english) {
        _kitNameText->SetText(GetLocalizedNameForUpgradeLevel(init, _food.upgradeId, 0));
    }
    _english->SetActive(english);
    _nonEnglish->SetActive(!english);
    if (_presentationCharacter) {
        // An empty result from ChooseRig means that no characters are set up, and the graphic then
        // keeps the rig it has.
        if (const Asset<Rig>& rig = Presenter::ChooseRig(_characters)) {
            _presentationCharacter->GetSkeleton().SetRig(rig);
        }
        Presenter::Present(*_presentationCharacter, "Celebrate", "Idle");
    }
}

void NewFoodUnlockedPopUp::OnBackPressed() {
    // Without _init there is no level to resume, and while hiding the work below has already been
    // done.
    if (IsHiding() || !_init) {
        return;
    }
    // Upgrade data is optional; when it is null, nothing is recorded as shown.
    if (_upgradeData) {
        _upgradeData->FoodUnlockPopUpShown = true;
        PlayerData::Profile::Instance()->SetHouse(_init->HouseId);
    }
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger("Leave");
    }
    _init->Restaurant->ShowNewRestaurantObjectEffect(_food.position);
    RestaurantEvents::UnpauseEvent.Raise();
    // Unsubscribing before Hide keeps a level that completes during the hiding from calling
    // LevelCompleted on this menu.
    if (const Ref<RestaurantLevelRunner> runner = _init->Restaurant->LevelRunner()) {
        runner->LevelCompleteEvent.Unsubscribe(this);
    }
    Hide();
}

/// The win takes over; the food is offered again in a later level.
void NewFoodUnlockedPopUp::LevelCompleted() {
    // FoodUnlockPopUpShown is left untouched on this path, unlike in OnBackPressed.
    if (_init) {
        if (const Ref<RestaurantLevelRunner> runner = _init->Restaurant->LevelRunner()) {
            runner->LevelCompleteEvent.Unsubscribe(this);
        }
    }
    Close();
}
