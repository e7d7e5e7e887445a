#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// The house view's heads-up display: its Play button pops in after a pet interaction, and food is strewn before the
/// daily rewards open once a reward has been collected.
class HomeScreenHUD final : public Component {
public:
    static void Describe(Schema<HomeScreenHUD>& schema);

    static constexpr float PopSeconds = 1;
    static constexpr float FoodSeconds = 3;

    void HandlePetInteraction();
    void HandleDailyRewardCollected();
    /// Starts the player's next level, as the sanctuary's Play button does once no reminder is pending.
    void PlayButtonPressed();

    void OnStart() override;
    void OnDestroy() override;

private:
    Routine CoDailyRewardCollected();
    void StartThrobbing();

    Ref<Object> _playButton;
    Ref<ParticleSystem> _foodParticles;
};
