/*
 * Turns the state of the daily reward into what the HUD button shows. OnStart picks the first
 * state, SetState applies its look once, and OnUpdate keeps the countdown running until the reward
 * is ready. Collecting the reward raises an event that sends the button back to counting down, so
 * Collectable and CountingDown alternate for as long as the button lives.
 */
#include "game/progression/daily/DailyRewardsButton.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/daily/DailyRewards.h"
#include "game/worldmap/WorldMapEvents.h"

REGISTER_COMPONENT(DailyRewardsButton);

void DailyRewardsButton::Describe(Schema<DailyRewardsButton>& schema) {
    schema.Required("buttonAnimator", &DailyRewardsButton::_buttonAnimator);
    schema.Required("confettiParticles", &DailyRewardsButton::_confettiParticles);
    schema.Required("timerText", &DailyRewardsButton::_timerText);
    schema.Required("attentionIcon", &DailyRewardsButton::_attentionIcon);
    schema.Handler("HandleButton", &DailyRewardsButton::HandleButton);
}

void DailyRewardsButton::OnCreate() {
    WorldMapEvents::DailyRewardCollectedEvent.Subscribe(this, [this] { SetState(State::CountingDown); });
}

void DailyRewardsButton::OnStart() {
    if (!DailyRewards::IsFeatureOn()) {
        SetState(State::Hidden);
    } else {
        SetState(DailyRewards::TimeRemainingToCollect() <= TimeSpan() ? State::Collectable : State::CountingDown);
    }
}

void DailyRewardsButton::HandleButton() {
    DailyRewards::Show();
}

void DailyRewardsButton::SetState(State state) {
    _state = state;
    switch (state) {
    case State::Collectable:
        _buttonAnimator->SetBool("Ready", true);
        _confettiParticles->Play();
        _attentionIcon->SetActive(true);
        _timerText->SetText(Utils::Localize("DailyRewards_CollectButton"));
        break;
    // No text is set here, so the collect words stay on the label until the next update with a
    // verified time writes the countdown.
    case State::CountingDown:
        _buttonAnimator->SetBool("Ready", false);
        _confettiParticles->Stop();
        _attentionIcon->SetActive(false);
        break;
    case State::Hidden: break;
    }
}

void DailyRewardsButton::OnUpdate() {
    switch (_state) {
    // Hiding takes effect here and not in SetState, so the object is turned off by its first
    // update after OnStart.
    case State::Hidden: GetObject().SetActive(false); break;
    case State::CountingDown:
        // Without a verified time the label keeps its last text and the countdown cannot turn into
        // Collectable.
        if (TimeManager::Instance()->VerifiedTime()) {
            const TimeSpan remaining = DailyRewards::TimeRemainingToCollect();
            if (remaining < TimeSpan()) {
                SetState(State::Collectable);
            } else {
                _timerText->SetText(TimeManager::FormatTime(remaining));
            }
        }
        break;
    case State::Collectable: break;
    }
}
