/*
 * Hands the test narrations to the narrative manager in one go and keeps the button off until the
 * callback of the last one arrives.
 */
#include "game/foundation/debug/TestScript.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MainMenuState.h"

REGISTER_COMPONENT(TestScript);

void TestScript::Describe(Schema<TestScript>& schema) {
    schema.Field("testNarratives", &TestScript::_testNarratives);
    schema.Required("narrationButton", &TestScript::_narrationButton);
    schema.Handler("TestNarrtion", &TestScript::TestNarrtion);
    schema.Handler("LoadMainMenu", &TestScript::LoadMainMenu);
}

void TestScript::TestNarrtion() {
    for (std::size_t i = 0; i < _testNarratives.size(); ++i) {
        // This stands inside the loop so that an empty list leaves the button usable: no callback
        // would come to switch it on again.
        _narrationButton->SetInteractable(false);
        // Each callback keeps its own copy of the flag. With three narrations it is true for index
        // 2 alone, so the first two only log.
        const bool isLast = i + 1 == _testNarratives.size();
        NarrativeManager::Instance()->DoNarrativeQueue(_testNarratives[i],
                                                       {this, [this, isLast] { HandleNarrationDone(isLast); }});
    }
}

void TestScript::HandleNarrationDone(bool isLast) {
    if (!isLast) {
        Log::Info("Moving On To Next Narration List");
        return;
    }
    Log::Info("Done");
    _narrationButton->SetInteractable(true);
}

void TestScript::LoadMainMenu() {
    GameState::GameStateManager::Instance()->SwitchStateTo<MainMenuState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
}
