/*
 * Plays the opening of a renovation crate and passes the choice of renovation on to the Sanctuary.
 * Show starts CoInit, which hides the texts and icons and fills them from the house's options;
 * CoGoHome then plays the crate animation. The first animation event sets off the confetti and the
 * icons, and ShowOptionText raises _isDone, for which CoGoHome waits before it hands over and
 * hides the menu.
 */
#include "game/renovation/CrateOpenPopUp.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/renovation/UpgradeOptions.h"
#include "game/sanctuary/Sanctuary.h"

REGISTER_COMPONENT(CrateOpenPopUp);

void CrateOpenPopUp::Describe(Schema<CrateOpenPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("upgradeText", &CrateOpenPopUp::_upgradeText);
    schema.Required("spineCrate", &CrateOpenPopUp::_spineCrate);
    schema.Required("options", &CrateOpenPopUp::_options);
    schema.Required("optionsText", &CrateOpenPopUp::_optionsText);
    schema.Required("unlockText", &CrateOpenPopUp::_unlockText);
    schema.Field("confetti", &CrateOpenPopUp::_confetti);
    schema.Handler("ShowOptionText", &CrateOpenPopUp::ShowOptionText);
    schema.Handler("Done", &CrateOpenPopUp::Done);
    schema.Handler("HandleCrateTapped", &CrateOpenPopUp::HandleCrateTapped);
}

void CrateOpenPopUp::Show(std::string houseName, PlayerData::CrateData* crate) {
    Open([houseName = std::move(houseName), crate](CrateOpenPopUp& menu) {
        menu.StartRoutine(menu.CoInit(houseName, crate));
    });
}

// The name is taken by value so that it lives in the coroutine across its waits; the crate is
// borrowed and must stay valid until CoGoHome ends. A null crate gives an empty renovation name
// and skips the hand-over.
Routine CrateOpenPopUp::CoInit(std::string houseName, PlayerData::CrateData* crate) {
    _houseName = std::move(houseName);
    _crateData = crate;
    _isOpening = _isDone = false;
    const std::string renovation = crate ? crate->Renovation : "";
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    _upgradeText->SetText(localization ? localization->GetLocalization(renovation, "RenovationNames") : renovation);
    _upgradeText->GetObject().SetActive(false);
    _unlockText->GetObject().SetActive(false);
    for (const Ref<Label>& text : _optionsText) {
        text->GetObject().SetActive(false);
    }
    for (const Ref<Image>& icon : _options) {
        icon->GetObject().SetActive(false);
    }

    // Without its looks the crate still opens and hands the renovation over, rather than stay on screen for good.
    if (const AssetBundles::AssetBundleManager::Operation load = UpgradeOptionsSO::LoadForHouse(_houseName)) {
        co_await *load;
        const Ref<UpgradeOptionsSO> asset = UpgradeOptionsSO::Loaded(*load, _houseName);
        if (const UpgradeOptionsContainer* options = asset ? asset->GetOptionsOrComplain(renovation) : nullptr) {
            // The shorter list sets the limit: 4 options and 3 icons fill 3 places. The labels
            // have a bound of their own.
            for (std::size_t i = 0; i < options->Options.size() && i < _options.size(); ++i) {
                const UpgradeOptionsInfo& option = options->Options[i];
                if (i < _optionsText.size()) {
                    _optionsText[i]->SetText(option.Name);
                }
                // An option without an icon still has its name set, and its image stays hidden as
                // it was left above.
                if (!option.Icon) {
                    Log::Warning("No image set for option {} in {}", i, renovation);
                    continue;
                }
                _options[i]->SetSprite(option.Icon);
                _options[i]->SetNativeSize();
                _options[i]->GetObject().SetActive(true);
            }
        }
    }
    co_await CoGoHome();
}

Routine CrateOpenPopUp::CoGoHome() {
    _isOpening = true;
    Routines::CallAfter(CrateSoundDelay, {this, [] { SoundPicker::PlaySound(Sounds::OpeningARenovtaionCrate); }});
    Skeleton& crate = _spineCrate->GetSkeleton();
    crate.Play("RenoCrate_Open", Playback::Once);
    crate.AnimationEvent.Subscribe(this, &CrateOpenPopUp::HandleSpineEvent);

    co_await Until([this] { return _isDone; });
    co_await Seconds(SecondsToAdmire);

    // HandleSpineEvent already unsubscribes on the first event; this covers an opening that
    // finished without one.
    crate.AnimationEvent.Unsubscribe(this);
    // Set before the wait, so the flag is already there when a Sanctuary instance appears.
    Sanctuary::SetOpeningCrate(true);
    co_await Until([] { return bool(Sanctuary::Instance()); });
    if (_crateData) {
        Sanctuary::Instance()->ChooseRenovationOption(_houseName, *_crateData);
    }
    Hide();
}

// Acts on the first event, whatever its name, and unsubscribes so that the confetti and the
// trigger go off once per opening.
void CrateOpenPopUp::HandleSpineEvent(std::string_view /*name*/) {
    _spineCrate->GetSkeleton().AnimationEvent.Unsubscribe(this);
    for (const Ref<ParticleSystem>& confetti : _confetti) {
        confetti->Play();
    }
    GetAnimator().SetTrigger("PopIcons");
    // Holds CoGoHome back until a ShowOptionText that follows this event.
    _isDone = false;
}

void CrateOpenPopUp::ShowOptionText() {
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    // Option names are set straight from the asset without translation, so their labels are shown
    // only in the default language; having no localization manager counts as that. The other two
    // texts are shown in any language.
    const bool english = !localization || localization->Language() == LocalizationManager::DefaultLanguage;
    for (const Ref<Label>& text : _optionsText) {
        text->GetObject().SetActive(english);
    }
    _unlockText->GetObject().SetActive(true);
    _upgradeText->GetObject().SetActive(true);
    _isDone = true;
}
