#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class LevelSelectNodePet;

namespace GameConfig {
struct Clue;
}

/// The story clue that a trapped pet carries, in that pet's pop-up. A tap tells what comes before the clue and then
/// opens the clue itself. It does nothing until the pop-up has bound it to a pet that has one.
class StoryClueSanctuary final : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<StoryClueSanctuary>& schema);

    void SetUp(LevelSelectNodePet& petNode);
    bool HasClue() const { return _hasClue; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine CoShowClue();

    std::string _storyClue;
    const GameConfig::Clue* _clue = nullptr;
    Ref<LevelSelectNodePet> _petNode;
    Template _cluePrefab;
    bool _hasClue = false;
};
