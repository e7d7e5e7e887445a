/*
 * Drives the house view's Play button and the lead-in to the daily rewards, both set off by
 * game-wide events. The subscriptions last from OnStart to OnDestroy, so disabling the component
 * does not end them.
 */
#include "game/renovation/house/HomeScreenHUD.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/progression/daily/DailyRewards.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/SanctuaryPlayButton.h"
#include "game/worldmap/WorldMapEvents.h"

REGISTER_COMPONENT(HomeScreenHUD);

void HomeScreenHUD::Describe(Schema<HomeScreenHUD>& schema) {
    schema.Required("playButton", &HomeScreenHUD::_playButton);
    schema.Required("foodParticles", &HomeScreenHUD::_foodParticles);
    schema.Handler("PlayButtonPressed", &HomeScreenHUD::PlayButtonPressed);
}

void HomeScreenHUD::OnStart() {
    SanctuaryEvents::PetInteractionAnimEvent.Subscribe(this, &HomeScreenHUD::HandlePetInteraction);
    WorldMapEvents::DailyRewardCollectedEvent.Subscribe(this, &HomeScreenHUD::HandleDailyRewardCollected);
}

void HomeScreenHUD::OnDestroy() {
    SanctuaryEvents::PetInteractionAnimEvent.Unsubscribe(this);
    WorldMapEvents::DailyRewardCollectedEvent.Unsubscribe(this);
    if (_playButton) {
        // The scale tween calls back into this component when it completes, so it must not outlive
        // it.
        Tween::KillAll(*_playButton);
    }
}

void HomeScreenHUD::HandlePetInteraction() {
    // Shrunk before it is activated, so that the button does not flash up at full size before
    // growing.
    _playButton->SetLocalScale(0);
    _playButton->SetActive(true);
    // The throb sets the scale itself, so it starts once the button has grown.
    Tween::Scale(*_playButton, 1, PopSeconds).OnComplete({this, &HomeScreenHUD::StartThrobbing});
}

void HomeScreenHUD::StartThrobbing() {
    // While this tutorial flag is set, the button still pops in but stays still afterwards.
    if (*GameConfig::Config::TutorialLeaveSanctuary) {
        return;
    }
    if (const Ref<ThrobberEffect> throbber = _playButton->GetComponent<ThrobberEffect>()) {
        throbber->SetEnabled(true);
    }
}

void HomeScreenHUD::HandleDailyRewardCollected() {
    StartRoutine(CoDailyRewardCollected());
}

// A routine, because an event handler cannot wait: the food falls for three seconds, and the
// rewards open after it has been told to stop.
Routine HomeScreenHUD::CoDailyRewardCollected() {
    _foodParticles->Play();
    co_await Seconds(FoodSeconds);
    _foodParticles->Stop();
    DailyRewards::Show();
}

void HomeScreenHUD::PlayButtonPressed() {
    SanctuaryPlayButton::StartCurrentLevel();
}
