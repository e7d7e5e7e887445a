#include "game/frontend/levelselect/LevelSelectNodePet.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"

REGISTER_COMPONENT(LevelSelectNodePet);

void LevelSelectNodePet::Describe(Schema<LevelSelectNodePet>& schema) {
    schema.Required("houseId", &LevelSelectNodePet::_houseId);
    schema.Required("locationNum", &LevelSelectNodePet::_locationNum);
}

const GameConfig::House* LevelSelectNodePet::HouseConfig() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetHouse(_houseId) : nullptr;
}

const GameConfig::Pet* LevelSelectNodePet::PetConfig() const {
    const GameConfig::House* house = HouseConfig();
    return house ? house->GetPetForNumStars(_locationNum) : nullptr;
}

std::string LevelSelectNodePet::Id() const {
    const GameConfig::Pet* pet = PetConfig();
    return pet ? pet->Id : "";
}

bool LevelSelectNodePet::HasClue() const {
    const GameConfig::Pet* pet = PetConfig();
    return pet && !pet->StoryClue.empty();
}
