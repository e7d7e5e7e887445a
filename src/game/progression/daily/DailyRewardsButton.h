#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;
class ParticleSystem;

/// The HUD's way to the daily rewards. It celebrates while the reward is ready and counts down to the next one
/// otherwise, and it stays away until the player has come far enough for the pets to need feeding.
class DailyRewardsButton final : public Component {
public:
    enum class State { Hidden, CountingDown, Collectable };

    static void Describe(Schema<DailyRewardsButton>& schema);

    State GetState() const { return _state; }
    /// Opens the daily rewards, ready or not.
    void HandleButton();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetState(State state);

    Ref<Animator> _buttonAnimator;
    Ref<ParticleSystem> _confettiParticles;
    Ref<Label> _timerText;
    Ref<Object> _attentionIcon;
    State _state = State::Hidden;
};
