/*
 * Keeps one button of the pet menu in step with one interaction of one pet. Setup() gathers the
 * saved record, the config entry and the recharge time, subscribes to the pet and draws the button
 * through Refresh(). After that two things redraw it: the pet's state event, and OnUpdate(), which
 * counts down while the interaction recharges. A press is handed to the pet, whose event then
 * brings the new state back here.
 */
#include "game/sanctuary/pets/PetInteractionMenuButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

using PlayerData::PetInteractionData;

REGISTER_COMPONENT(PetInteractionMenuButton);

namespace {

/// How often a recharging button counts down, in game seconds.
constexpr double CountdownInterval = 1;
/// What the play button says for a pet whose play has no name of its own, or that offers none.
constexpr std::string_view DefaultPlayLabel = "Pet_Play";

} // namespace

void PetInteractionMenuButton::Describe(Schema<PetInteractionMenuButton>& schema) {
    schema.Field("interactionType", &PetInteractionMenuButton::_interactionType);
    schema.Required("text", &PetInteractionMenuButton::_text);
    schema.Required("buttonImage", &PetInteractionMenuButton::_buttonImage);
    schema.Required("buttonDisabledSprite", &PetInteractionMenuButton::_buttonDisabledSprite);
    schema.Field("buttonEnabledSprite", &PetInteractionMenuButton::_buttonEnabledSprite);
    schema.Handler("ButtonSelected", &PetInteractionMenuButton::ButtonSelected);
}

void PetInteractionMenuButton::Setup(SanctuaryPet& pet) {
    // The subscription sits on the pet itself, so it must be dropped before _pet is replaced;
    // afterwards the old pet could no longer be reached.
    UnregisterPetEvents();
    _pet = pet;
    // When no enabled sprite is assigned, the image's own one is taken. This has to happen before
    // the first Refresh(), which may put the disabled sprite on the image.
    if (!_buttonEnabledSprite) {
        _buttonEnabledSprite = _buttonImage->GetSprite();
    }
    _houseData = PlayerData::Profile::Instance()->GetHouse(pet.HouseId());
    // The record and the config entry may each be missing. Both stay null then, and Refresh()
    // shows the button disabled.
    _interactionData = pet.Data() ? pet.Data()->GetInteraction(_interactionType) : nullptr;
    _interactionConfig = nullptr;
    _rechargeTime = 0;
    const GameConfig::House* house = ConfigPlugin::Current()->GetHouse(pet.HouseId());
    if (house) {
        _rechargeTime = house->PetInteractionConfig.RechargeTime;
    }
    if (const GameConfig::Pet* config = pet.Config()) {
        const auto offered =
            std::ranges::find(config->Interactions, _interactionType, &GameConfig::PetInteraction::GetInteractionType);
        // This points into the config's own list, so it is valid only as long as that config is.
        _interactionConfig = offered == config->Interactions.end() ? nullptr : &*offered;
    }
    // Training has a fixed label, while basic play prefers the label from the pet's config.
    // Another type would be a setup mistake and throws.
    switch (_interactionType) {
    case InteractionType::Training: _localizedInteractionName = Utils::Localize("Train"); break;
    case InteractionType::Basic:
        _localizedInteractionName = Utils::Localize(
            _interactionConfig && !_interactionConfig->Label.empty() ? _interactionConfig->Label : DefaultPlayLabel);
        break;
    default: throw std::runtime_error("Invalid type");
    }
    pet.InteractionStateChangedEvent.Subscribe(this, &PetInteractionMenuButton::InteractionStateChanged);
    // The flag makes UnregisterPetEvents() harmless to repeat, as the menu, Setup() and
    // OnDestroy() may each call it.
    _arePetEventsRegistered = true;
    Refresh();
}

void PetInteractionMenuButton::UnregisterPetEvents() {
    if (!_arePetEventsRegistered) {
        return;
    }
    if (_pet) {
        _pet->InteractionStateChangedEvent.Unsubscribe(this);
    }
    _arePetEventsRegistered = false;
}

void PetInteractionMenuButton::ButtonSelected() {
    if (_pet) {
        _pet->Interact(_interactionType);
    }
}

void PetInteractionMenuButton::InteractionStateChanged(SanctuaryPet& pet, InteractionType type) {
    // The event is raised for each of the pet's interactions, so changes of the other types are
    // passed over.
    if (_pet && pet.PetId() == _pet->PetId() && type == _interactionType) {
        Refresh();
    }
}

/// A pet that does not offer the interaction, or whose record lacks it, shows the button disabled.
void PetInteractionMenuButton::Refresh() {
    if (!_interactionConfig || !_interactionData) {
        _text->SetText(_localizedInteractionName);
        ShowSprite(_buttonDisabledSprite);
    } else if (_interactionData->State == PetInteractionData::InteractionState::Available) {
        ShowAvailable();
    } else {
        ShowRecharging();
    }
}

void PetInteractionMenuButton::ShowAvailable() {
    _text->SetText(_localizedInteractionName);
    ShowSprite(_buttonEnabledSprite);
}

void PetInteractionMenuButton::ShowRecharging() {
    // The recharge time is in minutes: a start at 12:00 with a recharge time of 30 ends at 12:30,
    // and at 12:10 the label shows the 20 minutes left.
    const DateTime end = _interactionData->StateStartTime.AddMinutes(_rechargeTime);
    const TimeManager& time = *TimeManager::Instance();
    // The time may have run out before the pet's own check notices, so the record is switched here
    // rather than showing a countdown that is over.
    if (time.IsPast(end)) {
        _interactionData->SetState(PetInteractionData::InteractionState::Available);
        ShowAvailable();
        return;
    }
    _text->SetText(Utils::Localize("Recharge", {_localizedInteractionName, time.GetFormattedTimeUntil(end)}));
    ShowSprite(_buttonDisabledSprite);
}

void PetInteractionMenuButton::ShowSprite(const Asset<Sprite>& sprite) {
    // The countdown comes through here about once a second, so an unchanged sprite is not set
    // again.
    if (_buttonImage->GetSprite() != sprite) {
        _buttonImage->SetSprite(sprite);
    }
}

void PetInteractionMenuButton::OnUpdate() {
    if (!_interactionConfig || !_interactionData ||
        _interactionData->State != PetInteractionData::InteractionState::Recharging) {
        return;
    }
    // Formatting and localizing the label once a second is enough. The update time is noted before
    // the redraw, and once ShowRecharging() makes the interaction available, the check above stops
    // the countdown.
    if (Time::Since(_lastRechargeUpdateTime) > Time::ToTicks(CountdownInterval)) {
        _lastRechargeUpdateTime = Time::NowTicks();
        ShowRecharging();
    }
}
