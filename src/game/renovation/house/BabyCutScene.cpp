/*
 * Plays a prepared video once the loading screen is gone, then switches to the home screen state.
 */
#include "game/renovation/house/BabyCutScene.h"

#include "engine/scene/Schema.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HomeScreenState.h"

REGISTER_COMPONENT(BabyCutScene);

void BabyCutScene::Describe(Schema<BabyCutScene>& schema) {
    schema.Required("video", &BabyCutScene::_video);
}

void BabyCutScene::OnStart() {
    _video->Stop();
    _video->Prepare();
    StartRoutine(CoPlay());
}

Routine BabyCutScene::CoPlay() {
    co_await While(LoadingScreen::IsUp);
    co_await Seconds(LeadIn);
    _video->Play();
    // Waiting before the check gives playback time to begin; an IsPlaying that is still false
    // right after Play would end the scene early.
    co_await Seconds(Pause);
    co_await While([this] { return _video->IsPlaying(); });
    co_await Seconds(Pause);
    GameState::GameStateManager::Instance()->SwitchStateTo<HomeScreenState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
}
