#include "game/sanctuary/Habitat.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/sanctuary/CharacterUpgradeSpot.h"
#include "game/sanctuary/HammerSpot.h"

REGISTER_COMPONENT(Habitat);

void Habitat::Describe(Schema<Habitat>& schema) {
    schema.Required("houseId", &Habitat::_houseId);
    schema.Required("graphName", &Habitat::_graphName);
    schema.Field("focalPoint", &Habitat::_focalPoint);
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
    // Before a login there is no save to miss anything from.
    if (PlayerData::Profile::Instance() && !GetHouseData()) {
        Log::Error("NO DATA FOR HOUSE {}", _houseId);
    }

    _idleSpots = _defaultIdleSpots;

    _characterIdleSpots = _defaultCharacterIdleSpots;
    AddAvailable(_upgradeIdleSpots, _characterIdleSpots);

    _propSpots = _defaultPropSpots;
    AddAvailable(_upgradePropSpots, _propSpots);
    _transformPropPair.clear();

    _fountainSpots = _defaultFountainSpots;

    _hammerSpots.clear();
    for (const Ref<HammerSpot>& spot : _defaultHammerSpots) {
        spot->Init();
        if (spot->Available()) {
            _hammerSpots.emplace_back(spot->GetObject());
        }
    }
}

void Habitat::AddAvailable(const std::vector<Ref<CharacterUpgradeSpot>>& spots, std::vector<Ref<Object>>& pool) {
    for (const Ref<CharacterUpgradeSpot>& spot : spots) {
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
    const PlayerData::HouseData* house = GetHouseData();
    if (!house || house->Crates.empty()) {
        return 0;
    }
    const auto applied =
        std::ranges::count_if(house->Crates, [](const auto& crate) { return crate.AppliedOption >= 0; });
    return static_cast<float>(applied) / static_cast<float>(house->Crates.size());
}

bool Habitat::IsRenovated(std::string_view upgradeName) const {
    using enum PlayerData::CrateData::CrateState;
    PlayerData::HouseData* house = GetHouseData();
    const PlayerData::CrateData* crate = house ? house->GetCrate(upgradeName) : nullptr;
    return crate && crate->State == Collected;
}

Ref<Object> Habitat::RandomOf(const std::vector<Ref<Object>>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    return pool[Random::Shared().Range(0, static_cast<int>(pool.size()))];
}

Ref<Object> Habitat::TakeRandom(std::vector<Ref<Object>>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    const auto chosen = pool.begin() + Random::Shared().Range(0, static_cast<int>(pool.size()));
    const Ref<Object> spot = *chosen;
    pool.erase(chosen);
    return spot;
}

void Habitat::ReturnIdleSpot(Ref<Object> spot) {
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
        const float distance = glm::dot(offset, offset);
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
    if (spot && std::ranges::find(_characterIdleSpots, spot) == _characterIdleSpots.end()) {
        _characterIdleSpots.push_back(spot);
    }
}

Ref<Object> Habitat::ClaimPropSpot(Ref<Prop> prop) {
    const Ref<Object> spot = TakeRandom(_propSpots);
    if (spot) {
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

void Habitat::ReturnPropSpot(Ref<Object> spot) {
    if (spot) {
        _propSpots.push_back(spot);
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
