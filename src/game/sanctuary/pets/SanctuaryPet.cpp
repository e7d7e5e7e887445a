#include "game/sanctuary/pets/SanctuaryPet.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/navigation/PathRequester.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/pets/SanctuaryPetAvailableInteractionEffect.h"
#include "game/sanctuary/pets/SanctuaryPetState.h"

using PlayerData::PetData;
using PlayerData::PetInteractionData;

REGISTER_COMPONENT(SanctuaryPet);

namespace {

constexpr std::string_view NorthEastMove = "NorthEast_Move";

} // namespace

void SanctuaryPet::Describe(Schema<SanctuaryPet>& schema) {
    schema.Required("petId", &SanctuaryPet::_petId);
    schema.Field("idleDecideTimeMin", &SanctuaryPet::_idleDecideTimeMin);
    schema.Field("idleDecideTimeMax", &SanctuaryPet::_idleDecideTimeMax);
    schema.Field("idleChance", &SanctuaryPet::_idleChance);
    schema.Field("walkSpeedMin", &SanctuaryPet::_walkSpeedMin);
    schema.Field("walkSpeedMax", &SanctuaryPet::_walkSpeedMax);
    schema.Required("availableInteractionMarker", &SanctuaryPet::_availableInteractionMarker);
    schema.Required("skeleton", &SanctuaryPet::_skeleton);
    schema.Field("shadow", &SanctuaryPet::_shadow);
    schema.Required("collider", &SanctuaryPet::_collider);
    schema.Required("bones", &SanctuaryPet::_bones);
    schema.Required("pettingLocation", &SanctuaryPet::_pettingLocation);
    schema.Field("popupRig", &SanctuaryPet::_popupRig);
    schema.Field("popupSkin", &SanctuaryPet::_popupSkin);
    schema.Field("trappedPetPrefab", &SanctuaryPet::_trappedPetPrefab);
    schema.Field("popupPetRescuePrefab", &SanctuaryPet::_popupPetRescuePrefab);
    schema.Field("popupLevelStartPetPrefab", &SanctuaryPet::_popupLevelStartPetPrefab);
}

SanctuaryPet::SanctuaryPet() = default;
SanctuaryPet::~SanctuaryPet() = default;

void SanctuaryPet::OnCreate() {
    _pathRequester = GetComponent<PathRequester>();
}

void SanctuaryPet::Init(Habitat& /*habitat*/) {
    GetObject().SetActive(false);
    _bones->SetActive(false);
    CreateStates();
    SetState(State::Locked);
}

const std::string& SanctuaryPet::HouseId() const {
    static const std::string none;
    return _houseData ? _houseData->Name : none;
}

void SanctuaryPet::CreateStates() {
    _states.clear();
    _state = nullptr;
    _states.push_back(std::make_unique<SanctuaryPetStateLocked>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateIdle>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateGoToIdleSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateInteractionAvailable>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateChopperLanding>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateBeingPet>(*this));
    _states.push_back(std::make_unique<SanctuaryPetStateDead>(*this));
}

void SanctuaryPet::ChooseInitialState() {
    switch (_data->State) {
    case PetData::PetState::Dead: SetState(State::Dead); break;
    case PetData::PetState::Rescuing: SetState(State::ChopperLanding); break;
    case PetData::PetState::Unavailable: SetState(State::Locked); break;
    default:
        if (_data->AreAnyInteractionsAvailable()) {
            SetState(State::InteractionAvailable);
        } else {
            SetState(Random::Shared().Value() >= _idleChance ? State::GoToIdleSpot : State::Idle);
        }
        break;
    }
}

void SanctuaryPet::SetState(State state) {
    const auto found = std::ranges::find_if(
        _states, [state](const std::unique_ptr<SanctuaryPetState>& each) { return each->StateId() == state; });
    if (found == _states.end()) {
        Log::Error("Couldn't find state object for state: {0}", EnumName(state));
        return;
    }
    if (_state) {
        _state->Deactivate();
    }
    _state = found->get();
    _state->Activate();
}

SanctuaryPet::State SanctuaryPet::CurrentState() const {
    return _state ? _state->StateId() : State::Locked;
}

void SanctuaryPet::OnUpdate() {
    if (_state) {
        _state->Update();
    }
    CheckInteractionRecharge();
}

void SanctuaryPet::CheckInteractionRecharge() {
    if (!_config || !_data) {
        return;
    }
    for (const GameConfig::PetInteraction& offered : _config->Interactions) {
        const InteractionType type = offered.GetInteractionType();
        PetInteractionData* interaction = _data->GetInteraction(type);
        if (!interaction) {
            Log::Warning("No interactionData found for PetId={0} interactionType={1}", _petId, EnumName(type));
            continue;
        }
        const DateTime ready = interaction->StateStartTime.AddMinutes(_rechargeTime);
        if (interaction->State == PetInteractionData::InteractionState::Recharging &&
            TimeManager::Instance()->IsPast(ready)) {
            interaction->SetState(PetInteractionData::InteractionState::Available);
            InteractionStateChangedEvent.Raise(*this, type);
        }
    }
}

void SanctuaryPet::Interact(InteractionType type) {
    if (!_houseData || !_data) {
        return;
    }
    const PlayerData::PetInteractResult result = _houseData->InteractWithPet(*_data, type);
    if (!result.Success) {
        return;
    }
    InteractionStateChangedEvent.Raise(*this, type);
    SoundPicker::PlaySound(Sounds::PetAnimal);
}

void SanctuaryPet::SetDisplayName(const std::string& name) {
    if (!_data || !_houseData || name == _data->DisplayName) {
        return;
    }
    _data->DisplayName = name;
    _data->NameLastChanged = DeviceClock::UtcNow();
    PlayerData::Profile::Instance()->SetHouse(*_houseData);
}

void SanctuaryPet::Rescued() {
    if (!_data || !_houseData) {
        return;
    }
    _data->State = PetData::PetState::Collected;
    GetObject().SetActive(true);
    PlayerData::Profile::Instance()->SetHouse(*_houseData);
}

void SanctuaryPet::RefreshInteractionMarker() {
    const bool show = _data && _data->AreAnyInteractionsAvailable() && CurrentState() != State::Dead;
    _availableInteractionMarker->SetActive(show);
}

void SanctuaryPet::OnPointerClick(const PointerEvent& /*event*/) {
    if (CurrentState() == State::Dead) {
        return;
    }
    _availableInteractionMarker->SetActive(false);
}

void SanctuaryPet::SetAnimation(std::string_view name, bool loop) {
    if (name == _currentAnimationName) {
        return;
    }
    ::Skeleton& skeleton = _skeleton->GetSkeleton();
    if (!skeleton.HasAnimation(name)) {
        return;
    }
    _currentAnimationName = name;
    skeleton.Play(name, loop ? Playback::Loop : Playback::Once);
    if (_shadow) {
        _shadow->SetFlipY(name == NorthEastMove);
    }
}

void SanctuaryPet::SetFlipX(bool flip) {
    _flipX = flip;
    _skeleton->GetSkeleton().SetFlipX(flip);
    if (_shadow) {
        _shadow->SetFlipX(flip);
    }
}

void SanctuaryPet::ClaimNewIdleSpot() {}

void SanctuaryPet::ReturnIdleSpot() {
    _idleSpot = nullptr;
}

void SanctuaryPet::ClaimChopperLandingSpot() {
    ReturnIdleSpot();
}

bool SanctuaryPet::HasFreeIdleSpots() const {
    return false;
}

Ref<Object> SanctuaryPet::GetRandomIdleSpot() const {
    return nullptr;
}
