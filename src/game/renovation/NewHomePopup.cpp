/*
 * Fills the popup from one house record and starts the presenter's animation, then waits for the
 * player. The continue button and the back button end in the same method, which raises the
 * sanctuary's event, triggers the leave animation and hides the menu.
 */
#include "game/renovation/NewHomePopup.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/sanctuary/Sanctuary.h"

REGISTER_COMPONENT(NewHomePopup);

void NewHomePopup::Describe(Schema<NewHomePopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("houseImage", &NewHomePopup::_houseImage);
    schema.Required("houseDescriptionText", &NewHomePopup::_houseDescriptionText);
    schema.Required("presentationCharacter", &NewHomePopup::_presentationCharacter);
    schema.Required("presentationCharacterAnimator", &NewHomePopup::_presentationCharacterAnimator);
    schema.Handler("SelectContinueButton", &NewHomePopup::SelectContinueButton);
}

void NewHomePopup::Show(const GameConfig::House& house) {
    // The record is captured by value, so the setup does not depend on the caller's house staying
    // alive.
    Open([house](NewHomePopup& menu) { menu.Setup(house); });
}

void NewHomePopup::Setup(const GameConfig::House& house) {
    // A house that is not listed is shown with the art of the first.
    int position = 0;
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        const auto found = std::ranges::find(config->Houses, house.Name, &GameConfig::House::Name);
        // The art is looked up by position counted from 0, so the third house of the configuration
        // gives 2.
        position = found == config->Houses.end() ? 0 : static_cast<int>(found - config->Houses.begin());
    }
    const HouseAssets* art =
        HouseAssetsRepo::Instance() ? HouseAssetsRepo::Instance()->GetAssetsForHouseNum(position) : nullptr;
    // Without art the image keeps the sprite it already has, and the text is still filled in.
    if (art) {
        _houseImage->SetSprite(art->HouseIcon);
    }
    _houseDescriptionText->SetText(Utils::Localize(house.Name + "Unlock"));

    Skeleton& presenter = _presentationCharacter->GetSkeleton();
    presenter.SetToSetupPose();
    presenter.ClearTrack(0);
    presenter.Play("Celebrate", Playback::Once);
    presenter.Queue("Idle", Playback::Loop);
}

void NewHomePopup::SelectContinueButton() {
    // The exchange sets the flag and returns its old value: the first press reads false and goes
    // on, while a second one during the leave animation stops here and does not raise the event
    // again.
    if (std::exchange(_leaving, true)) {
        return;
    }
    Sanctuary::Events::TaskRewardDisplayed();
    _presentationCharacterAnimator->SetTrigger("Leave");
    Hide();
}
