#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/Collider.h"
#include "engine/scene/Template.h"
#include "game/data/save/HouseData.h"
#include "game/renovation/InputHandler.h"

#include <memory>
#include <vector>

class Habitat;
class PathRequester;
class SanctuaryCharacter;
class SanctuaryPetAvailableInteractionEffect;
class SanctuaryPetState;
class SkeletonRenderer;
class SpriteRenderer;
struct Rig;

namespace GameConfig {
struct Pet;
}

/// One pet of a habitat. It is in the scene from the start, rescued or not, and shows itself once the player has
/// rescued it. Then it wanders between the habitat's pet idle spots, lies down while it would like to be played with,
/// can be tapped for its menu and petted by a keeper dropped on it. Its interactions recharge over server time.
///
/// It runs one state object for each `State`; nothing of the machine is saved, so each start begins again from the
/// saved record.
class SanctuaryPet final : public InputHandler, public TriggerHandler {
public:
    enum class State { Locked, Idle, GoToIdleSpot, InteractionAvailable, ChopperLanding, BeingPet, Dead };

    using InteractionType = PlayerData::PetInteractionData::InteractionType;

    static void Describe(Schema<SanctuaryPet>& schema);

    SanctuaryPet();
    ~SanctuaryPet() override;

    /// Binds the pet to its habitat's house, its configuration and its saved record, and starts its machine. A pet
    /// without either stays hidden and inert.
    void Init(Habitat& habitat);

    /// Moves to the first state object of that id; without one it logs and stays where it is. A dead pet stays dead:
    /// only the graveyard's revival brings it back.
    void SetState(State state);
    State CurrentState() const;
    /// Asks the house record to play; a refused interaction changes nothing and raises nothing.
    void Interact(InteractionType type);
    /// Saves the house when the name differs, and notes when it was changed.
    void SetDisplayName(const std::string& name);
    /// The helicopter has brought the pet: it is the player's now, and shows itself.
    void Rescued();

    /// Puts a recharged interaction back to Available, once its recharge time has passed by server time.
    void CheckInteractionRecharge();
    /// The marker shows while an interaction other than training is available, unless the pet is dead.
    void RefreshInteractionMarker();

    /// Plays an animation unless it is playing already; a name that the rig lacks is ignored.
    void SetAnimation(std::string_view name, bool loop);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);

    /// Takes a random free idle spot of the habitat, and then gives back the one held before.
    void ClaimNewIdleSpot();
    void ReturnIdleSpot();
    /// Gives back the spot held and takes the helicopter's landing spot, which is never in the pool.
    void ClaimChopperLandingSpot();
    bool HasFreeIdleSpots() const;
    /// A free idle spot, left free; none when there is none.
    Ref<Object> GetRandomIdleSpot() const;
    Ref<PathRequester> GetPathRequester() const { return _pathRequester; }

    const std::string& PetId() const { return _petId; }
    /// The habitat's house; empty before `Init`.
    const std::string& HouseId() const { return _houseId; }
    Ref<Habitat> GetHabitat() const { return _habitat; }
    const GameConfig::Pet* Config() const { return _config; }
    PlayerData::PetData* Data() const { return _data; }
    PlayerData::HouseData* GetHouseData() const { return _houseData; }
    int RechargeTime() const { return _rechargeTime; }

    Ref<Object> IdleSpot() const { return _idleSpot; }
    void SetIdleSpot(Ref<Object> spot) { _idleSpot = spot; }
    Ref<Object> PetSpot() const { return _petSpot; }
    void SetPetSpot(Ref<Object> spot) { _petSpot = spot; }
    bool BeingPet() const { return _beingPet; }
    void SetBeingPet(bool beingPet) { _beingPet = beingPet; }
    Ref<SanctuaryCharacter> Character() const { return _character; }
    void SetCharacter(Ref<SanctuaryCharacter> character) { _character = character; }
    Ref<SkeletonRenderer> GetSkeleton() const { return _skeleton; }
    Object& Bones() const { return *_bones; }
    /// Where a keeper stands while it pets the pet.
    Ref<Object> PettingLocation() const { return _pettingLocation; }

    float IdleDecideTimeMin() const { return _idleDecideTimeMin; }
    float IdleDecideTimeMax() const { return _idleDecideTimeMax; }
    float IdleChance() const { return _idleChance; }
    float WalkSpeedMin() const { return _walkSpeedMin; }
    float WalkSpeedMax() const { return _walkSpeedMax; }

    /// Art for the screens that show the pet outside the sanctuary.
    const Asset<Rig>& SkeletonDataForPopup() const { return _popupRig; }
    const std::string& PopupAnimationName() const { return _popupSkin; }
    const std::string& GetPopupSkinName() const { return _popupSkin; }
    const Template& TrappedPetPrefab() const { return _trappedPetPrefab; }
    const Template& PopupPetRescuePrefab() const { return _popupPetRescuePrefab; }
    const Template& PopupLevelStartPetPrefab() const { return _popupLevelStartPetPrefab; }

    /// Raised when one of the pet's interactions changes state.
    Event<SanctuaryPet&, InteractionType> InteractionStateChangedEvent;

    void OnTriggerEnter(Collider& other) override;

protected:
    /// A dead pet lets the tap through to what lies beneath.
    bool HandlePointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void CreateStates();
    void ChooseInitialState();
    void EnterState(State state);
    void ListenToEvents();
    void StopListening();
    void PetSelected(SanctuaryPet& pet);
    void PetInteractionMenuClosed(SanctuaryPet& pet);
    void AnimalKilled(const std::string& petId);
    void AnimalRevived(const std::string& petId);
    /// Waits for the keeper to be let go over the pet, and then has it pet the pet.
    Routine CoWaitForDrop(Ref<SanctuaryCharacter> keeper, Ref<Collider> keeperCollider);

    std::string _petId;
    float _idleDecideTimeMin = 5;
    float _idleDecideTimeMax = 15;
    float _idleChance = 0.5f;
    float _walkSpeedMin = 1;
    float _walkSpeedMax = 3;

    Ref<SanctuaryPetAvailableInteractionEffect> _availableInteractionMarker;
    Ref<SkeletonRenderer> _skeleton;
    Ref<SpriteRenderer> _shadow;
    Ref<Collider> _collider;
    Ref<Object> _bones;
    Ref<Object> _pettingLocation;
    Asset<Rig> _popupRig;
    std::string _popupSkin;
    Template _trappedPetPrefab;
    Template _popupPetRescuePrefab;
    Template _popupLevelStartPetPrefab;

    Ref<Habitat> _habitat;
    std::string _houseId;
    Ref<PathRequester> _pathRequester;
    const GameConfig::Pet* _config = nullptr;
    PlayerData::PetData* _data = nullptr;
    PlayerData::HouseData* _houseData = nullptr;
    int _rechargeTime = 0;

    std::vector<std::unique_ptr<SanctuaryPetState>> _states;
    SanctuaryPetState* _state = nullptr;

    Ref<Object> _idleSpot;
    Ref<Object> _petSpot;
    bool _beingPet = false;
    Ref<SanctuaryCharacter> _character;
    Ref<Collider> _other;
    std::string _currentAnimationName;
    bool _flipX = false;
};
