/*
 * Drives one pet of the sanctuary: a state machine for its behaviour, joined to its saved record
 * and its config. Init() links the pet to a habitat, looks up both and picks the first state from
 * the saved one. From then on OnUpdate() runs the current state and the recharging, while events
 * from the menu, the graveyard and dropped keepers change the state or the marker. Playing with
 * the pet and renaming it go through here, so that the save and the listeners learn of it.
 */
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
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/pets/SanctuaryPetAvailableInteractionEffect.h"
#include "game/sanctuary/pets/SanctuaryPetState.h"

using PlayerData::PetData;
using PlayerData::PetInteractionData;

REGISTER_COMPONENT(SanctuaryPet);

namespace {

// The one animation for which the shadow is flipped vertically.
constexpr std::string_view NorthEastMove = "NorthEast_Move";
/// The tag of a keeper's collider.
constexpr std::string_view CharacterTag = "Character";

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

// Constructor and destructor are defined here because destroying the owned states needs the
// complete SanctuaryPetState type.
SanctuaryPet::SanctuaryPet() = default;
SanctuaryPet::~SanctuaryPet() = default;

void SanctuaryPet::OnCreate() {
    _pathRequester = GetComponent<PathRequester>();
}

void SanctuaryPet::Init(Habitat& habitat) {
    _habitat = habitat;
    _houseId = habitat.HouseId();
    // Hidden first, so the early return below leaves a pet without config or record out of sight.
    GetObject().SetActive(false);
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(_houseId) : nullptr;
    _rechargeTime = house ? house->PetInteractionConfig.RechargeTime : 0;
    _config = house ? house->GetPet(_petId) : nullptr;
    _houseData = PlayerData::Profile::Instance() ? PlayerData::Profile::Instance()->GetHouse(_houseId) : nullptr;
    _data = _houseData ? _houseData->GetPet(_petId) : nullptr;
    if (!_config || !_data) {
        Log::Error("Couldn't find Config or Data for {}", _petId);
        return;
    }
    // A pet that is still being rescued stays hidden until Rescued() activates it. A dead one is
    // active, as it has a state of its own to show.
    GetObject().SetActive(_data->State == PetData::PetState::Collected || _data->State == PetData::PetState::Dead);
    _bones->SetActive(false);
    // A graph name that is already set on the path requester wins over the habitat's.
    if (_pathRequester && _pathRequester->GraphName().empty()) {
        _pathRequester->SetGraphName(habitat.GraphName());
    }
    ListenToEvents();
    // The order matters from here on. Finished recharges are applied first, so that the initial
    // state sees them; the states must exist before one is chosen; and the marker comes last
    // because it depends on the current state.
    CheckInteractionRecharge();
    CreateStates();
    ChooseInitialState();
    RefreshInteractionMarker();
}

void SanctuaryPet::ListenToEvents() {
    // Dropping old subscriptions first lets Init() run again without each event arriving twice.
    StopListening();
    SanctuaryEvents::PetSelectedEvent.Subscribe(this, &SanctuaryPet::PetSelected);
    SanctuaryEvents::PetInteractionMenuClosedEvent.Subscribe(this, &SanctuaryPet::PetInteractionMenuClosed);
    AnimalGraveyard::AnimalKilledEvent.Subscribe(this, &SanctuaryPet::AnimalKilled);
    AnimalGraveyard::AnimalRevivedEvent.Subscribe(this, &SanctuaryPet::AnimalRevived);
}

void SanctuaryPet::StopListening() {
    SanctuaryEvents::PetSelectedEvent.Unsubscribe(this);
    SanctuaryEvents::PetInteractionMenuClosedEvent.Unsubscribe(this);
    AnimalGraveyard::AnimalKilledEvent.Unsubscribe(this);
    AnimalGraveyard::AnimalRevivedEvent.Unsubscribe(this);
}

void SanctuaryPet::OnDestroy() {
    StopListening();
}

void SanctuaryPet::CreateStates() {
    _states.clear();
    // _state points into _states without owning anything, so it must not outlive the cleared list;
    // EnterState() would otherwise deactivate a destroyed state.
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
    case PetData::PetState::Rescuing:
        SetState(State::ChopperLanding);
        // The keepers are sent to the landing spot as well, provided there is a sanctuary to ask.
        if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
            sanctuary->SetCharactersToChopperSpot(_habitat);
        }
        break;
    case PetData::PetState::Unavailable: SetState(State::Locked); break;
    default:
        if (_data->AreAnyInteractionsAvailable()) {
            SetState(State::InteractionAvailable);
        } else {
            // A higher _idleChance means more standing still: at 0.3, a roll of 0.2 stays idle and
            // a roll of 0.3 or more walks to a spot.
            SetState(Random::Shared().Value() >= _idleChance ? State::GoToIdleSpot : State::Idle);
        }
        break;
    }
}

// The usual way to change state. It refuses to leave Dead, so a late menu event or a keeper cannot
// wake a dead pet; only AnimalRevived() gets past this, by calling EnterState() directly.
void SanctuaryPet::SetState(State state) {
    if (CurrentState() == State::Dead && state != State::Dead) {
        return;
    }
    EnterState(state);
}

// Switches without the check for Dead. The new state is looked up before the old one is
// deactivated, so an unknown state is logged and the pet carries on as it was. Entering the
// current state again deactivates and reactivates it.
void SanctuaryPet::EnterState(State state) {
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
    // Before Init() has chosen a state, the pet counts as locked.
    return _state ? _state->StateId() : State::Locked;
}

void SanctuaryPet::OnUpdate() {
    if (_state) {
        _state->Update();
    }
    CheckInteractionRecharge();
}

// Goes through the interactions that the config offers, not those in the save, and raises the
// event once for each that becomes available.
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
        // A start at 12:00 with a recharge time of 30 minutes is ready at 12:30. The time comes
        // from the saved start, so time spent outside the sanctuary counts as well.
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
    // A refused interaction changes nothing here: no event, no sound.
    if (!result.Success) {
        return;
    }
    // The pet's own event goes first and redraws the menu's button. The sanctuary-wide one
    // follows, on which the menu may release the keeper and send the pet to idle.
    InteractionStateChangedEvent.Raise(*this, type);
    SanctuaryEvents::PetInteracted(_petId, _houseId, type, result);
    SoundPicker::PlaySound(Sounds::PetAnimal);
}

void SanctuaryPet::SetDisplayName(const std::string& name) {
    // The end of editing also arrives when nothing was typed. Skipping an unchanged name avoids a
    // needless save and leaves the time of the last rename alone.
    if (!_data || !_houseData || name == _data->DisplayName) {
        return;
    }
    _data->DisplayName = name;
    // The menu measures its pause between renames from this time, and reads the same device clock.
    _data->NameLastChanged = DeviceClock::UtcNow();
    PlayerData::Profile::Instance()->SetHouse(*_houseData);
}

// Marks the pet as collected, shows it and writes the house back to the profile. The behaviour
// state is not changed here.
void SanctuaryPet::Rescued() {
    if (!_data || !_houseData) {
        return;
    }
    _data->State = PetData::PetState::Collected;
    GetObject().SetActive(true);
    PlayerData::Profile::Instance()->SetHouse(*_houseData);
}

void SanctuaryPet::RefreshInteractionMarker() {
    // The test for Dead is needed because the record of a dead pet may still list available
    // interactions.
    const bool show = _data && _data->AreAnyInteractionsAvailable() && CurrentState() != State::Dead;
    _availableInteractionMarker->SetActive(show);
}

bool SanctuaryPet::HandlePointerClick(const PointerEvent& /*event*/) {
    // Returning false leaves the click unhandled, so a dead pet opens no menu.
    if (CurrentState() == State::Dead) {
        return false;
    }
    SanctuaryEvents::PetSelected(*this);
    // Hidden after the event, so that nothing a listener does during it leaves the marker of the
    // chosen pet showing.
    _availableInteractionMarker->SetActive(false);
    return true;
}

void SanctuaryPet::PetSelected(SanctuaryPet& pet) {
    // The chosen pet hides its marker in HandlePointerClick(). The others refresh theirs, which
    // brings back the marker of a pet chosen before.
    if (&pet != this) {
        RefreshInteractionMarker();
    }
}

void SanctuaryPet::PetInteractionMenuClosed(SanctuaryPet& /*pet*/) {
    RefreshInteractionMarker();
}

void SanctuaryPet::AnimalKilled(const std::string& petId) {
    if (petId == _petId) {
        // The event reaches each listening pet, hence the comparison of ids. The marker is
        // refreshed after the state, which decides whether it may show.
        EnterState(State::Dead);
        RefreshInteractionMarker();
    }
}

void SanctuaryPet::AnimalRevived(const std::string& petId) {
    if (petId == _petId) {
        // SetState() would refuse here, because the pet is still in Dead.
        EnterState(State::Idle);
        RefreshInteractionMarker();
    }
}

void SanctuaryPet::OnTriggerEnter(Collider& other) {
    // A pet takes one keeper at a time, and a dead one takes none.
    if (other.GetObject().Tag() != CharacterTag || _beingPet || CurrentState() == State::Dead) {
        return;
    }
    const Ref<SanctuaryCharacter> keeper = other.GetObject().GetComponent<SanctuaryCharacter>();
    if (!keeper || !keeper->Held()) {
        return;
    }
    _character = keeper;
    _other = other;
    // Set while the keeper hangs over the pet, and cleared at the end of CoWaitForDrop() however
    // the drop turns out.
    keeper->OverPet = true;
    StartRoutine(CoWaitForDrop(keeper, other));
}

Routine SanctuaryPet::CoWaitForDrop(Ref<SanctuaryCharacter> keeper, Ref<Collider> keeperCollider) {
    co_await Until([keeper] { return !keeper || !keeper->Held(); });
    if (!keeper) {
        _character = nullptr;
        co_return;
    }
    // Everything is checked again, because during the wait the keeper may have been carried away,
    // another may have begun petting, or the pet may have died.
    if (keeperCollider && keeperCollider->IsTouching(*_collider) && !_beingPet && CurrentState() != State::Dead) {
        keeper->Pet = *this;
        _beingPet = true;
        _petSpot = GetObject();
        // The keeper's pet and petting spot are filled in before its state changes, so that they
        // are in place when petting begins.
        keeper->PetSpot = _pettingLocation;
        keeper->SetState(SanctuaryCharacter::State::Petting);
        SetState(State::BeingPet);
    } else {
        _character = nullptr;
        _other = nullptr;
        // A keeper that missed the pet and landed on an obstacle is sent to the closest idle
        // place.
        if (keeper->DroppedOnObstacle) {
            keeper->SetState(SanctuaryCharacter::State::ClosestIdle);
        }
    }
    keeper->OverPet = false;
}

void SanctuaryPet::SetAnimation(std::string_view name, bool loop) {
    // Asking for the current animation again does not restart it, so a state may call this on each
    // update. It also means that one played once does not replay until another has been set.
    if (name == _currentAnimationName) {
        return;
    }
    ::Skeleton& skeleton = _skeleton->GetSkeleton();
    // A skeleton without the animation keeps playing the old one, and the stored name still
    // matches what is on screen.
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
    // The side is remembered and applied to skeleton and shadow together, so that they face the
    // same way.
    _flipX = flip;
    _skeleton->GetSkeleton().SetFlipX(flip);
    if (_shadow) {
        _shadow->SetFlipX(flip);
    }
}

void SanctuaryPet::ClaimNewIdleSpot() {
    if (!_habitat) {
        return;
    }
    // The new spot is claimed while the old one is still held, and only then is the old one given
    // back.
    const Ref<Object> claimed = _habitat->ClaimIdleSpot();
    _habitat->ReturnIdleSpot(_idleSpot);
    _idleSpot = claimed;
}

void SanctuaryPet::ReturnIdleSpot() {
    if (_habitat) {
        _habitat->ReturnIdleSpot(_idleSpot);
    }
    _idleSpot = nullptr;
}

void SanctuaryPet::ClaimChopperLandingSpot() {
    // The landing spot takes the place of the idle spot in _idleSpot, so a claimed idle spot must
    // go back to the habitat first or it would stay taken.
    ReturnIdleSpot();
    _idleSpot = _habitat ? _habitat->ChopperLandingSpot() : nullptr;
}

bool SanctuaryPet::HasFreeIdleSpots() const {
    // Without a habitat there are no free spots, so callers need no check of their own.
    return _habitat && _habitat->GetNumAvailableIdleSpots() > 0;
}

Ref<Object> SanctuaryPet::GetRandomIdleSpot() const {
    return _habitat ? _habitat->GetRandomIdleSpot() : nullptr;
}
