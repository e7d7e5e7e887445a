#pragma once

#include "game/foundation/plugins/BasePlugin.h"
#include "game/foundation/states/GameStateManager.h"
#include "support/EngineTest.h"

/// Runs the real init scene with a bare title screen, two more states and whatever plug-ins a test names.
class FoundationTest : public EngineTest {
protected:
    void SetUp() override;

    /// Boots as far as the title screen, with these templates as the plug-ins.
    void Boot(std::string_view plugins = "");
    /// Boots with the configuration plug-in alone, and waits until the configuration is read.
    void BootWithConfiguration();
    void AwaitTitle();
    void Tap(std::string_view name);

    static GameState::GameStateManager& States() { return *GameState::GameStateManager::Instance(); }
    static Ref<GameState::AbstractGameState> State(std::string_view name);
    static std::vector<std::string> LoadedScenes();
};
