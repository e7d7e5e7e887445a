#pragma once

#include "engine/scene/Component.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

#include <optional>
#include <utility>

class CharacterUpgradeSpot;
class HammerSpot;
class HomeUpgradeController;
class Prop;
class SanctuaryPet;
class UpgradeableFeature;

namespace GameConfig {
struct House;
}

namespace PlayerData {
struct CrateData;
struct HouseData;
} // namespace PlayerData

/// One pet area of the sanctuary, bound to a configured house by the house's name: its renovation controller, its
/// pets, and the name of the graph its keepers and pets walk on. It keeps five pools of spots that
/// keepers and pets claim while they use one and hand back afterwards: pet idle spots, keeper idle spots, prop spots,
/// fountain spots and hammer spots. Spots that need a renovation join their pools when the scene comes up after it.
///
/// Random choices are uniform over a pool, and an empty pool gives none. Returned spots go to the end of their pool.
class Habitat final : public Component {
public:
    static void Describe(Schema<Habitat>& schema);

    using PropSpot = SanctuaryCharacter::PropSpot;

    /// Sets up the renovations, the pools and the pets from the player's house record; the sanctuary calls it once,
    /// as it comes up.
    void Init();
    /// From the end of `Init` on; what fills the pools waits for it.
    bool IsInitialized() const { return _initialized; }

    const std::string& HouseId() const { return _houseId; }
    const std::string& GraphName() const { return _graphName; }
    /// Where the camera looks at this habitat; may be empty.
    Ref<Object> FocalPoint() const { return _focalPoint; }
    /// The focal point's position, or the habitat's own.
    Vec3 FocusPosition() const;
    Ref<Object> ChopperLandingSpot() const { return _chopperLandingSpot; }
    const std::vector<Ref<Object>>& ChopperLandingSpotCharacters() const { return _chopperLandingSpotCharacters; }

    /// The player's record of this habitat's house; null without one.
    PlayerData::HouseData* GetHouseData() const;
    /// The share of the house's renovations that show a chosen option, from 0 to 1.
    float UpgradeProgress() const;
    /// Whether this habitat has the feature of that name and its crate has been collected.
    bool IsRenovated(std::string_view upgradeName) const;
    Ref<HomeUpgradeController> UpgradeController() const { return _upgradeController; }
    /// Null, with a warning, when there is no such feature.
    Ref<UpgradeableFeature> GetUpgradeableFeature(std::string_view upgradeName) const;
    void ChooseRenovationOption(Ref<UpgradeableFeature> feature);
    void ChangeRenovationOption(Ref<UpgradeableFeature> feature);
    void ShowNewlyAddedHabitatSequence(const GameConfig::House& current, const GameConfig::House& next);

    const std::vector<Ref<SanctuaryPet>>& Pets() const { return _pets; }
    Ref<SanctuaryPet> GetPet(std::string_view petId) const;
    /// The pet that is rescued for that many stars.
    Ref<SanctuaryPet> GetPetForNumStars(int numStars) const;
    /// The pet whose rescue has been bought and not yet seen.
    Ref<SanctuaryPet> GetPetToBeRescued() const;

    // Pet idle spots. The helicopter's landing spot never joins them.
    int GetNumAvailableIdleSpots() const { return static_cast<int>(_idleSpots.size()); }
    Ref<Object> GetRandomIdleSpot() const { return RandomOf(_idleSpots); }
    Ref<Object> ClaimIdleSpot() { return TakeRandom(_idleSpots); }
    void ReturnIdleSpot(Ref<Object> spot);

    // Keeper idle spots. A spot is never in the pool twice.
    int GetNumAvailableCharacterIdleSpots() const { return static_cast<int>(_characterIdleSpots.size()); }
    Ref<Object> GetRandomCharacterIdleSpot() const { return RandomOf(_characterIdleSpots); }
    Ref<Object> ClaimCharacterIdleSpot() { return TakeRandom(_characterIdleSpots); }
    /// The nearest to `spot`; of equally near ones, the first in the pool.
    Ref<Object> ClaimClosestCharacterIdleSpot(const Object& spot);
    void ReturnCharacterIdleSpot(Ref<Object> spot);

    // Prop spots are free, or hold a prop that no keeper has claimed, or are in use.
    int GetPropSpotAmount() const { return static_cast<int>(_propSpots.size()); }
    /// Takes a free spot for the prop and answers it.
    Ref<Object> ClaimPropSpot(Ref<Prop> prop);
    int GetNumAvailablePropSpots() const { return static_cast<int>(_transformPropPair.size()); }
    Ref<Object> GetRandomPropSpotWithProp() const;
    /// Takes a random placed prop, or the one on that spot, for a keeper to work on; none when there is none.
    std::optional<PropSpot> ClaimPropSpotWithProp();
    std::optional<PropSpot> ClaimPropSpotWithProp(const Object& spot);
    void ReturnPropSpot(Ref<Object> spot);
    /// Offers a claimed prop that is still standing to the keepers again.
    void ReturnClaimedProp(Prop& prop);

    int GetNumAvailableFountainSpots() const { return static_cast<int>(_fountainSpots.size()); }
    Ref<Object> GetRandomFountainSpot() const { return RandomOf(_fountainSpots); }
    Ref<Object> ClaimFountainSpot() { return TakeRandom(_fountainSpots); }
    void ReturnFountainSpot(Ref<Object> spot);

    /// The objects of the hammer spots, each with a `HammerSpot`.
    int GetNumAvailableHammerSpots() const { return static_cast<int>(_hammerSpots.size()); }
    Ref<Object> GetRandomHammerSpot() const { return RandomOf(_hammerSpots); }
    Ref<Object> ClaimHammerSpot() { return TakeRandom(_hammerSpots); }
    void ReturnHammerSpot(Ref<Object> spot);

private:
    static Ref<Object> RandomOf(const std::vector<Ref<Object>>& pool);
    static Ref<Object> TakeRandom(std::vector<Ref<Object>>& pool);
    std::optional<PropSpot> TakePropAt(std::size_t index);
    static void AddAvailable(const std::vector<Ref<CharacterUpgradeSpot>>& spots, std::vector<Ref<Object>>& pool);

    std::string _houseId;
    std::string _graphName;
    Ref<Object> _focalPoint;
    Ref<HomeUpgradeController> _upgradeController;
    std::vector<Ref<SanctuaryPet>> _pets;
    std::vector<Ref<Object>> _defaultIdleSpots;
    Ref<Object> _chopperLandingSpot;
    std::vector<Ref<Object>> _defaultCharacterIdleSpots;
    std::vector<Ref<CharacterUpgradeSpot>> _upgradeIdleSpots;
    std::vector<Ref<Object>> _defaultPropSpots;
    std::vector<Ref<CharacterUpgradeSpot>> _upgradePropSpots;
    std::vector<Ref<Object>> _defaultFountainSpots;
    std::vector<Ref<HammerSpot>> _defaultHammerSpots;
    std::vector<Ref<Object>> _chopperLandingSpotCharacters;

    std::vector<Ref<Object>> _idleSpots;
    std::vector<Ref<Object>> _characterIdleSpots;
    std::vector<Ref<Object>> _propSpots;
    std::vector<Ref<Object>> _fountainSpots;
    std::vector<Ref<Object>> _hammerSpots;
    /// Spots holding a prop that no keeper has claimed, in the order in which they got it.
    std::vector<std::pair<Ref<Object>, Ref<Prop>>> _transformPropPair;
    bool _initialized = false;
};
