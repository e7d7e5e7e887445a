#pragma once

#include "engine/scene/Template.h"
#include "game/renovation/InputHandler.h"

namespace GameConfig {
struct Clue;
}

/// A clue to a pet's past lying on the map. A tap tells what was found and then shows it.
class StoryClue final : public InputHandler {
public:
    static void Describe(Schema<StoryClue>& schema);

    void OnStart() override;

protected:
    /// Every tap is the clue's, so nothing beneath it hears one.
    bool HandlePointerClick(const PointerEvent& event) override;

private:
    Routine CoShowClue();

    std::string _id;
    std::string _houseID;
    Template _cluePrefab;

    const GameConfig::Clue* _clue = nullptr;
};
