/*
 * Adds the intro's own ending to the skippable player. A skip is reported and then leads to the
 * restaurant state; a video that runs out goes there without a report.
 */
#include "game/foundation/video/IntroVideo.h"

#include "engine/scene/Schema.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"

REGISTER_COMPONENT(IntroVideo);

void IntroVideo::Describe(Schema<IntroVideo>& schema) {
    schema.Inherit<SkippableVideoPlayer>();
}

void IntroVideo::OnSkipVideo() {
    // Without the analytics plugin the skip still goes ahead, just unreported.
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent("INTRO.SKIPPED");
    }
}

void IntroVideo::OnExitVideoPlayer() {
    GameState::GameStateManager::Instance()->SwitchStateTo<RestaurantState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
}
