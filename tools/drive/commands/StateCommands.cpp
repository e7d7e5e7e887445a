/*
 * Switches the running game straight to a state asset given by name, with a loading mode that is
 * Normal unless a second word names another. Both the mode and the state manager are checked
 * before the asset is loaded.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "engine/core/Names.h"
#include "engine/scene/DataAsset.h"
#include "game/foundation/states/GameStateManager.h"

namespace {

using LoadingModeType = GameState::AbstractGameState::LoadingModeType;

/// Reaches what no button leads to, such as the debug tools of the state "states/Test".
void SwitchState(Driver& /*driver*/, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string look = arguments.IsEmpty() ? "Normal" : arguments.Word();
    // The word must name a value of the enum; otherwise the result is empty and the error repeats
    // the word.
    const std::optional<LoadingModeType> mode = ParseEnum<LoadingModeType>(look);
    if (!mode) {
        throw DriveError("there is no loading look {}", look);
    }
    if (!GameState::GameStateManager::IsNotNull()) {
        throw DriveError("the game has no state manager");
    }
    GameState::GameStateManager::Instance()->SwitchStateTo(DataAsset::Load<GameState::AbstractGameState>(name), *mode);
}

const Command state("state NAME [LOOK]", "Switch the game to a state asset, behind a loading look", SwitchState);

} // namespace
