#pragma once

#include "engine/scene/Component.h"

namespace GameConfig {
struct House;
struct Pet;
} // namespace GameConfig

/// A pet waiting to be rescued, as the level-select map shows it at the level where it is rescued. The map itself is
/// not in the game yet; this is what its pop-ups ask of a node.
class LevelSelectNodePet final : public Component {
public:
    static void Describe(Schema<LevelSelectNodePet>& schema);

    /// Null when the house is unknown.
    const GameConfig::House* HouseConfig() const;
    /// The count of stars at which the pet is rescued.
    int LocationNum() const { return _locationNum; }
    /// The house's pet for that count; null without one.
    const GameConfig::Pet* PetConfig() const;
    /// Empty without a pet.
    std::string Id() const;
    bool HasClue() const;

private:
    std::string _houseId;
    int _locationNum = 0;
};
