/*
 * Runs one habitat: it forwards renovation calls to an optional controller, finds pets by
 * different criteria, and lends out spots from its pools. Init fills the pools from the scene's
 * defaults plus the spots whose renovation is done; claims then take a spot out and returns put it
 * back. A prop spot goes further, from the free pool to the list of spots holding a prop, then out
 * of both while a keeper works on it, and back to either one.
 */
#include "game/sanctuary/Habitat.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/CharacterUpgradeSpot.h"
#include "game/sanctuary/HammerSpot.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(Habitat);

void Habitat::Describe(Schema<Habitat>& schema) {
    schema.Required("houseId", &Habitat::_houseId);
    schema.Required("graphName", &Habitat::_graphName);
    schema.Field("focalPoint", &Habitat::_focalPoint);
    schema.Field("upgradeController", &Habitat::_upgradeController);
    schema.Field("pets", &Habitat::_pets);
    schema.Field("defaultIdleSpots", &Habitat::_defaultIdleSpots);
    schema.Required("chopperLandingSpot", &Habitat::_chopperLandingSpot);
    schema.Field("defaultCharacterIdleSpots", &Habitat::_defaultCharacterIdleSpots);
    schema.Field("upgradeIdleSpots", &Habitat::_upgradeIdleSpots);
    schema.Field("defaultPropSpots", &Habitat::_defaultPropSpots);
    schema.Field("upgradePropSpots", &Habitat::_upgradePropSpots);
    schema.Field("defaultFountainSpots", &Habitat::_defaultFountainSpots);
    schema.Field("defaultHammerSpots", &Habitat::_defaultHammerSpots);
    schema.Field("chopperLandingSpotCharacters", &Habitat::_chopperLandingSpotCharacters);
}

void Habitat::Init() {
    PlayerData::HouseData* house = GetHouseData();
    // The controller gets the house record before the pools are built, because upgrade spots ask a
    // habitat, and through it the controller, whether their renovation is done.
    if (house && _upgradeController) {
        _upgradeController->Init(*house);
    } else if (!house && PlayerData::Profile::Instance()) {
        // Before a login there is no save to miss anything from.
        Log::Error("NO DATA FOR HOUSE {}", _houseId);
    }

    // Copied, so that claims change the working pool and leave the scene's list whole.
    _idleSpots = _defaultIdleSpots;
    if (_upgradeController) {
        _upgradeController->GatherIdleSpots(_idleSpots);
    }

    _characterIdleSpots = _defaultCharacterIdleSpots;
    AddAvailable(_upgradeIdleSpots, _characterIdleSpots);

    _propSpots = _defaultPropSpots;
    AddAvailable(_upgradePropSpots, _propSpots);
    // The free pool has just been refilled with its spots, so old pairs are dropped; otherwise a
    // spot could count as free and as holding a prop at once.
    _transformPropPair.clear();

    _fountainSpots = _defaultFountainSpots;

    _hammerSpots.clear();
    for (const Ref<HammerSpot>& spot : _defaultHammerSpots) {
        // The spot is initialized before it is asked, and one that is not available stays out of
        // the pool.
        spot->Init();
        if (spot->Available()) {
            _hammerSpots.emplace_back(spot->GetObject());
        }
    }

    // Pets are bound to the save's records, so before a login they stay as the scene has them.
    if (PlayerData::Profile::Instance()) {
        for (const Ref<SanctuaryPet>& pet : _pets) {
            pet->Init(*this);
        }
    }
    // Set last, so that whoever waits for it finds the pools complete.
    _initialized = true;
}

void Habitat::AddAvailable(const std::vector<Ref<CharacterUpgradeSpot>>& spots, std::vector<Ref<Object>>& pool) {
    for (const Ref<CharacterUpgradeSpot>& spot : spots) {
        // Init is what can turn a spot available, so it has to run before the question. A spot
        // whose renovation finishes later is not added until the pools are built again.
        spot->Init();
        if (spot->Available()) {
            pool.emplace_back(spot->GetObject());
        }
    }
}

Vec3 Habitat::FocusPosition() const {
    return _focalPoint ? _focalPoint->Position() : GetObject().Position();
}

PlayerData::HouseData* Habitat::GetHouseData() const {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    return profile ? profile->GetHouse(_houseId) : nullptr;
}

float Habitat::UpgradeProgress() const {
    return _upgradeController ? _upgradeController->UpgradeProgress() : 0;
}

// Every link may be missing: no controller, no feature of that name or no crate record all count
// as not renovated. A crate in any state other than collected does too.
bool Habitat::IsRenovated(std::string_view upgradeName) const {
    const Ref<UpgradeableFeature> feature = GetUpgradeableFeature(upgradeName);
    const PlayerData::CrateData* crate = feature ? feature->Data() : nullptr;
    return crate && crate->State == PlayerData::CrateData::CrateState::Collected;
}

Ref<UpgradeableFeature> Habitat::GetUpgradeableFeature(std::string_view upgradeName) const {
    return _upgradeController ? _upgradeController->GetUpgrade(upgradeName) : nullptr;
}

void Habitat::ChooseRenovationOption(Ref<UpgradeableFeature> feature) {
    if (_upgradeController) {
        _upgradeController->ChooseRenovationOption(feature);
    }
}

void Habitat::ChangeRenovationOption(Ref<UpgradeableFeature> feature) {
    if (_upgradeController) {
        _upgradeController->ChangeRenovationOption(feature);
    }
}

void Habitat::ShowNewlyAddedHabitatSequence(const GameConfig::House& current, const GameConfig::House& next) {
    if (_upgradeController) {
        _upgradeController->ShowNewlyAddedHabitatSequence(current, next);
    }
}

Ref<SanctuaryPet> Habitat::GetPet(std::string_view petId) const {
    const auto found =
        std::ranges::find_if(_pets, [petId](const Ref<SanctuaryPet>& pet) { return pet && pet->PetId() == petId; });
    return found != _pets.end() ? *found : nullptr;
}

// Pets without a config are skipped; if two pets share a star count, the one listed first is
// found.
Ref<SanctuaryPet> Habitat::GetPetForNumStars(int numStars) const {
    const auto found = std::ranges::find_if(_pets, [numStars](const Ref<SanctuaryPet>& pet) {
        return pet && pet->Config() && pet->Config()->NumStars == numStars;
    });
    return found != _pets.end() ? *found : nullptr;
}

Ref<SanctuaryPet> Habitat::GetPetToBeRescued() const {
    const auto found = std::ranges::find_if(_pets, [](const Ref<SanctuaryPet>& pet) {
        return pet && pet->Data() && pet->Data()->State == PlayerData::PetData::PetState::Rescuing;
    });
    return found != _pets.end() ? *found : nullptr;
}

Ref<Object> Habitat::RandomOf(const std::vector<Ref<Object>>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    // The size is the upper end passed to Range, which has to stay exclusive: a pool of 3 may give
    // indexes 0, 1 and 2.
    return pool[Random::Shared().Range(0, static_cast<int>(pool.size()))];
}

Ref<Object> Habitat::TakeRandom(std::vector<Ref<Object>>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    const auto chosen = pool.begin() + Random::Shared().Range(0, static_cast<int>(pool.size()));
    // Copied before the erase, which invalidates the iterator and drops the pool's own reference.
    const Ref<Object> spot = *chosen;
    pool.erase(chosen);
    return spot;
}

void Habitat::ReturnIdleSpot(Ref<Object> spot) {
    // The landing spot may be handed back like any other, but it is dropped here. Other spots are
    // not checked for duplicates, so each claim should be returned once.
    if (spot && spot != _chopperLandingSpot) {
        _idleSpots.push_back(spot);
    }
}

Ref<Object> Habitat::ClaimClosestCharacterIdleSpot(const Object& spot) {
    const Vec3 from = spot.Position();
    auto closest = _characterIdleSpots.end();
    float closestDistance = 0;
    for (auto each = _characterIdleSpots.begin(); each != _characterIdleSpots.end(); ++each) {
        const Vec3 offset = (*each)->Position() - from;
        // Squared distance is enough to compare and saves the root: offsets of (3, 0, 4) and (0,
        // 0, 6) give 25 and 36, so the first is nearer.
        const float distance = glm::dot(offset, offset);
        // The end iterator means that nothing is chosen yet, so the first spot is taken at
        // whatever distance. The strict comparison keeps the earlier of two equal ones.
        if (closest == _characterIdleSpots.end() || distance < closestDistance) {
            closest = each;
            closestDistance = distance;
        }
    }
    if (closest == _characterIdleSpots.end()) {
        return nullptr;
    }
    const Ref<Object> claimed = *closest;
    _characterIdleSpots.erase(closest);
    return claimed;
}

void Habitat::ReturnCharacterIdleSpot(Ref<Object> spot) {
    // The search makes a repeated return harmless: without it, two keepers could claim the same
    // place.
    if (spot && std::ranges::find(_characterIdleSpots, spot) == _characterIdleSpots.end()) {
        _characterIdleSpots.push_back(spot);
    }
}

Ref<Object> Habitat::ClaimPropSpot(Ref<Prop> prop) {
    const Ref<Object> spot = TakeRandom(_propSpots);
    if (spot) {
        // The spot leaves the free pool and is paired with its prop at once, so keepers can claim
        // it from here on. With no free spot, no pair is made and the caller gets null.
        _transformPropPair.emplace_back(spot, prop);
    }
    return spot;
}

Ref<Object> Habitat::GetRandomPropSpotWithProp() const {
    if (_transformPropPair.empty()) {
        return nullptr;
    }
    return _transformPropPair[Random::Shared().Range(0, static_cast<int>(_transformPropPair.size()))].first;
}

std::optional<Habitat::PropSpot> Habitat::ClaimPropSpotWithProp() {
    if (_transformPropPair.empty()) {
        return std::nullopt;
    }
    return TakePropAt(Random::Shared().Range(0, static_cast<int>(_transformPropPair.size())));
}

std::optional<Habitat::PropSpot> Habitat::ClaimPropSpotWithProp(const Object& spot) {
    // Compares object identity, not position, so the caller must pass the very object that was
    // paired.
    const auto found =
        std::ranges::find_if(_transformPropPair, [&spot](const auto& pair) { return pair.first.Get() == &spot; });
    if (found == _transformPropPair.end()) {
        return std::nullopt;
    }
    return TakePropAt(static_cast<std::size_t>(found - _transformPropPair.begin()));
}

std::optional<Habitat::PropSpot> Habitat::TakePropAt(std::size_t index) {
    // The prop is copied out before its pair goes. From here the spot is in neither list, until
    // ReturnPropSpot frees it or ReturnClaimedProp offers the prop again. The index must be below
    // the list's size; both callers see to that.
    const Ref<Prop> prop = _transformPropPair[index].second;
    _transformPropPair.erase(_transformPropPair.begin() + static_cast<std::ptrdiff_t>(index));
    return PropSpot{.PropLocation = prop ? prop->Location() : nullptr, .Prop = prop};
}

void Habitat::ReturnPropSpot(Ref<Object> spot) {
    if (spot) {
        _propSpots.push_back(spot);
    }
}

void Habitat::ReturnClaimedProp(Prop& prop) {
    const Ref<Object> spot = prop.Spot();
    // A prop without a spot is ignored, and a spot already paired is not added again, so one prop
    // cannot be offered to two keepers.
    if (spot && std::ranges::none_of(_transformPropPair, [&spot](const auto& pair) { return pair.first == spot; })) {
        _transformPropPair.emplace_back(spot, prop);
    }
}

void Habitat::ReturnFountainSpot(Ref<Object> spot) {
    if (spot) {
        _fountainSpots.push_back(spot);
    }
}

void Habitat::ReturnHammerSpot(Ref<Object> spot) {
    if (spot) {
        _hammerSpots.push_back(spot);
    }
}
